// Accuracy, heat, preload and natural frequency of the axis.
#include "accuracy/ComputeAccuracy.h"

#include "accuracy/AccuracyConstants.h"
#include "design/Constants.h"
#include "design/ScrewCriteria.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace korvalis {
namespace {

// The ratio is value / limit; at a limit of 0 it becomes infinite or NaN, while the verdict still
// comes from keepsAtMost. A non-finite value or a negative limit leaves the verdict Unknown.
AccuracyCheck atMost(AccuracyCheckKind kind, double value, double limit) {
    AccuracyCheck c{kind, value, limit, value / limit, Verdict::Unknown};
    // A limit of 0 (a preload of 0 N) is passed by any load.
    if (std::isfinite(value) && std::isfinite(limit) && limit >= 0)
        c.verdict = keepsAtMost(value, limit) ? Verdict::Met : Verdict::NotMet;
    return c;
}

// Example: Ca = 20000 N gives 2000 N for a double nut and 1000 N for a single nut.
double preloadLimit(double Ca, bool doubleNut) {
    return (doubleNut ? kDoubleNutPreloadShare : kSingleNutPreloadShare) * Ca;
}

// The shaft's root cross-section [mm²].
double rootSection(double dj) {
    // Example: dj = 20 mm gives π · 400 / 4 ≈ 314.16 mm².
    return std::numbers::pi * dj * dj / 4;
}

} // namespace

// Returns the first check of that kind, or null. PreloadKept is absent for a single nut, and
// ErrorBudget is absent without a required accuracy.
const AccuracyCheck* AccuracyTrace::check(AccuracyCheckKind kind) const {
    for (const AccuracyCheck& c : checks)
        if (c.kind == kind) return &c;
    return nullptr;
}

// Example: Fmax 5000 N, Ca 20000 N, double nut: min(5000 / 2.83 ≈ 1766.8, 2000) = 1766.8 N.
double recommendedPreload(double Fmax, double Ca, bool doubleNut) {
    return std::min(Fmax / kPreloadLiftOff, preloadLimit(Ca, doubleNut));
}

double defaultPreload(double Fmax, double Ca) {
    // Always the double-nut limit, rounded to whole newtons: min(ceil 1766.8 = 1767, floor 2000) =
    // 1767 N.
    return std::min(std::ceil(Fmax / kPreloadLiftOff), std::floor(preloadLimit(Ca, true)));
}

// Result in N·m. Example: Fpr 1000 N, Ph 5, dp 20: tan β ≈ 0.0796, 0.05 / √0.0796 ≈ 0.1772, · 1000
// · 5 / 2π ≈ 141 N·mm ≈ 0.141 N·m.
double preloadDragTorque(double Fpr, double Ph, double dp) {
    const double tanBeta = Ph / (std::numbers::pi * dp);
    return kPreloadTorqueFactor / std::sqrt(tanBeta) * Fpr * Ph / (2 * std::numbers::pi) / kNmmPerNm;
}

double thermalElongation(double dT, double Lv) {
    // Result in µm. Example: ΔT 3 K, Lv 1000 mm: 11.6e-6 · 3 · 1000 · 1000 = 34.8 µm.
    return kThermalExpansion * dT * Lv * kMicrometresPerMm;
}

double axialNaturalFrequency(double R, double m) {
    // R is converted from N/µm to N/m. Example: R 200 N/µm, m 50 kg: √(2e8 / 50) = 2000, / 2π ≈
    // 318.3 Hz.
    return std::sqrt(R * kNPerMPerNPerUm / m) / (2 * std::numbers::pi);
}

AccuracyOutcome computeAccuracy(const AccuracyAxis& a, const AccuracyEntries& e) {
    using Result = Outcome<AccuracyResult>;
    // Written as a negation so that NaN inputs are refused as well.
    if (!(a.d0 > 0 && a.Ph > 0 && a.dj > 0 && a.Ca > 0 && a.Rsis > 0))
        return Result::refused(
            AccuracyResult::NoScrew,
            "Proračun ne daje vreteno i krutost sistema: najpre završiti proračun vretena !");
    const std::optional<LeadAccuracy> lead = leadAccuracy(e.accuracyClass, e.travel);
    if (!lead)
        return Result::refused(AccuracyResult::NotFinite, "Tačnost koraka nije moguće odrediti za ovaj hod !",
                               InputEntry::UsefulTravel);
    AccuracyOutcome out;
    AccuracyTrace& t = out.trace;
    t.entries = e;
    t.axis = a;
    t.lead = *lead;

    t.deflection = a.Fmax / a.Rsis;
    if (a.regimes)
        for (std::size_t j = 0; j < a.regimes->size(); ++j) {
            const Regime& g = (*a.regimes)[j];
            // Regimes without load are skipped, but each kept one keeps its own number j + 1.
            if (g.Q <= 0) continue;
            // Q is in daN and is converted to N before dividing by the system stiffness.
            const double F = kNewtonsPerDecanewton * g.Q;
            t.dutyDeflections.push_back({int(j + 1), F, F / a.Rsis});
        }

    t.elongation = thermalElongation(e.temperatureRise, e.screwLength);
    // Thermal force of the held shaft: α · ΔT · E · root section.
    t.pretensionForce = kThermalExpansion * e.temperatureRise * kModulusOfElasticity * rootSection(a.dj);
    // Only flagged; it does not refuse.
    t.pretensionAboveDiameter = e.pretensioned && a.d0 > kLargestPretensionedDiameter;

    t.recommendedPreload = recommendedPreload(a.Fmax, a.Ca, e.doubleNut);
    t.preloadLimit = preloadLimit(a.Ca, e.doubleNut);
    t.liftOffLoad = kPreloadLiftOff * e.preload;
    t.leadAngleTan = a.Ph / (std::numbers::pi * a.d0);
    t.preloadTorque = preloadDragTorque(e.preload, a.Ph, a.d0);

    ErrorBudget& b = t.budget;
    b.lead = lead->ep;
    b.deflection = t.deflection;
    // A pretensioned shaft's elongation is left out of the error sum.
    b.thermal = e.pretensioned ? 0 : t.elongation;
    b.total = b.lead + b.deflection + b.thermal;
    // A zero total leaves the shares at their defaults instead of dividing by zero.
    if (b.total > 0) {
        b.leadShare = b.lead / b.total;
        b.deflectionShare = b.deflection / b.total;
        b.thermalShare = b.thermal / b.total;
    }

    if (e.mass) t.naturalFrequency = axialNaturalFrequency(a.Rsis, *e.mass);
    // G · π · dj⁴ / (32 · Lv) gives N·mm/rad, converted to N·m/rad. Lv > 0 is kept by its entry
    // rule.
    t.torsionalStiffness = kShearModulus * std::numbers::pi * std::pow(a.dj, 4) /
                           (kPolarMomentDivisor * e.screwLength) / kNmmPerNm;

    t.checks.push_back(atMost(AccuracyCheckKind::PreloadLimit, e.preload, t.preloadLimit));
    // The lift-off check is made only for a double nut.
    if (e.doubleNut) t.checks.push_back(atMost(AccuracyCheckKind::PreloadKept, a.Fmax, t.liftOffLoad));
    // A pretensioned shaft carries its thermal force on top of Fmax.
    t.checks.push_back(atMost(AccuracyCheckKind::ShaftYield,
                              a.Fmax + (e.pretensioned ? t.pretensionForce : 0), a.shaftLimit));
    if (e.requiredAccuracy)
        t.checks.push_back(atMost(AccuracyCheckKind::ErrorBudget, b.total, *e.requiredAccuracy));

    // A missing mass counts as 0 here, so it never causes a refusal.
    const double figures[] = {t.deflection,
                              t.elongation,
                              t.pretensionForce,
                              t.preloadTorque,
                              b.total,
                              t.torsionalStiffness,
                              t.naturalFrequency.value_or(0)};
    // Any non-finite figure refuses the whole result, and the checks built above are dropped with
    // it.
    for (double v : figures)
        if (!std::isfinite(v))
            return Result::refused(
                AccuracyResult::NotFinite,
                "Rezultat proračuna tačnosti nije konačan broj: proveriti unete podatke !");
    return out;
}

} // namespace korvalis
