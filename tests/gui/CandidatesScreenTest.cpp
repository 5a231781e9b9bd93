// The choice of the screw: opened from the results screen of a new design
// with the program's screw selected, filtered and sorted, the engineer's
// choice on the results screen and its report, the program's screw giving
// the original report back, and Esc leaving everything as it was.
#include "ExistingScrewRoad.h"
#include "NewDesignRoad.h"

#include "screens/forms/frmizlaz1.h"
#include "screens/forms/frmkandidati.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QKeySequence>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <map>

namespace korvalis::testing {
namespace {

// The column enum is turned into plain ints, because QTableWidget takes ints for its columns.
constexpr int kScrewColumn = int(CandidateColumn::Screw);
constexpr int kRequiredColumn = int(CandidateColumn::Required);
constexpr int kRowColumn = int(CandidateColumn::Row);

class CandidatesScreenTest : public NewDesignRoad {
  protected:
    // "uo", Lf 1200, Qmax 300, Vsbh 10000, Ln 1400, one regime of 100 daN at
    // 10000 mm/min, Lh 20000 h, "Miran rad bez udara": the program's rule
    // ends on 63x20, although 25x20 meets every check.
    void toResultsOn63x20() {
        // Goes from the input screen through the duty cycle and the bearings to the results; each
        // ASSERT returns only from this helper.
        openInput();
        enter({{"Text1", "1000"},
               {"Text2", "10000"},
               {"Text3", "300"},
               {"Text4", "1200"},
               {"Text5", "1400"},
               {"Text6", "20000"},
               {"Text7", "3"},
               {"Combo1", "Miran rad bez udara"},
               {"Combo2", "uklještenje-oslonac"},
               {"Combo3", "oba"}});
        click(QStringLiteral("cmdok"));
        ASSERT_EQ(currentName(), "frmkrit");
        // A single regime is filled in, and the other five rows of the duty cycle are left empty.
        enterDutyCycle({{{"100", "10000", "100"}, {}, {}, {}, {}, {}}});
        click(QStringLiteral("cmdok"));
        ASSERT_EQ(currentName(), "frmlezaj");
        setField(QStringLiteral("Combo1"), kLubrication);
        setField(QStringLiteral("Combo2"), kPackage);
        click(QStringLiteral("cmdok"));
        ASSERT_EQ(currentName(), "frmizlaz1");
    }

    void openCandidates() {
        click(QStringLiteral("cmdkandidati"));
        ASSERT_EQ(currentName(), "frmkandidati");
    }

    // The static_cast is valid only while frmkandidati is the current screen.
    frmkandidati& screen() const { return static_cast<frmkandidati&>(*current()); }
    QTableWidget* table() const { return child<QTableWidget>(QStringLiteral("tblKandidati")); }

    // The screw a shown row of the table names, e.g. "25x20".
    QString screwAt(int row) const { return table()->item(row, kScrewColumn)->text(); }
    // The selected row is an index into the candidates' rows, which come in catalogue order. The
    // name is built from that row's screw, and an empty QString is returned when nothing is
    // selected.
    QString selectedScrew() {
        const auto row = screen().selectedRow();
        return row ? QString::fromStdString(screwName(candidates().rows[*row].screw, ".")) : QString();
    }
    // The candidates of the design in force now.
    const Candidates& candidates() {
        // The candidates are weighed again on each call from the design in force and the
        // catalogue, then stored in weighed_. The reference returned stays valid only until the
        // next call.
        weighed_ = calculation.weighCandidates(nav().context().catalogue).trace;
        return weighed_;
    }
    Candidates weighed_;
    // Selects the table's row of the screw.
    void select(const QString& screw) {
        for (int row = 0; row < table()->rowCount(); ++row)
            if (screwAt(row) == screw) {
                table()->setCurrentCell(row, 0);
                return;
            }
        ADD_FAILURE() << "no row " << screw.toStdString();
    }
    void clickHeader(int column) {
        // Clicks the middle of the header section in viewport coordinates; sectionViewportPosition
        // takes the header's scrolling into account.
        QHeaderView* header = table()->horizontalHeader();
        const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                        header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
    }
    // Returns the last printed report. If nothing was printed, it gives an empty Report, so later
    // comparisons fail instead of reading past the end.
    Report printedResults() {
        click(QStringLiteral("cmdprint"));
        EXPECT_FALSE(printer.printed.empty());
        return printer.printed.empty() ? Report{} : printer.printed.back();
    }
    static bool contains(const Report& report, const std::string& text) {
        for (const ReportLine& line : report)
            if (line.text.find(text) != std::string::npos) return true;
        return false;
    }
};

TEST_F(CandidatesScreenTest, OpensWithTheProgramsScrewSelectedAndTheHintOnTheResults) {
    toResultsOn63x20();
    auto* button = child<QPushButton>(QStringLiteral("cmdkandidati"));
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isVisible());
    EXPECT_EQ(button->text(), QStringLiteral("K&andidati"));
    EXPECT_EQ(button->toolTip(), QStringLiteral("Sva vretena iz kataloga sa proverama za ovaj proračun"));
    EXPECT_EQ(static_cast<frmizlaz1*>(current())->candidatesHintText(),
              QStringLiteral("manje vreteno 25x20 takođe ispunjava sve provere"));
    // The label naming the engineer's choice is empty while the program's screw is in force.
    EXPECT_EQ(labelText(QStringLiteral("lblKonstruktor")), QString());

    openCandidates();
    EXPECT_EQ(current()->windowTitle(), QStringLiteral("KORVALIS - izbor vretena"));
    EXPECT_EQ(selectedScrew(), QStringLiteral("63x20"));
    // The table holds one row for each candidate, so row numbers and candidate indices match while
    // the order is the catalogue's.
    EXPECT_EQ(table()->rowCount(), int(candidates().rows.size()));
    // Catalogue order; the marks in the last column.
    for (int row = 0; row < table()->rowCount(); ++row)
        EXPECT_EQ(table()->item(row, kRowColumn)->text(), QString::number(row + 1));
    const int notes = int(CandidateColumn::Note);
    // proposed and firstSound are optional indices into the candidates; the dereferences rely on
    // both being set for this design.
    EXPECT_TRUE(table()->item(int(*candidates().proposed), notes)->text().contains("predlog programa"));
    EXPECT_EQ(screwAt(int(*candidates().firstSound)), QStringLiteral("25x20"));
    EXPECT_TRUE(table()->item(int(*candidates().firstSound), notes)->text().contains("najmanje ispravno"));

    // Every access key of the screen belongs to one control.
    std::map<QKeySequence, QStringList> keys;
    // The access key of each button is taken from the "&" in its text, and the buttons sharing
    // each key are collected.
    for (const QAbstractButton* b : current()->findChildren<QAbstractButton*>())
        if (const QKeySequence key = QKeySequence::mnemonic(b->text()); !key.isEmpty())
            keys[key] << b->objectName();
    // Six distinct keys are expected, each owned by exactly one button.
    EXPECT_EQ(keys.size(), 6u);
    for (const auto& [key, owners] : keys)
        EXPECT_EQ(owners.size(), 1) << key.toString().toStdString() << ": " << owners.join(' ').toStdString();
}

TEST_F(CandidatesScreenTest, FilterAndSort) {
    toResultsOn63x20();
    openCandidates();
    const std::size_t all = candidates().rows.size();
    auto* onlySound = child<QCheckBox>(QStringLiteral("chkIspravna"));
    ASSERT_NE(onlySound, nullptr);

    onlySound->setChecked(true);
    // shownRows gives the candidate indices of the rows left visible, in display order.
    const std::vector<std::size_t> sound = screen().shownRows();
    ASSERT_FALSE(sound.empty());
    EXPECT_LT(sound.size(), all);
    for (std::size_t k : sound)
        EXPECT_TRUE(candidates().rows[k].sound()) << k;
    // In catalogue order, the first sound row shown is the first sound candidate.
    EXPECT_EQ(sound.front(), *candidates().firstSound);
    // The selection stays on 63x20 because that screw is sound and so is not filtered out.
    EXPECT_EQ(selectedScrew(), QStringLiteral("63x20")) << "a sound selection stays";
    // The printed list is the rows shown, one screw per line under the heading.
    click(QStringLiteral("cmdprint"));
    // This is the first print in this test, so exactly one report has been printed.
    ASSERT_EQ(printer.printed.size(), 1u);
    const Report& list = printer.printed.back();
    EXPECT_TRUE(contains(list, "Prikazana su samo ispravna vretena."));
    EXPECT_TRUE(contains(list, "25x20"));
    onlySound->setChecked(false);
    EXPECT_EQ(screen().shownRows().size(), all);

    // By Cp, up and down; by the row number back to the catalogue's order.
    auto required = [&](std::size_t k) { return candidates().rows[k].criteria.Cp; };
    // The first click on a header sorts in ascending order and the second in descending order;
    // each pair of neighbouring rows is checked.
    clickHeader(kRequiredColumn);
    std::vector<std::size_t> shown = screen().shownRows();
    for (std::size_t n = 1; n < shown.size(); ++n)
        EXPECT_LE(required(shown[n - 1]), required(shown[n])) << n;
    clickHeader(kRequiredColumn);
    shown = screen().shownRows();
    for (std::size_t n = 1; n < shown.size(); ++n)
        EXPECT_GE(required(shown[n - 1]), required(shown[n])) << n;
    // Sorting by the row column gives back the catalogue order, so row n shows candidate n.
    clickHeader(kRowColumn);
    shown = screen().shownRows();
    for (std::size_t n = 0; n < shown.size(); ++n)
        EXPECT_EQ(shown[n], n);
}

// The engineer's screw on the results screen, its status line, its report
// and its sheet; the program's screw again gives back the original report.
TEST_F(CandidatesScreenTest, TheEngineersChoiceAndBackToTheProgramsScrew) {
    toResultsOn63x20();
    // The results report is printed before any choice is made, to serve as the reference for the
    // way back.
    const Report original = printedResults();
    const DesignRecord programs = calculation.record();

    openCandidates();
    select(QStringLiteral("25x20"));
    // Return on the table chooses the selected row, just as cmdizaberi does.
    QTest::keyClick(table(), Qt::Key_Return);
    EXPECT_TRUE(messages.asked.empty()) << "a screw that meets every check needs no confirmation";
    ASSERT_EQ(currentName(), "frmizlaz1");
    EXPECT_EQ(resultsTexts().nominalDiameter, "25");
    EXPECT_EQ(resultsTexts().lead, "20");
    EXPECT_EQ(labelText(QStringLiteral("lblKonstruktor")),
              QStringLiteral("Vreteno izabrao konstruktor; program je predložio 63x20"));
    EXPECT_EQ(labelText(QStringLiteral("lblProvere")), QStringLiteral("✔ Sve provere ispunjene"));
    EXPECT_EQ(static_cast<frmizlaz1*>(current())->candidatesHintText(), QString())
        << "the least sound is in force";
    EXPECT_EQ(calculation.record().d0, 25);
    // A different screw changes the computed system stiffness as well as the diameter.
    EXPECT_NE(calculation.record().Rsis, programs.Rsis);
    const Report engineers = printedResults();
    EXPECT_TRUE(contains(engineers, "Vreteno izabrao konstruktor; program je predložio 63x20"));
    EXPECT_FALSE(contains(original, "Vreteno izabrao konstruktor"));

    openCandidates();
    // On reopening, the selection starts on the screw in force, no longer on the program's.
    EXPECT_EQ(selectedScrew(), QStringLiteral("25x20")) << "the screw in force";
    select(QStringLiteral("63x20"));
    click(QStringLiteral("cmdizaberi"));
    ASSERT_EQ(currentName(), "frmizlaz1");
    // Choosing the program's screw again restores the record exactly, so the report printed
    // afterwards equals the original.
    EXPECT_EQ(calculation.record(), programs);
    EXPECT_EQ(labelText(QStringLiteral("lblKonstruktor")), QString());
    EXPECT_EQ(printedResults(), original);
}

// A screw that fails a check: the question names it; "Ne" keeps the screen
// and the design, "Da" puts the screw in force.
TEST_F(CandidatesScreenTest, AScrewThatFailsACheckIsChosenOnlyWhenConfirmed) {
    toResultsOn63x20();
    const DesignRecord programs = calculation.record();
    openCandidates();
    // Row 0 is taken as the failing screw; the next assert confirms it is not sound.
    const std::size_t failing = 0; // the catalogue's smallest screw
    ASSERT_FALSE(candidates().rows[failing].sound());
    const QString screw = screwAt(int(failing));
    select(screw);

    // The message stub answers the question with "Ne"; the screen and the design must stay as they
    // were.
    messages.answer = false;
    click(QStringLiteral("cmdizaberi"));
    ASSERT_EQ(messages.asked.size(), 1u);
    EXPECT_EQ(messages.asked[0].icon, MessageIcon::Question);
    EXPECT_TRUE(messages.asked[0].text.startsWith(QStringLiteral("Vreteno ") + screw + " ne ispunjava: "))
        << messages.asked[0].text.toStdString();
    EXPECT_TRUE(messages.asked[0].text.endsWith(QStringLiteral(". Ipak ga izabrati?")));
    EXPECT_EQ(currentName(), "frmkandidati");
    EXPECT_EQ(calculation.record(), programs);

    messages.answer = true;
    click(QStringLiteral("cmdizaberi"));
    ASSERT_EQ(currentName(), "frmizlaz1");
    // The results' diameter and lead joined with "x" must give the table's screw name, e.g. "25"
    // and "20" give "25x20".
    EXPECT_EQ(QString::fromStdString(resultsTexts().nominalDiameter + "x" + resultsTexts().lead), screw);
    EXPECT_TRUE(labelText(QStringLiteral("lblProvere")).startsWith(QStringLiteral("✘")));
}

TEST_F(CandidatesScreenTest, EscapeAndCloseChangeNothing) {
    toResultsOn63x20();
    const DesignRecord programs = calculation.record();
    const ResultsTexts shown = resultsTexts();
    // Two passes, first with Esc and then with cmdzatvori; each pass reopens the screen and moves
    // the selection.
    for (const bool escape : {true, false}) {
        SCOPED_TRACE(escape ? "Esc" : "Zatvori");
        openCandidates();
        // The arrow key moves the selection away from the program's screw, so leaving must not put
        // the moved-to screw in force.
        QTest::keyClick(table(), Qt::Key_Down);
        EXPECT_NE(selectedScrew(), QStringLiteral("63x20")) << "the arrow moves";
        if (escape)
            QTest::keyClick(table(), Qt::Key_Escape);
        else
            click(QStringLiteral("cmdzatvori"));
        ASSERT_EQ(currentName(), "frmizlaz1");
        EXPECT_EQ(calculation.record(), programs);
        EXPECT_EQ(resultsTexts().nominalDiameter, shown.nominalDiameter);
        EXPECT_EQ(resultsTexts().lead, shown.lead);
        // No question is asked by either way of leaving.
        EXPECT_TRUE(messages.asked.empty());
    }
}

class CandidatesOnExistingScrew : public ExistingScrewRoad {};

TEST_F(CandidatesOnExistingScrew, NotOffered) {
    toResults({"40", "10", "1500", "1000", "oba"});
    auto* button = child<QPushButton>(QStringLiteral("cmdkandidati"));
    ASSERT_NE(button, nullptr);
    // The existing screw gets no candidates: the button is hidden and no hint is shown.
    EXPECT_FALSE(button->isVisible());
    EXPECT_EQ(static_cast<frmizlaz1*>(current())->candidatesHintText(), QString());
}

} // namespace
} // namespace korvalis::testing
