// The CSV reader and writer of the catalogue's import and export.
#include "catalogue/tool/Csv.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace korvalis {
namespace {

// "line:cell|cell" per record, a quoted cell in [brackets].
std::vector<std::string> shown(const CsvDocument& doc) {
    std::vector<std::string> out;
    for (const CsvRecord& r : doc.records) {
        std::string s = std::to_string(r.line) + ":";
        for (std::size_t k = 0; k < r.cells.size(); ++k)
            s += (k ? "|" : "") + (r.cells[k].quoted ? "[" + r.cells[k].text + "]" : r.cells[k].text);
        out.push_back(s);
    }
    return out;
}

struct ParseCase {
    const char* name;
    std::string bytes;
    std::vector<std::string> records;
    std::size_t errorLine = 0; // the line of the one error expected, or 0 for none
};

void PrintTo(const ParseCase& c, std::ostream* os) {
    *os << c.name;
}

class CsvParseTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(CsvParseTest, ReadsRecordsAndTheirLines) {
    const ParseCase& c = GetParam();
    const CsvDocument doc = parseCsv(c.bytes);
    EXPECT_EQ(shown(doc), c.records);
    if (c.errorLine == 0) {
        EXPECT_TRUE(doc.errors.empty()) << doc.errors.front().text;
    } else {
        ASSERT_EQ(doc.errors.size(), 1u);
        EXPECT_EQ(doc.errors[0].line, c.errorLine);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CsvParseTest,
    ::testing::Values(
        ParseCase{"Plain", "d0,hzv\n16,5\n", {"1:d0|hzv", "2:16|5"}},
        ParseCase{"NoLastLineEnd", "d0,hzv\n16,5", {"1:d0|hzv", "2:16|5"}},
        ParseCase{"ByteOrderMarkAndCrLf",
                  "\xEF\xBB\xBF"
                  "d0,hzv\r\n16,5\r\n",
                  {"1:d0|hzv", "2:16|5"}},
        ParseCase{"LoneCarriageReturns", "a\rb\r", {"1:a", "2:b"}},
        ParseCase{"QuotesCommasAndLineBreaksInside",
                  "\"x,\"\"y\"\"\r\nz\",2\n3,\"\"\n",
                  {"1:[x,\"y\"\r\nz]|2", "3:3|[]"}},
        ParseCase{"BlankLinesPassedOver", "a\n\n\r\nb\n\n", {"1:a", "4:b"}},
        ParseCase{"EmptyCellsKept", "a,,b,\n", {"1:a||b|"}},
        ParseCase{"BlanksAroundQuotesPassedOver", "\"a\" ,b\n", {"1:[a]|b"}},
        // A quote belongs in a quoted cell only, doubled: in a bare one it is
        // one too many, told at its line (once, however many the line has).
        ParseCase{"QuoteInsideABareCell", "a,b\n5\"x,1\"\"\n", {"1:a|b", "2:5\"x|1\"\""}, 2},
        ParseCase{"QuoteNeverClosed", "a\n\"b,c\nd\n", {"1:a", "2:[b,c\nd\n]"}, 2},
        ParseCase{"TextAfterTheClosingQuote", "\"a\"b,c\n", {"1:[ab]|c"}, 1},
        // Told where the quotes open, which is where one is missing.
        ParseCase{"TextAfterQuotesClosedLinesLater", "a\n\"b\nc\n\"d,e\n", {"1:a", "2:[b\nc\nd]|e"}, 2},
        // A file that is not UTF-8 is read no further: its one error, no records.
        ParseCase{"NotUtf8", "a\n\"\xE8\"\n\xE8\n\"\n", {}, 2},
        ParseCase{"OverlongUtf8", "\xC0\xAF\n", {}, 1},
        ParseCase{"NulByte", std::string("a\n\0\n", 4), {}, 2},
        ParseCase{"SerbianLetters", "\"šćčžđ ŠĆČŽĐ\"\n", {"1:[šćčžđ ŠĆČŽĐ]"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A file wrong on every line keeps its first errors and counts the rest.
TEST(CsvParseTest, KeepsTheFirstErrorsAndCountsTheRest) {
    std::string bytes = "a,b\n";
    for (std::size_t k = 0; k < kCsvErrorsKept + 25; ++k)
        bytes += "x\"y,1\n";
    const CsvDocument doc = parseCsv(bytes);
    ASSERT_EQ(doc.errors.size(), kCsvErrorsKept);
    EXPECT_EQ(doc.errors.back().line, kCsvErrorsKept + 1);
    EXPECT_EQ(doc.errorsNotKept, 25u);
    EXPECT_EQ(doc.records.size(), kCsvErrorsKept + 26);
}

// Where each cell ends: on its record's line, or lines later when its quotes hold line breaks.
TEST(CsvParseTest, TellsTheLineWhereEachCellEnds) {
    const CsvDocument doc = parseCsv("a,\"b\r\nc\",d\n\"e\n\nf\"\n");
    ASSERT_EQ(doc.records.size(), 2u);
    std::vector<std::size_t> ends;
    for (const CsvRecord& r : doc.records)
        for (const CsvCell& c : r.cells)
            ends.push_back(c.lastLine);
    EXPECT_EQ(ends, (std::vector<std::size_t>{1, 2, 2, 5}));
}

TEST(CsvNumberTest, ReadsOnlyWholeNumbersWithAPoint) {
    const std::vector<std::pair<const char*, std::optional<double>>> cases = {
        {"13.32", 13.32},
        {" 7 ", 7.0},
        {"+5", 5.0},
        {"-1e-3", -0.001},
        {".5", 0.5},
        {"1.332e+01", 13.32},
        {"13,32", std::nullopt},
        {"", std::nullopt},
        {"inf", std::nullopt},
        {"-nan", std::nullopt},
        {"0x10", std::nullopt},
        {"1e999", std::nullopt},
        {"1.2.3", std::nullopt},
        {"12 mm", std::nullopt},
        {"-", std::nullopt},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(parseCsvNumber(text), expected) << "\"" << text << "\"";
}

TEST(CsvNumberTest, WritesTheShortestTextThatReadsBackTheSameDouble) {
    EXPECT_EQ(csvNumber(6800), "6800");
    EXPECT_EQ(csvNumber(13.32), "13.32");
    EXPECT_EQ(csvNumber(0.25), "0.25");
    for (double v : {0.1, 1.0 / 3, 2.0 / 3 * 1e21, 5e-324, std::numeric_limits<double>::max(), -74.91,
                     std::nextafter(13.32, 14.0)})
        EXPECT_EQ(parseCsvNumber(csvNumber(v)), v) << csvNumber(v);
    EXPECT_EQ(csvText("FDN \"16x5\", kratka"), "\"FDN \"\"16x5\"\", kratka\"");
}

} // namespace
} // namespace korvalis
