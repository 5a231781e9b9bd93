// Duty cycle, required load capacity, nut lookup, re-selection and stiffness.
#include "design/ComputeDutyCycle.h"

#include "StepTestSupport.h"
#include "support/FixtureCatalogue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

namespace korvalis {
namespace {

using testing::filledRecord;
using testing::FixtureCatalogue;

// The mounting "uo" of the record; checks of the screw in force use it.
const std::string kTiposlon = R"sql(
CREATE TABLE tiposlon (oslonci TEXT, lambdaf REAL, lambdan REAL);
INSERT INTO tiposlon VALUES ('uu', 4, 4.73), ('uo', 2, 3.927);
)sql";

// Navrtke ascending Ca; vretena ascending dj (d0, hzv, dj, C, i, ki, d).
// Every screw carries the worked duty cycle at its own lead (Cp 47673 N at
// lead 10, 60064 N at lead 5) and withstands buckling and critical speed.
const std::string kCatalogue = kTiposlon + R"sql(
CREATE TABLE Navrtke (Ca REAL, dj REAL);
INSERT INTO Navrtke VALUES (30000, 28), (50000, 34), (90000, 44), (200000, 60);
CREATE TABLE vretena (d0 REAL, hzv REAL, dj REAL, C REAL, i REAL, ki REAL, d REAL);
INSERT INTO vretena VALUES (32, 10, 28, 48000, 4, 8, 25);
INSERT INTO vretena VALUES (41, 5, 34, 61000, 4, 9, 31);
INSERT INTO vretena VALUES (50, 5, 44, 70000, 5, 10, 40);
INSERT INTO vretena VALUES (63, 10, 60, 90000, 5, 11, 50);
)sql";

// The record after a sizing that chose a screw d0 40, dj 34, hzv 10,
// ki*i = 30 by buckling; fw 1.2, Lh 20000 h, Qmax 1500 daN, Ln 1000 mm, both
// bearings fixed axially.
DesignRecord sizedRecord() {
    DesignRecord r = filledRecord();
    r.hzv = 10;
    r.fw = 1.2;
    r.Lh = 20000;
    r.kriterijum = "1";
    r.djF = 34;
    r.djN = 21;
    r.Qmax = 1500;
    r.Ln = 1000;
    r.kFiks = 4;
    r.d0 = 40;
    r.dj = 34;
    r.ki = 7.5;
    r.i = 4;
    r.C = 50000;
    r.d = 30;
    return r;
}

// (400 daN, 5000 mm/min, 20 %), (800, 1000, 50), (1500, 200, 30), three empty rows.
DutyCycle workedRows() {
    DutyCycle rows;
    rows[0] = {"400", "5000", "20"};
    rows[1] = {"800", "1000", "50"};
    rows[2] = {"1500", "200", "30"};
    return rows;
}

TEST(ComputeDutyCycleTest, WorkedExample) {
    FixtureCatalogue cat(kCatalogue);
    DesignRecord before = sizedRecord();
    DesignRecord r = before;
    auto outcome = computeDutyCycle(r, workedRows(), cat.location(), ".");
    ASSERT_TRUE(outcome.done()) << outcome.message;

    // Speeds 500, 100, 20 o/min; nm = (100*50 + 500*20 + 20*30) / 100 = 156;
    // Qm = (sum of Qj^3 nj qj / (nm*100))^(1/3) = 694.4706542814265 daN;
    // L = 156*60*20000/1e6 = 187.2; Cp = 187.2^(1/3) * Qm * 1.2 * 10.
    EXPECT_NEAR(r.Cp, 47672.77430554053, 1e-8);
    // The first nut above Cp is the 50000 N one, for dj 34: the screw stays.
    EXPECT_EQ(r.djC, 34);
    // Rnt = 2 * (900 * 15000)^(1/3); Rn = 0.6 Rnt.
    EXPECT_NEAR(r.Rnt, 476.2203155904597, 1e-9);
    EXPECT_NEAR(r.Rn, 285.7321893542758, 1e-9);
    // A = 0.785 * 74^2 / 4 = 1074.665 mm^2; Rs = 4 A 21e4 / 1e6.
    EXPECT_NEAR(r.Rs, 902.7186, 1e-9);

    DesignRecord expected = before;
    expected.Cp = r.Cp;
    expected.djC = 34;
    expected.Rnt = r.Rnt;
    expected.Rn = r.Rn;
    expected.Rs = r.Rs;
    EXPECT_EQ(r, expected); // nothing else written, the screw kept
}

TEST(ComputeDutyCycleTest, SingleRegime) {
    FixtureCatalogue cat(kCatalogue);
    DesignRecord r = sizedRecord();
    r.Lh = 1000;
    DutyCycle rows;
    rows[0] = {"500", "1000", "100"};
    ASSERT_TRUE(computeDutyCycle(r, rows, cat.location(), ".").done());
    // nm = 1000/10 = 100, Qm = 500 daN, L = 100*60*1000/1e6 = 6.
    EXPECT_NEAR(r.Cp, std::cbrt(6.0) * 500 * 1.2 * 10, 1e-8);
}

TEST(ComputeDutyCycleTest, ARegimeWithoutSpeedCountsOnlyInTheShares) {
    FixtureCatalogue cat(kCatalogue);
    DesignRecord r = sizedRecord();
    r.Lh = 1000;
    DutyCycle rows;
    rows[0] = {"500", "2000", "50"};
    rows[1] = {"900", "", "50"};
    ASSERT_TRUE(computeDutyCycle(r, rows, cat.location(), ".").done());
    // nm = 200*50/100 = 100 and Qm = (500^3 * 200 * 50 / (100*100))^(1/3) = 500.
    EXPECT_NEAR(r.Cp, std::cbrt(6.0) * 500 * 1.2 * 10, 1e-8);
}

struct ShareCase {
    const char* name;
    const char* q1;
    const char* q2;
    const char* q3;
    DutyCycleResult reason;
};

class DutyShares : public ::testing::TestWithParam<ShareCase> {};

TEST_P(DutyShares, MustAddUpToExactly100WithRowTwoFirst) {
    const ShareCase& c = GetParam();
    FixtureCatalogue cat(kCatalogue);
    DesignRecord r = sizedRecord();
    const DesignRecord before = r;
    DutyCycle rows = workedRows();
    rows[0].share = c.q1;
    rows[1].share = c.q2;
    rows[2].share = c.q3;
    auto outcome = computeDutyCycle(r, rows, cat.location(), ".");
    EXPECT_EQ(outcome.reason, c.reason);
    if (c.reason == DutyCycleResult::SharesNot100) {
        EXPECT_EQ(outcome.message,
                  "Nepravilno unet podatak o procentualnom udelu j-tog rezima. Ponoviti upis !");
        EXPECT_EQ(r, before);
        EXPECT_EQ(outcome.cell, kFirstShare);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DutyShares,
    ::testing::Values(
        // 33.3 + 33.3 = 66.6, + 33.4 gives exactly 100.
        ShareCase{"ThirdsEndingIn33_4Accepted", "33.3", "33.3", "33.4", DutyCycleResult::Done},
        // 33.3 + 33.4 (row 2 first), + 33.3 falls just short of 100.
        ShareCase{"ThirdsBeginningWith33_4Refused", "33.4", "33.3", "33.3", DutyCycleResult::SharesNot100},
        ShareCase{"BlanksAroundAccepted", " 20", "50 ", "\t30", DutyCycleResult::Done},
        ShareCase{"PercentSignsAreNoNumbers", "20 %", "50%", " 30", DutyCycleResult::NotANumber},
        ShareCase{"Sum99Refused", "20", "50", "29", DutyCycleResult::SharesNot100},
        ShareCase{"Sum101Refused", "20", "50", "31", DutyCycleResult::SharesNot100},
        ShareCase{"CommaIsNoDecimalPoint", "20,5", "50", "29.5", DutyCycleResult::NotANumber},
        ShareCase{"AllEmptyRefused", "", "", "", DutyCycleResult::SharesNot100}),
    [](const auto& info) { return std::string(info.param.name); });

// A cell that is neither empty nor one complete number is refused by its row
// and column, the first of them row by row, before anything is computed.
struct CellCase {
    const char* name;
    std::size_t row, column; // where the text goes
    const char* text;
    const char* separator;
    DutyCell refused;  // the cell named; the worked rows otherwise
    const char* place; // as the message names it
};
void PrintTo(const CellCase& c, std::ostream* os) {
    *os << c.name;
}

class DutyCells : public ::testing::TestWithParam<CellCase> {};

TEST_P(DutyCells, AreRefusedByRowAndColumn) {
    const CellCase& c = GetParam();
    FixtureCatalogue cat(kCatalogue);
    DesignRecord r = sizedRecord();
    const DesignRecord before = r;
    DutyCycle rows = workedRows();
    std::string* cells[] = {&rows[c.row].load, &rows[c.row].speed, &rows[c.row].share};
    *cells[c.column] = c.text;
    rows[4].load = "x"; // a later row: only the first cell is named
    const auto outcome = computeDutyCycle(r, rows, cat.location(), c.separator);
    EXPECT_EQ(outcome.reason, DutyCycleResult::NotANumber);
    EXPECT_EQ(outcome.cell, c.refused);
    EXPECT_EQ(outcome.message, std::string("Nepravilno unet podatak u ") + c.place +
                                   ". Upisati broj ili ostaviti polje prazno !");
    EXPECT_EQ(r, before);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DutyCells,
    ::testing::Values(
        CellCase{"LetterOForZeroInALoad", 0, 0, "4o0", ".", {0, 0}, "redu 1, kolona Qj [daN]"},
        CellCase{"UnitAfterASpeed", 1, 1, "1000 mm/min", ".", {1, 1}, "redu 2, kolona Vsj [mm/min]"},
        CellCase{"PercentSignInAShare", 2, 2, "30%", ".", {2, 2}, "redu 3, kolona q [%]"},
        CellCase{"LoneSignInAnUnusedRow", 3, 1, "-", ".", {3, 1}, "redu 4, kolona Vsj [mm/min]"},
        CellCase{"PointWhereTheLocaleHasAComma", 0, 2, "20.0", ",", {0, 2}, "redu 1, kolona q [%]"},
        CellCase{"OnlyTheLaterCell", 5, 0, "", ".", {4, 0}, "redu 5, kolona Qj [daN]"}),
    [](const auto& info) { return std::string(info.param.name); });

// A load or speed beyond its column's range is refused by its cell, naming
// the range; nothing is computed from it.
TEST(ComputeDutyCycleTest, CellsBeyondTheirRangeAreRefusedByRowAndColumn) {
    FixtureCatalogue cat(kCatalogue);
    const struct {
        std::size_t row, column;
        const char* text;
        const char* message;
    } cases[] = {
        {0, 0, "1000001",
         "Nepravilno unet podatak u redu 1, kolona Qj [daN]: vrednost mora biti od 0 do 1000000. Ponoviti "
         "upis !"},
        {1, 1, "1e308",
         "Nepravilno unet podatak u redu 2, kolona Vsj [mm/min]: vrednost mora biti od 0 do 200000. Ponoviti "
         "upis !"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        DesignRecord r = sizedRecord();
        const DesignRecord before = r;
        DutyCycle rows = workedRows();
        std::string* cells[] = {&rows[c.row].load, &rows[c.row].speed, &rows[c.row].share};
        *cells[c.column] = c.text;
        const auto outcome = computeDutyCycle(r, rows, cat.location(), ".");
        EXPECT_EQ(outcome.reason, DutyCycleResult::OutOfRange);
        EXPECT_EQ(outcome.cell, (DutyCell{c.row, c.column}));
        EXPECT_EQ(outcome.message, c.message);
        EXPECT_EQ(r, before);
    }
    // The largest load and speed themselves are in range.
    DesignRecord r = sizedRecord();
    DutyCycle rows = workedRows();
    rows[0].speed = "200000";
    rows[2].load = "1000000";
    EXPECT_NE(computeDutyCycle(r, rows, cat.location(), ".").reason, DutyCycleResult::OutOfRange);
}

TEST(ComputeDutyCycleTest, TheLocalesCommaReadsToTheDigit) {
    FixtureCatalogue cat(kCatalogue);
    DesignRecord withPoint = sizedRecord();
    DesignRecord withComma = sizedRecord();
    DutyCycle rows = workedRows();
    rows[0] = {"400.5", "5000", "20.5"};
    rows[1] = {"  800 ", "1E3", "49.5"};
    ASSERT_TRUE(computeDutyCycle(withPoint, rows, cat.location(), ".").done());
    rows[0] = {"400,5", "5000", "20,5"};
    rows[1] = {"  800 ", "1E3", "49,5"};
    ASSERT_TRUE(computeDutyCycle(withComma, rows, cat.location(), ",").done());
    EXPECT_EQ(withComma, withPoint);
}

TEST(ComputeDutyCycleTest, SharesAreCheckedBeforeAnythingElse) {
    // Negative loads, no motion and a missing catalogue: still the share warning.
    CatalogueLocation nowhere{"/nonexistent/vretena.sqlite"};
    DesignRecord r = sizedRecord();
    DutyCycle rows;
    rows[0] = {"-5", "", "60"};
    auto outcome = computeDutyCycle(r, rows, nowhere, ".");
    EXPECT_EQ(outcome.reason, DutyCycleResult::SharesNot100);
}

TEST(ComputeDutyCycleTest, ANutWhoseRatingEqualsCpIsPassedOver) {
    // Cp as this step computes it, then a catalogue whose first nut carries exactly Cp.
    FixtureCatalogue first(kCatalogue);
    DesignRecord probe = sizedRecord();
    ASSERT_TRUE(computeDutyCycle(probe, workedRows(), first.location(), ".").done());
    const double Cp = probe.Cp;

    FixtureCatalogue cat(kTiposlon + R"sql(
        CREATE TABLE Navrtke (Ca REAL, dj REAL);
        CREATE TABLE vretena (d0 REAL, hzv REAL, dj REAL, C REAL, i REAL, ki REAL, d REAL);
        INSERT INTO vretena VALUES (63, 10, 60, 90000, 5, 11, 50);)sql");
    testing::insertExact(cat.location(), "INSERT INTO Navrtke VALUES (?, 60)", {Cp});
    testing::insertExact(cat.location(), "INSERT INTO Navrtke VALUES (?, 34)", {std::nextafter(Cp, 1e9)});

    DesignRecord r = sizedRecord();
    ASSERT_TRUE(computeDutyCycle(r, workedRows(), cat.location(), ".").done());
    EXPECT_EQ(r.Cp, Cp);
    EXPECT_EQ(r.djC, 34);
    EXPECT_EQ(r.d0, 40); // no re-selection
}

struct GoverningCase {
    const char* name;
    const char* kriterijum;
    double djF, djN;
    double d0, hzv; // the screw after the step
};

class DutyGoverning : public ::testing::TestWithParam<GoverningCase> {};

TEST_P(DutyGoverning, OnlyAStrictlyLargerNutDiameterChoosesAgain) {
    // The record's screw (d0 40, hzv 10) differs from the catalogue's dj-34
    // screw (d0 41, hzv 5), so any re-selection shows.
    const GoverningCase& c = GetParam();
    FixtureCatalogue cat(kCatalogue);
    DesignRecord r = sizedRecord();
    r.kriterijum = c.kriterijum;
    r.djF = c.djF;
    r.djN = c.djN;
    ASSERT_TRUE(computeDutyCycle(r, workedRows(), cat.location(), ".").done());
    EXPECT_EQ(r.djC, 34);
    EXPECT_EQ(r.d0, c.d0);
    EXPECT_EQ(r.hzv, c.hzv);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DutyGoverning,
    ::testing::Values(GoverningCase{"BucklingEqualKeepsScrew", "1", 34, 21, 40, 10},
                      GoverningCase{"BucklingSmallerChoosesAgain", "1", 28, 99, 41, 5},
                      GoverningCase{"CriticalSpeedEqualKeepsScrew", "2", 21, 34, 40, 10},
                      GoverningCase{"CriticalSpeedSmallerChoosesAgain", "2", 99, 28, 41, 5},
                      // An empty criterion reads as 0, which is not 1: djN governs.
                      GoverningCase{"EmptyCriterionTakesCriticalSpeed", "", 99, 28, 41, 5}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ComputeDutyCycleTest, AfterReselectionCpStaysAndStiffnessUsesTheNewScrew) {
    // A nut table whose first nut above Cp is for dj 44: the screw d0 50,
    // hzv 5, dj 44, ki*i = 50 replaces the dj-34 screw.
    FixtureCatalogue cat(kTiposlon + R"sql(
        CREATE TABLE Navrtke (Ca REAL, dj REAL);
        INSERT INTO Navrtke VALUES (30000, 28), (50000, 44);
        CREATE TABLE vretena (d0 REAL, hzv REAL, dj REAL, C REAL, i REAL, ki REAL, d REAL);
        INSERT INTO vretena VALUES (41, 5, 34, 61000, 4, 9, 31);
        INSERT INTO vretena VALUES (50, 5, 44, 70000, 5, 10, 40);)sql");
    DesignRecord r = sizedRecord();
    ASSERT_TRUE(computeDutyCycle(r, workedRows(), cat.location(), ".").done());

    // Cp with the old lead 10, as in the worked example.
    EXPECT_NEAR(r.Cp, 47672.77430554053, 1e-8);
    EXPECT_EQ(r.djC, 44);
    EXPECT_EQ(r.dj, 44);
    EXPECT_EQ(r.hzv, 5);
    EXPECT_EQ(r.i, 5);
    EXPECT_EQ(r.C, 70000);
    EXPECT_EQ(r.ki, 10);
    EXPECT_EQ(r.d0, 50);
    EXPECT_EQ(r.d, 40);
    // Rnt = 2 * (2500 * 15000)^(1/3); A = 0.785 * 94^2 / 4; Rs = 4 A 21e4 / 1e6.
    EXPECT_NEAR(r.Rnt, 669.4329500821693, 1e-9);
    EXPECT_NEAR(r.Rn, 401.6597700493016, 1e-9);
    EXPECT_NEAR(r.Rs, 1456.6146, 1e-9);
}

TEST(ComputeDutyCycleTest, OneFixedBearingGivesAQuarterOfTheShaftStiffness) {
    FixtureCatalogue cat(kCatalogue);
    DesignRecord both = sizedRecord();
    DesignRecord one = sizedRecord();
    one.kFiks = 1;
    ASSERT_TRUE(computeDutyCycle(both, workedRows(), cat.location(), ".").done());
    ASSERT_TRUE(computeDutyCycle(one, workedRows(), cat.location(), ".").done());
    EXPECT_DOUBLE_EQ(one.Rs * 4, both.Rs);
}

// ---- the screw in force meets its own criteria -------------------------------

// The record's screw 40x10 (dj 34) is the row after 32x10; the rows after it
// each fail one criterion at their own lead, then 50x10 and 63x10 are sound.
const std::string kCheckedRows = kTiposlon + R"sql(
CREATE TABLE Navrtke (Ca REAL, dj REAL);
INSERT INTO Navrtke VALUES (30000, 28), (50000, 34), (90000, 44), (200000, 60);
CREATE TABLE vretena (d0 REAL, hzv REAL, dj REAL, C REAL, i REAL, ki REAL, d REAL);
INSERT INTO vretena VALUES (32, 10, 28, 48000, 4, 8, 25);
INSERT INTO vretena VALUES (40, 10, 34, 50000, 4, 7.5, 30);
INSERT INTO vretena VALUES (41, 2, 40, 200000, 4, 9, 31);
INSERT INTO vretena VALUES (45, 5, 42, 55000, 4, 9, 35);
INSERT INTO vretena VALUES (50, 10, 44, 48000, 5, 10, 40);
INSERT INTO vretena VALUES (63, 10, 60, 90000, 5, 11, 50);
)sql";

struct CheckCase {
    const char* name;
    void (*prepare)(DesignRecord&);
    double d0, hzv, dj, C; // the screw after the step
    double djC;
};

class DutyScrewCheck : public ::testing::TestWithParam<CheckCase> {};

TEST_P(DutyScrewCheck, TakesTheFirstLaterRowThatMeetsAllThreeAtItsOwnLead) {
    const CheckCase& c = GetParam();
    FixtureCatalogue cat(kCheckedRows);
    DesignRecord r = sizedRecord();
    c.prepare(r);
    const DesignRecord before = r;
    auto outcome = computeDutyCycle(r, workedRows(), cat.location(), ".");
    ASSERT_TRUE(outcome.done()) << outcome.message;
    EXPECT_EQ(r.d0, c.d0);
    EXPECT_EQ(r.hzv, c.hzv);
    EXPECT_EQ(r.dj, c.dj);
    EXPECT_EQ(r.C, c.C);
    EXPECT_EQ(r.djC, c.djC);
    // Cp stays as computed with the sizing's lead; the sizing's values stay.
    EXPECT_NEAR(r.Cp, 47672.77430554053, 1e-8);
    EXPECT_EQ(r.djF, before.djF);
    EXPECT_EQ(r.djN, before.djN);
    EXPECT_EQ(r.nbh, before.nbh);
    EXPECT_EQ(r.kriterijum, before.kriterijum);
    // The stiffness is that of the screw now in force.
    EXPECT_NEAR(r.Rs, (3.14 / 4) * std::pow(c.d0 + c.dj, 2) / 4 * 4 * 21e4 / (1e3 * r.Ln), 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DutyScrewCheck,
    ::testing::Values(
        // C 50000 > Cp 47673: the screw stays.
        CheckCase{"SoundScrewStays", [](DesignRecord&) {}, 40, 10, 34, 50000, 34},
        // C 40000 < Cp: 41x2 turns too fast (djminN 63 at lead 2), 45x5 carries
        // 55000 < 60064 N at lead 5; 50x10 carries 48000 > 47673 N. 32x10
        // before the screw in force is never looked at.
        CheckCase{"LoadCapacityBelowCp", [](DesignRecord& r) { r.C = 40000; }, 50, 10, 44, 48000, 34},
        // Ln 2000: djminN = 4 * 1000 * 0.195 / 3.927^2 = 50.6 at lead 10, so
        // the 34, 40, 42 and 44 screws turn too fast; 63x10 does not.
        CheckCase{"CriticalSpeedAtItsOwnLead", [](DesignRecord& r) { r.Ln = 2000; }, 63, 10, 60, 90000, 34},
        // djF 28 governs: the nut's dj 34 chooses 40x10 again from the
        // catalogue, which carries 50000 N; it stays.
        CheckCase{"ReselectedSoundScrewStays",
                  [](DesignRecord& r) {
                      r.djF = 28;
                      r.d0 = 32;
                      r.dj = 28;
                      r.C = 48000;
                  },
                  40, 10, 34, 50000, 34}),
    [](const auto& info) { return std::string(info.param.name); });

struct ScanStartCase {
    const char* name;
    double sizingC;       // C of the sizing's row 32x10 [N]
    double d0, hzv, C, d; // the screw after the step
};

class DutyScanStart : public ::testing::TestWithParam<ScanStartCase> {};

// djF 28: the sizing chose 32x10. The nut's dj 34 re-selects 41x5, which
// carries 55000 N < 60064 N at its lead 5. The scan for a sound screw starts
// at the sizing's row, which the nut lookup passed over.
TEST_P(DutyScanStart, AReselectedScrewThatFailsAtItsOwnLeadGivesWayToTheFirstSoundRowFromTheSizings) {
    const ScanStartCase& c = GetParam();
    FixtureCatalogue cat(kTiposlon + R"sql(
        CREATE TABLE Navrtke (Ca REAL, dj REAL);
        INSERT INTO Navrtke VALUES (50000, 34);
        CREATE TABLE vretena (d0 REAL, hzv REAL, dj REAL, C REAL, i REAL, ki REAL, d REAL);)sql");
    testing::insertExact(cat.location(), "INSERT INTO vretena VALUES (32, 10, 28, ?, 4, 8, 25)", {c.sizingC});
    testing::insertExact(cat.location(), "INSERT INTO vretena VALUES (41, 5, 34, 55000, 4, 9, 31)", {});
    testing::insertExact(cat.location(), "INSERT INTO vretena VALUES (50, 10, 44, 48000, 5, 10, 40)", {});
    DesignRecord r = sizedRecord();
    r.djF = 28;
    const auto outcome = computeDutyCycle(r, workedRows(), cat.location(), ".");
    ASSERT_TRUE(outcome.done()) << outcome.message;
    EXPECT_TRUE(outcome.trace.reselected);
    EXPECT_EQ(outcome.trace.inForce.d0, 41);
    EXPECT_TRUE(outcome.trace.moved);
    EXPECT_EQ(r.djC, 34);
    EXPECT_EQ(r.d0, c.d0);
    EXPECT_EQ(r.hzv, c.hzv);
    EXPECT_EQ(r.C, c.C);
    EXPECT_EQ(r.d, c.d);
}

INSTANTIATE_TEST_SUITE_P(Cases, DutyScanStart,
                         ::testing::Values(
                             // 32x10 carries 48000 > 47673 N at lead 10: the design goes back to it.
                             ScanStartCase{"BackToTheSizingsSoundRow", 48000, 32, 10, 48000, 25},
                             // 32x10 carries 40000 N only, 41x5 fails again; 50x10 carries 48000 N.
                             ScanStartCase{"OnPastTheReselectedScrew", 40000, 50, 10, 48000, 40}),
                         [](const auto& info) { return std::string(info.param.name); });

// The nut's static rating and the shaft's yield limit under the largest axial
// load. Lf 100 keeps buckling out of the way; Qmax sets Fmax = 10 * Qmax.
std::string ratedCatalogue(const char* c0a) {
    return kTiposlon + R"sql(
        CREATE TABLE Navrtke (Ca REAL, dj REAL, d0 REAL, hzv REAL, C0a REAL);
        INSERT INTO Navrtke VALUES (30000, 28, 32, 10, 90000), (50000, 34, 40, 10, 120000),
                                   (90000, 44, 50, 10, 200000), (200000, 60, 63, 10, 400000);
        CREATE TABLE vretena (d0 REAL, hzv REAL, dj REAL, C REAL, i REAL, ki REAL, d REAL);
        INSERT INTO vretena VALUES (32, 10, 28, 48000, 4, 8, 25);
        INSERT INTO vretena VALUES (40, 10, 34, 50000, 4, 7.5, 30);
        INSERT INTO vretena VALUES (50, 10, 44, 90000, 5, 10, 40);
        INSERT INTO vretena VALUES (63, 10, 60, 200000, 5, 11, 50);
        )sql" +
           std::string(c0a);
}

struct RatedCase {
    const char* name;
    double Qmax;
    const char* c0a; // SQL that changes the nuts' C0a
    DutyCycleResult reason;
    double d0;              // the screw after the step, when done
    const char* messageHas; // of the refusal
};

class DutyStaticRatingAndYield : public ::testing::TestWithParam<RatedCase> {};

TEST_P(DutyStaticRatingAndYield, TheLargestAxialLoadMovesOrRefuses) {
    const RatedCase& c = GetParam();
    FixtureCatalogue cat(ratedCatalogue(c.c0a));
    DesignRecord r = sizedRecord();
    r.Lf = 100;
    r.Qmax = c.Qmax;
    const DesignRecord before = r;
    const auto outcome = computeDutyCycle(r, workedRows(), cat.location(), ".");
    EXPECT_EQ(outcome.reason, c.reason) << outcome.message;
    if (outcome.done()) {
        EXPECT_EQ(r.d0, c.d0);
        EXPECT_EQ(outcome.trace.chosenCriteria.Fmax, 10 * c.Qmax);
    } else {
        EXPECT_NE(outcome.message.find(c.messageHas), std::string::npos) << outcome.message;
        EXPECT_EQ(r, before);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DutyStaticRatingAndYield,
    ::testing::Values(
        // Fmax 15000 N: 40x10 stays (C0a 120000 N, 116 * 34^2 = 134096 N).
        RatedCase{"BothMet", 1500, "", DutyCycleResult::Done, 40, ""},
        // Fmax 150000 N: the nut of 40x10 (120000 N) would be damaged; 50x10
        // has C0a 200000 N and carries 116 * 44^2 = 224576 N. No nut reaches
        // the guide's fs 2 (300000 N), so no row is preferred over 50x10.
        RatedCase{"StaticRatingMovesOn", 15000, "UPDATE Navrtke SET C0a = 280000 WHERE d0 = 63;",
                  DutyCycleResult::Done, 50, ""},
        // Nuts strong enough, but 150000 N > 134096 N yields the 40x10 shaft.
        RatedCase{"YieldMovesOn", 15000, "UPDATE Navrtke SET C0a = 1e7;", DutyCycleResult::Done, 50, ""},
        // Without C0a the static criterion is not checked: 40x10 only yields.
        RatedCase{"NoStaticRatingInTheCatalogue", 13000, "UPDATE Navrtke SET C0a = NULL;",
                  DutyCycleResult::Done, 40, ""},
        // Fmax 500000 N is above every C0a, and above 116 * 60^2 = 417600 N.
        RatedCase{"NoNutStaticallyStrongEnough", 50000, "", DutyCycleResult::NoScrewStaticRating, 0,
                  "statičkom nosivošću C0a podnosi najveće aksijalno opterećenje Fmax = 500000 N"},
        RatedCase{"NoShaftStrongEnough", 50000, "UPDATE Navrtke SET C0a = 1e7;",
                  DutyCycleResult::NoScrewYield, 0,
                  "bez tečenja podnosi najveće aksijalno opterećenje Fmax = 500000 N"}),
    [](const auto& info) { return std::string(info.param.name); });

struct NoSoundScrewCase {
    const char* name;
    void (*prepare)(DesignRecord&);
    DutyCycleResult reason;
    const char* messageHas;
};

class DutyNoSoundScrew : public ::testing::TestWithParam<NoSoundScrewCase> {};

TEST_P(DutyNoSoundScrew, RefusesNamingTheCriterionAndWritesNothing) {
    const NoSoundScrewCase& c = GetParam();
    FixtureCatalogue cat(kCheckedRows);
    DesignRecord r = sizedRecord();
    c.prepare(r);
    const DesignRecord before = r;
    auto outcome = computeDutyCycle(r, workedRows(), cat.location(), ".");
    EXPECT_EQ(outcome.reason, c.reason);
    EXPECT_NE(outcome.message.find(c.messageHas), std::string::npos) << outcome.message;
    EXPECT_EQ(r, before);
}

INSTANTIATE_TEST_SUITE_P(Cases, DutyNoSoundScrew,
                         ::testing::Values(
                             // Lf 100000: djminF = 0.1306 * (1e10 * 1500 / 2)^0.25 = 216 mm.
                             NoSoundScrewCase{"Buckling", [](DesignRecord& r) { r.Lf = 1e5; },
                                              DutyCycleResult::NoScrewBuckling, "izvijanja"},
                             // Ln 10000: djminN = 1264 mm at lead 10.
                             NoSoundScrewCase{"CriticalSpeed", [](DesignRecord& r) { r.Ln = 1e4; },
                                              DutyCycleResult::NoScrewCriticalSpeed, "kritični broj obrtaja"},
                             // fw 2.4 doubles Cp to 95346 N: its nut belongs to the dj-60 screw
                             // 63x10, which carries 90000 N only, and no row follows it.
                             NoSoundScrewCase{"LoadCapacity", [](DesignRecord& r) { r.fw = 2.4; },
                                              DutyCycleResult::NoScrewLoadCapacity, "dinamička nosivost"},
                             NoSoundScrewCase{"NoMountingType", [](DesignRecord& r) { r.tipOslonca = "xx"; },
                                              DutyCycleResult::NoMountingType, "tip uležištenja"}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- refusals ---------------------------------------------------------------

struct RefusalCase {
    const char* name;
    void (*prepare)(DesignRecord&, DutyCycle&);
    DutyCycleResult reason;
    const char* sql = nullptr;
};

class DutyRefusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(DutyRefusal, LeavesTheRecordUnchanged) {
    const RefusalCase& c = GetParam();
    FixtureCatalogue cat(c.sql ? std::string(c.sql) : kCatalogue);
    DesignRecord r = sizedRecord();
    DutyCycle rows = workedRows();
    c.prepare(r, rows);
    const DesignRecord before = r;
    auto outcome = computeDutyCycle(r, rows, cat.location(), ".");
    EXPECT_EQ(outcome.reason, c.reason);
    EXPECT_FALSE(outcome.message.empty());
    EXPECT_EQ(r, before);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DutyRefusal,
    ::testing::Values(
        RefusalCase{"SharesNot100", [](DesignRecord&, DutyCycle& d) { d[2].share = "31"; },
                    DutyCycleResult::SharesNot100},
        RefusalCase{"NegativeLoad", [](DesignRecord&, DutyCycle& d) { d[0].load = "-400"; },
                    DutyCycleResult::NegativeInput},
        RefusalCase{"NegativeSpeed", [](DesignRecord&, DutyCycle& d) { d[2].speed = "-200"; },
                    DutyCycleResult::NegativeInput},
        RefusalCase{"NegativeShare",
                    [](DesignRecord&, DutyCycle& d) {
                        d[3] = {"", "", "-10"};
                        d[2].share = "40";
                    },
                    DutyCycleResult::NegativeInput},
        RefusalCase{"NegativeLife", [](DesignRecord& r, DutyCycle&) { r.Lh = -20000; },
                    DutyCycleResult::NegativeInput},
        RefusalCase{"NegativeForce", [](DesignRecord& r, DutyCycle&) { r.Qmax = -1500; },
                    DutyCycleResult::NegativeInput},
        RefusalCase{"NoRegimeMoves",
                    [](DesignRecord&, DutyCycle& d) {
                        for (auto& row : d)
                            row.speed.clear();
                    },
                    DutyCycleResult::NoMotion},
        RefusalCase{"NoNutCarriesTheLoad", [](DesignRecord& r, DutyCycle&) { r.Lh = 1e9; },
                    DutyCycleResult::NoNut},
        RefusalCase{"ZeroLead", [](DesignRecord& r, DutyCycle&) { r.hzv = 0; }, DutyCycleResult::NotFinite},
        RefusalCase{"ZeroDistanceBetweenSupports", [](DesignRecord& r, DutyCycle&) { r.Ln = 0; },
                    DutyCycleResult::NotFinite},
        RefusalCase{"NoScrewForTheNut", [](DesignRecord&, DutyCycle&) {}, DutyCycleResult::NoScrewForNut,
                    R"sql(CREATE TABLE Navrtke (Ca REAL, dj REAL);
                          INSERT INTO Navrtke VALUES (50000, 99);
                          CREATE TABLE vretena (d0 REAL, hzv REAL, dj REAL, C REAL, i REAL, ki REAL, d REAL);
                          INSERT INTO vretena VALUES (41, 5, 34, 41000, 4, 9, 31);)sql"},
        RefusalCase{"MissingNutTable", [](DesignRecord&, DutyCycle&) {}, DutyCycleResult::CatalogueFault,
                    "CREATE TABLE vretena (dj REAL); INSERT INTO vretena VALUES (1);"},
        RefusalCase{"FaultInReselection", [](DesignRecord&, DutyCycle&) {}, DutyCycleResult::CatalogueFault,
                    R"sql(CREATE TABLE Navrtke (Ca REAL, dj REAL);
                          INSERT INTO Navrtke VALUES (50000, 44);
                          CREATE TABLE vretena (d0 REAL, hzv REAL, dj REAL, C REAL, i REAL, d REAL);
                          INSERT INTO vretena VALUES (50, 5, 44, 60000, 5, 40);)sql"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ComputeDutyCycleTest, CatalogueFaultCarriesTheReadersMessage) {
    FixtureCatalogue cat("CREATE TABLE vretena (dj REAL); INSERT INTO vretena VALUES (1);");
    DesignRecord r = sizedRecord();
    auto outcome = computeDutyCycle(r, workedRows(), cat.location(), ".");
    EXPECT_EQ(outcome.reason, DutyCycleResult::CatalogueFault);
    EXPECT_EQ(outcome.message, "U katalogu vretena.sqlite nema tabele Navrtke.");
}

} // namespace
} // namespace korvalis
