// How accurately the axis positions, how much the screw grows when it warms,
// its pretension, the nut's preload and its drag torque, and the axis' first
// natural frequency. Units of the screens: mm, N, µm, N/µm; torques in N·m.
//
//   lead         ep, vup, v300p, v2πp of the class at lu (accuracy/LeadAccuracy.h)
//   deflection   δ = F / Rsis at Fmax and at each duty load 10 · Qj             [µm]
//   thermal      ΔL = α · ΔT · Lv, α = 11.6 · 10⁻⁶ 1/K                         [µm]
//   pretension   Fpt = α · ΔT · E · π · dj² / 4, E = 2.1 · 10⁵ N/mm²            [N];
//                when pretensioned the yield check takes Fmax + Fpt and ΔL
//                leaves the error budget
//   preload      recommended Fpr = Fmax / 2.83, at most 10 % of Ca (double nut)
//                or 5 % (single nut); Fpr ≤ that limit; Fmax ≤ 2.83 · Fpr
//                (double nut: it does not lift off)
//   drag torque  Tp = 0.05 · (tan β)^(−1/2) · Fpr · Ph / (2π), tan β = Ph / (π · d0)
//   budget       ep + δ(Fmax) + ΔL (without pretension), each with its share;
//                against the required accuracy when given
//   frequency    f = (1/2π) · √(Rsis · 10⁶ / m)                                [Hz];
//                kθ = G · π · dj⁴ / (32 · Lv), G = 8.1 · 10⁴ N/mm²             [N·m/rad]
#pragma once

#include "accuracy/AccuracyEntries.h"
#include "accuracy/LeadAccuracy.h"
#include "common/Outcome.h"
#include "common/Verdict.h"
#include "design/Regime.h"

#include <optional>
#include <string_view>
#include <vector>

namespace korvalis {

// What the accuracy takes from the finished calculation.
struct AccuracyAxis {
    double d0 = 0;                  // nominal diameter, taken for dp [mm]
    double Ph = 0;                  // lead [mm]
    double dj = 0;                  // root diameter [mm]
    double Ca = 0;                  // dynamic rating of the nut [N]
    double Fmax = 0;                // largest axial load [N]
    double shaftLimit = 0;          // permissible shaft load from the yield stress [N]
    double Rsis = 0;                // system stiffness [N/µm]
    std::optional<Regimes> regimes; // the duty cycle; none on the existing-screw road
};

// The deflection of the axis under one duty load.
struct DutyDeflection {
    int row = 0;           // 1..6
    double force = 0;      // 10 · Qj [N]
    double deflection = 0; // [µm]
};

enum class AccuracyCheckKind {
    PreloadLimit, // Fpr against its share of Ca
    PreloadKept,  // Fmax against 2.83 · Fpr, double nut
    ShaftYield,   // Fmax, plus Fpt when pretensioned, against 116 · dj²
    ErrorBudget,  // the budget against the required accuracy
};

// value ≤ limit, ratio value / limit.
struct AccuracyCheck {
    AccuracyCheckKind kind;
    double value = 0;
    double limit = 0;
    double ratio = 0;
    Verdict verdict = Verdict::Unknown;
};

// The parts of the error budget [µm] and their shares of it.
struct ErrorBudget {
    double lead = 0, deflection = 0, thermal = 0; // thermal 0 when pretensioned
    double total = 0;
    double leadShare = 0, deflectionShare = 0, thermalShare = 0;
};

struct AccuracyTrace {
    AccuracyEntries entries;
    AccuracyAxis axis;
    LeadAccuracy lead;
    double deflection = 0;                       // δ at Fmax [µm]
    std::vector<DutyDeflection> dutyDeflections; // the regimes with a load; none without a duty cycle
    double elongation = 0;                       // ΔL [µm]
    double pretensionForce = 0;                  // Fpt [N]
    bool pretensionAboveDiameter = false;        // pretensioned with d0 above what makers pretension
    double recommendedPreload = 0;               // [N]
    double preloadLimit = 0;                     // share of Ca [N]
    double liftOffLoad = 0;                      // 2.83 · Fpr [N]
    double leadAngleTan = 0;                     // tan β
    double preloadTorque = 0;                    // Tp [N·m]
    ErrorBudget budget;
    std::optional<double> naturalFrequency; // [Hz]; none without a mass
    double torsionalStiffness = 0;          // kθ [N·m/rad]
    std::vector<AccuracyCheck> checks;

    const AccuracyCheck* check(AccuracyCheckKind kind) const;
};

// The recommended preload: Fmax / 2.83, at most the nut's share of Ca [N].
double recommendedPreload(double Fmax, double Ca, bool doubleNut);

// The preload the screen proposes for a double nut, in whole newtons: the
// recommendation rounded up, so that the nut does not lift off at Fmax, but
// never above the limit rounded down [N].
double defaultPreload(double Fmax, double Ca);

// The maker's drag torque of a preloaded nut [N·m]; Fpr [N], Ph, dp [mm].
double preloadDragTorque(double Fpr, double Ph, double dp);

// The thermal elongation [µm] of Lv [mm] warmed by ΔT [K].
double thermalElongation(double dT, double Lv);

// The axial natural frequency [Hz] of a mass m [kg] on a stiffness R [N/µm].
double axialNaturalFrequency(double R, double m);

enum class AccuracyResult {
    Done,
    NoScrew,   // the calculation gives no screw or stiffness
    NotFinite, // a result is not a finite number
};

using AccuracyOutcome = TracedOutcome<AccuracyResult, AccuracyTrace>;

AccuracyOutcome computeAccuracy(const AccuracyAxis& axis, const AccuracyEntries& entries);

} // namespace korvalis
