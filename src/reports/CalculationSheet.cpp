// The calculation sheet's rows, and its printed lines.
#include "reports/CalculationSheet.h"

#include "common/NumberText.h"
#include "common/Plural.h"
#include "common/Utf8.h"
#include "design/Constants.h"
#include "reports/AccuracySheet.h"
#include "reports/DriveSheet.h"
#include "reports/Quantities.h"
#include "reports/ReportHeader.h"

#include <algorithm>
#include <string_view>

namespace korvalis {
namespace {

using Q = Quantity;

std::string yesNo(bool yes) {
    return yes ? "da" : "ne";
}

// Finds the text the user typed for an entry, or null when none was recorded. The pointer refers
// into trace.typed and is valid only while the trace lives.
const std::string* typedText(const DesignTrace& trace, InputEntry entry) {
    const auto found = trace.typed.find(entry);
    return found == trace.typed.end() ? nullptr : &found->second;
}

// Dereferences trace.duty without a test, so it must only be called on the new-design road, where
// the duty trace is expected.
void newDesignInputs(SheetWriter& w, const DesignRecord& r, const DesignTrace& trace) {
    auto typed = [&](InputEntry e) { return typedText(trace, e); };
    w.entered(Q::Stroke, typed(InputEntry::Stroke), r.Hmax);
    w.entered(Q::RapidTraverseSpeed, typed(InputEntry::RapidTraverseSpeed), r.Vsbh);
    w.entered(Q::AxialForce, typed(InputEntry::AxialForce), r.Qmax);
    w.entered(Q::UnsupportedLength, typed(InputEntry::UnsupportedLength), r.Lf);
    w.entered(Q::SupportDistance, typed(InputEntry::SupportDistance), r.Ln);
    w.entered(Q::Life, typed(InputEntry::Life), r.Lh);
    w.entered(Q::SafetyFactor, typed(InputEntry::SafetyFactor), r.stepenSig);
    w.exact(Q::OperatingFactor, r.fw);
    w.text(Q::MountingCode, r.tipOslonca);
    w.exact(Q::FixingFactor, r.kFiks);
    const DutyTrace& duty = *trace.duty;
    // duty.rows is indexed in parallel with duty.regimes. A regime whose load, speed and share are
    // all zero is left out. n is 1-based, so j = 0 prints as regime 1.
    for (std::size_t j = 0; j < duty.regimes.size(); ++j) {
        const Regime& g = duty.regimes[j];
        if (g.Q == 0 && g.Vs == 0 && g.q == 0) continue;
        const DutyRow& row = duty.rows[j];
        const int n = int(j + 1);
        w.entered(Q::RegimeLoad, &row.load, g.Q, n);
        w.entered(Q::RegimeSpeed, &row.speed, g.Vs, n);
        w.entered(Q::RegimeShare, &row.share, g.q, n);
    }
}

// Follows the sizing in order: the buckling limit and its screw, then the critical-speed limit,
// then the criterion and the screw the sizing settled on.
void screwChoice(SheetWriter& w, const SizingTrace& s, const DesignRecord& r) {
    w.exact(Q::BucklingCoefficient, s.lambdaf);
    w.exact(Q::CriticalSpeedCoefficient, s.lambdan);
    w.number(Q::BucklingRootDiameter, s.djminF);
    w.text(Q::BucklingScrew, w.screw(s.bucklingScrew));
    w.exact(Q::BucklingDj, s.bucklingScrew.dj);
    w.number(Q::RapidScrewSpeed, s.nbh);
    w.number(Q::CriticalRootDiameter, s.djminN);
    w.exact(Q::CriticalSpeedDj, s.criticalSpeedDj);
    w.text(Q::Criterion, r.kriterijum);
    w.text(Q::SizedScrew, w.screw(s.chosen));
}

void dutyAndCapacity(SheetWriter& w, const DutyTrace& d, const std::string& sep) {
    for (std::size_t j = 0; j < d.regimes.size(); ++j) {
        // A regime with neither share nor speed gets no speed row, even if a load was entered for
        // it.
        if (d.regimes[j].q == 0 && d.regimes[j].Vs == 0) continue;
        w.number(Q::RegimeScrewSpeed, d.need.n[j], int(j + 1));
    }
    w.number(Q::MeanSpeed, d.need.nm);
    w.number(Q::MeanLoad, d.need.Qm);
    w.number(Q::LifeRevolutions, d.need.L);
    w.number(Q::RequiredCapacity, d.need.Cp);

    // The nut the Ca scan finds only moves the screw; it is not the chosen screw's nut.
    w.text(Q::NutByCapacity, d.nutD0 && d.nutHzv ? "vreteno " + w.screw(*d.nutD0, *d.nutHzv)
                                                 : "dj " + formatNumber(d.djC, sep));
    w.exact(Q::NutCapacity, d.nutCa);
    w.exact(Q::NutDj, d.djC);
    // The extra text tells whether buckling or the critical speed gave the governing root
    // diameter.
    w.exact(Q::GoverningDj, d.governingDj, governingDiameterText(d.bucklingGoverns));
    w.text(Q::Reselected, yesNo(d.reselected));
    w.text(Q::ScrewAfterNut, w.screw(d.inForce));
    w.number(Q::CapacityAtLeadAfterNut, d.inForceCriteria.Cp);
    w.text(Q::Moved, yesNo(d.moved));
    w.text(Q::ChoiceRule, screwRuleText(d.rule));
    w.text(Q::ChosenScrew, w.screw(d.chosen));
    w.exact(Q::ChosenDj, d.chosen.dj);
    w.exact(Q::ChosenRating, d.chosen.C);
    w.number(Q::CapacityAtLeadOfChosen, d.chosenCriteria.Cp);
    w.number(Q::MeanSpeedOfChosen, d.chosenCriteria.nm);

    // The chosen screw's own nut and the criteria of the largest axial load.
    const CriteriaAtLead& c = d.chosenCriteria;
    w.text(Q::ChosenNut, "vreteno " + w.screw(d.chosen));
    // The static rating is optional. A nut missing from the catalogue reads "nije u katalogu"
    // instead of a number.
    if (c.C0a)
        w.exact(Q::NutStaticRating, *c.C0a);
    else
        w.text(Q::NutStaticRating, "nije u katalogu");
    w.number(Q::MaximumAxialLoad, c.Fmax);
    w.number(Q::StaticSafety, c.fs);
    w.number(Q::PermissibleShaftLoad, c.shaftLimit);
}

void stiffness(SheetWriter& w, const ScrewRow& s, const ScrewStiffness& k) {
    w.exact(Q::NutCoefficient, s.ki);
    w.exact(Q::NutCount, s.i);
    w.number(Q::TheoreticalNutStiffness, k.Rnt);
    w.number(Q::NutStiffness, k.Rn);
    w.number(Q::ShaftSection, k.A);
    w.number(Q::Modulus, kModulusOfElasticity);
    w.number(Q::ShaftStiffness, k.Rs);
}

void bearings(SheetWriter& w, const DesignRecord& r, const BearingTrace& b) {
    w.text(Q::BearingDesignation, r.oznaka);
    w.exact(Q::BearingBore, r.d);
    w.exact(Q::BearingOuter, r.De);
    w.exact(Q::BearingWidth, r.B);
    w.exact(Q::BearingSpeed, r.ngr, bearingColumnText(b.speedColumn));
    w.exact(Q::PackageStiffness, r.Rl, bearingColumnText(b.stiffnessColumn));
    w.number(Q::Compliance, b.compliance);
    w.exact(Q::SystemStiffness, r.Rsis);
    // The load ratings, of one bearing and of those that carry the load.
    const PackageRatings& p = b.ratings;
    // Missing ratings read "nije u katalogu". A single bearing's catalogue ratings are shown with
    // every digit, while the package ratings are computed and get significant digits.
    auto rating = [&](Quantity q, const std::optional<double>& value, bool exact) {
        if (!value)
            w.text(q, "nije u katalogu");
        else if (exact)
            w.exact(q, *value);
        else
            w.number(q, *value);
    };
    rating(Q::BearingDynamicRating, p.Ca, true);
    rating(Q::BearingStaticRating, p.C0a, true);
    w.exact(Q::LoadCarryingBearings, p.k);
    rating(Q::PackageDynamicRating, p.CaSet, false);
    rating(Q::PackageStaticRating, p.C0aSet, false);
}

// The margin the sizing's buckling limit holds against the theoretical Euler
// force, for the chosen mounting and the entered safety factor.
std::string marginNote(const BucklingMargin& m, const std::string& sep) {
    // Symbol, unit and formula are taken from the registry, so the note matches the symbols used
    // in the sheet's rows.
    const QuantityText margin = describe(Q::BucklingMargin, sep);
    const QuantityText euler = describe(Q::EulerForce, sep);
    return margin.symbol + " = " + formatSignificant(m.margin, sep) + " prema teorijskoj Ojlerovoj sili " +
           euler.symbol + " = " + formatSignificant(m.eulerForce, sep) + " " + euler.unit + " (" +
           euler.formula + "), za S = " + formatNumber(m.S, sep);
}

} // namespace

namespace {

// Each check becomes a check line. The buckling check carries the margin note when a margin was
// computed, and the entries check names a partly filled duty row. The stiffness shares follow the
// checks.
void checks(SheetSection& section, const DesignChecks& c, const std::string& sep) {
    for (const DesignCheck& check : c.checks) {
        section.checks.push_back(SheetCheck::of(describe(check.kind, sep), check.value, check.limit,
                                                check.ratio, check.verdict, sep));
        if (check.kind == CheckKind::Buckling && c.bucklingMargin)
            section.checks.back().note = marginNote(*c.bucklingMargin, sep);
        if (check.kind == CheckKind::Entries && c.partlyFilledRow)
            section.checks.back().note =
                partlyFilledRowText(*c.partlyFilledRow, true) + ": red se računa samo sa sva tri podatka.";
    }
    // Without computed shares the section ends with the checks alone.
    if (!c.shares) return;
    SheetWriter w(section, sep);
    const StiffnessShares& s = *c.shares;
    // The shares are fractions and are written as percent: a shaft share of 0.5 shows as 50.
    w.number(Q::ShaftShare, 100 * s.shaft);
    w.number(Q::NutShare, 100 * s.nut);
    w.number(Q::BearingShare, 100 * s.bearings);
    // The softest element is the one with the largest share. Ties go to the shaft, then the nut.
    // For shares 0.5, 0.3 and 0.2 it is "vreteno".
    const double most = std::max({s.shaft, s.nut, s.bearings});
    w.text(Q::SoftestElement, most == s.shaft ? "vreteno" : most == s.nut ? "navrtka" : "ležajevi");
}

} // namespace

CalculationSheet buildCalculationSheet(const DesignTrace& trace, const DesignRecord& r, const DesignChecks& c,
                                       const std::string& sep, const std::string& catalogue) {
    CalculationSheet sheet;
    // The returned reference points into sheet.sections. Each writer is filled before the next
    // section is pushed, because a push may move the earlier sections.
    auto section = [&](const char* title) -> SheetSection& {
        sheet.sections.push_back({title, {}, {}});
        return sheet.sections.back();
    };
    auto catalogueRow = [&](SheetWriter& w) {
        if (!catalogue.empty()) w.text(Q::Catalogue, catalogue);
    };
    // A new design lists inputs, screw choice, duty and stiffness. An existing screw lists only
    // its inputs and stiffness. The bearings and checks follow either road.
    if (trace.newDesign()) {
        SheetWriter inputs(section("Ulazni podaci"), sep);
        catalogueRow(inputs);
        newDesignInputs(inputs, r, trace);
        SheetWriter choice(section("Izbor vretena (izvijanje, kritični broj obrtaja)"), sep);
        screwChoice(choice, *trace.sizing, r);
        SheetWriter duty(section("Režim rada i nosivost"), sep);
        dutyAndCapacity(duty, *trace.duty, sep);
        SheetWriter stiff(section("Krutost"), sep);
        stiffness(stiff, trace.duty->chosen, trace.duty->stiffness);
    } else if (trace.existing) {
        SheetWriter inputs(section("Ulazni podaci"), sep);
        catalogueRow(inputs);
        auto typed = [&](InputEntry e) { return typedText(trace, e); };
        inputs.entered(Q::NominalDiameter, typed(InputEntry::NominalDiameter), r.d0);
        inputs.entered(Q::Lead, typed(InputEntry::Lead), r.hzv);
        inputs.entered(Q::AxialForce, typed(InputEntry::AxialForce), r.Qmax);
        inputs.entered(Q::SupportDistance, typed(InputEntry::SupportDistance), r.Ln);
        inputs.exact(Q::FixingFactor, r.kFiks);
        SheetWriter stiff(section("Krutost"), sep);
        stiff.exact(Q::ExistingDj, trace.existing->screw.dj);
        stiffness(stiff, trace.existing->screw, trace.existing->stiffness);
    }
    if (trace.bearing) {
        SheetWriter w(section("Ležajevi"), sep);
        bearings(w, r, *trace.bearing);
    }
    // The checks section is always added, even when it ends up empty. Drive and accuracy are
    // appended after it only when they were computed.
    checks(section("Provere"), c, sep);
    if (trace.drive) sheet.sections.push_back(driveSheetSection(*trace.drive, sep));
    if (trace.accuracy) sheet.sections.push_back(accuracySheetSection(*trace.accuracy, sep));
    return sheet;
}

// Gathers trace, record and checks from the calculation as it stands and builds the same sheet.
CalculationSheet buildCalculationSheet(const Calculation& calculation, const std::string& sep,
                                       const std::string& catalogue) {
    return buildCalculationSheet(calculation.trace(), calculation.record(), calculation.checks(), sep,
                                 catalogue);
}

// Header lines at 10 points, a blank line, the indented title at 12 points, then each section's
// lines.
Report buildCalculationSheetReport(const CalculationSheet& sheet) {
    Report report;
    auto add = [&](std::string text, double size) { report.push_back({std::move(text), size}); };
    for (std::string& line : headerLines(AuthorLine::Author))
        add(std::move(line), 10);
    add("", 10);
    add(blanks(30) + "DETALJAN PRORAČUN", 12);
    for (const SheetSection& section : sheet.sections)
        appendSheetSection(report, section);
    return report;
}

} // namespace korvalis
