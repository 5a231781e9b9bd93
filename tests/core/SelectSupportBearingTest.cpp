// Support-bearing choice, lubrication and package keywords, system stiffness.
#include "design/SelectSupportBearing.h"

#include "StepTestSupport.h"
#include "support/FixtureCatalogue.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace korvalis {
namespace {

using testing::filledRecord;
using testing::FixtureCatalogue;

// The three bores are 25, 30 and 35. A lookup takes the first row whose bore reaches the record's
// d, so d above 35 finds none.
const char* kCatalogue = R"sql(
CREATE TABLE NIPPON (d REAL, De REAL, B REAL, d1 REAL, d2 REAL, De1 REAL, De2 REAL, oznaka TEXT,
                     ngu REAL, ngm REAL, CB2 REAL, CB3 REAL, CB4 REAL);
INSERT INTO NIPPON VALUES (25, 62, 15, 36, 42, 48, 53, 'AKL 25-62-15', 6000, 4300, 750, 1100, 1500);
INSERT INTO NIPPON VALUES (30, 62, 15, 40, 45, 50, 55, 'AKL 30-62-15', 5600, 4000, 1000, 1470, 2000);
INSERT INTO NIPPON VALUES (35, 72, 15, 46, 51, 58, 63, 'AKL 35-72-15', 5000, 3600, 1100, 1600, 2200);
)sql";

// Shaft and nut stiffness of the duty-cycle worked example.
DesignRecord readyRecord() {
    DesignRecord r = filledRecord();
    // A seat diameter of 30 matches the middle row exactly, so the worked example takes AKL
    // 30-62-15 without passing over any row.
    r.d = 30;
    r.Rs = 902.7186;
    r.Rn = 285.7321893542758;
    // Keywords are cleared so that the test sees selectSupportBearing write them itself rather
    // than keep earlier values.
    r.podmazivanje.clear();
    r.brojLezaja.clear();
    return r;
}

TEST(SelectSupportBearingTest, WorkedExampleCutsTheSeriesStiffnessToTwoDecimals) {
    FixtureCatalogue cat(kCatalogue);
    DesignRecord before = readyRecord();
    DesignRecord r = before;
    // Oil selects the ngu speed column (5600) and "Dva" selects CB2 (1000) as Rl. Then 1/Rsis =
    // 1/902.72 + 1/285.73 + 1/1000 = 0.0056075, which gives Rsis = 178.331.
    auto outcome = selectSupportBearing(r, "Podmazivanje uljem", "Dva lezaja u paketu", cat.location(), ".");
    ASSERT_TRUE(outcome.done()) << outcome.message;
    // Rs ~ 903, Rn ~ 286, Rl = CB2 = 1000: 100/c = 17833.11...
    EXPECT_EQ(r.Rsis, 178.33);

    // Starting from the untouched record means that a change to any field beyond those listed here
    // fails the whole-record comparison.
    DesignRecord expected = before;
    expected.podmazivanje = "ulje";
    expected.brojLezaja = "dva";
    expected.d = 30; // the bearing whose bore equals the seat diameter
    expected.De = 62;
    expected.B = 15;
    expected.d1 = 40;
    expected.d2 = 45;
    expected.De1 = 50;
    expected.De2 = 55;
    expected.oznaka = "AKL 30-62-15";
    expected.ngr = 5600;
    expected.Rl = 1000;
    expected.Rsis = 178.33;
    EXPECT_EQ(r, expected);
}

TEST(SelectSupportBearingTest, SeriesStiffnessIsCutNotRounded) {
    // Three equal stiffnesses of 535.017 in series: 178.339, which rounding would make 178.34.
    FixtureCatalogue cat(R"sql(
        CREATE TABLE NIPPON (d REAL, De REAL, B REAL, d1 REAL, d2 REAL, De1 REAL, De2 REAL, oznaka TEXT,
                             ngu REAL, ngm REAL, CB2 REAL, CB3 REAL, CB4 REAL);
        INSERT INTO NIPPON VALUES (30, 62, 15, 40, 45, 50, 55, 'x', 1, 2, 1, 1, 535.017);)sql");
    DesignRecord r = readyRecord();
    r.Rs = 535.017;
    r.Rn = 535.017;
    // "Cetiri" reads CB4 (535.017). CB2 and CB3 are 1 in this row, so the expected 178.33 only
    // follows if the four-bearing column is used.
    ASSERT_TRUE(
        selectSupportBearing(r, "Podmazivanje mascu", "Cetiri lezaja u paketu", cat.location(), ".").done());
    EXPECT_EQ(r.Rsis, 178.33);
}

TEST(SelectSupportBearingTest, ASmallerBoreIsPassedOver) {
    FixtureCatalogue cat(kCatalogue);
    DesignRecord r = readyRecord();
    // With d = 25.5 the 25 mm bore is too small, so the 30 mm row is chosen and d is raised to
    // that bore.
    r.d = 25.5;
    ASSERT_TRUE(
        selectSupportBearing(r, "Podmazivanje mascu", "Tri lezaja u paketu", cat.location(), ".").done());
    EXPECT_EQ(r.d, 30);
    EXPECT_EQ(r.oznaka, "AKL 30-62-15");
}

// The prior keywords are what the record held before the call. The remaining fields are the
// keywords and the speed and package stiffness the call must leave behind.
struct KeywordCase {
    const char* name;
    const char* lubrication;
    const char* package;
    const char* priorLubrication;
    const char* priorPackage;
    const char* podmazivanje;
    const char* brojLezaja;
    double ngr;
    double Rl;
};

class BearingKeywords : public ::testing::TestWithParam<KeywordCase> {};

TEST_P(BearingKeywords, ChooseSpeedAndPackageStiffness) {
    const KeywordCase& c = GetParam();
    FixtureCatalogue cat(kCatalogue);
    DesignRecord r = readyRecord();
    r.podmazivanje = c.priorLubrication;
    r.brojLezaja = c.priorPackage;
    ASSERT_TRUE(selectSupportBearing(r, c.lubrication, c.package, cat.location(), ".").done());
    // In OilFour the record held "mast" and "dva", and these must be replaced by "ulje" and
    // "cetiri", not kept.
    EXPECT_EQ(r.podmazivanje, c.podmazivanje);
    EXPECT_EQ(r.brojLezaja, c.brojLezaja);
    EXPECT_EQ(r.ngr, c.ngr);
    EXPECT_EQ(r.Rl, c.Rl);
}

// Each case's name becomes the test name suffix, so names must stay distinct identifiers.
INSTANTIATE_TEST_SUITE_P(
    Cases, BearingKeywords,
    ::testing::Values(KeywordCase{"OilTwo", "Podmazivanje uljem", "Dva lezaja u paketu", "", "", "ulje",
                                  "dva", 5600, 1000},
                      KeywordCase{"GreaseThree", "Podmazivanje mascu", "Tri lezaja u paketu", "", "", "mast",
                                  "tri", 4000, 1470},
                      KeywordCase{"OilFour", "Podmazivanje uljem", "Cetiri lezaja u paketu", "mast", "dva",
                                  "ulje", "cetiri", 5600, 2000}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- refusals ---------------------------------------------------------------

struct RefusalCase {
    // prepare alters the record before the call, and messagePart only has to appear somewhere in
    // the message. A null sql means the test uses kCatalogue.
    const char* name;
    void (*prepare)(DesignRecord&);
    BearingResult reason;
    const char* messagePart;
    const char* sql = nullptr;
};

class BearingRefusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(BearingRefusal, LeavesTheRecordAndItsKeywordsUnchanged) {
    const RefusalCase& c = GetParam();
    FixtureCatalogue cat(c.sql ? c.sql : kCatalogue);
    DesignRecord r = readyRecord();
    // Earlier keywords that differ from the valid "ulje" and "dva" choices are set, so the final
    // comparison catches a refusal that still writes keywords.
    r.podmazivanje = "mast";
    r.brojLezaja = "tri";
    c.prepare(r);
    // The snapshot is taken after prepare, so the record must be left exactly as each case set it
    // up.
    const DesignRecord before = r;
    auto outcome = selectSupportBearing(r, "Podmazivanje uljem", "Dva lezaja u paketu", cat.location(), ".");
    EXPECT_EQ(outcome.reason, c.reason);
    EXPECT_NE(outcome.message.find(c.messagePart), std::string::npos) << outcome.message;
    EXPECT_EQ(r, before);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BearingRefusal,
    ::testing::Values(
        RefusalCase{"NoBoreLargeEnough", [](DesignRecord& r) { r.d = 35.5; }, BearingResult::NoBearing,
                    "d = 35.5 mm", nullptr},
        RefusalCase{"NoAxialFixingGivesZeroShaftStiffness", [](DesignRecord& r) { r.Rs = 0; },
                    BearingResult::StiffnessNotPositive, "Broj aksijalno fiksnih ležajeva"},
        RefusalCase{"NegativeNutStiffness", [](DesignRecord& r) { r.Rn = -1; },
                    BearingResult::StiffnessNotPositive, "Rn = -1"},
        RefusalCase{"ZeroPackageStiffness", [](DesignRecord&) {}, BearingResult::StiffnessNotPositive,
                    "Rl = 0",
                    R"sql(CREATE TABLE NIPPON (d REAL, De REAL, B REAL, d1 REAL, d2 REAL, De1 REAL, De2 REAL,
                                               oznaka TEXT, ngu REAL, ngm REAL, CB2 REAL, CB3 REAL, CB4 REAL);
                          INSERT INTO NIPPON VALUES (30, 62, 15, 40, 45, 50, 55, 'x', 1, 2, 0, 1, 1);)sql"},
        RefusalCase{"OverflowingStiffness",
                    [](DesignRecord& r) {
                        // With both stiffnesses at 1e300, the test expects a refusal as NotFinite
                        // whose message contains "konačan", rather than any stored Rsis.
                        r.Rs = 1e300;
                        r.Rn = 1e300;
                    },
                    BearingResult::NotFinite, "konačan"},
        RefusalCase{"MissingField", [](DesignRecord&) {}, BearingResult::CatalogueFault, "CB2",
                    R"sql(CREATE TABLE NIPPON (d REAL, De REAL, B REAL, d1 REAL, d2 REAL, De1 REAL, De2 REAL,
                                               oznaka TEXT, ngu REAL, ngm REAL);
                          INSERT INTO NIPPON VALUES (30, 62, 15, 40, 45, 50, 55, 'x', 1, 2);)sql"}),
    [](const auto& info) { return std::string(info.param.name); });

// A drop-down left empty or typed over is refused in every calculation of a
// run, never taken for an earlier design's keyword.
struct UnchosenCase {
    // entry is the input that the refusal points the user to, and message is compared in full.
    const char* name;
    const char* lubrication;
    const char* package;
    const char* priorLubrication;
    const char* priorPackage;
    BearingResult reason;
    const char* message;
    InputEntry entry;
};
// This prints a parameter by its name alone in failure output, instead of gtest's default printing
// of the struct's contents.
void PrintTo(const UnchosenCase& c, std::ostream* os) {
    *os << c.name;
}

class BearingUnchosen : public ::testing::TestWithParam<UnchosenCase> {};

// Matching of the drop-down texts is exact. Lower case "podmazivanje" and a doubled space in "Dva
// lezaja" are both refused, and when both lists are empty, the lubrication refusal is the one
// reported.
TEST_P(BearingUnchosen, IsRefusedNamingTheDropDown) {
    const UnchosenCase& c = GetParam();
    FixtureCatalogue cat(kCatalogue);
    DesignRecord r = readyRecord();
    r.podmazivanje = c.priorLubrication;
    r.brojLezaja = c.priorPackage;
    const DesignRecord before = r;
    auto outcome = selectSupportBearing(r, c.lubrication, c.package, cat.location(), ".");
    EXPECT_EQ(outcome.reason, c.reason);
    EXPECT_EQ(outcome.message, c.message);
    EXPECT_EQ(outcome.entry, c.entry);
    EXPECT_EQ(r, before);
}

// Both texts must match the messages exactly, since the parameterised test compares the whole
// string.
constexpr const char* kNoLubrication = "Nije izabran način podmazivanja ležaja. Izabrati ga sa liste !";
constexpr const char* kNoPackage = "Nije izabran broj ležaja u paketu. Izabrati ga sa liste !";

INSTANTIATE_TEST_SUITE_P(
    Cases, BearingUnchosen,
    ::testing::Values(
        UnchosenCase{"Both", "", "", "", "", BearingResult::NoLubrication, kNoLubrication,
                     InputEntry::Lubrication},
        UnchosenCase{"Lubrication", "", "Dva lezaja u paketu", "", "", BearingResult::NoLubrication,
                     kNoLubrication, InputEntry::Lubrication},
        UnchosenCase{"LubricationInLowerCase", "podmazivanje uljem", "Dva lezaja u paketu", "", "",
                     BearingResult::NoLubrication, kNoLubrication, InputEntry::Lubrication},
        UnchosenCase{"Package", "Podmazivanje uljem", "", "", "", BearingResult::NoPackage, kNoPackage,
                     InputEntry::BearingPackage},
        // An earlier design's keywords are not taken for a text that is no item.
        UnchosenCase{"LubricationEmptyAfterAnEarlierDesign", "", "Dva lezaja u paketu", "mast", "tri",
                     BearingResult::NoLubrication, kNoLubrication, InputEntry::Lubrication},
        UnchosenCase{"LubricationTypedOverAfterAnEarlierDesign", "podmazivanje uljem", "Tri lezaja u paketu",
                     "ulje", "tri", BearingResult::NoLubrication, kNoLubrication, InputEntry::Lubrication},
        UnchosenCase{"PackageTypedOverAfterAnEarlierDesign", "Podmazivanje mascu", "Dva  lezaja u paketu",
                     "mast", "dva", BearingResult::NoPackage, kNoPackage, InputEntry::BearingPackage},
        UnchosenCase{"PackageEmptyAfterAnEarlierDesign", "Podmazivanje uljem", "", "ulje", "cetiri",
                     BearingResult::NoPackage, kNoPackage, InputEntry::BearingPackage}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SelectSupportBearingTest, DecimalSeparatorOfTheLocaleInTheMessage) {
    // Numbers in the message follow the locale's decimal separator.
    FixtureCatalogue cat(kCatalogue);
    DesignRecord r = readyRecord();
    r.d = 35.5;
    // The same d = 35.5 refusal as NoBoreLargeEnough, but with "," the number in the message must
    // read 35,5.
    auto outcome = selectSupportBearing(r, "Podmazivanje uljem", "Dva lezaja u paketu", cat.location(), ",");
    EXPECT_EQ(outcome.reason, BearingResult::NoBearing);
    EXPECT_NE(outcome.message.find("d = 35,5 mm"), std::string::npos) << outcome.message;
}

} // namespace
} // namespace korvalis
