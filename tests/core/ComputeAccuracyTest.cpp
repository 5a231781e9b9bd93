// Accuracy, heat, preload and natural frequency of the axis: the makers'
// worked examples, the accuracy classes' table, the checks, the hand-checked
// design through the calculation and the refusals of the entries.
#include "accuracy/ComputeAccuracy.h"
#include "calculation/Calculation.h"
#include "reports/AccuracyQuantities.h"
#include "reports/AccuracySheet.h"

#include "support/FixtureCatalogue.h"
#include "support/ShippedDesigns.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace korvalis {
namespace {

// The catalogue shipped with the program, used by every step of the Calculation tests.
const CatalogueLocation kCatalogue = testing::shippedCatalogue();

// A maker's worked example: Fpr 3000 N, Ph 10 mm, dp 41.75 mm give tan β
// 0.0762 and Tp 865 N·mm.
TEST(PreloadTorqueTest, MakersWorkedExample) {
    // The result is in N·m: 865 N·mm is 0.865 N·m, met to within half a thousandth.
    EXPECT_NEAR(preloadDragTorque(3000, 10, 41.75), 0.865, 0.0005);
}

// A maker's example: ΔT 5 K over 1000 mm gives 0.06 mm with α 12 · 10⁻⁶;
// with the program's α 11.6 · 10⁻⁶ it is 58 µm.
TEST(ThermalElongationTest, MakersExampleWithTheProgramsExpansion) {
    // 11.6e-6 × 5 K × 1000 mm = 0.058 mm, given in µm as 58. Scaling by 12 / 11.6 gives back the
    // 60 µm of α 12e-6.
    EXPECT_DOUBLE_EQ(thermalElongation(5, 1000), 58);
    EXPECT_NEAR(thermalElongation(5, 1000) * 12 / 11.6, 60, 1e-9);
}

TEST(NaturalFrequencyTest, SlideOnTheAxisStiffness) {
    // The result agrees with sqrt(251.87e6 / 1200) / 2π ≈ 72.9 Hz, taking the stiffness in N/µm
    // and the mass in kg.
    EXPECT_NEAR(axialNaturalFrequency(251.87, 1200), 72.9, 0.05);
}

// One row of the accuracy class table: class and travel in, then the expected ep, vup, v300p and
// v2pip. An absent optional means the class gives no such figure.
struct LeadCase {
    int accuracyClass;
    double lu;
    double ep;
    std::optional<double> vup;
    double v300p;
    std::optional<double> v2pip;
};

class LeadAccuracyTest : public ::testing::TestWithParam<LeadCase> {};

TEST_P(LeadAccuracyTest, ClassAndTravelGiveTheTablesFigures) {
    const LeadCase& c = GetParam();
    const std::optional<LeadAccuracy> lead = leadAccuracy(c.accuracyClass, c.lu);
    ASSERT_TRUE(lead);
    // Classes up to 5 are positioning classes; those above them are not.
    EXPECT_EQ(lead->positioning, c.accuracyClass <= 5);
    EXPECT_DOUBLE_EQ(lead->ep, c.ep);
    // Optional figures are compared whole, so a value where none is expected fails as well.
    EXPECT_EQ(lead->vup, c.vup);
    EXPECT_EQ(lead->v300p, c.v300p);
    EXPECT_EQ(lead->v2pip, c.v2pip);
}

// Class 1 at 315 and at 315.5 gives ep 6 and then 7. Transport rows check the formula: 300 / 300 ×
// 52 = 52, 1500 / 300 × 130 = 650, 450 / 300 × 210 = 315.
INSTANTIATE_TEST_SUITE_P(Classes, LeadAccuracyTest,
                         ::testing::Values(
                             // Positioning: a row's upper bound belongs to it, just above it to the next.
                             LeadCase{1, 315, 6, 6, 6, 4}, LeadCase{1, 315.5, 7, 6, 6, 4},
                             LeadCase{1, 4500, 39, std::nullopt, 6, 4}, LeadCase{3, 100, 12, 12, 12, 6},
                             LeadCase{3, 1000, 21, 17, 12, 6}, LeadCase{3, 6300, 92, std::nullopt, 12, 6},
                             // Class 5: where one maker prints a smaller ep, the larger is taken.
                             LeadCase{5, 630, 32, 29, 23, 8}, LeadCase{5, 1500, 55, 44, 23, 8},
                             LeadCase{5, 2500.1, 96, 69, 23, 8},
                             // Transport: ep = (lu / 300) · v300p, no vup.
                             LeadCase{7, 300, 52, std::nullopt, 52, 10},
                             LeadCase{9, 1500, 650, std::nullopt, 130, 10},
                             LeadCase{10, 450, 315, std::nullopt, 210, std::nullopt}));

// Class 3 at 6300 still gives a figure, but class 5 at 6300.5 gives none. Class 7 still answers at
// 8000. Class 4 is no class, and zero travel gives nothing.
TEST(LeadAccuracyTest, PastThePositioningTableOrNoClassGivesNothing) {
    EXPECT_FALSE(leadAccuracy(5, 6300.5));
    EXPECT_TRUE(leadAccuracy(7, 8000));
    EXPECT_FALSE(leadAccuracy(4, 500));
    EXPECT_FALSE(leadAccuracy(5, 0));
}

// A small axis: Fmax 10 kN on a 40x10 screw with Ca 50 kN.
AccuracyAxis smallAxis() {
    AccuracyAxis a;
    a.d0 = 40, a.Ph = 10, a.dj = 34.91, a.Ca = 50000, a.Fmax = 10000, a.Rsis = 200;
    // 116 × 34.91² ≈ 141371, the force the shaft yield check compares against; Fmax 10000 stays
    // well below it.
    a.shaftLimit = 116 * a.dj * a.dj;
    return a;
}

AccuracyEntries entries(double Fpr, bool doubleNut) {
    AccuracyEntries e;
    // Class 5, 1000 mm travel, a 3 K rise and a 1400 mm screw, the same texts the hand-checked
    // defaults give.
    e.accuracyClass = 5, e.travel = 1000, e.temperatureRise = 3, e.screwLength = 1400;
    e.doubleNut = doubleNut, e.preload = Fpr;
    return e;
}

// Unknown stands for a check the trace does not hold, so a missing check fails any expected
// verdict.
Verdict verdictOf(const AccuracyTrace& t, AccuracyCheckKind kind) {
    const AccuracyCheck* c = t.check(kind);
    return c ? c->verdict : Verdict::Unknown;
}

struct PreloadCase {
    const char* name;
    double Fpr;
    bool doubleNut;
    Verdict limit;
    std::optional<Verdict> kept; // none: a single nut has no lift-off check
};

class PreloadCheckTest : public ::testing::TestWithParam<PreloadCase> {};

TEST_P(PreloadCheckTest, LimitOfCaAndLiftOff) {
    const PreloadCase& c = GetParam();
    const AccuracyOutcome out = computeAccuracy(smallAxis(), entries(c.Fpr, c.doubleNut));
    ASSERT_TRUE(out.done()) << out.message;
    EXPECT_EQ(verdictOf(out.trace, AccuracyCheckKind::PreloadLimit), c.limit);
    const AccuracyCheck* kept = out.trace.check(AccuracyCheckKind::PreloadKept);
    // The lift-off check must be in the trace exactly when a verdict is expected for it.
    ASSERT_EQ(kept != nullptr, c.kept.has_value());
    if (kept) {
        EXPECT_EQ(kept->verdict, *c.kept);
    }
}

// 5 % of Ca 50 kN is 2500 N, 10 % 5000 N; the pair lifts off above 2.83 · Fpr.
INSTANTIATE_TEST_SUITE_P(
    Nuts, PreloadCheckTest,
    ::testing::Values(PreloadCase{"SingleAtFivePercent", 2500, false, Verdict::Met, std::nullopt},
                      PreloadCase{"SingleAboveFivePercent", 2501, false, Verdict::NotMet, std::nullopt},
                      PreloadCase{"DoubleAtTenPercent", 5000, true, Verdict::Met, Verdict::Met},
                      PreloadCase{"DoubleAboveTenPercent", 5001, true, Verdict::NotMet, Verdict::Met},
                      PreloadCase{"DoubleLiftsOff", 3500, true, Verdict::Met, Verdict::NotMet},
                      PreloadCase{"DoubleWithoutPreload", 0, true, Verdict::Met, Verdict::NotMet}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PretensionTest, MovesTheYieldCheckAndLeavesTheThermalElongationOut) {
    AccuracyAxis a = smallAxis();
    a.dj = 30;
    a.Fmax = 100000;
    a.shaftLimit = 105000; // Fpt at 3 K on dj 30 is 5166 N
    AccuracyEntries e = entries(4000, true);
    // The same entries are run twice, first without and then with pretension.
    const AccuracyOutcome free = computeAccuracy(a, e);
    e.pretensioned = true;
    const AccuracyOutcome tensioned = computeAccuracy(a, e);
    ASSERT_TRUE(free.done() && tensioned.done());
    EXPECT_NEAR(tensioned.trace.pretensionForce, 5165.7, 0.05);
    // Without pretension, the yield check compares Fmax alone, 100000, against the 105000 limit.
    EXPECT_EQ(free.trace.check(AccuracyCheckKind::ShaftYield)->value, 100000);
    EXPECT_EQ(verdictOf(free.trace, AccuracyCheckKind::ShaftYield), Verdict::Met);
    // With pretension, Fpt is added: 100000 + 5165.7 passes 105000, so the check fails.
    EXPECT_NEAR(tensioned.trace.check(AccuracyCheckKind::ShaftYield)->value, 105165.7, 0.05);
    EXPECT_EQ(verdictOf(tensioned.trace, AccuracyCheckKind::ShaftYield), Verdict::NotMet);
    // Without pretension, the thermal part of the budget is the whole elongation. With it, that
    // part drops out and the total is lead plus deflection.
    EXPECT_EQ(free.trace.budget.thermal, free.trace.elongation);
    EXPECT_EQ(tensioned.trace.budget.thermal, 0);
    EXPECT_EQ(tensioned.trace.budget.total, tensioned.trace.budget.lead + tensioned.trace.budget.deflection);
    EXPECT_FALSE(tensioned.trace.pretensionAboveDiameter);
    // With the same force, raising d0 from 40 to 63 turns the flag on.
    a.d0 = 63;
    EXPECT_TRUE(computeAccuracy(a, e).trace.pretensionAboveDiameter);
}

TEST(ErrorBudgetTest, CheckedOnlyAgainstARequiredAccuracy) {
    AccuracyEntries e = entries(3600, true);
    // With no required accuracy, the trace holds no budget check at all.
    EXPECT_EQ(computeAccuracy(smallAxis(), e).trace.check(AccuracyCheckKind::ErrorBudget), nullptr);
    // ep 40 + δ 50 + ΔL 48.72 µm.
    e.requiredAccuracy = 140;
    // The parts sum to 138.72 µm, where ΔL is 11.6e-6 × 3 K × 1400 mm = 48.72 µm. 140 covers the
    // sum; 138 does not.
    EXPECT_EQ(verdictOf(computeAccuracy(smallAxis(), e).trace, AccuracyCheckKind::ErrorBudget), Verdict::Met);
    e.requiredAccuracy = 138;
    EXPECT_EQ(verdictOf(computeAccuracy(smallAxis(), e).trace, AccuracyCheckKind::ErrorBudget),
              Verdict::NotMet);
}

// The budget's chart: one stacked bar of its parts, the thermal one only
// without pretension, the required accuracy as the limit and within the axis.
TEST(ErrorBudgetTest, ChartStacksItsPartsUnderTheRequiredAccuracy) {
    AccuracyEntries e = entries(3600, true);
    e.requiredAccuracy = 200;
    const AccuracyTrace free = computeAccuracy(smallAxis(), e).trace;
    // Lead and deflection come before the thermal part, each a single value, stacked into one bar.
    const Chart chart = accuracyBudgetChart(free, ",");
    EXPECT_TRUE(chart.stacked);
    ASSERT_EQ(chart.barSets.size(), 3u);
    EXPECT_EQ(chart.barSets[0].values, std::vector<double>{free.budget.lead});
    EXPECT_EQ(chart.barSets[1].values, std::vector<double>{free.budget.deflection});
    EXPECT_EQ(chart.barSets[2].values, std::vector<double>{free.budget.thermal});
    // The required accuracy is the only level line, and the y range reaches it.
    EXPECT_EQ(chart.levels, std::vector<double>{200});
    EXPECT_GE(chart.y.max, 200);
    // The separator passed in is kept on the chart.
    EXPECT_EQ(chart.decimalSeparator, ",");

    e.pretensioned = true;
    e.requiredAccuracy.reset();
    // With pretension and no required accuracy, both the thermal bar set and the level line go.
    const Chart tensioned = accuracyBudgetChart(computeAccuracy(smallAxis(), e).trace, ".");
    ASSERT_EQ(tensioned.barSets.size(), 2u);
    EXPECT_TRUE(tensioned.levels.empty());
    // Lead and deflection do not change with pretension, so the first run's sum bounds the axis
    // here.
    EXPECT_GE(tensioned.y.max, free.budget.lead + free.budget.deflection);
}

// The hand-checked design (40x10, Ca 63400 N, dj 34.91, Rsis 258.16 N/µm,
// Fmax 15000 N, Hmax 1000, Ln 1400) through its steps, then the screen's defaults
// with m 1200 kg.
Calculation handCheckedFinished() {
    // Enters the new design, the duty cycle and the bearings in that order, each on the shipped
    // catalogue. EXPECT_TRUE lets a failed step carry on, so the caller's own checks report it.
    Calculation c;
    const testing::NewDesign& d = testing::kHandCheckedDesign;
    EXPECT_TRUE(c.enterNewDesign(testing::entriesOf(d), kCatalogue).done());
    EXPECT_TRUE(c.enterDutyCycle(d.duty, kCatalogue).done());
    EXPECT_TRUE(c.enterBearings("Podmazivanje uljem", "Tri lezaja u paketu", kCatalogue).done());
    return c;
}

TEST(AccuracyStepTest, HandCheckedDesignToItsPrintedDigits) {
    Calculation c = handCheckedFinished();
    AccuracyEntryTexts texts = c.accuracyDefaults(",");
    // The preload default 5301 lies just above the recommended 5300.35 checked below. Mass has no
    // default and is filled in next.
    EXPECT_EQ(texts, (AccuracyEntryTexts{"5 (pozicioniranje)", "1000", "3", "1400",
                                         "dvostruka (prednapregnuti par)", "5301", "", "ne", ""}));
    texts.mass = "1200";
    // Numbers are read with the comma from here on. These texts hold no fractions, so they read
    // the same either way.
    c.useDecimalSeparator(",");
    const AccuracyStepOutcome out = c.enterAccuracy(texts);
    ASSERT_TRUE(out.done()) << out.message;
    ASSERT_TRUE(c.trace().accuracy);
    const AccuracyTrace& t = *c.trace().accuracy;
    // The entered texts are stored as given.
    EXPECT_EQ(c.trace().accuracyTexts, texts);
    EXPECT_EQ(t.lead.ep, 40);
    EXPECT_EQ(t.lead.vup, 34);
    EXPECT_NEAR(t.deflection, 58.10, 0.005);
    ASSERT_EQ(t.dutyDeflections.size(), 3u);
    EXPECT_NEAR(t.dutyDeflections[0].deflection, 15.49, 0.005);
    EXPECT_NEAR(t.dutyDeflections[1].deflection, 30.99, 0.005);
    // The last duty deflection equals the axis deflection itself.
    EXPECT_NEAR(t.dutyDeflections[2].deflection, 58.10, 0.005);
    // 11.6e-6 × 3 K × 1400 mm, the same as in the budget test.
    EXPECT_NEAR(t.elongation, 48.72, 1e-9);
    // 11.6e-6 × 3 × 210000 × π × 34.91² / 4 ≈ 6995 N, the pretension formula applied to this dj.
    EXPECT_NEAR(t.pretensionForce, 6995.0, 0.05);
    EXPECT_NEAR(t.recommendedPreload, 5300.35, 0.005);
    // 10 % of Ca 63400 N, the limit for a double nut.
    EXPECT_NEAR(t.preloadLimit, 6340, 1e-9);
    EXPECT_NEAR(t.preloadTorque, 1.495, 0.0005);
    // 40 + 58.10 + 48.72 = 146.82 µm, and leadShare is 40 / 146.82 ≈ 0.272.
    EXPECT_NEAR(t.budget.total, 146.82, 0.005);
    EXPECT_NEAR(t.budget.leadShare, 0.272, 0.0005);
    ASSERT_TRUE(t.naturalFrequency);
    // sqrt(258.16e6 / 1200) / 2π ≈ 73.8 Hz, from Rsis and m 1200.
    EXPECT_NEAR(*t.naturalFrequency, 73.8, 0.05);
    EXPECT_NEAR(t.torsionalStiffness, 8436, 0.5);
    EXPECT_EQ(verdictOf(t, AccuracyCheckKind::PreloadLimit), Verdict::Met);
    EXPECT_EQ(verdictOf(t, AccuracyCheckKind::PreloadKept), Verdict::Met);
    EXPECT_EQ(verdictOf(t, AccuracyCheckKind::ShaftYield), Verdict::Met);
}

TEST(AccuracyStepTest, OutOfTurnBeforeTheBearingsAndDroppedWithAnotherScrew) {
    Calculation c;
    // A fresh calculation refuses the accuracy step as out of turn, and all its defaults are
    // empty.
    EXPECT_TRUE(c.enterAccuracy({}).outOfTurn);
    EXPECT_EQ(c.accuracyDefaults("."), AccuracyEntryTexts{});
    c = handCheckedFinished();
    ASSERT_TRUE(c.enterAccuracy(c.accuracyDefaults(".")).done());
    // Choosing a screw again, even the same one, drops the accuracy trace.
    ASSERT_TRUE(c.chooseScrew(c.trace().duty->chosen, kCatalogue).done());
    EXPECT_FALSE(c.trace().accuracy);
}

TEST(AccuracyStepTest, ExistingScrewHasNoDutyDeflectionsNorStroke) {
    Calculation c;
    // An existing 40x10 screw with Qmax 1500, Ln 1000 and 'oba' stands in for the new-design
    // steps.
    ASSERT_TRUE(c.enterExistingScrew({{"40", "10", "1500", "1000"}, "oba"}, kCatalogue).done());
    ASSERT_TRUE(c.enterBearings("Podmazivanje uljem", "Tri lezaja u paketu", kCatalogue).done());
    AccuracyEntryTexts texts = c.accuracyDefaults(".");
    // Without a duty cycle there is no travel to offer, so travel is empty and must be typed. The
    // screw length default is Ln, 1000.
    EXPECT_EQ(texts.travel, "");
    EXPECT_EQ(texts.screwLength, "1000");
    texts.travel = "800";
    const AccuracyStepOutcome out = c.enterAccuracy(texts);
    ASSERT_TRUE(out.done()) << out.message;
    const AccuracyTrace& t = *c.trace().accuracy;
    EXPECT_TRUE(t.dutyDeflections.empty());
    EXPECT_FALSE(t.naturalFrequency);
    // Fmax is the entered 1500 multiplied by 10.
    EXPECT_EQ(t.axis.Fmax, 15000);
}

struct RefusalCase {
    const char* name;
    std::function<void(AccuracyEntryTexts&)> change;
    AccuracyEntriesResult reason;
    InputEntry entry;
    const char* caption;
};

class AccuracyRefusalTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(AccuracyRefusalTest, NamesTheEntryAndKeepsWhatWasComputed) {
    const RefusalCase& r = GetParam();
    Calculation c = handCheckedFinished();
    AccuracyEntryTexts good = c.accuracyDefaults(".");
    good.mass = "1200";
    // A good run comes first, so the refusal has a stored result to leave alone.
    ASSERT_TRUE(c.enterAccuracy(good).done());
    const AccuracyTrace before = *c.trace().accuracy;
    AccuracyEntryTexts texts = good;
    // Each case changes exactly one entry.
    r.change(texts);
    const AccuracyStepOutcome out = c.enterAccuracy(texts);
    EXPECT_FALSE(out.done());
    EXPECT_EQ(out.entries, r.reason);
    EXPECT_EQ(out.entry, r.entry);
    // The message opens with the caption of the refused entry.
    EXPECT_TRUE(out.message.starts_with(r.caption)) << out.message;
    // The stored texts and the computed entries both stay those of the good run.
    EXPECT_EQ(c.trace().accuracyTexts, good);
    EXPECT_EQ(c.trace().accuracy->entries, before.entries);
}

using R = AccuracyEntriesResult;
using E = InputEntry;
// Class 4 is no item, just as leadAccuracy(4, …) gives nothing. 6301 lies past the class 5 table's
// end at 6300. '3,5' is refused as not a number here, and a unit after the preload makes it no
// number either.
INSTANTIATE_TEST_SUITE_P(
    Entries, AccuracyRefusalTest,
    ::testing::Values(
        RefusalCase{"NoClass", [](auto& t) { t.accuracyClass = "4"; }, R::NotAnItem, E::AccuracyClass,
                    "Klasa tačnosti koraka:"},
        RefusalCase{"TravelMissing", [](auto& t) { t.travel = " "; }, R::Missing, E::UsefulTravel,
                    "Korisni hod lu [mm]:"},
        RefusalCase{"TravelZero", [](auto& t) { t.travel = "0"; }, R::OutOfRange, E::UsefulTravel,
                    "Korisni hod lu [mm]:"},
        RefusalCase{"TravelPastTheTable", [](auto& t) { t.travel = "6301"; }, R::PastTheTable,
                    E::UsefulTravel, "Korisni hod lu [mm]:"},
        RefusalCase{"RiseNotANumber", [](auto& t) { t.temperatureRise = "3,5"; }, R::NotANumber,
                    E::TemperatureRise, "Porast temperature vretena ΔT [K]:"},
        RefusalCase{"RiseTooLarge", [](auto& t) { t.temperatureRise = "51"; }, R::OutOfRange,
                    E::TemperatureRise, "Porast temperature vretena ΔT [K]:"},
        RefusalCase{"LengthNegative", [](auto& t) { t.screwLength = "-1400"; }, R::Negative,
                    E::TotalScrewLength, "Ukupna dužina vretena Lv [mm]:"},
        RefusalCase{"NoNut", [](auto& t) { t.nut = "trostruka"; }, R::NotAnItem, E::NutKind, "Navrtka:"},
        RefusalCase{"PreloadNotANumber", [](auto& t) { t.preload = "5300 N"; }, R::NotANumber,
                    E::PreloadForce, "Sila prednaprezanja navrtke Fpr [N]:"},
        RefusalCase{"MassZero", [](auto& t) { t.mass = "0"; }, R::OutOfRange, E::AxisMass,
                    "Masa pokretnih delova m [kg]:"},
        RefusalCase{"NoPretensionItem", [](auto& t) { t.pretension = ""; }, R::NotAnItem, E::Pretension,
                    "Prednapregnuto vreteno:"},
        RefusalCase{"RequiredTooLarge", [](auto& t) { t.requiredAccuracy = "20000"; }, R::OutOfRange,
                    E::RequiredAccuracy, "Zahtevana tačnost pozicioniranja [µm]:"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AccuracyQuantitiesTest, FormulasWriteTheirConstantsInTheLocale) {
    // The constants take the given separator, so 0,05 appears here.
    EXPECT_EQ(describe(AccuracyQuantity::PreloadTorque, ",").formula,
              "Tp = 0,05 · (tan β)^(−1/2) · Fpr · Ph / (2π)");
    EXPECT_EQ(describe(AccuracyQuantity::PretensionForce, ",").formula,
              "Fpt = α · ΔT · E · π · dj² / 4, E = 210000 N/mm²");
    // The index argument numbers the duty row in the symbol, so 2 gives δ2 and Q2.
    EXPECT_EQ(describe(AccuracyQuantity::DutyDeflection, ",", 2).formula, "δ2 = 10 · Q2 / Rsis");
    EXPECT_EQ(describe(AccuracyCheckKind::PreloadKept, ",").condition, "Fmax ≤ 2,83 · Fpr");
    EXPECT_EQ(describe(AccuracyCheckKind::PreloadLimit, ",").name, "Prednaprezanje u dozvoljenim granicama");
    // Each enum value from 0 up to TorsionalStiffness is described with index 1, and none may
    // throw.
    for (int q = 0; q <= int(AccuracyQuantity::TorsionalStiffness); ++q)
        EXPECT_NO_THROW(describe(AccuracyQuantity(q), ".", 1)) << q;
}

} // namespace
} // namespace korvalis
