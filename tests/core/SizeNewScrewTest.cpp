// Sizing by buckling and critical speed, on a small fixture catalogue.
#include "design/SizeNewScrew.h"

#include "StepTestSupport.h"
#include "catalogue/CatalogueTable.h"
#include "support/FixtureCatalogue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace korvalis {
namespace {

using testing::filledRecord;
using testing::FixtureCatalogue;

// vretena columns: d0, hzv, dj, C, i, ki, d; ascending dj.
const char* kCatalogue = R"sql(
CREATE TABLE tiposlon (oslonci TEXT, lambdaf REAL, lambdan REAL);
INSERT INTO tiposlon VALUES ('uu', 4, 4.73), ('uo', 2, 3), ('f0', 0, 3), ('n0', 2, 0), ('oo', -2, 3);
CREATE TABLE vretena (d0 REAL, hzv REAL, dj REAL, C REAL, i REAL, ki REAL, d REAL);
INSERT INTO vretena VALUES (16, 5, 13, 7000, 3, 6, 12);
INSERT INTO vretena VALUES (25, 10, 21, 20000, 4, 7.5, 17);
INSERT INTO vretena VALUES (32, 10, 28, 30000, 4, 8, 25);
INSERT INTO vretena VALUES (40, 5, 34, 40000, 5, 9, 30);
INSERT INTO vretena VALUES (50, 10, 44, 60000, 5, 10, 40);
)sql";

// The inputs of the worked example: Qmax 1000 daN, Lf 1000 mm, lambdaf 2,
// Vsbh 10^4 mm/min, Ln 1200 mm, lambdan 3.
DesignRecord workedExample() {
    DesignRecord r = filledRecord();
    r.tipOslonca = "uo";
    r.Qmax = 1000;
    r.Lf = 1000;
    r.Vsbh = 1e4;
    r.Ln = 1200;
    return r;
}

// The buckling limit picks dj 21, whose lead 10 sets nbh 1000; the critical-speed limit then needs
// a thicker row, so the record ends on the dj 34 screw.
TEST(SizeNewScrewTest, WorkedExampleCriticalSpeedGoverns) {
    FixtureCatalogue cat(kCatalogue);
    DesignRecord r = workedExample();
    // The first argument is passed by reference, and the sizing's results land in it; the tests
    // below read them straight from r.
    auto outcome = sizeNewScrew(r, cat.location(), ".");
    // Streaming outcome.message prints the refusal text if the sizing stops, so a failure shows
    // why.
    ASSERT_TRUE(outcome.done()) << outcome.message;
    EXPECT_TRUE(outcome.message.empty());
    // djminF = 0.1306 * (5e8)^0.25 ~ 19.53: the screw with dj 21, lead 10.
    EXPECT_EQ(r.djF, 21);
    // nbh = 10^4 / 10 = 1000 from the buckling screw's lead, although the
    // critical-speed screw that replaces it has a lead of 5.
    EXPECT_EQ(r.nbh, 1000);
    // djminN = 1.44 * 195 / 9 = 31.2: the screw with dj 34.
    EXPECT_EQ(r.djN, 34);
    // "2" marks that the critical-speed screw replaced the buckling one; the SizingSelection cases
    // show "1" when the buckling row already suffices.
    EXPECT_EQ(r.kriterijum, "2");
    // All seven values come from the critical-speed screw.
    EXPECT_EQ(r.dj, 34);
    EXPECT_EQ(r.hzv, 5);
    EXPECT_EQ(r.i, 5);
    EXPECT_EQ(r.C, 40000);
    EXPECT_EQ(r.ki, 9);
    EXPECT_EQ(r.d0, 40);
    EXPECT_EQ(r.d, 30);
}

// The records are compared whole with operator==, so any field the sizing writes beyond the eleven
// set below makes this test fail.
TEST(SizeNewScrewTest, WritesOnlyItsOwnFields) {
    FixtureCatalogue cat(kCatalogue);
    DesignRecord before = workedExample();
    DesignRecord r = before;
    ASSERT_TRUE(sizeNewScrew(r, cat.location(), ".").done());
    // Starting from a copy of the inputs keeps every field the sizing must not touch as it was
    // entered.
    DesignRecord expected = before;
    expected.djF = 21;
    expected.djN = 34;
    expected.kriterijum = "2";
    expected.nbh = 1000;
    expected.dj = 34;
    expected.hzv = 5;
    expected.i = 5;
    expected.C = 40000;
    expected.ki = 9;
    expected.d0 = 40;
    expected.d = 30;
    EXPECT_EQ(r, expected);
}

// One row of the parameter table: the speed fed in, and the djN, criterion and d0 expected. djF
// stays 21 in every row because Qmax, Lf and the mounting never change.
struct SelectionCase {
    const char* name;
    double Vsbh;
    double djN;
    const char* kriterijum;
    double d0; // nominal diameter of the screw that stays in the record
};

class SizingSelection : public ::testing::TestWithParam<SelectionCase> {};

TEST_P(SizingSelection, BucklingScrewStaysUnlessCriticalSpeedNeedsALargerOne) {
    const SelectionCase& c = GetParam();
    FixtureCatalogue cat(kCatalogue);
    DesignRecord r = workedExample();
    r.Vsbh = c.Vsbh;
    ASSERT_TRUE(sizeNewScrew(r, cat.location(), ".").done());
    EXPECT_EQ(r.djF, 21);
    EXPECT_EQ(r.djN, c.djN);
    EXPECT_EQ(r.kriterijum, c.kriterijum);
    EXPECT_EQ(r.d0, c.d0);
    // nbh always comes from the buckling screw's lead 10, so it is Vsbh / 10 in every case,
    // including -1e5 for the negative speed.
    EXPECT_EQ(r.nbh, c.Vsbh / 10);
}

// The lambda names each instance after its case, so a failure reports which case broke.
INSTANTIATE_TEST_SUITE_P(Cases, SizingSelection,
                         ::testing::Values(
                             // nbh 1000 -> djminN 31.2 -> dj 34 replaces dj 21.
                             SelectionCase{"CriticalSpeedNeedsLarger", 1e4, 34, "2", 40},
                             // nbh 600 -> djminN 18.72 -> the same screw dj 21: the buckling screw stays.
                             SelectionCase{"SameScrewKeepsCriterionOne", 6000, 21, "1", 25},
                             // nbh 100 -> djminN 3.12: the first row, smaller than the buckling screw.
                             SelectionCase{"FirstRowSatisfiesLimit", 1000, 13, "1", 25},
                             // A negative speed gives a negative limit: the first row, never a replacement.
                             SelectionCase{"NegativeSpeedCannotReplace", -1e6, 13, "1", 25}),
                         [](const auto& info) { return std::string(info.param.name); });

// With each limit sitting exactly on a row's dj, the test shows that a row is taken when its dj
// equals the limit, not only when it exceeds it.
TEST(SizeNewScrewTest, ScrewsWhoseDjEqualsTheLimitsAreChosen) {
    // Each limit, evaluated in the written order, stands in the catalogue
    // exactly, with a row just below it in front.
    const double Lf = 1000, Qmax = 1000, lambdaf = 2, lambdan = 3, Vsbh = 1e4, Ln = 1200, hzvF = 10;
    // With the worked inputs, djminF comes to about 19.53 and, through nbh 1000, djminN to 31.2.
    const double djminF = std::pow(std::pow(Lf, 2) * Qmax / lambdaf, 0.25) * 0.1306;
    const double nbh = Vsbh / hzvF;
    const double djminN = std::pow(Ln / 1000, 2) * (nbh * 0.195) / std::pow(lambdan, 2);

    FixtureCatalogue cat(R"sql(
        CREATE TABLE tiposlon (oslonci TEXT, lambdaf REAL, lambdan REAL);
        INSERT INTO tiposlon VALUES ('uo', 2, 3);
        CREATE TABLE vretena (d0 REAL, hzv REAL, dj REAL, C REAL, i REAL, ki REAL, d REAL);)sql");
    // Only d0, hzv and dj vary. The other columns are 1 because the test reads only djF, nbh, djN,
    // d0 and hzv.
    const std::string insert = "INSERT INTO vretena VALUES (?, ?, ?, 1, 1, 1, 1)";
    // The ? placeholders let each computed double reach the table without passing through decimal
    // text. nextafter toward 0 gives the largest double just below djminF, so row 1 misses the
    // limit by one step.
    testing::insertExact(cat.location(), insert, {1, 7, std::nextafter(djminF, 0.0)});
    testing::insertExact(cat.location(), insert, {2, hzvF, djminF});
    testing::insertExact(cat.location(), insert, {3, 7, std::nextafter(djminN, 0.0)});
    testing::insertExact(cat.location(), insert, {4, 6, djminN});
    // A larger row after the exact one shows that the scan stops at the first row reaching the
    // limit.
    testing::insertExact(cat.location(), insert, {5, 5, djminN + 1});

    DesignRecord r = workedExample();
    ASSERT_TRUE(sizeNewScrew(r, cat.location(), ".").done());
    EXPECT_EQ(r.djF, djminF);
    EXPECT_EQ(r.nbh, nbh);
    EXPECT_EQ(r.djN, djminN);
    // d0 4 and hzv 6 identify the row whose dj equals djminN exactly.
    EXPECT_EQ(r.d0, 4);
    EXPECT_EQ(r.hzv, 6);
}

// ---- refusals ---------------------------------------------------------------

struct RefusalCase {
    const char* name;
    // prepare changes the worked example so that one input provokes the refusal.
    void (*prepare)(DesignRecord&);
    SizingResult reason;
    // This is a substring searched for in the message, not the whole text.
    const char* messagePart;
    // When left null, the shared kCatalogue is used.
    const char* sql = nullptr; // a catalogue of its own, or the common one
};

class SizingRefusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(SizingRefusal, LeavesTheRecordUnchanged) {
    const RefusalCase& c = GetParam();
    FixtureCatalogue cat(c.sql ? c.sql : kCatalogue);
    DesignRecord r = workedExample();
    c.prepare(r);
    // The copy is taken after prepare, so the final comparison shows that a refusal writes no
    // field at all, not even the partial limits such as djF.
    const DesignRecord before = r;
    auto outcome = sizeNewScrew(r, cat.location(), ".");
    EXPECT_EQ(outcome.reason, c.reason);
    EXPECT_NE(outcome.message.find(c.messagePart), std::string::npos) << outcome.message;
    EXPECT_EQ(r, before);
}

// "f0" and "n0" carry a zero coefficient and "oo" a negative lambdaf. "UO" shows that the mounting
// code must match the table's lower case. Lf 1e200 squared exceeds the double range, giving
// NotFinite. Vsbh 1e6 makes nbh 1e5 and djminN 3120, far past dj 44.
INSTANTIATE_TEST_SUITE_P(
    Cases, SizingRefusal,
    ::testing::Values(
        RefusalCase{"SafetyFactorBelowOne", [](DesignRecord& r) { r.stepenSig = 0.99; },
                    SizingResult::SafetyFactorBelowOne, "stepen sigurnosti od 1 naviše"},
        RefusalCase{"NoMountingTypeChosen", [](DesignRecord& r) { r.tipOslonca.clear(); },
                    SizingResult::NoMountingType, "Tip uležištenja"},
        RefusalCase{"MountingCodeInCapitals", [](DesignRecord& r) { r.tipOslonca = "UO"; },
                    SizingResult::NoMountingType, "Tip uležištenja"},
        RefusalCase{"ZeroBucklingCoefficient", [](DesignRecord& r) { r.tipOslonca = "f0"; },
                    SizingResult::ZeroCoefficient, "Tip uležištenja"},
        RefusalCase{"ZeroCriticalSpeedCoefficient", [](DesignRecord& r) { r.tipOslonca = "n0"; },
                    SizingResult::ZeroCoefficient, "Tip uležištenja"},
        RefusalCase{"NegativeForce", [](DesignRecord& r) { r.Qmax = -1000; },
                    SizingResult::NegativeRootArgument, "Qmax"},
        RefusalCase{"NegativeBucklingCoefficient", [](DesignRecord& r) { r.tipOslonca = "oo"; },
                    SizingResult::NegativeRootArgument, "Qmax"},
        RefusalCase{"NoScrewForBuckling", [](DesignRecord& r) { r.Qmax = 1e9; },
                    SizingResult::NoScrewForBuckling,
                    "U katalogu nema vretena dovoljno velikog za zadatu silu i dužinu izvijanja. "
                    "Smanjiti silu ili dužinu Lf."},
        RefusalCase{"NoScrewForCriticalSpeed", [](DesignRecord& r) { r.Vsbh = 1e6; },
                    SizingResult::NoScrewForCriticalSpeed, "Ln"},
        RefusalCase{"OverflowingLength", [](DesignRecord& r) { r.Lf = 1e200; }, SizingResult::NotFinite,
                    "konačan"},
        RefusalCase{"BucklingScrewWithZeroLead", [](DesignRecord&) {}, SizingResult::ZeroLead, "Korak",
                    R"sql(CREATE TABLE tiposlon (oslonci TEXT, lambdaf REAL, lambdan REAL);
                          INSERT INTO tiposlon VALUES ('uo', 2, 3);
                          CREATE TABLE vretena (d0 REAL, hzv REAL, dj REAL, C REAL, i REAL, ki REAL, d REAL);
                          INSERT INTO vretena VALUES (25, 0, 21, 1, 1, 1, 1);)sql"},
        RefusalCase{"MissingTable", [](DesignRecord&) {}, SizingResult::CatalogueFault, "nema tabele vretena",
                    R"sql(CREATE TABLE tiposlon (oslonci TEXT, lambdaf REAL, lambdan REAL);
                          INSERT INTO tiposlon VALUES ('uo', 2, 3);)sql"},
        RefusalCase{"EmptyCell", [](DesignRecord&) {}, SizingResult::CatalogueFault, "lambdan",
                    R"sql(CREATE TABLE tiposlon (oslonci TEXT, lambdaf REAL, lambdan REAL);
                          INSERT INTO tiposlon VALUES ('uo', 2, NULL);)sql"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SizeNewScrewTest, ASafetyFactorBelowOneNamesItsEntry) {
    FixtureCatalogue cat(kCatalogue);
    DesignRecord r = workedExample();
    r.stepenSig = 0.5;
    // entry names the input field the refusal points at, here the safety factor.
    EXPECT_EQ(sizeNewScrew(r, cat.location(), ".").entry, InputEntry::SafetyFactor);
}

// The buckling limit grows with the fourth root of S / 3: 14.84 mm at S = 1
// and 19.53 at S = 3 both take dj 21; 22.19 at S = 5 asks for dj 28.
TEST(SizeNewScrewTest, TheEnteredSafetyFactorScalesTheBucklingLimit) {
    FixtureCatalogue cat(kCatalogue);
    // Each pair holds a safety factor S and the dj the buckling limit should pick for it.
    const std::pair<double, double> cases[] = {{1, 21}, {3, 21}, {5, 28}};
    for (const auto& [S, djF] : cases) {
        DesignRecord r = workedExample();
        r.stepenSig = S;
        const auto outcome = sizeNewScrew(r, cat.location(), ".");
        ASSERT_TRUE(outcome.done()) << S;
        // djminF = 0.1306 * (S / 3)^0.25 * (5e8)^0.25 = 19.53 * (S / 3)^0.25.
        EXPECT_DOUBLE_EQ(outcome.trace.djminF, std::pow(5e8, 0.25) * 0.1306 * std::pow(S / 3, 0.25)) << S;
        // The trace records the factor that was actually used, which shows the entered S reached
        // the formula.
        EXPECT_EQ(outcome.trace.S, S);
        EXPECT_EQ(r.djF, djF) << S;
    }
}

TEST(SizeNewScrewTest, MissingCatalogueFileIsRefusedWithTheReadersMessage) {
    // The path points into a fresh temporary directory that holds no catalogue file.
    CatalogueLocation nowhere{testing::makeTempDirectory() / kCatalogueFileName};
    DesignRecord r = workedExample();
    const DesignRecord before = r;
    auto outcome = sizeNewScrew(r, nowhere, ".");
    EXPECT_EQ(outcome.reason, SizingResult::CatalogueFault);
    // Opening the same missing file directly yields the reader's own CatalogueError text, which
    // the sizing must pass through unchanged as its message.
    try {
        openCatalogueTable(nowhere, "tiposlon", ".");
        FAIL() << "the catalogue should be missing";
    } catch (const CatalogueError& e) {
        EXPECT_EQ(outcome.message, e.what());
    }
    EXPECT_EQ(r, before);
    // The temporary directory is removed so that repeated runs leave nothing behind.
    std::filesystem::remove_all(nowhere.file.parent_path());
}

} // namespace
} // namespace korvalis
