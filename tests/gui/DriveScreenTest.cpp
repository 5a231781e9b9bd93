// The drive and motor screen: offered on the results screen of a new design
// only, its entries refused with the focus on them and what was typed kept,
// its results, the motor's checks in the results screen's status line, the
// return to the results screen as it was, and its printed report.
#include "ExistingScrewRoad.h"
#include "NewDesignRoad.h"
#include "PdfText.h"
#include "SampleReports.h"
#include "TemporaryHome.h"

#include "common/NumberText.h"
#include "printing/PdfPrinter.h"
#include "screens/forms/frmizlaz1.h"
#include "screens/forms/frmpogon.h"

#include <QKeySequence>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

#include <algorithm>
#include <map>

namespace korvalis::testing {
namespace {

// Tests of frmpogon, reached through a new design. The helpers read its widgets by object name and
// tolerate missing ones so that checks fail instead of crashing.
class DriveScreenTest : public NewDesignRoad {
  protected:
    // The axis of a milling table: 400 kg on rolling guides, horizontal,
    // 0.1 s to rapid traverse, 4 strokes a minute.
    static Entries driveEntries() {
        // Text1 is the mass m, Text2 the slope θ, Text3 the guide friction μ, Text11 the
        // acceleration time ta and Text12 the strokes per minute N, as the warnings in
        // RefusesAnEntryKeepingWhatWasTyped name them.
        return {{"Text1", "400"}, {"Text2", "0"}, {"Text3", "0.01"}, {"Text11", "0.1"}, {"Text12", "4"}};
    }

    void toDrive() {
        toResults();
        click(QStringLiteral("cmdpogon"));
        ASSERT_EQ(currentName(), "frmpogon");
    }

    // The value the results table shows for a symbol, or "" without the row.
    QString shownValue(const QString& symbol) const {
        // Column 0 holds the symbol and column 3 the value; the first matching row wins. With no
        // table the loop does not run and "" is returned.
        auto* table = child<QTableWidget>(QStringLiteral("tblPogon"));
        for (int row = 0; table && row < table->rowCount(); ++row)
            if (table->item(row, 0) && table->item(row, 0)->text() == symbol && table->item(row, 3))
                return table->item(row, 3)->text();
        return {};
    }

    int tableRows() const {
        auto* table = child<QTableWidget>(QStringLiteral("tblPogon"));
        // -1 for a missing table, so it cannot be mistaken for an emptied one (0 rows).
        return table ? table->rowCount() : -1;
    }

    bool enabled(const QString& button) const {
        auto* b = child<QPushButton>(button);
        // A missing button counts as disabled.
        return b && b->isEnabled();
    }
};

TEST_F(DriveScreenTest, OfferedOnTheResultsOfANewDesign) {
    toResults();
    auto* button = child<QPushButton>(QStringLiteral("cmdpogon"));
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isVisible());
    EXPECT_EQ(button->text(), QStringLiteral("Pogon &i motor"));
    EXPECT_EQ(button->toolTip(), QStringLiteral("Moment, snaga i izbor motora za izabrano vreteno"));
}

// Every access key of the drive screen and of the results screen it opens from
// belongs to one control: "Pogon &i motor" leaves the P to "&Print".
TEST_F(DriveScreenTest, AccessKeysOfTheirOwn) {
    // The first pass checks frmizlaz1. The second pass clicks cmdpogon first, because the current
    // screen is still the results screen.
    toResults();
    for (const char* screen : {"frmizlaz1", "frmpogon"}) {
        SCOPED_TRACE(screen);
        if (currentName() != screen) click(QStringLiteral("cmdpogon"));
        ASSERT_EQ(currentName(), screen);
        std::map<QKeySequence, QStringList> keys;
        for (const QAbstractButton* button : current()->findChildren<QAbstractButton*>())
            if (const QKeySequence key = QKeySequence::mnemonic(button->text()); !key.isEmpty())
                keys[key] << button->objectName();
        // Only labels with a buddy are counted, since a label's access key does nothing without
        // one.
        for (const QLabel* label : current()->findChildren<QLabel*>())
            if (const QKeySequence key = QKeySequence::mnemonic(label->text());
                label->buddy() && !key.isEmpty())
                keys[key] << label->objectName();
        // At least five keys per screen, so a screen whose mnemonics were not found at all cannot
        // pass.
        EXPECT_GE(keys.size(), 5u);
        for (const auto& [key, owners] : keys)
            EXPECT_EQ(owners.size(), 1)
                << key.toString().toStdString() << ": " << owners.join(' ').toStdString();
    }
}

class DriveOnExistingScrew : public ExistingScrewRoad {};

TEST_F(DriveOnExistingScrew, NotOffered) {
    toResults({"40", "10", "1500", "1000", "oba"});
    auto* button = child<QPushButton>(QStringLiteral("cmdpogon"));
    // Passes whether the button is absent or only hidden.
    EXPECT_TRUE(!button || button->isHidden());
}

TEST_F(DriveScreenTest, ComputesAndReturnsToTheResultsAsTheyWere) {
    toResults();
    // A QPointer becomes null if the results screen is destroyed, so the later isNull check proves
    // it was only hidden.
    QPointer<Screen> results = current();
    // Snapshots of the results screen's texts and status line, compared after coming back.
    const ResultsTexts before = resultsTexts();
    const QString status = static_cast<frmizlaz1*>(current())->checksStatusText();

    click(QStringLiteral("cmdpogon"));
    ASSERT_EQ(currentName(), "frmpogon");
    EXPECT_EQ(current()->windowTitle(), QStringLiteral("KORVALIS - pogon i motor"));
    EXPECT_EQ(visibleScreenCount(), 1);
    ASSERT_FALSE(results.isNull());
    EXPECT_FALSE(results->isVisible());
    // The defaults: η 0.9, i 1, kJ 3, Lv the distance between supports.
    EXPECT_EQ(fieldText("Text5"), "0.9");
    EXPECT_EQ(fieldText("Text8"), "1200");
    EXPECT_EQ(fieldText("Text10"), "1");
    EXPECT_EQ(fieldText("Text17"), "3");
    // Motor data starts empty, so the first computation shows only the motor requirements (see
    // lblProvere below).
    EXPECT_EQ(fieldText("Text13"), "");
    EXPECT_EQ(tableRows(), 0);
    // Print, PDF and preview stay disabled until there is something computed to report.
    EXPECT_FALSE(enabled("cmdprint") || enabled("cmdpdf") || enabled("cmdpregled"));

    enter(driveEntries());
    click(QStringLiteral("cmdizracunaj"));
    EXPECT_TRUE(messages.shown.empty());
    ASSERT_TRUE(calculation.trace().drive);
    const DriveTrace& drive = *calculation.trace().drive;
    EXPECT_EQ(drive.entries.mass, 400);
    EXPECT_EQ(drive.axis.d0, record.d0);
    EXPECT_EQ(drive.regimes.size(), 3u) << "the duty cycle's three regimes";
    EXPECT_EQ(shownValue("m"), "400");
    // The motor speed n is expected as record.Vsbh over record.hzv, formatted with
    // formatSignificant as the table does.
    EXPECT_EQ(shownValue("n"), formatSignificant(record.Vsbh / record.hzv).c_str());
    EXPECT_EQ(shownValue("Trms"), formatSignificant(drive.rmsTorque).c_str());
    EXPECT_EQ(shownValue("Tn,min"), formatSignificant(drive.required.ratedTorque).c_str());
    EXPECT_EQ(labelText("lblProvere"), QStringLiteral("Bez podataka motora: prikazani su zahtevi za motor."));
    EXPECT_TRUE(enabled("cmdprint") && enabled("cmdpdf") && enabled("cmdpregled"));

    click(QStringLiteral("cmdzatvori"));
    ASSERT_EQ(current(), results.data());
    EXPECT_TRUE(results->isVisible());
    EXPECT_EQ(visibleScreenCount(), 1);
    const ResultsTexts after = resultsTexts();
    // Comparing the two built reports compares every text the results screen shows.
    EXPECT_EQ(buildResultsReport(after), buildResultsReport(before));
    // No motor data was given, so there are no motor checks to add to the count.
    EXPECT_EQ(static_cast<frmizlaz1*>(current())->checksStatusText(), status) << "no motor, nothing to count";

    // Opened again: the entries and results of the computation; the window's
    // close box goes back too.
    click(QStringLiteral("cmdpogon"));
    ASSERT_EQ(currentName(), "frmpogon");
    EXPECT_EQ(fieldText("Text1"), "400");
    EXPECT_EQ(fieldText("Text12"), "4");
    EXPECT_EQ(shownValue("m"), "400");
    // Closing the window must go back to the same results screen as cmdzatvori does, without
    // ending; only cmdkraj ends.
    current()->close();
    settle();
    EXPECT_EQ(current(), results.data());
    EXPECT_FALSE(nav().hasEnded());
    click(QStringLiteral("cmdkraj"));
    EXPECT_TRUE(nav().hasEnded());
}

TEST_F(DriveScreenTest, RefusesAnEntryKeepingWhatWasTyped) {
    toDrive();
    enter(driveEntries());
    // The default design: stroke 1500 mm at 10000 mm/min.
    const struct {
        const char* field;
        const char* text;
        const char* message;
    } cases[] = {
        {"Text1", "", "Masa pokretnih delova m [kg]: podatak nije unet. Uneti ga !"},
        {"Text2", "95", "Nagib ose θ [°]: vrednost mora biti od 0 do 90. Ponoviti upis !"},
        {"Text3", "0.01 kotrljajuće", "Koeficijent trenja vođica μ: uneti tekst nije broj. Ponoviti upis !"},
        {"Text6", "-1",
         "Moment prednaprezanja navrtke Tp [N·m]: vrednost ne sme biti negativna. Ponoviti upis !"},
        {"Text14", "0",
         "Maksimalni moment motora Tmax [N·m]: vrednost mora biti veća od 0 i najviše 10000. "
         "Ponoviti upis !"},
        {"Text11", "10",
         "Hod Hmax = 1500 mm je prekratak za ubrzanje i kočenje: pri vremenu ubrzanja ta = 10 s klizač za to "
         "pređe "
         "1667 mm. Smanjiti vreme ubrzanja ta !"},
        {"Text12", "60",
         "Pri 60 hodova u minuti hod traje 1 s, a kretanje po hodu Hmax traje 9.1 s. Smanjiti broj hodova N "
         "ili "
         "vreme ubrzanja ta !"},
    };
    // Each case breaks one field of valid entries, then restores the saved text, so exactly one
    // entry is wrong at a time. For Text11 the expected 1667 mm equals 166.7 mm/s (10000 mm/min)
    // times 10 s, half of it speeding up and half braking. For Text12 the expected 9.1 s is 1500
    // mm at 166.7 mm/s (9 s) plus ta 0.1 s, more than the 1 s a stroke may take at 60 strokes a
    // minute.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        const QString field = QString::fromLatin1(c.field);
        const QString kept = fieldText(field);
        setField(field, QString::fromUtf8(c.text));
        // Cleared before each click, so the single message counted belongs to this case.
        messages.shown.clear();
        click(QStringLiteral("cmdizracunaj"));
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown.front(), warningMessage(QString::fromUtf8(c.message)));
        EXPECT_EQ(fieldText(field), QString::fromUtf8(c.text));
        EXPECT_EQ(focusName(), field);
        EXPECT_EQ(currentName(), "frmpogon");
        EXPECT_EQ(tableRows(), 0);
        // A refused entry leaves no drive trace behind.
        EXPECT_FALSE(calculation.trace().drive);
        setField(field, kept);
    }
}

// A motor short of speed: its check counts in the results screen's status line.
TEST_F(DriveScreenTest, TheMotorsChecksCountOnTheResultsScreen) {
    // Every design check is met, so the one failure counted on the results screen can only be the
    // motor's.
    openInput();
    toResultsFromInput(consistentEntries()); // every check of the design met
    click(QStringLiteral("cmdpogon"));
    ASSERT_EQ(currentName(), "frmpogon");
    enter(driveEntries());
    // Text13 is the rated torque Tn and Text14 the maximum torque Tmax. Text15 sets nmax to 500,
    // too low, so one of the four motor checks fails.
    enter({{"Text13", "25"}, {"Text14", "60"}, {"Text15", "500"}, {"Text16", "0.01"}});
    click(QStringLiteral("cmdizracunaj"));
    ASSERT_TRUE(messages.shown.empty()) << messages.shown.front().text.toStdString();
    EXPECT_EQ(labelText("lblProvere"), QStringLiteral("✘ Motor ne zadovoljava: 1 od 4 provera"));
    click(QStringLiteral("cmdzatvori"));
    ASSERT_EQ(currentName(), "frmizlaz1");
    EXPECT_EQ(static_cast<frmizlaz1*>(current())->checksStatusText(),
              QStringLiteral("✘ 1 provera nije ispunjena"));

    click(QStringLiteral("cmdpogon"));
    // The entries from before are kept on reopening, so only nmax changes; at 3000 every motor
    // check passes and the results status returns to all met.
    setField(QStringLiteral("Text15"), QStringLiteral("3000"));
    click(QStringLiteral("cmdizracunaj"));
    EXPECT_EQ(labelText("lblProvere"), QStringLiteral("✔ Motor zadovoljava sve provere"));
    click(QStringLiteral("cmdzatvori"));
    EXPECT_EQ(static_cast<frmizlaz1*>(current())->checksStatusText(),
              QStringLiteral("✔ Sve provere ispunjene"));
}

// Editing an entry empties the table and disables the report buttons at once, without a new click
// of cmdizracunaj.
TEST_F(DriveScreenTest, AChangedEntryWithdrawsTheResults) {
    toDrive();
    enter(driveEntries());
    click(QStringLiteral("cmdizracunaj"));
    ASSERT_GT(tableRows(), 0);
    setField(QStringLiteral("Text1"), QStringLiteral("500"));
    EXPECT_EQ(tableRows(), 0);
    EXPECT_FALSE(enabled("cmdprint") || enabled("cmdpdf") || enabled("cmdpregled"));
}

TEST_F(DriveScreenTest, TheSheetGainsTheDriveOnceComputed) {
    toResults();
    // Section titles are the rows whose first cell spans more than one column.
    auto sectionTitles = [this] {
        QStringList titles;
        auto* table = child<QTableWidget>(QStringLiteral("tblProracun"));
        for (int row = 0; table && row < table->rowCount(); ++row)
            if (table->columnSpan(row, 0) > 1) titles << table->item(row, 0)->text();
        return titles;
    };
    click(QStringLiteral("cmdproracun"));
    EXPECT_FALSE(sectionTitles().contains(QStringLiteral("Pogon i motor")));
    click(QStringLiteral("cmdzatvori"));

    click(QStringLiteral("cmdpogon"));
    enter(driveEntries());
    click(QStringLiteral("cmdizracunaj"));
    click(QStringLiteral("cmdzatvori"));
    click(QStringLiteral("cmdproracun"));
    EXPECT_EQ(sectionTitles().last(), QStringLiteral("Pogon i motor"));
}

TEST_F(DriveScreenTest, PrintsTheDriveReport) {
    // Skipped, not failed, when the tools PdfText needs to read PDFs are missing.
    const QString missing = PdfText::missingTools();
    if (!missing.isEmpty()) GTEST_SKIP() << "needs " << missing.toStdString();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pdf = dir.filePath(QStringLiteral("pogon.pdf"));
    PdfPrinter printer(pdf);
    usePrinter(printer);
    toDrive();
    enter(driveEntries());
    enter({{"Text13", "25"}, {"Text14", "60"}, {"Text15", "3000"}, {"Text16", "0.01"}});
    click(QStringLiteral("cmdizracunaj"));
    click(QStringLiteral("cmdprint"));
    ASSERT_TRUE(messages.shown.empty());

    const std::vector<std::string> lines = PdfText::documentLines(pdf);
    const Report report = static_cast<frmpogon*>(current())->report();
    // The report's lines, then its charts drawn below them: their titles,
    // axes and legends as text of the document.
    const std::vector<std::string> textLines = expectedTextLines(report);
    // The document must hold more lines than the report, because the charts add their own text
    // after it.
    ASSERT_GT(lines.size(), textLines.size());
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + textLines.size()), textLines);
    std::string charts;
    for (auto line = lines.begin() + textLines.size(); line != lines.end(); ++line)
        charts += *line + "\n";
    for (const char* title : {"Ciklus pozicioniranja: moment motora po fazama", "Vreme t [s]",
                              "Moment motora T [N·m]", "Radne tačke motora", "Brzina motora n [o/min]",
                              "Nazivni moment motora Tn = 25 N·m", "Najveći moment motora Tmax"})
        EXPECT_NE(charts.find(title), std::string::npos) << title << " not in\n" << charts;
    const std::string screw = formatNumber(record.d0) + "x" + formatNumber(record.hzv);
    const std::vector<std::string> inOrder = {
        "POGON I MOTOR",        "Vreteno d0 x Ph = " + screw,
        "Ulazni podaci pogona", "m = 400 kg Masa pokretnih delova; uneto",
        "Momenti inercije",     "Ciklus pozicioniranja",
        "Režimi obrade",        "Zahtevi za motor",
        "Provere motora",
    };
    // Each heading is searched for after the previous one found, so their order is enforced. A
    // missing heading leaves the start where it was, so later ones are still checked.
    auto at = lines.begin();
    for (const std::string& expected : inOrder) {
        const auto found = std::find(at, lines.end(), expected);
        EXPECT_NE(found, lines.end()) << expected << " not found in order";
        if (found != lines.end()) at = found + 1;
    }
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
        // The nmax value 3000 comes from Text15.
        return l.starts_with("Maksimalni broj obrtaja motora: nmax ≥ i · n; vrednost 3000 o/min");
    }));
}

TEST_F(DriveScreenTest, SavesAndPreviewsThePrintedReport) {
    const QString missing = PdfText::missingTools();
    if (!missing.isEmpty()) GTEST_SKIP() << "needs " << missing.toStdString();
    TemporaryHome home;
    const QString documents = home.makeFolder(QStringLiteral("Documents"));
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    toDrive();
    enter(driveEntries());
    click(QStringLiteral("cmdizracunaj"));
    click(QStringLiteral("cmdprint"));
    // The fixture printer records the report, and the preview must later receive the same one.
    ASSERT_EQ(printer.printed.size(), 1u);

    reportDialogs.answer = out.filePath(QStringLiteral("pogon.pdf"));
    click(QStringLiteral("cmdpdf"));
    // The screw part of the proposed file name uses the program's own number formatting, d0 then
    // hzv.
    const QString screw = nav().context().number(record.d0) + "x" + nav().context().number(record.hzv);
    EXPECT_EQ(reportDialogs.proposals,
              std::vector<QString>{QDir(documents).filePath("KORVALIS-pogon-" + screw + ".pdf")});
    // The report's lines, then its charts.
    const std::vector<std::string> saved = PdfText::documentLines(reportDialogs.answer);
    // The saved PDF must start with the printed report's lines, followed by the chart text.
    const std::vector<std::string> expected = expectedTextLines(printer.printed.front());
    ASSERT_GT(saved.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(saved.begin(), saved.begin() + expected.size()), expected);

    click(QStringLiteral("cmdpregled"));
    ASSERT_EQ(reportDialogs.previewed.size(), 1u);
    EXPECT_EQ(reportDialogs.previewed.front(), printer.printed.front());
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(currentName(), "frmpogon");
}

} // namespace
} // namespace korvalis::testing
