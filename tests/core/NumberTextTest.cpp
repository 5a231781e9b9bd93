// The leading-number parse and the general number format.
#include "common/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>

namespace korvalis {
namespace {

struct ParseCase {
    const char* name;
    const char* text;
    double expected;
};

class ParseTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseTest, ReadsTheLeadingNumber) {
    EXPECT_EQ(parseLeadingNumber(GetParam().text), GetParam().expected) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ParseTest,
    ::testing::Values(
        ParseCase{"CommaEndsTheNumber", "1,5", 1}, ParseCase{"BlanksInsideAreSkipped", " 1 2 3", 123},
        ParseCase{"TabsAndLineFeedsAreSkipped", "\t1\n5", 15}, ParseCase{"UnitAfterNumber", "1500 mm", 1500},
        ParseCase{"PercentSign", "50%", 50}, ParseCase{"Letters", "abc", 0}, ParseCase{"OnlyBlanks", "   ", 0},
        ParseCase{"Empty", "", 0}, ParseCase{"Negative", "-3", -3}, ParseCase{"BlankAfterSign", "- 3", -3},
        ParseCase{"PlusSign", "+7", 7}, ParseCase{"TwoSigns", "--3", 0},
        ParseCase{"ExponentThenJunk", "1.5E2x", 150}, ParseCase{"LowerCaseExponent", "2e3", 2000},
        ParseCase{"NegativeExponent", "25E-1", 2.5}, ParseCase{"ExponentWithoutDigits", "7E", 7},
        ParseCase{"ExponentSignWithoutDigits", "7E+", 7}, ParseCase{"SecondPointEnds", "1.2.3", 1.2},
        ParseCase{"LeadingPoint", ".5", 0.5}, ParseCase{"PointAlone", ".", 0},
        ParseCase{"CarriageReturnEnds", "4\r5", 4}, ParseCase{"Hexadecimal", "&HFF", 255},
        ParseCase{"HexadecimalLowerCase", "&hff", 255}, ParseCase{"Octal", "&O17", 15},
        ParseCase{"OctalStopsAtEight", "&O78", 7}, ParseCase{"AmpersandAlone", "&", 0},
        ParseCase{"AmpersandOther", "&X1", 0}, ParseCase{"OverflowReadsZero", "1E400", 0},
        ParseCase{"UnderflowReadsZero", "1E-400", 0}, ParseCase{"DecimalsKept", "178.339", 178.339},
        ParseCase{"LargestShownNumberReadsBack", "-1.79769313486231E+308", -1.79769313486231e308}),
    [](const auto& info) { return std::string(info.param.name); });

struct FormatCase {
    const char* name;
    double value;
    const char* separator;
    const char* expected;
};

class FormatTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatTest, WritesTheGeneralFormat) {
    EXPECT_EQ(formatNumber(GetParam().value, GetParam().separator), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, FormatTest,
    ::testing::Values(
        FormatCase{"Whole", 40, ".", "40"}, FormatCase{"LocaleComma", 178.33, ",", "178,33"},
        FormatCase{"FifteenDigitsHideBinaryNoise", 0.1 + 0.2, ".", "0.3"},
        FormatCase{"NegativeFraction", -0.5, ".", "-0.5"}, FormatCase{"NegativeZero", -0.0, ".", "0"},
        FormatCase{"Zero", 0, ",", "0"}, FormatCase{"NoThousandsSeparator", 47700.5, ".", "47700.5"},
        FormatCase{"RoundedToFifteenDigits", 1.0 / 3.0, ".", "0.333333333333333"},
        FormatCase{"SmallPlain", 0.0001, ".", "0.0001"}, FormatCase{"SmallExponent", 0.00001, ".", "1E-05"},
        FormatCase{"LargeExponent", 1e15, ".", "1E+15"},
        FormatCase{"LargestPlain", 999999999999999.0, ".", "999999999999999"},
        FormatCase{"MultiByteSeparator", 2.5, "\xD9\xAB", "2\xD9\xAB" "5"},
        FormatCase{"Infinity", INFINITY, ".", ""}, FormatCase{"NotANumber", NAN, ".", ""},
        FormatCase{"LargestDoubleIsCutNotRoundedUp", 1.7976931348623157e308, ".", "1.79769313486231E+308"},
        FormatCase{"NegativeLargestDoubleIsCut", -1.7976931348623157e308, ",", "-1,79769313486231E+308"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace korvalis

namespace korvalis {
namespace {

TEST(NumberEntryTest, EmptyNotPositiveOrNumber) {
    struct Case {
        const char* text;
        NumberEntryKind kind;
        double value;
    };
    const Case cases[] = {{"", NumberEntryKind::Empty, 0},
                          {" ", NumberEntryKind::NotPositive, 0},
                          {"abc", NumberEntryKind::NotPositive, 0},
                          {"0.0", NumberEntryKind::NotPositive, 0},
                          {"-3", NumberEntryKind::NotPositive, 0},
                          {"-0.001 mm", NumberEntryKind::NotPositive, 0},
                          {"- 7", NumberEntryKind::NotPositive, 0},
                          {"1500 mm", NumberEntryKind::Number, 1500},
                          {"+2.5", NumberEntryKind::Number, 2.5}};
    for (const Case& c : cases) {
        const NumberEntry entry = readNumberEntry(c.text);
        EXPECT_EQ(entry.kind, c.kind) << '"' << c.text << '"';
        EXPECT_EQ(entry.value, c.value) << '"' << c.text << '"';
    }
}

} // namespace
} // namespace korvalis

namespace korvalis {
namespace {

TEST(SignificantDigitsTest, FourDigitsAndWholeNumbersInFull) {
    const std::pair<double, const char*> cases[] = {
        {23.675497613687636, "23,68"}, {0.00387343324820168, "0,003873"}, {1000, "1000"},
        {59590.967881925666, "59591"}, {9999.7, "10000"},                 {258.16, "258,2"},
        {1.5, "1,5"},                   {0, "0"},                          {-12.3456, "-12,35"},
        {-0.00001, "-0,00001"},         {123456789.4, "123456789"},        {std::nan(""), "—"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(formatSignificant(value, ","), text) << value;
}

} // namespace
} // namespace korvalis
