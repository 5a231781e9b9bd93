// Every screw of the catalogue in force in a finished new design, weighed by
// the steps' own functions, and the engineer's choice among them.
#include "calculation/Candidates.h"
#include "design/ComputeDutyCycle.h"
#include "design/SelectSupportBearing.h"
#include "design/SizeNewScrew.h"
#include "drive/ComputeDrive.h"

#include "support/CatalogueFiles.h"
#include "support/FixtureCatalogue.h"
#include "support/ShippedDesigns.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace korvalis {
namespace {

using Design = testing::NewDesign;
using testing::oneRegime;

struct Finished {
    DesignRecord record;
    DesignTrace trace;
    DesignChecks checks;
};

// The new-design road through the bearing step (oil, three bearings), with
// the checks the results screen shows.
Finished run(const Design& d, const CatalogueLocation& catalogue) {
    Finished f;
    f.record = testing::inputsOf(d);
    const SizingOutcome sizing = sizeNewScrew(f.record, catalogue, ".");
    EXPECT_TRUE(sizing.done()) << sizing.message;
    f.trace.beginNewDesign(sizing.trace);
    const DutyCycleOutcome duty = computeDutyCycle(f.record, d.duty, catalogue, ".");
    EXPECT_TRUE(duty.done()) << duty.message;
    f.trace.duty = duty.trace;
    const BearingOutcome bearing =
        selectSupportBearing(f.record, "Podmazivanje uljem", "Tri lezaja u paketu", catalogue, ".");
    EXPECT_TRUE(bearing.done()) << bearing.message;
    f.trace.bearing = bearing.trace;
    f.checks =
        designChecks(f.trace, f.record, nutSpeedDiameterLimit(catalogue, f.record.d0, f.record.hzv, "."));
    return f;
}

Candidates weigh(const Finished& f, const CatalogueLocation& catalogue) {
    const CandidatesOutcome c = weighCandidates(f.record, f.trace, catalogue, ".");
    EXPECT_TRUE(c.done()) << c.message;
    return c.trace;
}

// The issue's own example of the program's rule: "uo", Lf 1200, Qmax 300,
// Vsbh 10000, Ln 1400, one regime of 100 daN at 10000 mm/min, Lh 20000 h,
// "Miran rad bez udara". The critical speed is worked out with the lead of
// the buckling screw 25x10 and ends on 63x20; 25x20 meets every check.
const Design kRuleEndsOn63x20{"uo", 1200, 300, 10000, 1400, oneRegime("100", "10000"), 20000, 1.2};

// A rapid traverse of 20000 mm/min: 50x10 turns at 2000 o/min, d0 · n =
// 100000 above its nut's 70000; 50x20 of the same diameter turns at 1000
// o/min and meets every check, and so does 40x20 before it. Lf is Ln: the
// screw is unsupported between its supports.
const Design kRapidTraverse20000{"uo", 800, 1500, 20000, 800, oneRegime("500", "10000"), 20000, 1.2};

std::string nameOf(const ScrewDesign& d) {
    return screwName(d.screw, ".");
}

std::size_t rowOf(const Candidates& c, const std::string& name) {
    for (std::size_t k = 0; k < c.rows.size(); ++k)
        if (nameOf(c.rows[k]) == name) return k;
    ADD_FAILURE() << "no row " << name;
    return 0;
}

const DesignCheck* checkOf(const DesignChecks& checks, CheckKind kind) {
    for (const DesignCheck& c : checks.checks)
        if (c.kind == kind) return &c;
    return nullptr;
}

// Equal to the last bit, NaN equal to NaN.
bool same(double a, double b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}

void expectSameChecks(const DesignChecks& a, const DesignChecks& b) {
    ASSERT_EQ(a.checks.size(), b.checks.size());
    for (std::size_t k = 0; k < a.checks.size(); ++k) {
        const DesignCheck &x = a.checks[k], &y = b.checks[k];
        EXPECT_EQ(x.kind, y.kind);
        EXPECT_TRUE(same(x.value, y.value) && same(x.limit, y.limit) && same(x.ratio, y.ratio))
            << "check " << k << ": " << x.value << " / " << x.limit << " against " << y.value << " / "
            << y.limit;
        EXPECT_EQ(x.verdict, y.verdict);
    }
    ASSERT_EQ(a.shares.has_value(), b.shares.has_value());
    if (a.shares) {
        EXPECT_EQ(a.shares->shaft, b.shares->shaft);
        EXPECT_EQ(a.shares->nut, b.shares->nut);
        EXPECT_EQ(a.shares->bearings, b.shares->bearings);
    }
}

TEST(CandidatesTest, TheProgramsRowIsItsDesignToTheDigit) {
    const CatalogueLocation catalogue = testing::shippedCatalogue();
    const Finished f = run(testing::kHandCheckedDesign, catalogue);
    const Candidates c = weigh(f, catalogue);
    ASSERT_EQ(c.rows.size(), 22u); // every vretena row, in stored order
    EXPECT_EQ(nameOf(c.rows.front()), "16x16");
    EXPECT_EQ(nameOf(c.rows.back()), "80x10");
    ASSERT_TRUE(c.proposed);
    EXPECT_EQ(c.inForce, c.proposed);
    const ScrewDesign& own = c.rows[*c.proposed];
    EXPECT_EQ(nameOf(own), "40x10");

    const DutyTrace& duty = *f.trace.duty;
    const DesignRecord& r = f.record;
    EXPECT_EQ(own.screw, duty.chosen);
    EXPECT_EQ(own.criteria.n, duty.chosenCriteria.n);
    EXPECT_EQ(own.criteria.djminN, duty.chosenCriteria.djminN);
    EXPECT_EQ(own.criteria.Cp, duty.chosenCriteria.Cp);
    EXPECT_EQ(own.criteria.C0a, duty.chosenCriteria.C0a);
    EXPECT_EQ(own.criteria.fs, duty.chosenCriteria.fs);
    EXPECT_EQ(own.stiffness.Rnt, r.Rnt);
    EXPECT_EQ(own.stiffness.Rn, r.Rn);
    EXPECT_EQ(own.stiffness.Rs, r.Rs);
    ASSERT_TRUE(own.bearing.done());
    const SupportBearing& b = own.bearing.trace;
    EXPECT_EQ(b.oznaka, "AKL 30-62-15");
    EXPECT_EQ(b.oznaka, r.oznaka);
    EXPECT_EQ(b.d, r.d);
    EXPECT_EQ(b.ngr, r.ngr);
    EXPECT_EQ(b.Rl, r.Rl);
    EXPECT_EQ(b.Rsis, 258.16);
    EXPECT_EQ(b.trace.compliance, f.trace.bearing->compliance);
    expectSameChecks(own.checks, f.checks);
    EXPECT_FALSE(own.sound()); // its bearings do not reach the desired life, as on the sheet

    // Choosing it leaves the design as the program made it.
    DesignRecord record = f.record;
    DesignTrace trace = f.trace;
    const ScrewChoiceOutcome chosen = chooseScrew(record, trace, own.screw, catalogue, ".");
    ASSERT_TRUE(chosen.done()) << chosen.message;
    EXPECT_EQ(record, f.record);
    EXPECT_FALSE(trace.duty->proposed);
    expectSameChecks(chosen.trace, f.checks);
    EXPECT_EQ(engineersChoiceLine(trace, "."), "");
}

struct RowCase {
    const char* screw;
    int notMet;                      // checks not met
    std::optional<CheckKind> failed; // the one that fails, when one does
    double ratio;                    // its ratio
};

struct DesignCase {
    const char* name;
    Design design;
    const char* proposed;
    const char* firstSound;
    const char* hint;
    std::vector<RowCase> rows;
};

class CandidateRowsTest : public ::testing::TestWithParam<DesignCase> {};

TEST_P(CandidateRowsTest, EachRowWithItsOwnChecks) {
    const DesignCase& p = GetParam();
    const CatalogueLocation catalogue = testing::shippedCatalogue();
    const Finished f = run(p.design, catalogue);
    const Candidates c = weigh(f, catalogue);
    ASSERT_TRUE(c.proposed && c.firstSound);
    EXPECT_EQ(nameOf(c.rows[*c.proposed]), p.proposed);
    EXPECT_EQ(nameOf(c.rows[*c.firstSound]), p.firstSound);
    EXPECT_EQ(candidatesHint(c, "."), p.hint);
    for (const RowCase& row : p.rows) {
        SCOPED_TRACE(row.screw);
        const ScrewDesign& d = c.rows[rowOf(c, row.screw)];
        EXPECT_EQ(d.checks.count(Verdict::NotMet), row.notMet);
        EXPECT_EQ(d.sound(), row.notMet == 0);
        if (!row.failed) continue;
        const DesignCheck* failed = checkOf(d.checks, *row.failed);
        ASSERT_NE(failed, nullptr);
        EXPECT_EQ(failed->verdict, Verdict::NotMet);
        EXPECT_NEAR(failed->ratio, row.ratio, 1e-12 * row.ratio);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Designs, CandidateRowsTest,
    ::testing::Values(
        // 80x10 at 1000 o/min fails its nut's DN alone (80000 / 70000); 80x20 passes.
        DesignCase{
            "RuleEndsOn63x20",
            kRuleEndsOn63x20,
            "63x20",
            "25x20",
            "manje vreteno 25x20 takođe ispunjava sve provere",
            // n = 10000 / 10 against ndop = dj · λn² / ((Ln / 1000)² · 0.195)
            {{"25x10", 1, CheckKind::CriticalSpeed, 1000 / (21.74 * 3.927 * 3.927 / (1.4 * 1.4 * 0.195))},
             {"25x20", 0, std::nullopt, 0},
             {"63x20", 0, std::nullopt, 0},
             {"80x10", 1, CheckKind::SpeedDiameter, 80000.0 / 70000},
             {"80x20", 0, std::nullopt, 0}}},
        // 50x10, where the nut lookup leads, fails the DN value and, at
        // 1000 o/min, its bearings' life; the program proposes 40x20, the
        // first row from the sizing's on that meets the DN value and the
        // static safety too. Its bearings fall short of the life: AKL
        // 30-62-15, three in the package, Ca,set = 2^0.7 · 29200 N against
        // fw · 10 · Qm = 1.2 · 10 · 500 N at nm = 10000 / 20 o/min, L10h =
        // 16472 h of 20000. 50x20 meets every check.
        DesignCase{"RapidTraverse20000",
                   kRapidTraverse20000,
                   "40x20",
                   "50x20",
                   "vreteno 50x20 ispunjava sve provere",
                   {{"50x10", 2, CheckKind::SpeedDiameter, 100000.0 / 70000},
                    {"50x20", 0, std::nullopt, 0},
                    {"50x5", 3, CheckKind::SpeedDiameter, 200000.0 / 70000},
                    {"40x20", 1, CheckKind::BearingLife,
                     std::pow(std::pow(2, 0.7) * 29200 / 6000, 3) * 1e6 / (60 * 500) / 20000}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CandidatesTest, TheEngineersChoiceIsTheStepsForThatScrewAndTheProgramsRowRestores) {
    const CatalogueLocation catalogue = testing::shippedCatalogue();
    const Finished f = run(kRuleEndsOn63x20, catalogue);
    const Candidates before = weigh(f, catalogue);
    const ScrewDesign& smaller = before.rows[rowOf(before, "25x20")];
    DesignRecord record = f.record;
    DesignTrace trace = f.trace;

    // The record's Cp is the chosen screw's at its own lead.
    const ScrewDesign& finer = before.rows[rowOf(before, "32x10")];
    ASSERT_TRUE(chooseScrew(record, trace, finer.screw, catalogue, ".").done());
    EXPECT_EQ(record.Cp, finer.criteria.Cp);
    EXPECT_NE(record.Cp, f.record.Cp);

    // Choices do not add up: each starts from the program's screw.
    const ScrewChoiceOutcome chosen = chooseScrew(record, trace, smaller.screw, catalogue, ".");
    ASSERT_TRUE(chosen.done()) << chosen.message;
    EXPECT_EQ(record.d0, 25);
    EXPECT_EQ(record.hzv, 20);
    EXPECT_EQ(record.dj, 22.32);
    EXPECT_EQ(record.Cp, smaller.criteria.Cp);
    EXPECT_EQ(record.Rs, smaller.stiffness.Rs);
    EXPECT_EQ(record.oznaka, "AKL 17-47-15");
    EXPECT_EQ(record.Rsis, smaller.bearing.trace.Rsis);
    // What the program's route found stays its own.
    EXPECT_EQ(record.djF, f.record.djF);
    EXPECT_EQ(record.djN, f.record.djN);
    EXPECT_EQ(record.djC, f.record.djC);
    EXPECT_EQ(record.kriterijum, f.record.kriterijum);
    EXPECT_EQ(record.nbh, f.record.nbh);
    EXPECT_EQ(trace.duty->chosen, smaller.screw);
    ASSERT_TRUE(trace.duty->proposed);
    EXPECT_EQ(screwName(*trace.duty->proposed, "."), "63x20");
    EXPECT_EQ(engineersChoiceLine(trace, ","), "Vreteno izabrao konstruktor; program je predložio 63x20");
    expectSameChecks(chosen.trace, smaller.checks);
    // The results screen's own checks of the record agree with the candidate's.
    expectSameChecks(
        designChecks(trace, record, nutSpeedDiameterLimit(catalogue, record.d0, record.hzv, ".")),
        smaller.checks);

    // Weighed again, the program's row stays marked; the chosen screw is in force.
    const Candidates after = weigh(Finished{record, trace, chosen.trace}, catalogue);
    EXPECT_EQ(after.proposed, before.proposed);
    EXPECT_EQ(after.inForce, rowOf(after, "25x20"));
    EXPECT_EQ(candidatesHint(after, "."), "");

    // The program's row gives its design back exactly.
    const ScrewChoiceOutcome back =
        chooseScrew(record, trace, before.rows[*before.proposed].screw, catalogue, ".");
    ASSERT_TRUE(back.done()) << back.message;
    EXPECT_EQ(record, f.record);
    EXPECT_FALSE(trace.duty->proposed);
    EXPECT_EQ(trace.duty->chosen, f.trace.duty->chosen);
    expectSameChecks(back.trace, f.checks);
}

TEST(CandidatesTest, ADriveOfTheDesignIsComputedAgainForTheChosenScrew) {
    const CatalogueLocation catalogue = testing::shippedCatalogue();
    Finished f = run(kRuleEndsOn63x20, catalogue);
    f.record.Hmax = 1500;
    DriveEntries entries;
    entries.mass = 300;
    entries.friction = 0.05;
    entries.efficiency = 0.9;
    entries.screwLength = 1600;
    entries.ratio = 1;
    entries.accelerationTime = 0.1;
    entries.strokesPerMinute = 2;
    entries.inertiaRatioLimit = 3;
    const DriveOutcome drive = computeDrive(driveAxisOf(f.record, f.trace.duty->regimes), entries);
    ASSERT_TRUE(drive.done()) << drive.message;
    f.trace.drive = drive.trace;

    const Candidates c = weigh(f, catalogue);
    DesignRecord record = f.record;
    DesignTrace trace = f.trace;
    ASSERT_TRUE(chooseScrew(record, trace, c.rows[rowOf(c, "25x20")].screw, catalogue, ".").done());
    ASSERT_TRUE(trace.drive);
    EXPECT_EQ(trace.drive->axis.d0, 25);
    EXPECT_EQ(trace.drive->axis.hzv, 20);
    EXPECT_LT(trace.drive->JS, f.trace.drive->JS); // a thinner screw

    ASSERT_TRUE(chooseScrew(record, trace, c.rows[*c.proposed].screw, catalogue, ".").done());
    ASSERT_TRUE(trace.drive);
    EXPECT_EQ(trace.drive->JS, f.trace.drive->JS);
    EXPECT_EQ(trace.drive->peakTorque, f.trace.drive->peakTorque);
}

// The shipped catalogue with two screws after the last: 90x10 without a
// nut, 100x20 with a nut but a bearing seat of 70 mm, above every bore of
// NIPPON (60 at most).
std::string withScrewsBeyondTheCatalogue() {
    return "BEGIN;" + testing::readFile(std::string(KORVALIS_SOURCE_DIR) + "/data/vretena.sql") +
           "INSERT INTO vretena VALUES (90, 10, 80, 90000, 5, 30, 60);"
           "INSERT INTO vretena VALUES (100, 20, 90, 150000, 5, 30, 70);"
           "INSERT INTO Navrtke (Ca, dj, d0, hzv, DNmax, C0a) VALUES (150000, 90, 100, 20, 70000, 500000);"
           "COMMIT;";
}

TEST(CandidatesTest, RowsWithoutTheirNutOrBearingSaySo) {
    const testing::FixtureCatalogue fixture(withScrewsBeyondTheCatalogue());
    const CatalogueLocation& catalogue = fixture.location();
    const Finished f = run(testing::kHandCheckedDesign, catalogue);
    const Candidates c = weigh(f, catalogue);
    ASSERT_EQ(c.rows.size(), 24u);

    const ScrewDesign& noNut = c.rows[22];
    EXPECT_EQ(nameOf(noNut), "90x10");
    EXPECT_FALSE(noNut.nutInCatalogue);
    EXPECT_FALSE(noNut.criteria.C0a);
    EXPECT_EQ(checkOf(noNut.checks, CheckKind::StaticSafety)->verdict, Verdict::Unknown);
    EXPECT_EQ(checkOf(noNut.checks, CheckKind::SpeedDiameter)->verdict, Verdict::Unknown);
    EXPECT_TRUE(noNut.bearing.done());
    EXPECT_FALSE(noNut.sound());

    const ScrewDesign& noBearing = c.rows[23];
    EXPECT_EQ(nameOf(noBearing), "100x20");
    EXPECT_TRUE(noBearing.nutInCatalogue);
    EXPECT_EQ(noBearing.bearing.reason, BearingResult::NoBearing);
    EXPECT_EQ(noBearing.bearing.message,
              "U katalogu nema ležaja čiji provrt dostiže prečnik vretena na mestu ležaja "
              "d = 70 mm. Proveriti katalog ležajeva !");
    EXPECT_EQ(checkOf(noBearing.checks, CheckKind::BearingSpeed), nullptr);
    EXPECT_EQ(checkOf(noBearing.checks, CheckKind::JournalBore), nullptr);
    EXPECT_NE(checkOf(noBearing.checks, CheckKind::Life), nullptr);
    EXPECT_FALSE(noBearing.sound());

    // A screw without a bearing cannot be put in force; one without a nut can.
    DesignRecord record = f.record;
    DesignTrace trace = f.trace;
    const ScrewChoiceOutcome refused = chooseScrew(record, trace, noBearing.screw, catalogue, ".");
    EXPECT_EQ(refused.reason, ScrewChoiceResult::NoBearing);
    EXPECT_EQ(refused.message, noBearing.bearing.message);
    EXPECT_EQ(record, f.record);
    EXPECT_FALSE(trace.duty->proposed);
    EXPECT_TRUE(chooseScrew(record, trace, noNut.screw, catalogue, ".").done());
    EXPECT_EQ(record.d0, 90);
}

struct LackingCase {
    const char* name;
    const char* alter;                     // what the older catalogue lacks
    bool (*lacks)(const ScrewDesign&);     // each screw's design says so
    std::vector<CheckKind> withoutVerdict; // the checks it leaves without a verdict
};

class OlderCatalogueCandidatesTest : public ::testing::TestWithParam<LackingCase> {};

TEST_P(OlderCatalogueCandidatesTest, WeighsEveryScrewWithoutTheChecksItLacks) {
    const LackingCase& p = GetParam();
    const testing::FixtureCatalogue fixture(
        "BEGIN;" + testing::readFile(std::string(KORVALIS_SOURCE_DIR) + "/data/vretena.sql") + p.alter +
        " COMMIT;");
    const CatalogueLocation& catalogue = fixture.location();
    const Finished f = run(kRuleEndsOn63x20, catalogue);
    const Candidates c = weigh(f, catalogue);
    ASSERT_EQ(c.rows.size(), 22u);
    for (const ScrewDesign& d : c.rows) {
        SCOPED_TRACE(nameOf(d));
        EXPECT_TRUE(d.nutInCatalogue);
        ASSERT_TRUE(d.bearing.done());
        EXPECT_TRUE(p.lacks(d));
        for (CheckKind kind : p.withoutVerdict)
            EXPECT_EQ(checkOf(d.checks, kind)->verdict, Verdict::Unknown) << int(kind);
    }
    ASSERT_TRUE(c.proposed && c.firstSound);
    expectSameChecks(c.rows[*c.proposed].checks, f.checks);
    EXPECT_EQ(nameOf(c.rows[*c.firstSound]), "25x20"); // a check without its limit does not count against it
}

INSTANTIATE_TEST_SUITE_P(
    Shipped, OlderCatalogueCandidatesTest,
    ::testing::Values(LackingCase{"NutsWithoutStaticRatings",
                                  "ALTER TABLE Navrtke DROP COLUMN C0a;",
                                  [](const ScrewDesign& d) { return !d.criteria.C0a; },
                                  {CheckKind::StaticSafety}},
                      LackingCase{"BearingsWithoutLoadRatings",
                                  "ALTER TABLE NIPPON DROP COLUMN Ca; ALTER TABLE NIPPON DROP COLUMN C0a;",
                                  [](const ScrewDesign& d) {
                                      const PackageRatings& r = d.bearing.trace.trace.ratings;
                                      return !r.Ca && !r.C0a && !r.CaSet && !r.C0aSet;
                                  },
                                  {CheckKind::BearingLife, CheckKind::BearingStaticSafety}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CandidatesTest, NothingToWeighBeforeADesignIsFinished) {
    const CatalogueLocation catalogue = testing::shippedCatalogue();
    Finished f = run(testing::kHandCheckedDesign, catalogue);
    f.trace.bearing.reset();
    const CandidatesOutcome c = weighCandidates(f.record, f.trace, catalogue, ".");
    EXPECT_EQ(c.reason, CandidatesResult::NotANewDesign);
    const DesignRecord before = f.record;
    EXPECT_EQ(chooseScrew(f.record, f.trace, f.trace.duty->chosen, catalogue, ".").reason,
              ScrewChoiceResult::NotANewDesign);
    EXPECT_EQ(f.record, before);
}

// The hint by where the first sound row stands against the screw in force.
TEST(CandidatesHintTest, SmallerLargerAndAlso) {
    auto row = [](double d0, double hzv, double dj, bool sound) {
        ScrewDesign d;
        d.screw = ScrewRow{dj, hzv, 0, 0, 0, d0, 0};
        d.nutInCatalogue = true;
        if (!sound) d.checks.checks.push_back({CheckKind::SpeedDiameter, 2, 1, 2, Verdict::NotMet});
        return d;
    };
    Candidates c;
    c.rows = {row(25, 20, 22.32, true), row(25, 25, 22.32, true), row(32, 10, 26.91, true),
              row(50, 10, 44.91, false), row(63, 20, 55.47, true)};
    struct Case {
        std::size_t firstSound, inForce;
        const char* hint;
    };
    const Case cases[] = {{0, 0, ""},
                          {0, 2, "manje vreteno 25x20 takođe ispunjava sve provere"},
                          {0, 3, "manje vreteno 25x20 ispunjava sve provere"},
                          {0, 1, "vreteno 25x20 takođe ispunjava sve provere"}, // the same root diameter
                          {4, 3, "vreteno 63x20 ispunjava sve provere"}};
    for (const Case& k : cases) {
        c.firstSound = k.firstSound;
        c.inForce = k.inForce;
        EXPECT_EQ(candidatesHint(c, "."), k.hint) << k.firstSound << " " << k.inForce;
    }
    c.firstSound.reset();
    EXPECT_EQ(candidatesHint(c, "."), "");
}

} // namespace
} // namespace korvalis
