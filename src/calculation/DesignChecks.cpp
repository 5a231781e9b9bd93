// The engineering checks of a finished calculation.
#include "calculation/DesignChecks.h"

#include "catalogue/CatalogueNames.h"
#include "catalogue/CatalogueTable.h"
#include "design/BearingRatings.h"
#include "design/Constants.h"
#include "design/DutyLoad.h"
#include "design/ScrewCriteria.h"

#include <algorithm>
#include <cmath>

namespace korvalis {
namespace {

// A limit met to the last few bits counts as met (kLimitRoundingMargin).
DesignCheck atMost(CheckKind kind, double value, double limit) {
    // ratio is filled even when no verdict is given. The verdict stays Unknown unless both value
    // and limit are finite and the limit is positive, so a NaN value standing for absent catalogue
    // data gives no verdict.
    DesignCheck c{kind, value, limit, value / limit, Verdict::Unknown};
    if (std::isfinite(value) && std::isfinite(limit) && limit > 0)
        c.verdict = keepsAtMost(value, limit) ? Verdict::Met : Verdict::NotMet;
    return c;
}

DesignCheck atLeast(CheckKind kind, double value, double limit) {
    // Unlike atMost, an infinite value passes here. A NaN value, or a non-finite or non-positive
    // limit, leaves the verdict Unknown.
    DesignCheck c{kind, value, limit, value / limit, Verdict::Unknown};
    // An infinite value (a life without load) keeps to any limit.
    if (!std::isnan(value) && std::isfinite(limit) && limit > 0)
        c.verdict = value >= limit * (1 - kLimitRoundingMargin) ? Verdict::Met : Verdict::NotMet;
    return c;
}

// The bore of the bearing must be the journal's diameter, neither larger nor smaller.
DesignCheck equal(CheckKind kind, double value, double limit) {
    DesignCheck c = atMost(kind, value, limit);
    // atMost rules out a bore larger than the journal, and this test rules out a smaller one. For
    // example, bore 25 against journal 20 fails in atMost; bore 17 against 20 passes atMost but
    // fails here.
    if (c.verdict == Verdict::Met && value < limit * (1 - kLimitRoundingMargin)) c.verdict = Verdict::NotMet;
    return c;
}

// The largest of Qj / Qmax and Vsj / Vsbh over the duty cycle.
double largestEntryRatio(const Regimes& regimes, double Qmax, double Vsbh) {
    // Starts at 0, so an empty duty cycle yields 0 and the entries check then rests on Lf / Ln
    // alone.
    double largest = 0;
    for (const Regime& g : regimes)
        largest = std::max({largest, g.Q / Qmax, g.Vs / Vsbh});
    return largest;
}

} // namespace

// Each verdict is counted on its own. sound() relies on this, since Unknown checks do not add to
// the NotMet count.
int DesignChecks::count(Verdict v) const {
    int n = 0;
    for (const DesignCheck& c : checks)
        n += c.verdict == v ? 1 : 0;
    return n;
}

std::optional<double> nutSpeedDiameterLimit(const CatalogueLocation& catalogue, double d0, double hzv,
                                            std::string_view decimalSeparator) {
    // Every CatalogueError becomes "no limit". The SpeedDiameter check then gets a NaN limit and
    // stays Unknown.
    try {
        auto navrtke = openCatalogueTable(catalogue, tables::navrtke::name, decimalSeparator);
        return nutSpeedDiameterLimit(navrtke, d0, hzv);
    } catch (const CatalogueError&) {
        return std::nullopt;
    }
}

DesignChecks designChecks(const DesignTrace& trace, const DesignRecord& r, std::optional<double> dnLimit) {
    DesignChecks out;
    // On the existing-screw road no checks are made; only the stiffness shares below can be
    // filled.
    if (trace.newDesign()) {
        const ScrewRow& screw = trace.duty->chosen;
        const CriteriaAtLead& own = trace.duty->chosenCriteria;
        const SizingTrace& sizing = *trace.sizing;
        const double Fdop = permissibleAxialForce(screw.dj, r.Lf, sizing.lambdaf, sizing.S);
        out.checks.push_back(atMost(CheckKind::Buckling, r.Qmax, Fdop));
        const double Fk = eulerBucklingForce(screw.dj, r.Lf, sizing.lambdaf);
        // Fdop is in daN and Fk in N, hence the conversion factor in the margin.
        out.bucklingMargin = BucklingMargin{Fk, Fk / (kNewtonsPerDecanewton * Fdop), sizing.S};
        out.checks.push_back(
            atMost(CheckKind::CriticalSpeed, own.n, permissibleScrewSpeed(screw.dj, r.Ln, sizing.lambdan)));
        out.checks.push_back(atLeast(CheckKind::Life, nominalLife(screw.C, own.Cp, r.Lh), r.Lh));
        // Without a DN limit the limit is NaN, and the verdict stays Unknown.
        out.checks.push_back(atMost(CheckKind::SpeedDiameter, screw.d0 * own.n, dnLimit.value_or(NAN)));
        out.checks.push_back(atLeast(CheckKind::StaticSafety, own.fs, staticSafetyGuide(r.fw)));
        out.checks.push_back(atMost(CheckKind::ShaftYield, own.Fmax, own.shaftLimit));
        // Without the nut's length in the catalogue: no value, no verdict.
        out.checks.push_back(
            atMost(CheckKind::StrokeBetweenSupports, own.nutLength ? r.Hmax + *own.nutLength : NAN, r.Ln));
        // Bearing checks need a bearing in the trace. putInForce resets it for a screw that no
        // bearing fits.
        if (trace.bearing) {
            out.checks.push_back(atMost(CheckKind::BearingSpeed, own.n, r.ngr));
            out.checks.push_back(equal(CheckKind::JournalBore, r.d, screw.d));
            // Without the bearing's ratings in the catalogue: no value, no verdict.
            const PackageRatings& p = trace.bearing->ratings;
            out.checks.push_back(atLeast(CheckKind::BearingLife,
                                         p.CaSet ? bearingLife(*p.CaSet, r.fw, own.Qm, own.nm) : NAN, r.Lh));
            out.checks.push_back(atLeast(CheckKind::BearingStaticSafety,
                                         p.C0aSet ? bearingStaticSafety(*p.C0aSet, own.Fmax) : NAN,
                                         staticSafetyGuide(r.fw)));
        }
        const double entries = std::max(largestEntryRatio(trace.duty->regimes, r.Qmax, r.Vsbh), r.Lf / r.Ln);
        out.checks.push_back(atMost(CheckKind::Entries, entries, 1));
        out.partlyFilledRow = firstPartlyFilledRow(trace.duty->rows);
        // A partly filled duty row fails the entries check whatever its ratio; back() is the
        // Entries check just pushed.
        if (out.partlyFilledRow) out.checks.back().verdict = Verdict::NotMet;
    }
    // Runs on both roads. Each share is that member's compliance over c. For example, Rs 100, Rn
    // 200 and Rl 200 give c = 0.02 and shares 0.5, 0.25 and 0.25.
    if (trace.bearing && trace.bearing->compliance > 0) {
        const double c = trace.bearing->compliance;
        out.shares = StiffnessShares{(1 / r.Rs) / c, (1 / r.Rn) / c, (1 / r.Rl) / c};
    }
    return out;
}

} // namespace korvalis
