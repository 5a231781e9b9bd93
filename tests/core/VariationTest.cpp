// A parametric study's range read from the command line, and its value typed
// into the entry that the key names.
#include "command/Variation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvalis {
namespace {

// One command-line range: the text after the option, the outcome expected, and the values
// expected, which are empty whenever the range is refused.
struct RangeCase {
    const char* text;
    VariationResult result;
    std::vector<double> values;
};

void PrintTo(const RangeCase& c, std::ostream* os) {
    *os << c.text;
}

class VariationRangeTest : public ::testing::TestWithParam<RangeCase> {};

TEST_P(VariationRangeTest, ReadsTheRangeOrRefusesIt) {
    const RangeCase& c = GetParam();
    const VariationOutcome read = readVariation(c.text);
    EXPECT_EQ(read.reason, c.result) << read.message;
    EXPECT_EQ(read.values, c.values);
    // On success the key is everything before the first '='. On refusal the message must open with
    // the option's name.
    if (read.done()) {
        EXPECT_EQ(read.key, std::string(c.text).substr(0, std::string(c.text).find('=')));
    } else {
        EXPECT_TRUE(read.message.starts_with("--menjaj")) << read.message;
    }
}

// Yields 0 through n-1, so countingFrom0(1000) holds 1000 values.
std::vector<double> countingFrom0(int n) {
    std::vector<double> values;
    for (int k = 0; k < n; ++k)
        values.push_back(k);
    return values;
}

// 500:1000:300 stops at 800 because 1100 would pass TO, and a step larger than the range gives
// FROM alone. 0:999:1 gives 1000 values and is accepted, while 0:1000:1 gives 1001 and is refused.
// 1e999 overflows a double and counts as no number. A step pointing away from TO is a wrong sign.
// Cases are named by index because the texts hold characters a test name cannot.
INSTANTIATE_TEST_SUITE_P(
    Cases, VariationRangeTest,
    ::testing::Values(RangeCase{"Lf=500:2000:500", VariationResult::Done, {500, 1000, 1500, 2000}},
                      RangeCase{"Lf=2000:500:-500", VariationResult::Done, {2000, 1500, 1000, 500}},
                      RangeCase{"Lf=500:1000:300", VariationResult::Done, {500, 800}},
                      RangeCase{"Lf=500:500:7", VariationResult::Done, {500}},
                      RangeCase{"S=1,5:3:0,5", VariationResult::Done, {1.5, 2, 2.5, 3}},
                      // Decimal steps land on the values as typed, TO included.
                      RangeCase{"mu=0.1:0.3:0.1", VariationResult::Done, {0.1, 0.2, 0.3}},
                      RangeCase{"N=0:999:1", VariationResult::Done, countingFrom0(1000)},
                      RangeCase{"N=0:1000:1", VariationResult::TooManyValues, {}},
                      RangeCase{"Lf=1:1e300:1e-300", VariationResult::TooManyValues, {}},
                      RangeCase{"Lf=500:2000:0", VariationResult::ZeroStep, {}},
                      RangeCase{"Lf=500:2000:-100", VariationResult::WrongSign, {}},
                      RangeCase{"Lf=2000:500:100", VariationResult::WrongSign, {}},
                      RangeCase{"Lf=a:2000:100", VariationResult::NotANumber, {}},
                      RangeCase{"Lf=500:2000:", VariationResult::NotANumber, {}},
                      RangeCase{"Lf=500:1e999:1", VariationResult::NotANumber, {}},
                      RangeCase{"Lf=500:2000", VariationResult::BadForm, {}},
                      RangeCase{"Lf500:2000:100", VariationResult::BadForm, {}},
                      RangeCase{"=500:2000:100", VariationResult::BadForm, {}},
                      RangeCase{"Lf=500:2000:100:5", VariationResult::BadForm, {}}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// Seven texts for the new-design entries. Index 3, "1200", is the entry that Lf names.
DesignFile newDesign(std::string separator) {
    DesignFile f;
    f.decimalSeparator = std::move(separator);
    f.newDesign.numbers = {"1500", "10000", "1500", "1200", "1400", "20000", "3"};
    return f;
}

// The key by its name in the file, its path or its symbol, on the file's own
// road and its drive; the value typed with the file's decimal separator.
TEST(VariationDesignTest, TypesTheValueIntoTheEntryTheKeyNames) {
    // The same entry reached by its symbol, its field name and its full path.
    for (const char* key : {"Lf", "unsupportedLength", "newDesign.unsupportedLength"}) {
        const VariedDesign v = varyDesign(newDesign(","), key, 750.5);
        ASSERT_TRUE(v.done()) << key << ": " << v.message;
        EXPECT_EQ(v.file.newDesign.numbers[3], "750,5") << key;
        EXPECT_EQ(v.entry.path, "newDesign.unsupportedLength");
        EXPECT_EQ(variedText(v.entry, 750.5, ","), "Lf = 750,5 mm");
        // Putting back index 3 and comparing with a fresh file shows the variation wrote to that
        // one entry only.
        DesignFile others = v.file;
        others.newDesign.numbers[3] = "1200";
        EXPECT_EQ(others, newDesign(",")) << "nothing else changes";
    }

    // The drive entries are optional. Once they are present, m writes to their first text, here
    // with '.' as separator.
    DesignFile withDrive = newDesign(".");
    withDrive.drive = DriveEntryTexts{};
    const VariedDesign mass = varyDesign(withDrive, "m", 250);
    ASSERT_TRUE(mass.done()) << mass.message;
    EXPECT_EQ((*mass.file.drive)[0], "250");
    EXPECT_EQ(variedText(mass.entry, 250, "."), "m = 250 kg");
    EXPECT_EQ(varyDesign(withDrive, "Vs(bh)", 8000).file.newDesign.numbers[1], "8000");

    // On the existing-screw road, d0 lands in the first existing-screw entry, even though
    // new-design numbers are filled in.
    DesignFile existing;
    existing.road = DesignRoad::ExistingScrew;
    existing.newDesign = newDesign(".").newDesign; // passed over on this road
    const VariedDesign d0 = varyDesign(existing, "d0", 32);
    ASSERT_TRUE(d0.done()) << d0.message;
    EXPECT_EQ(d0.file.existingScrew.numbers[0], "32");
    EXPECT_EQ(d0.entry.path, "existingScrew.nominalDiameter");

    // Refused keys: a drive entry when the file has no drive, a new-design symbol on the existing
    // road, the other road's path, and a key that names no numeric entry. Each message must quote
    // the key.
    for (const auto& [file, key] : {std::pair{newDesign("."), "movedMass"}, std::pair{existing, "Lf"},
                                    std::pair{newDesign("."), "existingScrew.lead"},
                                    std::pair{newDesign("."), "operatingConditions"}}) {
        const VariedDesign none = varyDesign(file, key, 1);
        EXPECT_EQ(none.reason, VaryResult::NoSuchEntry) << key;
        EXPECT_NE(none.message.find(key), std::string::npos) << none.message;
    }
}

} // namespace
} // namespace korvalis
