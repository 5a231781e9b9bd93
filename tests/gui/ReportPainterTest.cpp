// The report sink, driven into PDF files and read back with poppler's tools:
// lines in order, at their sizes, in their columns, flowing onto new pages.
#include "PdfText.h"
#include "SampleReports.h"

#include "printing/PdfPrinter.h"
#include "printing/ReportPainter.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace korvalis::testing {
namespace {

// 72 points to the inch over 25.4 mm to the inch turns millimetres into PDF points, so the 297 mm
// width of landscape A4 becomes about 841.9 points.
constexpr double kPointsPerMm = 72.0 / 25.4;

// Copies the lines one by one in order, so the comparison below is made between standard strings
// that gtest can print line by line on a mismatch.
std::vector<std::string> toStd(const QStringList& lines) {
    std::vector<std::string> out;
    for (const QString& line : lines)
        out.push_back(line.toStdString());
    return out;
}

// Each test is skipped when PdfText reports missing tools. Every call to printed() writes a new
// numbered file in one temporary folder, so several reports printed in one test never overwrite
// each other.
class PdfFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        const QString missing = PdfText::missingTools();
        if (!missing.isEmpty()) GTEST_SKIP() << "needs " << missing.toStdString();
        ASSERT_TRUE(dir_.isValid());
    }

    // Prints the report into a fresh PDF file and returns its path.
    QString printed(const Report& report) {
        // The pre-increment numbers the files from one: the first is report-1.pdf, the second
        // report-2.pdf.
        const QString path = dir_.filePath(QStringLiteral("report-%1.pdf").arg(++count_));
        PdfPrinter printer(path);
        // EXPECT rather than ASSERT, because this helper returns a path; on a failed print the
        // path is still returned and the later reads of that file fail the test.
        EXPECT_EQ(printer.print(report), PrintResult::Printed);
        return path;
    }

    // The only word with this text; fails when there is none or several.
    static std::optional<PdfWord> word(const std::vector<PdfWord>& words, const QString& text) {
        // Keeps the last match and flags every earlier one, so with duplicates the test fails but
        // a word is still returned. With no match it returns an empty optional, which callers
        // check before use.
        std::optional<PdfWord> found;
        for (const PdfWord& w : words) {
            if (w.text != text) continue;
            EXPECT_FALSE(found) << "the word " << text.toStdString() << " is printed more than once";
            found = w;
        }
        EXPECT_TRUE(found) << "the word " << text.toStdString() << " is not printed";
        return found;
    }

  private:
    QTemporaryDir dir_;
    int count_ = 0;
};

// Runs once for each entry of sampleReports(), named by the report's own name.
class PrintedReportTest : public PdfFixture, public ::testing::WithParamInterface<SampleReport> {};

TEST_P(PrintedReportTest, HoldsEveryTextLineInOrder) {
    const QString pdf = printed(GetParam().report);
    EXPECT_EQ(PdfText::pageCount(pdf), GetParam().pagesOnLandscapeA4);
    // pdftotext only approximates the columns; the blanks themselves are checked by position below.
    EXPECT_EQ(PdfText::documentLines(pdf), expectedTextLines(GetParam().report));
}

// Both edges of every word must lie inside the left and right margins. Half a point of slack on
// the left allows for rounding in the extracted positions.
TEST_P(PrintedReportTest, WholeLinesFitBetweenTheMargins) {
    const QString pdf = printed(GetParam().report);
    const double width = PdfText::pageWidth(pdf);
    EXPECT_NEAR(width, 297 * kPointsPerMm, 1.0) << "landscape A4";
    const std::vector<PdfWord> words = PdfText::words(pdf);
    ASSERT_FALSE(words.empty());
    for (const PdfWord& w : words) {
        EXPECT_GE(w.xMin, ReportPainter::kMarginMm * kPointsPerMm - 0.5) << w.text.toStdString();
        EXPECT_LE(w.xMax, width - ReportPainter::kMarginMm * kPointsPerMm) << w.text.toStdString();
    }
}

TEST_P(PrintedReportTest, IsSetInTheMonospacedFace) {
    const QString fonts = PdfText::fonts(printed(GetParam().report));
    // The face name is searched for with its spaces removed from the font listing.
    EXPECT_TRUE(fonts.contains(QString::fromLatin1(ReportPainter::kFace).remove(QChar(' '))))
        << fonts.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Reports, PrintedReportTest, ::testing::ValuesIn(sampleReports()),
                         [](const auto& info) { return info.param.name; });

// Where a word starts: after `column` characters of its line, at its size.
struct ColumnCase {
    const char* word;
    int column;
    double pointSize;
};

TEST_F(PdfFixture, ResultsReportKeepsItsBlanksAsColumns) {
    const std::vector<PdfWord> words = PdfText::words(printed(buildResultsReport(sampleResultsTexts())));
    // One character's advance at 10 and at 12 points, measured on the page.
    const auto program = word(words, QStringLiteral("PROGRAM"));
    const auto maksimalni = word(words, QStringLiteral("Maksimalni"));
    ASSERT_TRUE(program && maksimalni);
    // The face is monospaced, so a word's width over its letter count is one advance: PROGRAM has
    // 7 letters, Maksimalni has 10. A 12-point advance must be 1.2 times a 10-point one.
    const double advance12 = (program->xMax - program->xMin) / 7;
    const double advance10 = (maksimalni->xMax - maksimalni->xMin) / 10;
    EXPECT_NEAR(advance12 / advance10, 1.2, 0.01);

    const double margin = ReportPainter::kMarginMm * kPointsPerMm;
    const ColumnCase cases[] = {
        {"PROGRAM", 30, 12},    {"VELMORA", 18, 12},
        {"Autor", 77, 12},      {"Tarnovik", 84, 12},
        {"ULAZNI", 30, 12},     {"Maksimalni", 30, 10},
        {"1200", 99, 10},       {"15000", 91, 10},
        {"Uobicajeni", 99, 10}, {"uklještenje-slobodan", 99, 10},
        {"oba", 91, 10},        {"Qj", 31, 10},
        {"Vs", 49, 10},         {"q", 70, 10},
        {"800", 30, 10},        {"PARAMETRI", 29, 12},
        {"STATICKA", 33, 10},   {"512,37", 81, 10},
        {"LEZAJEVI", 28, 12},   {"BSB", 89, 10},
        {"5300", 81, 10},       {"Dva", 89, 10},
    };
    for (const ColumnCase& c : cases) {
        SCOPED_TRACE(c.word);
        const auto w = word(words, QString::fromUtf8(c.word));
        // word() has already failed the test here, and skipping avoids dereferencing an empty
        // optional.
        if (!w) continue;
        const double advance = c.pointSize == 12 ? advance12 : advance10;
        // A word at column n starts n advances right of the margin. For example, PROGRAM at column
        // 30 in 12 points lies 30 × advance12 to the right of the margin.
        EXPECT_NEAR(w->xMin, margin + c.column * advance, 1.0);
        // Heights scale with the point size: a 12-point word is expected to be 1.2 times as tall
        // as the 10-point Maksimalni.
        EXPECT_NEAR(w->yMax - w->yMin,
                    (c.pointSize == 12 ? 1.2 : 1.0) * (maksimalni->yMax - maksimalni->yMin), 0.2);
    }
}

TEST_F(PdfFixture, LinesWithoutASizeTakeTheDefaultSize) {
    const std::vector<PdfWord> words = PdfText::words(printed({
        {"UNSIZED", std::nullopt},
        {"TEN", 10.0},
        {"TWELVE", 12.0},
    }));
    const auto unsized = word(words, QStringLiteral("UNSIZED"));
    const auto ten = word(words, QStringLiteral("TEN"));
    const auto twelve = word(words, QStringLiteral("TWELVE"));
    ASSERT_TRUE(unsized && ten && twelve);
    // With the default pinned at 10, comparing UNSIZED against TEN checks the default size.
    ASSERT_EQ(ReportPainter::kDefaultPointSize, 10.0);
    EXPECT_NEAR(unsized->yMax - unsized->yMin, ten->yMax - ten->yMin, 0.01);
    // UNSIZED has 7 letters and TEN has 3, so dividing each width by its letter count compares one
    // character's advance in each.
    EXPECT_NEAR((unsized->xMax - unsized->xMin) / 7, (ten->xMax - ten->xMin) / 3, 0.01);
    EXPECT_NEAR((twelve->yMax - twelve->yMin) / (ten->yMax - ten->yMin), 1.2, 0.01);
}

TEST_F(PdfFixture, EmptyLinesAdvanceByTheLineSpacingOfTheirSize) {
    const std::vector<PdfWord> words = PdfText::words(printed({
        {"A", 10.0},
        {"B", 10.0},
        {"", 10.0},
        {"C", 10.0},
        {"", 12.0},
        {"", 12.0},
        {"D", 12.0},
        {"E", 12.0},
    }));
    const auto a = word(words, "A"), b = word(words, "B"), c = word(words, "C");
    const auto d = word(words, "D"), e = word(words, "E");
    ASSERT_TRUE(a && b && c && d && e);
    // The distance between the bottoms of two successive 10-point lines is their line spacing.
    const double spacing10 = b->yMax - a->yMax;
    const double spacing12 = e->yMax - d->yMax;
    EXPECT_GT(spacing10, 10.0);
    EXPECT_NEAR(spacing12 / spacing10, 1.2, 0.01);
    // An empty 10-point line lies between B and C, so C sits two spacings below B.
    EXPECT_NEAR(c->yMax - b->yMax, 2 * spacing10, 0.05);
    // C's own spacing at 10, then two empty lines at 12: the tops of C and D lie that far apart.
    EXPECT_NEAR(d->yMin - c->yMin, spacing10 + 2 * spacing12, 1.0);
}

TEST_F(PdfFixture, ALongReportFlowsOntoFurtherPages) {
    Report report;
    QStringList expected;
    for (int k = 1; k <= 300; ++k) {
        // The line numbers are zero-padded to three digits, so the first line reads "Red 001 od
        // 300". Each line is indented 30 blanks, and every 50th line is set at 12 points to mix
        // line heights across pages.
        const QString text = QStringLiteral("Red %1 od 300").arg(k, 3, 10, QChar('0'));
        report.push_back({std::string(30, ' ') + text.toStdString(), k % 50 == 0 ? 12.0 : 10.0});
        expected << text;
    }
    const QString pdf = printed(report);
    const int pages = PdfText::pageCount(pdf);
    ASSERT_GE(pages, 2);

    // One layout text per page, so each page can be checked on its own for lines.
    const QStringList texts = PdfText::layoutPages(pdf);
    ASSERT_EQ(texts.size(), pages);
    QStringList all;
    for (const QString& page : texts) {
        ASSERT_FALSE(PdfText::textLines(page).isEmpty()) << "a page without lines";
        all << PdfText::textLines(page);
    }
    EXPECT_EQ(toStd(all), toStd(expected)); // each line once, in order, none cut off at a page end
    EXPECT_EQ(PdfText::textLines(texts.first()).first(), expected.first());
    EXPECT_EQ(PdfText::textLines(texts.last()).last(), expected.last());

    // Landscape A4 is 210 mm tall. Every word must stay within the top and bottom margins, give or
    // take half a point.
    const double pageHeight = 210 * kPointsPerMm;
    for (const PdfWord& w : PdfText::words(pdf)) {
        EXPECT_GE(w.yMin, ReportPainter::kMarginMm * kPointsPerMm - 0.5) << w.text.toStdString();
        EXPECT_LE(w.yMax, pageHeight - ReportPainter::kMarginMm * kPointsPerMm + 0.5) << w.text.toStdString();
    }
}

// Forty lines fill part of one page. The 200 empty lines after them would run past the page end,
// yet they must not add a page.
TEST_F(PdfFixture, TrailingEmptyLinesStartNoPage) {
    Report report;
    for (int k = 1; k <= 40; ++k)
        report.push_back({"Red " + std::to_string(k), 10.0});
    for (int k = 0; k < 200; ++k)
        report.push_back({"", 10.0});
    EXPECT_EQ(PdfText::pageCount(printed(report)), 1);
}

TEST(PdfPrinter, ADocumentThatCannotBeginFails) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The folder in the path does not exist, so the PDF cannot be started. The print must report
    // Failed and leave no file behind.
    PdfPrinter printer(dir.filePath(QStringLiteral("no-such-directory/report.pdf")));
    EXPECT_EQ(printer.print({{"PROGRAM ZA KORVALIS", 12.0}}), PrintResult::Failed);
    EXPECT_FALSE(QDir(dir.path()).exists(QStringLiteral("no-such-directory/report.pdf")));
}

} // namespace
} // namespace korvalis::testing
