// Typed numbers read whole, and the general number format.
#include "common/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <string>

namespace korvalis {
namespace {

// A typed text in both decimal separators: the number it is, or nothing.
struct EntryCase {
    // Printed by PrintTo and used as the test-name suffix.
    const char* name;
    const char* text;
    std::optional<double> withPoint; // decimal separator "."
    std::optional<double> withComma; // decimal separator ","
};
// Prints only the name, so a failing row is identified without dumping the optionals.
void PrintTo(const EntryCase& c, std::ostream* os) {
    *os << c.name;
}

class CompleteNumberTest : public ::testing::TestWithParam<EntryCase> {};

// Reads the same text once with each separator. A row with a value on only one side shows which
// characters the separator alone decides.
TEST_P(CompleteNumberTest, ReadsOnlyAWholeNumber) {
    const EntryCase& c = GetParam();
    EXPECT_EQ(readCompleteNumber(c.text, "."), c.withPoint) << '"' << c.text << "\" with a point";
    EXPECT_EQ(readCompleteNumber(c.text, ","), c.withComma) << '"' << c.text << "\" with a comma";
}

// Short alias so the rows below stay readable.
constexpr std::nullopt_t no = std::nullopt;

// Surrounding blanks, tabs and line feeds are trimmed, but any blank inside is refused. "3,000"
// with "," reads as 3, so no thousands grouping applies. "&H" and "&O" prefixes give hexadecimal
// and octal, so "&HFF" is 255 and "&O17" is 15, while "0x10", a sign before "&H" and an octal 8
// are refused. "inf" and results beyond the double range, such as "1E400" and "1E-400", are
// refused, not clamped.
INSTANTIATE_TEST_SUITE_P(
    Rows, CompleteNumberTest,
    ::testing::Values(
        // Written as the program always read them, to the digit.
        EntryCase{"Plain", "1500", 1500, 1500}, EntryCase{"BlanksAround", "  12 ", 12, 12},
        EntryCase{"TabsAndLineFeedsAround", "\t15\n", 15, 15}, EntryCase{"Negative", "-3", -3, -3},
        EntryCase{"PlusSign", "+7", 7, 7}, EntryCase{"Zero", "0", 0, 0},
        EntryCase{"LowerCaseExponent", "2e3", 2000, 2000}, EntryCase{"NegativeExponent", "25E-1", 2.5, 2.5},
        EntryCase{"ExponentWithPlus", "1E+3", 1000, 1000}, EntryCase{"DecimalsKept", "178.339", 178.339, no},
        EntryCase{"DecimalsKeptWithComma", "178,339", no, 178.339},
        EntryCase{"ExponentAfterDecimals", "1.5E3", 1500, no},
        EntryCase{"ExponentAfterComma", "1,5E3", no, 1500}, EntryCase{"LeadingPoint", ".5", 0.5, no},
        EntryCase{"LeadingComma", ",5", no, 0.5}, EntryCase{"TrailingPoint", "5.", 5, no},
        EntryCase{"TrailingComma", "5,", no, 5}, EntryCase{"SignAndLeadingPoint", "-.25", -0.25, no},
        EntryCase{"LargestShownNumber", "-1.79769313486231E+308", -1.79769313486231e308, no},
        EntryCase{"Hexadecimal", "&HFF", 255, 255}, EntryCase{"HexadecimalLowerCase", " &hff ", 255, 255},
        EntryCase{"Octal", "&O17", 15, 15},
        // Typos and trailing text: never a number.
        EntryCase{"LetterOForZero", "3o0", no, no}, EntryCase{"TrailingLetter", "300x", no, no},
        EntryCase{"ThousandsWithComma", "3,000", no, 3}, EntryCase{"ThousandsWithPoint", "3.000", 3, no},
        EntryCase{"TwoNumbersRunTogether", "1000,51000.5", no, no}, EntryCase{"DigitGroups", "1,2,3", no, no},
        EntryCase{"SecondPoint", "1.2.3", no, no}, EntryCase{"ExponentWithoutDigits", "1e", no, no},
        EntryCase{"ExponentSignWithoutDigits", "7E+", no, no}, EntryCase{"LoneMinus", "-", no, no},
        EntryCase{"LonePlus", "+", no, no}, EntryCase{"TwoSigns", "--3", no, no},
        EntryCase{"BlankAfterSign", "- 3", no, no}, EntryCase{"BlanksInside", " 1 2 3", no, no},
        EntryCase{"LineFeedInside", "\t1\n5", no, no}, EntryCase{"UnitAfterNumber", "1500 mm", no, no},
        EntryCase{"PercentSign", "50%", no, no}, EntryCase{"ExponentThenJunk", "1.5E2x", no, no},
        EntryCase{"CarriageReturnInside", "4\r5", no, no}, EntryCase{"Letters", "abc", no, no},
        EntryCase{"OnlyBlanks", "   ", no, no}, EntryCase{"Empty", "", no, no},
        EntryCase{"PointAlone", ".", no, no}, EntryCase{"CommaAlone", ",", no, no},
        EntryCase{"Infinity", "inf", no, no}, EntryCase{"CHexadecimal", "0x10", no, no},
        EntryCase{"OctalStopsAtEight", "&O78", no, no}, EntryCase{"HexadecimalWithoutDigits", "&H", no, no},
        EntryCase{"HexadecimalBlankInside", "&H F", no, no}, EntryCase{"AmpersandAlone", "&", no, no},
        EntryCase{"AmpersandOther", "&X1", no, no}, EntryCase{"SignBeforeHexadecimal", "-&H1", no, no},
        EntryCase{"Overflow", "1E400", no, no}, EntryCase{"Underflow", "1E-400", no, no}),
    [](const auto& info) { return std::string(info.param.name); });

// The separator is a byte string that may be longer than one byte; here a two-byte separator
// stands between 2 and 5, and the text reads as 2.5.
TEST(CompleteNumberTest, AnySeparatorTheLocaleGives) {
    EXPECT_EQ(readCompleteNumber("2\xD9\xAB"
                                 "5",
                                 "\xD9\xAB"),
              2.5);
    // A text holding only the first byte of the separator is not a number, so the separator must
    // match in full.
    EXPECT_EQ(readCompleteNumber("2\xD9", "\xD9\xAB"), std::nullopt);
    // With this separator given, "." is just an invalid character.
    EXPECT_EQ(readCompleteNumber("2.5", "\xD9\xAB"), std::nullopt);
}

struct FormatCase {
    const char* name;
    double value;
    const char* separator;
    const char* expected;
};

class FormatTest : public ::testing::TestWithParam<FormatCase> {};

// formatNumber writes the general format, at most fifteen significant digits, with the separator
// given.
TEST_P(FormatTest, WritesTheGeneralFormat) {
    EXPECT_EQ(formatNumber(GetParam().value, GetParam().separator), GetParam().expected);
}

// Because only fifteen significant digits are kept, 0.1 + 0.2 shows as "0.3" and 1/3 as
// "0.333333333333333". Below 1E-4 or from 1E15 up the form switches to an exponent with at least
// two digits, so 0.00001 gives "1E-05" and 1e15 gives "1E+15". -0.0 prints "0", and infinity and
// NaN give "". The largest double is cut to "1.79769313486231E+308", because a rounded-up text
// would exceed the largest double.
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
        FormatCase{"MultiByteSeparator", 2.5, "\xD9\xAB",
                   "2\xD9\xAB"
                   "5"},
        FormatCase{"Infinity", INFINITY, ".", ""}, FormatCase{"NotANumber", NAN, ".", ""},
        FormatCase{"LargestDoubleIsCutNotRoundedUp", 1.7976931348623157e308, ".", "1.79769313486231E+308"},
        FormatCase{"NegativeLargestDoubleIsCut", -1.7976931348623157e308, ",", "-1,79769313486231E+308"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace korvalis

namespace korvalis {
namespace {

// readNumberEntry sorts a text into three kinds. Only "" is Empty; a lone blank already counts as
// NotPositive, so Empty is decided before any trimming. Zero, negatives and any unreadable text
// are NotPositive with value 0. Only a whole positive number is Number, carrying its value.
TEST(NumberEntryTest, EmptyNotPositiveOrNumber) {
    struct Case {
        const char* text;
        NumberEntryKind kind;
        double value;
    };
    const Case cases[] = {
        {"", NumberEntryKind::Empty, 0},           {" ", NumberEntryKind::NotPositive, 0},
        {"abc", NumberEntryKind::NotPositive, 0},  {"0.0", NumberEntryKind::NotPositive, 0},
        {"-3", NumberEntryKind::NotPositive, 0},   {"-0.001 mm", NumberEntryKind::NotPositive, 0},
        {"- 7", NumberEntryKind::NotPositive, 0},  {"1500 mm", NumberEntryKind::NotPositive, 0},
        {"3o0", NumberEntryKind::NotPositive, 0},  {"1,5", NumberEntryKind::NotPositive, 0},
        {" 1500 ", NumberEntryKind::Number, 1500}, {"+2.5", NumberEntryKind::Number, 2.5}};
    for (const Case& c : cases) {
        // Every row is read with ".", so "1,5" is unreadable here and falls to NotPositive.
        const NumberEntry entry = readNumberEntry(c.text, ".");
        EXPECT_EQ(entry.kind, c.kind) << '"' << c.text << '"';
        EXPECT_EQ(entry.value, c.value) << '"' << c.text << '"';
    }
}

} // namespace
} // namespace korvalis

namespace korvalis {
namespace {

TEST(SignificantDigitsTest, FourDigitsWholeNumbersInFullExtremesWithAnExponent) {
    const std::pair<double, const char*> cases[] = {
        {23.675497613687636, "23,68"},
        {0.00387343324820168, "0,003873"},
        {1000, "1000"},
        {59590.967881925666, "59591"},
        {9999.7, "10000"},
        {258.16, "258,2"},
        {1.5, "1,5"},
        {0, "0"},
        {-12.3456, "-12,35"},
        {-0.00001, "-0,00001"},
        {123456789.4, "123456789"},
        {123456789012345, "123456789012345"},
        {1e15, "1E+15"},
        {1e308, "1E+308"},
        {-1.23456e200, "-1,235E+200"},
        {0.000001, "0,000001"},
        {1.23456e-7, "1,235E-07"},
        {1e-300, "1E-300"},
        {std::nan(""), "—"},
    };
    // The value is streamed on failure, so the row in error is named.
    for (const auto& [value, text] : cases)
        EXPECT_EQ(formatSignificant(value, ","), text) << value;
}

} // namespace
} // namespace korvalis
