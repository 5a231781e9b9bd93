// A completed new design on the shipped catalogue ends on a screw that meets
// buckling, critical speed and load capacity at its own lead.
#include "catalogue/CatalogueNames.h"
#include "catalogue/CatalogueTable.h"
#include "design/ComputeDutyCycle.h"
#include "design/SizeNewScrew.h"

#include "support/FixtureCatalogue.h"
#include "support/ShippedDesigns.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace korvalis {
namespace {

using testing::inputsOf;
using testing::oneRegime;
using Design = testing::NewDesign;

// An independent model of the three criteria, written out from the
// engineering formulas, for the record's screw at the record's own lead.
struct Verdict {
    bool buckling, criticalSpeed, loadCapacity;
    double Cp; // at the screw's own lead
};

Verdict criteriaOf(const DesignRecord& r, const DutyCycle& duty, double lambdaf, double lambdan) {
    const double djminF = 0.1306 * std::pow(r.Lf * r.Lf * r.Qmax / lambdaf, 0.25);
    const double n = r.Vsbh / r.hzv;
    const double djminN = (r.Ln / 1000) * (r.Ln / 1000) * n * 0.195 / (lambdan * lambdan);
    double Q[6], nj[6], q[6], nm = 0;
    for (int j = 0; j < 6; ++j) {
        Q[j] = std::stod("0" + duty[j].load);
        nj[j] = std::stod("0" + duty[j].speed) / r.hzv;
        q[j] = std::stod("0" + duty[j].share);
        nm += nj[j] * q[j] / 100;
    }
    double cubes = 0;
    for (int j = 0; j < 6; ++j) cubes += Q[j] * Q[j] * Q[j] * nj[j] * q[j] / (nm * 100);
    const double L = nm * 60 * r.Lh / 1e6;
    const double Cp = std::cbrt(L) * std::cbrt(cubes) * r.fw * 10;
    // A relative margin of 1e-12 absorbs the different order of summation.
    return {r.dj >= djminF * (1 - 1e-12), r.dj >= djminN * (1 - 1e-12), r.C > Cp * (1 - 1e-12), Cp};
}

struct Mounting {
    double lambdaf, lambdan;
};

std::map<std::string, Mounting> shippedMountings() {
    using T = tables::tiposlon;
    auto t = openCatalogueTable(testing::shippedCatalogue(), T::name);
    std::map<std::string, Mounting> m;
    for (t.moveFirst(); !t.atEnd(); t.moveNext())
        m[t.readText(T::oslonci)] = {t.readNumber(T::lambdaf), t.readNumber(T::lambdan)};
    return m;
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
    ASSERT_TRUE(sizeNewScrew(r, catalogue).done());
    const DesignRecord sized = r;
    auto outcome = computeDutyCycle(r, c.design.duty, catalogue);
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

    const Mounting m = shippedMountings().at(c.design.mounting);
    const Verdict v = criteriaOf(r, c.design.duty, m.lambdaf, m.lambdan);
    EXPECT_TRUE(v.buckling && v.criticalSpeed && v.loadCapacity);
}

INSTANTIATE_TEST_SUITE_P(
    Shipped, SoundSelectionTest,
    ::testing::Values(
        // djminF 29.0 picks 32x5 (C 18400 N); Cp 53136 N needs the nut of
        // 32x10 (dj 26.91), not thicker, so the nut lookup keeps 32x5. At its
        // own lead it carries 18400 < 53136 N: 40x10 (63400 N > 42174 N at
        // lead 10, djminN 14.2 mm) is the first sound row after it.
        ScrewCase{"LoadCapacityMovesTo40x10",
                  {"uo", 1500, 2160, 5000, 1500, oneRegime("525", "2500"), 20000, 1.2},
                  40, 10, 34.91, 63400, 53136.25791401017, 26.91, "1", 1000},
        // The buckling screw 32x20 sets nbh 1000 o/min; djminN 29.0 picks
        // 32x5, which turns at 4000 o/min and needs dj >= 116 mm there.
        // 40x10 needs 58 mm at 2000 o/min; 40x20 needs 29.0 mm at 1000 o/min.
        ScrewCase{"CriticalSpeedMovesTo40x20",
                  {"oo", 1500, 939, 20000, 1212, oneRegime("100", "2500"), 20000, 1.2},
                  40, 20, 34.91, 51300, 10121.191983620985, 17.32, "2", 1000},
        // The complete design checked by hand: 40x10 already meets all three.
        ScrewCase{"CompleteDesignUnchanged", testing::kHandCheckedDesign, 40, 10, 34.91, 63400,
                  59590.967881925666, 34.91, "1", 1000}),
    [](const auto& info) { return std::string(info.param.name); });

struct RefusalCase {
    const char* name;
    Design design;
    DutyCycleResult reason;
};

class SoundSelectionRefusalTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(SoundSelectionRefusalTest, NoScrewSufficesAndTheRecordStays) {
    const RefusalCase& c = GetParam();
    const CatalogueLocation catalogue = testing::shippedCatalogue();
    DesignRecord r = inputsOf(c.design);
    ASSERT_TRUE(sizeNewScrew(r, catalogue).done());
    const DesignRecord before = r;
    auto outcome = computeDutyCycle(r, c.design.duty, catalogue);
    EXPECT_EQ(outcome.reason, c.reason);
    EXPECT_FALSE(outcome.message.empty());
    EXPECT_EQ(r, before);
}

INSTANTIATE_TEST_SUITE_P(
    Shipped, SoundSelectionRefusalTest,
    ::testing::Values(
        // Critical speed picks 63x20; Cp 79699 N at its lead 20 needs the nut
        // of 80x10, the last row, which carries 86200 N < 100415 N at lead 10.
        RefusalCase{"LoadCapacity",
                    {"uu", 1200, 1500, 10000, 2500, oneRegime("1000", "5000"), 10000, 1.5},
                    DutyCycleResult::NoScrewLoadCapacity},
        // Fixed-free, 15000 mm/min: nbh 937.5 o/min of the 16x16 buckling
        // screw picks 80x10 (djminN 74.9), which at 1500 o/min needs 119.8 mm.
        RefusalCase{"CriticalSpeed",
                    {"us", 300, 100, 15000, 1200, oneRegime("25", "12000"), 5000, 1.2},
                    DutyCycleResult::NoScrewCriticalSpeed}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- a generated sweep ----------------------------------------------------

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

TEST(SoundSelectionSweep, EveryCompletedDesignMeetsItsCriteriaAtItsOwnLead) {
    const CatalogueLocation catalogue = testing::shippedCatalogue();
    const auto mountings = shippedMountings();
    int completed = 0, moved = 0, refused = 0, noSoundScrew = 0;
    for (const Design& d : sweep(3000)) {
        DesignRecord r = inputsOf(d);
        if (!sizeNewScrew(r, catalogue).done()) continue;
        const DesignRecord sized = r;
        const auto duty = computeDutyCycle(r, d.duty, catalogue);
        if (!duty.done()) {
            ++refused;
            noSoundScrew += duty.reason == DutyCycleResult::NoScrewBuckling ||
                            duty.reason == DutyCycleResult::NoScrewCriticalSpeed ||
                            duty.reason == DutyCycleResult::NoScrewLoadCapacity;
            continue;
        }
        ++completed;
        const Mounting m = mountings.at(d.mounting);
        const Verdict v = criteriaOf(r, d.duty, m.lambdaf, m.lambdan);
        EXPECT_TRUE(v.buckling && v.criticalSpeed && v.loadCapacity)
            << d.mounting << " Lf " << d.Lf << " Qmax " << d.Qmax << " Vsbh " << d.Vsbh << " Ln " << d.Ln
            << " Lh " << d.Lh << " fw " << d.fw << " -> " << r.d0 << "x" << r.hzv << " C " << r.C << " Cp "
            << v.Cp;

        // The screw the nut lookup alone would have left in force.
        const double governing = r.kriterijum == "1" ? r.djF : r.djN;
        double d0 = sized.d0, hzv = sized.hzv;
        if (r.djC > governing) {
            using V = tables::vretena;
            auto vretena = openCatalogueTable(catalogue, V::name);
            ASSERT_TRUE(vretena.findAtLeast(V::dj, r.djC));
            d0 = vretena.readNumber(V::d0);
            hzv = vretena.readNumber(V::hzv);
        }
        if (d0 != r.d0 || hzv != r.hzv) ++moved;
    }
    std::cout << "[ sweep ] " << completed << " designs completed, " << moved
              << " of them on another screw than the nut lookup alone gives; " << refused
              << " refused by the duty cycle, " << noSoundScrew << " of them for want of a screw that meets all three\n";
    EXPECT_GT(completed, 1000);
    EXPECT_GT(moved, 0);
}

} // namespace
} // namespace korvalis
