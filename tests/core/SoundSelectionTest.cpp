// A completed new design on the shipped catalogue ends on a screw that meets
// every criterion at its own lead: buckling, critical speed, load capacity,
// the static rating of its nut and the yield limit of its shaft; and on one
// that also keeps the guide limits of static safety and speed-diameter value
// wherever a row of its scan does. A refusal for want of a screw is true.
#include "calculation/Calculation.h"
#include "catalogue/CatalogueNames.h"
#include "catalogue/CatalogueTable.h"
#include "design/ComputeDutyCycle.h"
#include "design/SelectSupportBearing.h"
#include "design/SizeNewScrew.h"
#include "reports/CalculationSheet.h"
#include "reports/Quantities.h"

#include "support/FixtureCatalogue.h"
#include "support/ShippedDesigns.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace korvalis {
namespace {

using testing::inputsOf;
using testing::oneRegime;
using Design = testing::NewDesign;

struct Mounting {
    double lambdaf, lambdan;
};

// The shipped catalogue as the model below needs it, read once.
struct Screw {
    double d0, hzv, dj, C;
};
struct Shipped {
    std::vector<Screw> screws;                       // vretena in stored order
    std::map<std::pair<double, double>, double> C0a; // Navrtke by (d0, hzv)
    std::map<std::pair<double, double>, double> DNmax;
    std::map<std::string, Mounting> mountings;
};

const Shipped& shipped() {
    static const Shipped s = [] {
        const CatalogueLocation catalogue = testing::shippedCatalogue();
        Shipped out;
        auto v = openCatalogueTable(catalogue, tables::vretena::name, ".");
        for (v.moveFirst(); !v.atEnd(); v.moveNext())
            out.screws.push_back(
                {v.readNumber("d0"), v.readNumber("hzv"), v.readNumber("dj"), v.readNumber("C")});
        auto n = openCatalogueTable(catalogue, tables::navrtke::name, ".");
        for (n.moveFirst(); !n.atEnd(); n.moveNext()) {
            out.C0a.emplace(std::pair{n.readNumber("d0"), n.readNumber("hzv")}, n.readNumber("C0a"));
            out.DNmax.emplace(std::pair{n.readNumber("d0"), n.readNumber("hzv")}, n.readNumber("DNmax"));
        }
        auto t = openCatalogueTable(catalogue, tables::tiposlon::name, ".");
        for (t.moveFirst(); !t.atEnd(); t.moveNext())
            out.mountings[t.readText("oslonci")] = {t.readNumber("lambdaf"), t.readNumber("lambdan")};
        return out;
    }();
    return s;
}

// An independent model of the five criteria, written out from the
// engineering formulas, for one screw at its own lead.
struct Criteria {
    bool buckling, criticalSpeed, loadCapacity, staticRating, yield;
    double Cp;   // at the screw's own lead [N]
    double Fmax; // 10 * max(Qmax, Qj) [N]
    // The guide limits: fs = C0a / Fmax >= 2, or 5 with impacts; d0 * n <= DNmax.
    bool staticGuide, speedDiameter;
    // How many criteria in this order the screw meets together with those before.
    int metInOrder() const {
        const bool met[] = {buckling, criticalSpeed, loadCapacity, staticRating, yield};
        int k = 0;
        while (k < 5 && met[k])
            ++k;
        return k;
    }
    bool all() const { return metInOrder() == 5; }
    bool preferred() const { return all() && staticGuide && speedDiameter; }
};

Criteria criteriaOf(const Screw& s, const Design& d) {
    const Mounting m = shipped().mountings.at(d.mounting);
    const double djminF = 0.1306 * std::pow(d.S / 3, 0.25) * std::pow(d.Lf * d.Lf * d.Qmax / m.lambdaf, 0.25);
    const double n = d.Vsbh / s.hzv;
    const double djminN = (d.Ln / 1000) * (d.Ln / 1000) * n * 0.195 / (m.lambdan * m.lambdan);
    double Q[6], nj[6], q[6], nm = 0, largest = d.Qmax;
    for (int j = 0; j < 6; ++j) {
        Q[j] = std::stod("0" + d.duty[j].load);
        nj[j] = std::stod("0" + d.duty[j].speed) / s.hzv;
        q[j] = std::stod("0" + d.duty[j].share);
        nm += nj[j] * q[j] / 100;
        largest = std::max(largest, Q[j]);
    }
    double cubes = 0;
    for (int j = 0; j < 6; ++j)
        cubes += Q[j] * Q[j] * Q[j] * nj[j] * q[j] / (nm * 100);
    const double L = nm * 60 * d.Lh / 1e6;
    const double Cp = std::cbrt(L) * std::cbrt(cubes) * d.fw * 10;
    const double Fmax = 10 * largest;
    const double C0a = shipped().C0a.at({s.d0, s.hzv});
    const double fsGuide = d.fw == 2.0 ? 5 : 2;
    // A relative margin of 1e-12 absorbs the different order of evaluation.
    return {s.dj >= djminF * (1 - 1e-12),
            s.dj >= djminN * (1 - 1e-12),
            s.C > Cp * (1 - 1e-12),
            C0a > Fmax,
            Fmax <= 116 * s.dj * s.dj * (1 + 1e-12),
            Cp,
            Fmax,
            C0a >= fsGuide * Fmax * (1 - 1e-12),
            s.d0 * n <= shipped().DNmax.at({s.d0, s.hzv}) * (1 + 1e-12)};
}

Criteria criteriaOf(const DesignRecord& r, const Design& d) {
    return criteriaOf(Screw{r.d0, r.hzv, r.dj, r.C}, d);
}

// The row the scan starts from: the sizing's screw, the first whose dj
// reaches the governing diameter.
std::size_t scanStart(const DesignRecord& sized) {
    const double governing = sized.kriterijum == "1" ? sized.djF : sized.djN;
    const auto& screws = shipped().screws;
    std::size_t k = 0;
    while (k < screws.size() && screws[k].dj < governing)
        ++k;
    return k;
}

std::string describe(const Design& d) {
    std::string text = d.mounting + " Lf " + std::to_string(d.Lf) + " Qmax " + std::to_string(d.Qmax) +
                       " Vsbh " + std::to_string(d.Vsbh) + " Ln " + std::to_string(d.Ln) + " Lh " +
                       std::to_string(d.Lh) + " fw " + std::to_string(d.fw) + " S " + std::to_string(d.S) +
                       " duty";
    for (const DutyRow& row : d.duty)
        if (!row.share.empty()) text += " " + row.load + "/" + row.speed + "/" + row.share;
    return text;
}

// ---- designs of the shipped catalogue, worked out by hand ----------------

struct ScrewCase {
    const char* name;
    Design design;
    double d0, hzv, dj, C; // the screw the design ends on
    double Cp, djC;        // as the duty cycle computes them, with the sizing's lead
    const char* kriterijum;
    double nbh;
};

class SoundSelectionTest : public ::testing::TestWithParam<ScrewCase> {};

TEST_P(SoundSelectionTest, EndsOnTheExpectedScrew) {
    const ScrewCase& c = GetParam();
    const CatalogueLocation catalogue = testing::shippedCatalogue();
    DesignRecord r = inputsOf(c.design);
    ASSERT_TRUE(sizeNewScrew(r, catalogue, ".").done());
    const DesignRecord sized = r;
    auto outcome = computeDutyCycle(r, c.design.duty, catalogue, ".");
    ASSERT_TRUE(outcome.done()) << outcome.message;

    EXPECT_EQ(r.d0, c.d0);
    EXPECT_EQ(r.hzv, c.hzv);
    EXPECT_EQ(r.dj, c.dj);
    EXPECT_EQ(r.C, c.C);
    EXPECT_NEAR(r.Cp, c.Cp, 1e-8);
    EXPECT_EQ(r.djC, c.djC);
    EXPECT_EQ(r.kriterijum, c.kriterijum);
    EXPECT_EQ(r.nbh, c.nbh);
    EXPECT_EQ(r.djF, sized.djF);
    EXPECT_EQ(r.djN, sized.djN);
    EXPECT_TRUE(criteriaOf(r, c.design).all());
}

INSTANTIATE_TEST_SUITE_P(Shipped, SoundSelectionTest,
                         ::testing::Values(
                             // djminF 29.0 picks 32x5 (C 18400 N); Cp 53136 N needs the nut of
                             // 32x10 (dj 26.91), not thicker, so the nut lookup keeps 32x5. At its
                             // own lead it carries 18400 < 53136 N: 40x10 (63400 N > 42174 N at
                             // lead 10, djminN 14.2 mm) is the first sound row after it.
                             ScrewCase{"LoadCapacityMovesTo40x10",
                                       {"uo", 1500, 2160, 5000, 1500, oneRegime("525", "2500"), 20000, 1.2},
                                       40,
                                       10,
                                       34.91,
                                       63400,
                                       53136.25791401017,
                                       26.91,
                                       "1",
                                       1000},
                             // The buckling screw 32x20 sets nbh 1000 o/min; djminN 29.0 picks
                             // 32x5, which turns at 4000 o/min and needs dj >= 116 mm there.
                             // 40x10 needs 58 mm at 2000 o/min; 40x20 needs 29.0 mm at 1000 o/min.
                             ScrewCase{"CriticalSpeedMovesTo40x20",
                                       {"oo", 1500, 939, 20000, 1212, oneRegime("100", "2500"), 20000, 1.2},
                                       40,
                                       20,
                                       34.91,
                                       51300,
                                       10121.191983620985,
                                       17.32,
                                       "2",
                                       1000},
                             // The complete design checked by hand: 40x10 already meets all five.
                             ScrewCase{"CompleteDesignUnchanged", testing::kHandCheckedDesign, 40, 10, 34.91,
                                       63400, 59590.967881925666, 34.91, "1", 1000},
                             // Critical speed picks 63x20 (djminN 54.47 at the 25x10 buckling
                             // screw's 1000 o/min); Cp 79699 N at lead 20 finds the nut of 80x10,
                             // which carries 86200 < 100415 N at its lead 10. The scan from the
                             // sizing's row takes 63x20 back: 134300 > 79699 N, djminN 27.2 mm at
                             // 500 o/min, C0a 435300 and 116 * 55.47^2 = 356923 N above Fmax 15000 N.
                             ScrewCase{"NutJumpsPastTheSound63x20",
                                       {"uu", 1200, 1500, 10000, 2500, oneRegime("1000", "5000"), 10000, 1.5},
                                       63,
                                       20,
                                       55.47,
                                       134300,
                                       79699.39268869579,
                                       74.91,
                                       "2",
                                       1000},
                             // Fmax 30000 N: 16x16 carries it neither by its nut (C0a 13850 N) nor
                             // by its shaft (116 * 13.12^2 = 19968 N); 16x5 has C0a 13310 N. 20x5
                             // is the first sound row: C0a 36400 N and 34798 N above 30000 N,
                             // 14900 N above Cp 7457 N at lead 5; but its fs 1.21 is below the
                             // guide's 2. 32x10 is the first preferred row: C0a 144800 N (fs
                             // 4.83), 116 * 26.91^2 = 84001 N, d0 * n = 32000 at 1000 o/min.
                             ScrewCase{"StaticRatingYieldAndGuideMoveTo32x10",
                                       {"uu", 300, 3000, 10000, 500, oneRegime("100", "2000"), 10000, 1.2},
                                       32,
                                       10,
                                       26.91,
                                       56400,
                                       5060.595991810493,
                                       13.12,
                                       "1",
                                       625}),
                         [](const auto& info) { return std::string(info.param.name); });

// The design the nut lookup sent past 63x20, through the bearing step: every
// figure of the sizing, the duty cycle and the bearings for that screw.
TEST(SoundSelectionTest, NutJumpsPastTheSound63x20EveryFigure) {
    const CatalogueLocation catalogue = testing::shippedCatalogue();
    const Design design{"uu", 1200, 1500, 10000, 2500, oneRegime("1000", "5000"), 10000, 1.5};
    DesignRecord r = inputsOf(design);
    ASSERT_TRUE(sizeNewScrew(r, catalogue, ".").done());
    // djminF = 0.1306 * (1200^2 * 1500 / 4)^0.25 = 19.9: 25x10 (dj 21.74), nbh 1000;
    // djminN = 2.5^2 * 1000 * 0.195 / 4.73^2 = 54.47: 63x20 (dj 55.47).
    EXPECT_EQ(r.djF, 21.74);
    EXPECT_EQ(r.djN, 55.47);
    const auto duty = computeDutyCycle(r, design.duty, catalogue, ".");
    ASSERT_TRUE(duty.done()) << duty.message;
    EXPECT_TRUE(duty.trace.reselected);
    EXPECT_EQ(duty.trace.inForce.d0, 80);
    EXPECT_TRUE(duty.trace.moved);
    // One regime at lead 20: n = 250, nm = 250, Qm = 1000 daN, L = 150,
    // Cp = 150^(1/3) * 1000 * 1.5 * 10.
    EXPECT_NEAR(r.Cp, 79699.39268869579, 1e-8);
    EXPECT_EQ(r.djC, 74.91);
    EXPECT_EQ(r.d0, 63);
    EXPECT_EQ(r.hzv, 20);
    EXPECT_EQ(r.dj, 55.47);
    EXPECT_EQ(r.C, 134300);
    EXPECT_EQ(r.i, 5);
    EXPECT_EQ(r.ki, 24.26);
    // Rnt = 2 * ((24.26 * 5)^2 * 15000)^(1/3); Rn = 0.6 * Rnt;
    // Rs = (3.14 / 4) * (63 + 55.47)^2 / 4 * 4 * 210000 / (1000 * 2500).
    EXPECT_NEAR(r.Rnt, 2 * std::cbrt(24.26 * 5 * 24.26 * 5 * 15000), 1e-9);
    EXPECT_NEAR(r.Rn, 0.6 * r.Rnt, 1e-12);
    EXPECT_NEAR(r.Rs, 3.14 / 4 * (63 + 55.47) * (63 + 55.47) / 4 * 4 * 210000 / 2.5e6, 1e-9);
    const CriteriaAtLead& own = duty.trace.chosenCriteria;
    EXPECT_EQ(own.Fmax, 15000);
    EXPECT_EQ(own.C0a, 435300);
    EXPECT_DOUBLE_EQ(own.fs, 435300.0 / 15000);
    EXPECT_DOUBLE_EQ(own.shaftLimit, 116 * 55.47 * 55.47);

    // The journal of 50 mm takes AKL 50-100-20; oil, three bearings.
    ASSERT_TRUE(selectSupportBearing(r, "Podmazivanje uljem", "Tri lezaja u paketu", catalogue, ".").done());
    EXPECT_EQ(r.d, 50);
    EXPECT_EQ(r.De, 100);
    EXPECT_EQ(r.B, 20);
    EXPECT_EQ(r.oznaka, "AKL 50-100-20");
    EXPECT_EQ(r.ngr, 3400);
    EXPECT_EQ(r.Rl, 2300);
    EXPECT_EQ(r.Rsis, 345.51); // 1 / (1/925.5 + 1/725.2 + 1/2300) = 345.51...
}

// ---- the preferred row: static safety and speed-diameter value -------------

struct PreferredCase {
    const char* name;
    Design design;
    const char* afterNut; // the screw in force after the nut lookup
    const char* chosen;   // the screw the design ends on
    ScrewRule rule;
    double fs;                           // of the chosen screw
    Verdict staticSafety, speedDiameter; // the sheet's checks of the chosen screw
};

class PreferredRowTest : public ::testing::TestWithParam<PreferredCase> {};

TEST_P(PreferredRowTest, EndsOnThePreferredRowOrKeepsTheSoundChoice) {
    const PreferredCase& c = GetParam();
    const CatalogueLocation catalogue = testing::shippedCatalogue();
    Calculation calculation;
    ASSERT_TRUE(calculation.enterNewDesign(testing::entriesOf(c.design), catalogue).done());
    ASSERT_TRUE(calculation.enterDutyCycle(c.design.duty, catalogue).done());
    ASSERT_TRUE(calculation.enterBearings("Podmazivanje uljem", "Tri lezaja u paketu", catalogue).done());
    const DutyTrace& t = *calculation.trace().duty;
    auto name = [](const ScrewRow& s) { return screwName(s, "."); };
    EXPECT_EQ(name(t.inForce), c.afterNut);
    EXPECT_EQ(name(t.chosen), c.chosen);
    EXPECT_EQ(t.rule, c.rule);
    EXPECT_NEAR(t.chosenCriteria.fs, c.fs, 1e-12 * c.fs);
    for (const DesignCheck& check : calculation.checks().checks) {
        if (check.kind == CheckKind::StaticSafety) {
            EXPECT_EQ(check.verdict, c.staticSafety);
        }
        if (check.kind == CheckKind::SpeedDiameter) {
            EXPECT_EQ(check.verdict, c.speedDiameter);
        }
    }
    // The sheet says which rule chose the screw.
    const CalculationSheet sheet = buildCalculationSheet(calculation, ".");
    bool named = false;
    for (const SheetSection& s : sheet.sections)
        for (const SheetRow& row : s.rows)
            named =
                named || (row.description == "Pravilo izbora vretena" && row.value == screwRuleText(c.rule));
    EXPECT_TRUE(named);
}

INSTANTIATE_TEST_SUITE_P(
    Shipped, PreferredRowTest,
    ::testing::Values(
        // Fmax 25000 N. The nut lookup leaves 20x5, which meets the five
        // criteria with fs = 36400 / 25000 = 1.46 < 2; 25x10 is the first
        // preferred row: fs = 56600 / 25000 = 2.26, d0 * n = 15000.
        PreferredCase{"StaticSafetyUsualConditions",
                      {"uu", 300, 2500, 6000, 500, oneRegime("300", "1000"), 2000, 1.5},
                      "20x5",
                      "25x10",
                      ScrewRule::FirstPreferred,
                      56600.0 / 25000,
                      Verdict::Met,
                      Verdict::Met},
        // The same with impacts: fs >= 5 asks C0a >= 125000 N; 25x10 has
        // 56600 N, 32x10 144800 N (fs 5.79).
        PreferredCase{"StaticSafetyWithImpacts",
                      {"uu", 300, 2500, 6000, 500, oneRegime("300", "1000"), 2000, 2.0},
                      "25x5",
                      "32x10",
                      ScrewRule::FirstPreferred,
                      144800.0 / 25000,
                      Verdict::Met,
                      Verdict::Met},
        // 20000 mm/min: 40x10, the first row after 32x20 that meets the five
        // criteria, turns at 2000 o/min, d0 * n = 80000 > 70000; 40x20 turns
        // at 1000 o/min, 40000.
        PreferredCase{"SpeedDiameterTakesTheLongerLead",
                      {"uu", 900, 600, 20000, 900, oneRegime("150", "12000"), 20000, 1.5},
                      "32x20",
                      "40x20",
                      ScrewRule::FirstPreferred,
                      144400.0 / 6000,
                      Verdict::Met,
                      Verdict::Met},
        // 30000 mm/min from 40x5 on: 50x20 turns at 1500 o/min, 75000 > 70000,
        // and every later row faster or thicker. No row is preferred: 50x20,
        // the first that meets the five criteria, stays with the DN check failing.
        PreferredCase{"NoRowPreferredTheFirstSoundStays",
                      {"uu", 600, 100, 30000, 1500, oneRegime("80", "25000"), 10000, 1.2},
                      "40x5",
                      "50x20",
                      ScrewRule::FirstSound,
                      274200.0 / 1000,
                      Verdict::Met,
                      Verdict::NotMet},
        // The sizing's own 50x20 meets the five criteria; no row of its scan is preferred.
        PreferredCase{"NoRowPreferredTheSoundScrewInForceStays",
                      {"uu", 300, 100, 30000, 1550, oneRegime("80", "25000"), 10000, 1.2},
                      "50x20",
                      "50x20",
                      ScrewRule::InForceSound,
                      274200.0 / 1000,
                      Verdict::Met,
                      Verdict::NotMet},
        // The hand-checked design: 40x10 is preferred and stays.
        PreferredCase{"HandCheckedDesignStays", testing::kHandCheckedDesign, "40x10", "40x10",
                      ScrewRule::InForcePreferred, 184000.0 / 15000, Verdict::Met, Verdict::Met}),
    [](const auto& info) { return std::string(info.param.name); });

struct RefusalCase {
    const char* name;
    Design design;
    DutyCycleResult reason;
    const char* messageStart; // the whole catalogue, or the rows from the scan's start
};

class SoundSelectionRefusalTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(SoundSelectionRefusalTest, NoScrewSufficesTheMessageIsTrueAndTheRecordStays) {
    const RefusalCase& c = GetParam();
    const CatalogueLocation catalogue = testing::shippedCatalogue();
    DesignRecord r = inputsOf(c.design);
    ASSERT_TRUE(sizeNewScrew(r, catalogue, ".").done());
    const DesignRecord before = r;
    auto outcome = computeDutyCycle(r, c.design.duty, catalogue, ".");
    EXPECT_EQ(outcome.reason, c.reason);
    EXPECT_EQ(outcome.message.rfind(c.messageStart, 0), 0u) << outcome.message;
    EXPECT_EQ(r, before);
    const auto& screws = shipped().screws;
    for (std::size_t k = scanStart(before); k < screws.size(); ++k)
        EXPECT_FALSE(criteriaOf(screws[k], c.design).all()) << screws[k].d0 << "x" << screws[k].hzv;
}

INSTANTIATE_TEST_SUITE_P(
    Shipped, SoundSelectionRefusalTest,
    ::testing::Values(
        // Fixed-free, Lf 2500: buckling needs 63x20 and thicker; Cp at 10000
        // mm/min and 30000 h is above every C at its own lead. The screws
        // before the scan's start fail buckling, so the whole catalogue has none.
        RefusalCase{"LoadCapacity",
                    {"us", 2500, 3000, 10000, 1200,
                     DutyCycle{{{"1614", "3934", "67"}, {"2000", "636", "33"}, {}, {}, {}, {}}}, 30000, 1.2},
                    DutyCycleResult::NoScrewLoadCapacity,
                    "U katalogu nema vretena koje zadovoljava izvijanje"},
        // Fixed-free, 15000 mm/min: nbh 937.5 o/min of the 16x16 buckling
        // screw picks 80x10 (djminN 74.9), which at 1500 o/min needs 119.8 mm.
        // 80x20, before it, turns at 750 o/min and needs 59.9 mm: the refusal
        // speaks of the rows from 80x10 on.
        RefusalCase{"CriticalSpeed",
                    {"us", 300, 100, 15000, 1200, oneRegime("25", "12000"), 5000, 1.2},
                    DutyCycleResult::NoScrewCriticalSpeed,
                    "Od vretena 80x10, izabranog po izvijanju"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- generated sweeps -----------------------------------------------------

// Mountings, loads, lengths, speeds, one to three duty rows with integer
// shares adding up to 100, lives and operating conditions, drawn with a
// fixed seed.
std::vector<Design> sweep(int count) {
    std::mt19937 random(20261213);
    auto pick = [&](std::initializer_list<double> values) {
        std::uniform_int_distribution<std::size_t> k(0, values.size() - 1);
        return *(values.begin() + k(random));
    };
    auto upTo = [&](double limit) { return std::uniform_int_distribution<int>(1, int(limit))(random); };
    const char* mountings[] = {"uu", "uo", "oo", "us"};
    std::vector<Design> designs;
    for (int k = 0; k < count; ++k) {
        Design d;
        d.mounting = mountings[upTo(4) - 1];
        d.Lf = pick({300, 600, 900, 1200, 1500, 2000, 2500});
        d.Ln = pick({300, 600, 900, 1200, 1500, 2000, 2500});
        d.Qmax = pick({100, 300, 600, 1000, 1500, 2160, 3000});
        d.Vsbh = pick({2000, 5000, 10000, 15000, 20000, 30000});
        d.Lh = pick({5000, 10000, 20000, 30000});
        d.fw = pick({1.2, 1.5, 2.0});
        d.kFiks = upTo(2) == 1 ? 1 : 4;
        const int regimes = upTo(3);
        int left = 100;
        for (int j = 0; j < regimes; ++j) {
            const int share = j + 1 == regimes ? left : upTo(left - (regimes - j - 1));
            left -= share;
            d.duty[std::size_t(j)] = {std::to_string(upTo(d.Qmax)), std::to_string(upTo(d.Vsbh)),
                                      std::to_string(share)};
        }
        designs.push_back(d);
    }
    return designs;
}

// Short, heavily loaded axes with a light duty cycle: the largest axial load
// rather than the life decides, so the static rating and the yield limit do.
std::vector<Design> shortHeavyAxes(int count) {
    std::mt19937 random(20261214);
    auto pick = [&](std::initializer_list<double> values) {
        std::uniform_int_distribution<std::size_t> k(0, values.size() - 1);
        return *(values.begin() + k(random));
    };
    auto upTo = [&](double limit) { return std::uniform_int_distribution<int>(1, int(limit))(random); };
    const char* mountings[] = {"uu", "uo", "oo", "us"};
    std::vector<Design> designs;
    for (int k = 0; k < count; ++k) {
        Design d;
        d.mounting = mountings[upTo(4) - 1];
        d.Lf = pick({150, 200, 300, 400});
        d.Ln = pick({300, 400, 500, 600});
        d.Qmax = pick({1500, 2160, 3000, 4500, 6000});
        d.Vsbh = pick({2000, 5000, 10000});
        d.Lh = pick({2000, 5000, 10000});
        d.fw = pick({1.2, 1.5, 2.0});
        d.S = pick({1, 2, 3, 5});
        d.duty[0] = {std::to_string(upTo(d.Qmax / 20)), std::to_string(upTo(d.Vsbh)), "100"};
        designs.push_back(d);
    }
    return designs;
}

struct SweepCounts {
    int completed = 0, moved = 0, movedByTheNewCriteria = 0, movedByTheGuides = 0, refused = 0,
        noSoundScrew = 0, servedBeforeStart = 0, nonePreferred = 0;
};

// Runs sizing and duty cycle over the designs and checks each result against
// the model by brute force over the catalogue.
SweepCounts checkSweep(const std::vector<Design>& designs) {
    const CatalogueLocation catalogue = testing::shippedCatalogue();
    const auto& screws = shipped().screws;
    SweepCounts n;
    for (const Design& d : designs) {
        DesignRecord r = inputsOf(d);
        if (!sizeNewScrew(r, catalogue, ".").done()) continue;
        const DesignRecord sized = r;
        const std::size_t start = scanStart(sized);
        const auto duty = computeDutyCycle(r, d.duty, catalogue, ".");
        if (!duty.done()) {
            ++n.refused;
            const bool noSound = duty.reason >= DutyCycleResult::NoScrewBuckling &&
                                 duty.reason <= DutyCycleResult::NoScrewYield;
            if (!noSound) continue;
            ++n.noSoundScrew;
            // True: no row from the scan's start meets every criterion, and
            // none meets the named one together with those before it.
            const int named = int(duty.reason) - int(DutyCycleResult::NoScrewBuckling);
            for (std::size_t k = start; k < screws.size(); ++k)
                EXPECT_LE(criteriaOf(screws[k], d).metInOrder(), named)
                    << describe(d) << ": " << screws[k].d0 << "x" << screws[k].hzv << "; " << duty.message;
            // "U katalogu nema" only where no row of the whole catalogue does.
            bool before = false, served = false;
            for (std::size_t k = 0; k < start; ++k) {
                before = before || criteriaOf(screws[k], d).metInOrder() > named;
                served = served || criteriaOf(screws[k], d).all();
            }
            n.servedBeforeStart += served ? 1 : 0;
            EXPECT_EQ(duty.message.rfind("U katalogu nema vretena koje ", 0) == 0, !before)
                << describe(d) << ": " << duty.message;
            continue;
        }
        ++n.completed;
        const Criteria v = criteriaOf(r, d);
        EXPECT_TRUE(v.all()) << describe(d) << " -> " << r.d0 << "x" << r.hzv << " C " << r.C << " Cp "
                             << v.Cp << " Fmax " << v.Fmax;
        // The first preferred and the first sound row from the scan's start.
        std::size_t preferred = start, sound = start;
        while (preferred < screws.size() && !criteriaOf(screws[preferred], d).preferred())
            ++preferred;
        while (sound < screws.size() && !criteriaOf(screws[sound], d).all())
            ++sound;
        // Whenever a row of the scan is preferred, so is the screw the design ends on.
        if (preferred < screws.size())
            EXPECT_TRUE(v.preferred()) << describe(d) << " -> " << r.d0 << "x" << r.hzv;
        else
            ++n.nonePreferred;
        // The screw in force after the nut lookup stays when it is preferred, or
        // when it is sound and no row of the scan is preferred; otherwise the
        // first preferred row takes its place, or else the first sound one.
        const DutyTrace& t = duty.trace;
        const Criteria inForce = criteriaOf(Screw{t.inForce.d0, t.inForce.hzv, t.inForce.dj, t.inForce.C}, d);
        const bool stays = inForce.preferred() || (preferred == screws.size() && inForce.all());
        EXPECT_EQ(t.moved, !stays) << describe(d);
        if (t.moved) {
            ++n.moved;
            if (t.inForceCriteria.buckling && t.inForceCriteria.criticalSpeed &&
                t.inForceCriteria.loadCapacity)
                ++n.movedByTheNewCriteria;
            if (inForce.all()) ++n.movedByTheGuides;
            const std::size_t first = preferred < screws.size() ? preferred : sound;
            EXPECT_LT(first, screws.size()) << describe(d);
            if (first < screws.size()) {
                EXPECT_EQ(screws[first].d0, r.d0) << describe(d);
                EXPECT_EQ(screws[first].hzv, r.hzv) << describe(d);
            }
        } else {
            EXPECT_EQ(t.inForce.d0, r.d0);
            EXPECT_EQ(t.inForce.hzv, r.hzv);
        }
    }
    return n;
}

void print(const char* sweepName, const SweepCounts& n) {
    std::cout << "[ sweep ] " << sweepName << ": " << n.completed << " designs completed, " << n.moved
              << " of them on another screw than the nut lookup leaves (" << n.movedByTheNewCriteria
              << " for the static rating, the yield limit or the guide limits, " << n.movedByTheGuides
              << " for the guide limits alone; " << n.nonePreferred << " without a preferred row); "
              << n.refused << " refused by the duty cycle, " << n.noSoundScrew
              << " of them for want of a screw that meets every criterion (" << n.servedBeforeStart
              << " of these by a row before the scan's start)\n";
}

TEST(SoundSelectionSweep, EveryCompletedDesignMeetsItsCriteriaAndEveryRefusalIsTrue) {
    const SweepCounts n = checkSweep(sweep(3000));
    print("general", n);
    EXPECT_GT(n.completed, 1000);
    EXPECT_GT(n.moved, 0);
    EXPECT_GT(n.movedByTheGuides, 0);
    EXPECT_GT(n.nonePreferred, 0);
}

TEST(SoundSelectionSweep, ShortHeavyAxesMeetTheStaticRatingAndTheYieldLimit) {
    const SweepCounts n = checkSweep(shortHeavyAxes(600));
    print("short heavy axes", n);
    EXPECT_GT(n.completed, 100);
    EXPECT_GT(n.movedByTheNewCriteria, 0);
}

} // namespace
} // namespace korvalis
