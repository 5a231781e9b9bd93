// The axis' accuracy as rows, checks and printed lines.
#include "reports/AccuracySheet.h"

#include "accuracy/AccuracyConstants.h"
#include "common/NumberText.h"
#include "reports/AccuracyQuantities.h"
#include "reports/ReportHeader.h"

#include <algorithm>
#include <cmath>

namespace korvalis {
namespace {

using A = AccuracyQuantity;

// Adds the registered accuracy quantities to a section.
class Rows {
  public:
    // Holds the section and a writer bound to it, so every row it adds lands in that one section.
    // The separator is kept by reference, so the caller's string must outlive the Rows.
    Rows(SheetSection& section, const std::string& sep)
        : section_(section), sep_(sep), writer_(section, sep) {}

    void number(A q, double value, int j = 0) { writer_.number(describe(q, sep_, j), value); }
    // Like the plain number row, but the registry's formula column is replaced by the caller's
    // text, e.g. a budget part's share or the reason the thermal part is left out.
    void number(A q, double value, std::string obtained) {
        QuantityText t = describe(q, sep_);
        t.formula = std::move(obtained);
        writer_.number(std::move(t), value);
    }
    // Builds the row directly, without the writer's number formatting. Symbol, description,
    // formula and unit come from the registry, and the value is the given text as it stands.
    void text(A q, std::string value) {
        const QuantityText t = describe(q, sep_);
        section_.rows.push_back({t.symbol, t.description, t.formula, std::move(value), t.unit});
    }
    // Adds a check line only when the trace holds a check of that kind; otherwise the section gets
    // no line for it.
    void check(const AccuracyTrace& t, AccuracyCheckKind kind) {
        if (const AccuracyCheck* c = t.check(kind))
            section_.checks.push_back(
                SheetCheck::of(describe(kind, sep_), c->value, c->limit, c->ratio, c->verdict, sep_));
    }
    // The part is a fraction, so it is scaled to percent first: a part of 0.25 becomes 25 and
    // reads "udeo 25 %".
    std::string share(double part) const { return "udeo " + formatSignificant(part * 100, sep_) + " %"; }

  private:
    SheetSection& section_;
    const std::string& sep_;
    SheetWriter writer_;
};

} // namespace

// The limit comes from kLargestPretensionedDiameter and is printed with the sheet's decimal
// separator.
std::string pretensionDiameterNote(const std::string& sep) {
    return "Proizvođači ne prednaprežu vretena sa d0 većim od " +
           formatNumber(kLargestPretensionedDiameter, sep) + " mm";
}

std::vector<SheetSection> accuracySections(const AccuracyTrace& t, const std::string& sep) {
    std::vector<SheetSection> out;
    // Each call pushes a new section and returns Rows bound to out.back(). A later push may
    // reallocate out, so each Rows lives in its own block and is done before the next section is
    // opened.
    auto section = [&](const char* title) -> Rows {
        out.push_back({title, {}, {}});
        return Rows(out.back(), sep);
    };
    const AccuracyEntries& e = t.entries;
    const ErrorBudget& b = t.budget;
    {
        Rows r = section("Zbir grešaka pozicioniranja");
        r.number(A::BudgetLead, b.lead, r.share(b.leadShare));
        r.number(A::BudgetDeflection, b.deflection, r.share(b.deflectionShare));
        // A pretensioned shaft shows its thermal part as 0, with the reason in place of a share.
        // This matches the chart, which also drops the thermal bar and the "+ ΔL" from its label.
        if (e.pretensioned)
            r.number(A::BudgetThermal, 0, "prednapregnuto vreteno: izduženje ne ulazi u zbir");
        else
            r.number(A::BudgetThermal, b.thermal, r.share(b.thermalShare));
        r.number(A::ErrorBudget, b.total);
        r.check(t, AccuracyCheckKind::ErrorBudget);
    }
    {
        Rows r = section("Prednaprezanje vretena");
        r.number(A::PretensionForce, t.pretensionForce);
        r.check(t, AccuracyCheckKind::ShaftYield);
        // Both notes go on the yield check just added. When the shaft is pretensioned above the
        // makers' diameter, the diameter note replaces the "Fmax + Fpt" note.
        if (e.pretensioned) {
            out.back().checks.back().note = "Prednapregnuto vreteno: Fmax + Fpt";
            if (t.pretensionAboveDiameter) out.back().checks.back().note = pretensionDiameterNote(sep);
        } else {
            out.back().checks.back().note = "Vreteno nije prednapregnuto: Fmax";
        }
    }
    {
        Rows r = section("Prednaprezanje navrtke");
        r.number(A::Preload, e.preload);
        r.number(A::RecommendedPreload, t.recommendedPreload);
        r.number(A::PreloadLimit, t.preloadLimit);
        if (e.doubleNut) r.number(A::LiftOffLoad, t.liftOffLoad);
        r.number(A::LeadAngle, t.leadAngleTan);
        r.number(A::PreloadTorque, t.preloadTorque);
        r.check(t, AccuracyCheckKind::PreloadLimit);
        r.check(t, AccuracyCheckKind::PreloadKept);
    }
    {
        Rows r = section("Sopstvena frekvencija i krutost na uvijanje");
        // Without an entered mass there is no frequency. The row then holds the "not possible"
        // text instead of a number.
        if (t.naturalFrequency)
            r.number(A::NaturalFrequency, *t.naturalFrequency);
        else
            r.text(A::NaturalFrequency, std::string(kNotPossible) + " (masa m nije uneta)");
        r.number(A::ShearModulus, kShearModulus);
        r.number(A::TorsionalStiffness, t.torsionalStiffness);
    }
    {
        Rows r = section("Ulazni podaci");
        // The positioning or transport label comes from the lead trace, not from the entries.
        r.text(A::AccuracyClass,
               std::to_string(e.accuracyClass) + (t.lead.positioning ? " (pozicioniranje)" : " (transport)"));
        r.number(A::UsefulTravel, e.travel);
        r.number(A::TemperatureRise, e.temperatureRise);
        r.number(A::ScrewLength, e.screwLength);
        // Index 0 of kNutItems is the double nut. For kPretensionItems, index 1 is the
        // pretensioned shaft.
        r.text(A::NutKind, e.doubleNut ? kNutItems[0] : kNutItems[1]);
        r.text(A::Pretension, e.pretensioned ? kPretensionItems[1] : kPretensionItems[0]);
        if (e.mass) r.number(A::Mass, *e.mass);
        if (e.requiredAccuracy) r.number(A::RequiredAccuracy, *e.requiredAccuracy);
        r.number(A::NominalDiameter, t.axis.d0);
        r.number(A::Lead, t.axis.Ph);
        r.number(A::RootDiameter, t.axis.dj);
        r.number(A::NutRating, t.axis.Ca);
        r.number(A::MaximumAxialLoad, t.axis.Fmax);
        r.number(A::SystemStiffness, t.axis.Rsis);
    }
    {
        Rows r = section("Tačnost koraka");
        // A single ep row, whose symbol and description follow the class kind the lead trace
        // reports.
        r.number(t.lead.positioning ? A::PositioningDeviation : A::TransportDeviation, t.lead.ep);
        // vup and v2πp are optional in the lead trace. When it gives none, the row says "nije
        // propisano" instead of showing a number.
        if (t.lead.vup)
            r.number(A::TravelVariation, *t.lead.vup);
        else
            r.text(A::TravelVariation, "nije propisano");
        r.number(A::Variation300, t.lead.v300p);
        if (t.lead.v2pip)
            r.number(A::VariationPerTurn, *t.lead.v2pip);
        else
            r.text(A::VariationPerTurn, "nije propisano");
    }
    {
        Rows r = section("Elastično pomeranje ose");
        r.number(A::Deflection, t.deflection);
        // Without a duty table there is one "not possible" row. With one, there is a row for each
        // computed duty deflection.
        if (!t.axis.regimes)
            r.text(A::DutyDeflection, std::string(kNotPossible) + " (bez tabele režima rada)");
        for (const DutyDeflection& d : t.dutyDeflections)
            r.number(A::DutyDeflection, d.deflection, d.row);
    }
    {
        Rows r = section("Toplotno izduženje");
        // The coefficient is scaled by 1e6 and the power of ten is appended as text, so a
        // coefficient of 1.2e-5 would print as "12 · 10⁻⁶".
        r.text(A::Expansion, formatNumber(kThermalExpansion * 1e6, sep) + " · 10⁻⁶");
        r.number(A::Elongation, t.elongation);
    }
    return out;
}

// One stacked bar, whose parts add up to the budget's total.
Chart accuracyBudgetChart(const AccuracyTrace& t, const std::string& sep) {
    const ErrorBudget& b = t.budget;
    Chart chart;
    chart.title = "Zbir grešaka pozicioniranja";
    chart.x.title = "";
    chart.y.title = "Greška pozicioniranja [µm]";
    chart.decimalSeparator = sep;
    chart.stacked = true;
    chart.categories = {"Σ = ep + δ" + std::string(t.entries.pretensioned ? "" : " + ΔL")};
    chart.barSets.push_back({"Greška koraka ep", {b.lead}, {false}, ChartColour::Blue, ChartFill::Solid});
    chart.barSets.push_back(
        {"Elastično pomeranje δ", {b.deflection}, {false}, ChartColour::Orange, ChartFill::Diagonal});
    if (!t.entries.pretensioned)
        chart.barSets.push_back(
            {"Toplotno izduženje ΔL", {b.thermal}, {false}, ChartColour::Green, ChartFill::Cross});
    // The axis top covers the larger of the total and the required accuracy. That way the
    // required-accuracy level line is never drawn above the chart.
    double top = b.total;
    if (t.entries.requiredAccuracy) {
        chart.levels.push_back(*t.entries.requiredAccuracy);
        top = std::max(top, *t.entries.requiredAccuracy);
    }
    chart.y.max = chartAxisCeiling(top);
    return chart;
}

Report buildAccuracyReport(const std::vector<SheetSection>& sections, const std::string& screw,
                           const std::vector<Chart>& charts) {
    return buildSectionsReport(26, "TAČNOST I TOPLOTA OSE", screw, sections, charts);
}

SheetSection accuracySheetSection(const AccuracyTrace& trace, const std::string& sep) {
    // The same sections as the accuracy screen, merged into the single section the calculation
    // sheet appends last.
    return mergedSection("Tačnost i toplota ose", accuracySections(trace, sep));
}

} // namespace korvalis
