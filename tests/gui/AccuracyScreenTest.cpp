// The accuracy screen: offered on the results screen, its defaults, its
// results with the answer first, a refused entry with the focus on it and
// what was typed kept, the return to the results as they were, its report.
#include "ExistingScrewRoad.h"
#include "NewDesignRoad.h"

#include "drive/DriveEntries.h"
#include "reports/AccuracySheet.h"

#include "screens/forms/ChartPane.h"
#include "screens/forms/frmizlaz1.h"
#include "screens/forms/frmtacnost.h"

#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>

namespace korvalis::testing {
namespace {

class AccuracyScreenTest : public NewDesignRoad {
  protected:
    // Reaches the results screen of the new-design road and presses the accuracy button. The
    // ASSERT_EQ only returns from this helper, so a caller that does not check for a fatal failure
    // goes on after a failed arrival.
    void toAccuracy() {
        toResults();
        click(QStringLiteral("cmdtacnost"));
        ASSERT_EQ(currentName(), "frmtacnost");
    }

    // Gives -1 when there is no table, so that a missing table differs from an empty one; the
    // first test expects 0 rows before anything is computed.
    int tableRows() const {
        auto* table = child<QTableWidget>(QStringLiteral("tblTacnost"));
        return table ? table->rowCount() : -1;
    }

    // Scans column 0 from the top and returns the first non-empty text, skipping rows with no item
    // or an empty one. It returns an empty QString when there is no table or no such row.
    QString firstRowSymbol() const {
        auto* table = child<QTableWidget>(QStringLiteral("tblTacnost"));
        for (int row = 0; table && row < table->rowCount(); ++row)
            if (table->item(row, 0) && !table->item(row, 0)->text().isEmpty())
                return table->item(row, 0)->text();
        return {};
    }
};

TEST_F(AccuracyScreenTest, ComputesAndReturnsToTheResultsAsTheyWere) {
    toResults();
    // The QPointer becomes null if the results screen is deleted meanwhile, so the later
    // comparison with current() proves the return goes to the same object and not to a rebuilt
    // screen.
    QPointer<Screen> results = current();
    // Snapshot taken before leaving; after the return it is compared through buildResultsReport,
    // so any figure that changed on the results screen shows up as a report difference.
    const ResultsTexts before = resultsTexts();
    auto* button = child<QPushButton>(QStringLiteral("cmdtacnost"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QStringLiteral("&Tačnost i toplota"));

    click(QStringLiteral("cmdtacnost"));
    ASSERT_EQ(currentName(), "frmtacnost");
    EXPECT_EQ(current()->windowTitle(), QStringLiteral("KORVALIS - tačnost i toplota ose"));
    // Only the accuracy screen is visible; the results screen waits hidden.
    EXPECT_EQ(visibleScreenCount(), 1);
    EXPECT_EQ(child<QComboBox>(QStringLiteral("Combo1"))->currentText(),
              QStringLiteral("5 (pozicioniranje)"));
    EXPECT_EQ(fieldText("Text1"), "1500"); // lu: the stroke
    EXPECT_EQ(fieldText("Text2"), "3");
    // The table stays empty until cmdizracunaj is pressed.
    EXPECT_EQ(tableRows(), 0);

    // Only Text5 is typed; every other entry keeps the default checked above.
    setField("Text5", "1200");
    click(QStringLiteral("cmdizracunaj"));
    EXPECT_TRUE(messages.shown.empty());
    // The trace's accuracy part is set only by a computation that went through; the refusal test
    // expects it unset.
    ASSERT_TRUE(calculation.trace().accuracy);
    EXPECT_EQ(firstRowSymbol(), QStringLiteral("Zbir grešaka pozicioniranja")) << "the error budget first";
    EXPECT_TRUE(labelText("lblProvere").startsWith(QStringLiteral("Σ = ")));
    // The static_cast relies on currentName() having been checked as "frmtacnost" just above.
    const Report report = static_cast<frmtacnost*>(current())->report();
    // True when any report line contains the text as a substring, not only as a whole line.
    auto printed = [&](const std::string& text) {
        for (const ReportLine& line : report)
            if (line.text.find(text) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(printed("TAČNOST I TOPLOTA OSE"));
    // The error budget's chart on its page and at the report's end.
    auto* pane = child<ChartPane>(QStringLiteral("dgmGreske"));
    ASSERT_NE(pane, nullptr);
    ASSERT_TRUE(pane->chart());
    // The chart on screen must equal one built from the same accuracy trace with the same "."
    // argument, so the pane shows the computed budget and not a stale one.
    EXPECT_EQ(*pane->chart(), accuracyBudgetChart(*calculation.trace().accuracy, "."));
    ASSERT_TRUE(report.back().chart);
    EXPECT_EQ(report.back().chart->title, "Zbir grešaka pozicioniranja");
    EXPECT_TRUE(printed("Prednaprezanje u dozvoljenim granicama"));
    EXPECT_TRUE(printed("Navrtka ne gubi prednaprezanje"));

    click(QStringLiteral("cmdzatvori"));
    ASSERT_EQ(current(), results.data());
    // The reports built from the texts before and after must be equal, which proves the accuracy
    // screen changed no results figure.
    EXPECT_EQ(buildResultsReport(resultsTexts()), buildResultsReport(before));

    // Opened again: the entries and results of the computation.
    click(QStringLiteral("cmdtacnost"));
    // On reopening, the typed entry and the computed rows are still there; they are not reset to
    // the defaults.
    EXPECT_EQ(fieldText("Text5"), "1200");
    EXPECT_GT(tableRows(), 0);
}

TEST_F(AccuracyScreenTest, RefusesAnEntryKeepingWhatWasTyped) {
    toAccuracy();
    // Each case is a field, the bad text typed into it and the whole warning expected for it.
    const struct {
        const char* field;
        const char* text;
        const char* message;
    } cases[] = {
        {"Text2", "3 K", "Porast temperature vretena ΔT [K]: uneti tekst nije broj. Ponoviti upis !"},
        {"Text4", "-5",
         "Sila prednaprezanja navrtke Fpr [N]: vrednost ne sme biti negativna. Ponoviti upis !"},
        {"Text1", "7000",
         "Korisni hod lu [mm]: tablica tačnosti koraka klasa 1, 3 i 5 ide do 6300 mm; izabrati transportnu "
         "klasu ili kraći hod. Ponoviti upis !"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        const QString field = QString::fromLatin1(c.field);
        // The field's current text is kept so that it can be put back after the case. This way
        // each later case fails only on its own field.
        const QString kept = fieldText(field);
        setField(field, QString::fromUtf8(c.text));
        // The shown messages are cleared so that the size check counts only the warning from this
        // click.
        messages.shown.clear();
        click(QStringLiteral("cmdizracunaj"));
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown.front(), warningMessage(QString::fromUtf8(c.message)));
        EXPECT_EQ(fieldText(field), QString::fromUtf8(c.text));
        EXPECT_EQ(focusName(), field);
        // A refused entry leaves no accuracy result, because no case has computed one.
        EXPECT_FALSE(calculation.trace().accuracy);
        setField(field, kept);
    }
}

// The drive screen opened after the accuracy: Tp starts as the nut's preload
// drag torque and says so; typed over, the note goes.
TEST_F(AccuracyScreenTest, TheDriveTakesTheDragTorqueAsItsDefault) {
    toAccuracy();
    setField("Text5", "1200");
    click(QStringLiteral("cmdizracunaj"));
    ASSERT_TRUE(calculation.trace().accuracy);
    click(QStringLiteral("cmdzatvori"));
    click(QStringLiteral("cmdpogon"));
    ASSERT_EQ(currentName(), "frmpogon");
    // Drive entry fields are named from 1: an entry index k gives "Text(k+1)", e.g. index 0 gives
    // "Text1".
    const QString tp = QStringLiteral("Text%1").arg(driveEntryIndex(InputEntry::PreloadTorque) + 1);
    EXPECT_EQ(fieldText(tp), "1.495");
    auto* source = child<QLabel>(QStringLiteral("lblTpIzvor"));
    ASSERT_NE(source, nullptr);
    EXPECT_FALSE(source->isHidden());
    EXPECT_TRUE(source->text().contains(QStringLiteral("Tačnost i toplota"))) << source->text().toStdString();
    // Typing over the default replaces it; after closing and reopening, the typed value must stay
    // and the note about its source must be hidden.
    setField(tp, "0.5");
    click(QStringLiteral("cmdzatvori"));
    click(QStringLiteral("cmdpogon"));
    EXPECT_EQ(fieldText(tp), "0.5") << "what was typed stays";
    EXPECT_TRUE(source->isHidden());
}

// The existing screw has no duty table and no drive: the figures that need
// them say so, the others are computed.
class AccuracyOnExistingScrew : public ExistingScrewRoad {};

TEST_F(AccuracyOnExistingScrew, ComputesWhatItsEntriesAllow) {
    toResults({"40", "10", "1500", "1000", "oba"});
    click(QStringLiteral("cmdtacnost"));
    ASSERT_EQ(currentName(), "frmtacnost");
    // This road brings no stroke, so Text1 must be typed before the computation.
    EXPECT_EQ(fieldText("Text1"), "") << "no stroke on this road";
    setField("Text1", "800");
    click(QStringLiteral("cmdizracunaj"));
    EXPECT_TRUE(messages.shown.empty());
    ASSERT_TRUE(calculation.trace().accuracy);
    const Report report = static_cast<frmtacnost*>(current())->report();
    // Counts the report lines containing "nije moguće"; at least two figures cannot be computed
    // without a duty table and a drive.
    int notPossible = 0;
    for (const ReportLine& line : report)
        if (line.text.find("nije moguće") != std::string::npos) ++notPossible;
    EXPECT_GE(notPossible, 2) << "the duty loads' deflections and the natural frequency";
}

} // namespace
} // namespace korvalis::testing
