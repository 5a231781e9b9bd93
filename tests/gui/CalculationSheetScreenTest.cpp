// The calculation sheet on screen: opened from the results screen, which waits
// hidden and comes back as it was; the status line; the existing-screw road;
// the printed sheet read back from its PDF.
#include "ExistingScrewRoad.h"
#include "NewDesignRoad.h"
#include "PdfText.h"

#include "calculation/DesignChecks.h"
#include "printing/PdfPrinter.h"
#include "printing/ReportPainter.h"
#include "screens/forms/frmizlaz1.h"
#include "screens/forms/frmproracun.h"

#include <QLabel>
#include <QPointer>
#include <QTableWidget>
#include <QTemporaryDir>

namespace korvalis::testing {
namespace {

// The section titles the sheet's table shows, in order.
QStringList sectionTitles(Screen* sheet) {
    // Collects the texts of rows whose first cell spans more than one column, which marks them as
    // section headings, in table order. It returns an empty list when the sheet has no tblProracun
    // table.
    QStringList titles;
    auto* table = sheet->findChild<QTableWidget*>(QStringLiteral("tblProracun"));
    if (!table) return titles;
    for (int row = 0; row < table->rowCount(); ++row)
        if (table->columnSpan(row, 0) > 1) titles << table->item(row, 0)->text();
    return titles;
}

class SheetOnNewDesign : public NewDesignRoad {};

TEST_F(SheetOnNewDesign, OpensFromTheResultsWhichComeBackAsTheyWere) {
    toResults();
    QPointer<Screen> results = current();
    const ResultsTexts before = resultsTexts();
    // The default duty cycle holds a load of 1500 daN above Qmax 1000 daN:
    // "Ulazni podaci dosledni" is not met; nor is "Radni vek ležajeva", the
    // bearings lasting 10088 h of the 20000 h asked for; nor does the stroke
    // of 1500 mm fit between supports 1200 mm apart.
    const QString status = current()->findChild<QLabel*>(QStringLiteral("lblProvere"))->text();
    // The three checks described above are counted in the status line.
    EXPECT_EQ(status, QStringLiteral("✘ 3 provere nisu ispunjene"));

    click("cmdproracun");
    ASSERT_EQ(currentName(), "frmproracun");
    EXPECT_EQ(current()->windowTitle(), "KORVALIS - detaljan proračun");
    EXPECT_EQ(visibleScreenCount(), 1);
    // The results screen still exists but is hidden while the sheet is shown.
    ASSERT_FALSE(results.isNull());
    EXPECT_FALSE(results->isVisible());
    // A new design shows all six sections, in this order.
    EXPECT_EQ(sectionTitles(current()),
              (QStringList{"Ulazni podaci", "Izbor vretena (izvijanje, kritični broj obrtaja)",
                           "Režim rada i nosivost", "Krutost", "Ležajevi", "Provere"}));

    click("cmdzatvori");
    EXPECT_EQ(current(), results.data());
    EXPECT_TRUE(results->isVisible());
    EXPECT_EQ(visibleScreenCount(), 1);
    // Only the stiffness, stroke and load texts are compared after the return.
    EXPECT_EQ(resultsTexts().systemStiffness, before.systemStiffness);
    EXPECT_EQ(resultsTexts().stroke, before.stroke);
    EXPECT_EQ(resultsTexts().load, before.load);

    // Again, and this time the window's own close button.
    click("cmdproracun");
    ASSERT_EQ(currentName(), "frmproracun");
    // Closing the window itself must also bring back the results screen; settle() lets the close
    // take effect before the checks.
    current()->close();
    settle();
    EXPECT_EQ(current(), results.data());
    EXPECT_FALSE(nav().hasEnded());
    // Only the results screen's cmdkraj ends the navigation; closing the sheet did not.
    click("cmdkraj");
    EXPECT_TRUE(nav().hasEnded());
}

TEST_F(SheetOnNewDesign, TheStatusLineCountsTheChecksNotMet) {
    toResults();
    auto& results = static_cast<frmizlaz1&>(*current());
    // A hand-made set of three checks, one Met and two NotMet. The status line must count only the
    // two NotMet, giving "2 provere".
    DesignChecks checks;
    checks.checks = {{CheckKind::Buckling, 1, 2, 0.5, Verdict::Met},
                     {CheckKind::SpeedDiameter, 3, 2, 1.5, Verdict::NotMet},
                     {CheckKind::BearingSpeed, 3, 2, 1.5, Verdict::NotMet}};
    results.showChecks(checks);
    EXPECT_EQ(results.checksStatusText(), QStringLiteral("✘ 2 provere nisu ispunjene"));
}

TEST_F(SheetOnNewDesign, ConsistentEntriesMeetEveryCheck) {
    openInput();
    toResultsFromInput(consistentEntries());
    EXPECT_EQ(current()->findChild<QLabel*>(QStringLiteral("lblProvere"))->text(),
              QStringLiteral("✔ Sve provere ispunjene"));
}

// In the sheet's table, column 0 holds the symbol, column 1 the description and column 3 the
// value.
TEST_F(SheetOnNewDesign, ShowsTheEntriesAsTypedAndTheChecksWithTheirNote) {
    toResults();
    click("cmdproracun");
    auto* table = current()->findChild<QTableWidget*>(QStringLiteral("tblProracun"));
    ASSERT_NE(table, nullptr);
    QStringList values, descriptions;
    for (int row = 0; row < table->rowCount(); ++row) {
        // The row gives a "symbol = value" pair only when both cells exist, so heading rows and
        // rows without a value are skipped.
        if (QTableWidgetItem* symbol = table->item(row, 0); symbol && table->item(row, 3))
            values << symbol->text() + " = " + table->item(row, 3)->text();
        if (QTableWidgetItem* description = table->item(row, 1)) descriptions << description->text();
    }
    // 1500 is shown as typed in the sheet's number form, "1.5E3".
    EXPECT_TRUE(values.contains(QStringLiteral("Hmax = 1.5E3"))) << values.join('\n').toStdString();
    EXPECT_TRUE(values.contains(QStringLiteral("q2 = 50.0")));
    EXPECT_TRUE(descriptions.contains(QStringLiteral("Ulazni podaci dosledni")));
    EXPECT_TRUE(std::any_of(descriptions.begin(), descriptions.end(), [](const QString& d) {
        return d.startsWith("Fk / (10 · Fdop) = 2") && d.contains("96 prema");
    })) << descriptions.join('\n').toStdString();
}

TEST_F(SheetOnNewDesign, PrintsTheSheetAsLinesOfText) {
    const QString missing = PdfText::missingTools();
    // The test is skipped, not failed, when the tools needed to read PDF text are missing.
    if (!missing.isEmpty()) GTEST_SKIP() << "needs " << missing.toStdString();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pdf = dir.filePath(QStringLiteral("proracun.pdf"));
    // The printer writes into the temporary PDF, and usePrinter makes cmdprint print through it.
    PdfPrinter printer(pdf);
    usePrinter(printer);
    toResults();
    click("cmdproracun");
    click("cmdprint");
    EXPECT_TRUE(messages.shown.empty());

    QStringList lines;
    for (const QString& page : PdfText::layoutPages(pdf))
        lines += PdfText::textLines(page);
    const QStringList inOrder = {"DETALJAN PRORAČUN",
                                 "Ulazni podaci",
                                 "Qmax = 1000 daN Maksimalna aksijalna sila; uneto",
                                 "Izbor vretena (izvijanje, kritični broj obrtaja)",
                                 "Režim rada i nosivost",
                                 "Krutost",
                                 "Ležajevi",
                                 "Provere"};
    // The search for each line starts just after the previous match, so the lines must appear in
    // this order. A line that is not found does not move the start, so the later lines are still
    // searched.
    qsizetype at = 0;
    for (const QString& expected : inOrder) {
        const qsizetype found = lines.indexOf(expected, at);
        EXPECT_GE(found, 0) << expected.toStdString() << " not found in order";
        if (found >= 0) at = found + 1;
    }
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const QString& l) {
        return l.startsWith("Izvijanje: Qmax ≤ Fdop; vrednost 1000 daN");
    })) << lines.join('\n').toStdString();

    // No line runs past the page: every word ends within the right margin.
    const double width = PdfText::pageWidth(pdf);
    // 72 points per inch divided by 25.4 mm per inch is about 2.835 points per mm; a 10 mm margin,
    // for instance, would be 28.35 points.
    constexpr double kPointsPerMm = 72 / 25.4;
    const std::vector<PdfWord> words = PdfText::words(pdf);
    // More than 500 words makes sure a full sheet was read before the margin is checked.
    EXPECT_GT(words.size(), 500u);
    // The right bound is the page width minus the report margin converted to points.
    for (const PdfWord& w : words)
        EXPECT_LE(w.xMax, width - ReportPainter::kMarginMm * kPointsPerMm) << w.text.toStdString();
}

class SheetOnExistingScrew : public ExistingScrewRoad {};

TEST_F(SheetOnExistingScrew, ShowsTheStiffnessPartOnly) {
    toResults({"40", "10", "1500", "1000", "oba"});
    EXPECT_EQ(current()->findChild<QLabel*>(QStringLiteral("lblProvere"))->text(),
              QStringLiteral("Proračun krutosti, bez provera"));
    click("cmdproracun");
    ASSERT_EQ(currentName(), "frmproracun");
    // The existing screw shows four sections; the screw choice and duty cycle sections are left
    // out.
    EXPECT_EQ(sectionTitles(current()), (QStringList{"Ulazni podaci", "Krutost", "Ležajevi", "Provere"}));
}

} // namespace
} // namespace korvalis::testing
