// The quantities registered once: every text written out, each formula's
// numbers taken from the constant the arithmetic uses, in the separator of
// the values beside it, and the sheet showing what the steps recorded.
#include "reports/Quantities.h"

#include "common/NumberText.h"
#include "design/Constants.h"
#include "drive/DriveConstants.h"
#include "reports/CalculationSheet.h"

#include "support/FixtureCatalogue.h"
#include "support/ShippedDesigns.h"

#include <gtest/gtest.h>

#include <string>

namespace korvalis {
namespace {

// The highest Quantity enumerator. The loop below casts every int from 0 up to it, so it relies on
// the enumerators running without gaps, and a quantity added after RequiredPower needs this
// constant moved.
constexpr Quantity kLastQuantity = Quantity::RequiredPower;

TEST(QuantitiesTest, EveryQuantityAndCheckIsWrittenOut) {
    for (const char* separator : {".", ","}) {
        for (int q = 0; q <= int(kLastQuantity); ++q) {
            // Each quantity is described under both separators; any text still holding '{' means a
            // placeholder was left unexpanded.
            const QuantityText t = describe(Quantity(q), separator, 1);
            EXPECT_FALSE(t.description.empty()) << q;
            for (const std::string* text : {&t.symbol, &t.description, &t.formula, &t.unit})
                EXPECT_EQ(text->find('{'), std::string::npos) << q << ": " << *text;
        }
        // The check kinds are listed by hand, so a new CheckKind has to be added here before its
        // formula is tested.
        for (CheckKind c : {CheckKind::Buckling, CheckKind::CriticalSpeed, CheckKind::Life,
                            CheckKind::SpeedDiameter, CheckKind::StaticSafety, CheckKind::ShaftYield,
                            CheckKind::BearingSpeed, CheckKind::JournalBore, CheckKind::Entries})
            EXPECT_FALSE(describe(c, separator).formula.empty()) << int(c);
    }
}

struct FormulaCase {
    Quantity quantity;
    // The constant the arithmetic uses, substituted for '#' in the expected text.
    double constant;
    const char* formula; // with the constant written "#"
};

class FormulaConstantTest : public ::testing::TestWithParam<FormulaCase> {};

// The text is the constant, whatever its value, in the separator given.
TEST_P(FormulaConstantTest, TheFormulaWritesTheConstantInTheSeparatorGiven) {
    const FormulaCase& c = GetParam();
    for (const char* separator : {".", ","}) {
        std::string expected = c.formula;
        // The '#' is replaced by formatNumber of the same constant the calculation uses. A new
        // value for the constant keeps this test passing, while a formula text that hard-codes the
        // old number fails.
        expected.replace(expected.find('#'), 1, formatNumber(c.constant, separator));
        EXPECT_EQ(describe(c.quantity, separator).formula, expected) << separator;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sheet, FormulaConstantTest,
    ::testing::Values(FormulaCase{Quantity::BucklingRootDiameter, kBucklingFactor,
                                  "# · (S / 3)^(1/4) · (Lf² · Qmax / λf)^(1/4)"},
                      FormulaCase{Quantity::CriticalRootDiameter, kCriticalSpeedFactor,
                                  "(Ln / 1000)² · nbh · # / λn²"},
                      FormulaCase{Quantity::NutStiffness, kNutStiffnessInUse, "# · Rnt"},
                      FormulaCase{Quantity::ShaftSection, kPiOfCrossSection, "(# / 4) · (d0 + dj)² / 4"},
                      FormulaCase{Quantity::PermissibleShaftLoad, kPermissibleShaftStressArea, "# · dj²"},
                      FormulaCase{Quantity::MaximumAxialLoad, kNewtonsPerDecanewton, "# · max(Qmax, Qj)"},
                      FormulaCase{Quantity::ScrewInertia, kCylinderInertiaDivisor, "π · ρ · d0⁴ · Lv / #"}));

// Placeholder forms, judged by their results: {name} inserts a constant and {a/b} a quotient, as
// "60000" shows. The :1/ form writes "1/3" or "1/4", and the :^1/ form writes "⁴". The :10^ form
// writes the constant as 10 with a superscript exponent. {j} takes the index argument.
TEST(QuantitiesTest, RootsPowersAndQuotientsOfTheConstants) {
    EXPECT_EQ(expandFormula("x^({kCubeRoot:1/})", ","), "x^(1/3)");
    EXPECT_EQ(expandFormula("(a)^({kFourthRoot:1/}) b{kFourthRoot:^1/}", "."), "(a)^(1/4) b⁴");
    EXPECT_EQ(expandFormula("L / {kRevolutionsPerLifeUnit:10^}", "."), "L / 10⁶");
    EXPECT_EQ(expandFormula("v = Vs / {kSecondsPerMinute/kMetresPerMillimetre}", ","), "v = Vs / 60000");
    EXPECT_EQ(expandFormula("Q{j}", ".", 4), "Q4");
    // An unknown constant name makes the expansion come back false instead of leaving the braces
    // in place.
    EXPECT_FALSE(expandFormula("{kNoSuchConstant}", "."));
    EXPECT_EQ(expandFormula("{kNewtonsPerDecanewton:10^}", "."), "10¹");
    // A constant that is not a power of ten also makes the :10^ form come back false.
    EXPECT_FALSE(expandFormula("{kBucklingFactor:10^}", ".")) << "not a power of ten";
    EXPECT_EQ(describe(Quantity::LifeRevolutions, ".").unit, "10⁶ o");
    EXPECT_EQ(describe(Quantity::MountingCode, ".").description, "Tip uležištenja (uu, uo, oo, us)");
    EXPECT_EQ(describe(CheckKind::StaticSafety, ",").formula,
              "fs = C0a / Fmax, Fmax = 10 · max(Qmax, Qj); fs,min = 2 bez udara, 5 kretanje sa udarima");
}

// The sheet shows the catalogue columns and the criterion the steps took, not
// what the record says afterwards.
TEST(QuantitiesTest, TheSheetShowsWhatTheStepsRecorded) {
    const CatalogueLocation catalogue = testing::shippedCatalogue();
    const testing::NewDesign& d = testing::kHandCheckedDesign;
    DesignRecord r = testing::inputsOf(d);
    DesignTrace trace;
    // Sizing, duty cycle and bearing selection run in this order on one record, each with the
    // shipped catalogue. Each must finish before its trace is kept for the sheet.
    const SizingOutcome sizing = sizeNewScrew(r, catalogue, ".");
    ASSERT_TRUE(sizing.done());
    trace.beginNewDesign(sizing.trace);
    const DutyCycleOutcome duty = computeDutyCycle(r, d.duty, catalogue, ".");
    ASSERT_TRUE(duty.done());
    trace.duty = duty.trace;
    const BearingOutcome bearing =
        selectSupportBearing(r, "Podmazivanje mascu", "Dva lezaja u paketu", catalogue, ".");
    ASSERT_TRUE(bearing.done());
    trace.bearing = bearing.trace;
    // Grease lubrication and a two-bearing package record the catalogue columns ngm and CB2 in the
    // bearing trace.
    EXPECT_EQ(trace.bearing->speedColumn, "ngm");
    EXPECT_EQ(trace.bearing->stiffnessColumn, "CB2");

    // The record is then changed to other lubrication, package and criterion texts. The sheet must
    // still show ngm, CB2 and criterion 1, proving it reads these from the trace.
    r.podmazivanje = "ulje";
    r.brojLezaja = "cetiri";
    r.kriterijum = "2";
    const CalculationSheet sheet = buildCalculationSheet(trace, r, DesignChecks{}, ".");
    // Returns the formula of the first row with the symbol across all sections; "(no row)" makes a
    // missing row visible in the failure.
    auto formulaOf = [&](const std::string& symbol) {
        for (const SheetSection& s : sheet.sections)
            for (const SheetRow& row : s.rows)
                if (row.symbol == symbol) return row.formula;
        return std::string("(no row)");
    };
    EXPECT_EQ(formulaOf("ngr"), "ngm (podmazivanje mašću)");
    EXPECT_EQ(formulaOf("Rl"), "CB2 (dva ležaja)");
    EXPECT_EQ(formulaOf("djmer"), "djF (kriterijum 1)");
}

} // namespace
} // namespace korvalis
