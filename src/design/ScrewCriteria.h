// The criteria of a ball screw: buckling and critical speed, with the
// mounting coefficients they take from table tiposlon, and the nut's static
// rating and the shaft's yield limit under the largest axial load. The
// sizing uses the first two to choose the first screw; the duty cycle checks
// the screw in force against all of them at that screw's own lead.
#pragma once

#include "catalogue/CatalogueLocation.h"
#include "catalogue/CatalogueTable.h"
#include "common/Outcome.h"
#include "design/Regime.h"

#include <optional>
#include <string_view>

namespace korvalis {

enum class MountingResult {
    Done,
    NoMountingType,  // no tiposlon row carries the mounting code
    ZeroCoefficient, // lambdaf or lambdan of the row is 0
};

// lambdaf: buckling coefficient, lambdan: critical-speed coefficient of one
// mounting type (uu, uo, oo, us).
struct MountingCoefficients {
    Outcome<MountingResult> outcome;
    double lambdaf = 0;
    double lambdan = 0;
};

// The first tiposlon row whose oslonci equals the code exactly, letter case
// counting. Throws CatalogueError when the table cannot be read.
MountingCoefficients readMountingCoefficients(const CatalogueLocation& catalogue, std::string_view code,
                                              std::string_view decimalSeparator);

// Least root diameter against buckling [mm]:
//   djminF = 0.1306 · (S / 3)^(1/4) · (Lf² · Qmax / lambdaf)^(1/4)
// Lf unsupported length [mm], Qmax axial force [daN], S the desired safety
// factor (at least 1). The argument of the fourth root must not be negative;
// callers check it first.
double bucklingRootArgument(double Lf, double Qmax, double lambdaf);
double bucklingFactor(double S); // 0.1306 · (S / 3)^(1/4), exactly 0.1306 at S = 3
double bucklingRootDiameter(double Lf, double Qmax, double lambdaf, double S);

// Least root diameter against the critical speed [mm]:
//   djminN = (Ln / 1000)² · (n · 0.195) / lambdan²
// Ln distance between supports [mm], n screw speed [o/min].
double criticalSpeedRootDiameter(double Ln, double n, double lambdan);

// The two criteria solved for what a screw of root diameter dj allows:
//   Fdop = (dj / (0.1306 · (S / 3)^(1/4)))⁴ · lambdaf / Lf²  permissible axial force [daN]
//   ndop = dj · lambdan² / ((Ln / 1000)² · 0.195)             permissible screw speed [o/min]
double permissibleAxialForce(double dj, double Lf, double lambdaf, double S);
double permissibleScrewSpeed(double dj, double Ln, double lambdan);

// Theoretical Euler force of the root cross-section for the mounting [N]:
//   Fk = lambdaf · π² · E · I / Lf², I = π · dj⁴ / 64
// with E = 2.1·10⁵ N/mm² and the exact π. Fk / (10 · Fdop) is the margin the
// buckling criterion holds, 2.96 · S / 3.
double eulerBucklingForce(double dj, double Lf, double lambdaf);

// Largest axial load on screw and nut [N]: Fmax = 10 · max(Qmax, Qj), Qmax
// and the duty loads Qj in daN.
double maximumAxialLoad(double Qmax, const Regimes& regimes);

// Permissible tensile/compressive load of the shaft from its yield stress
// [N]: 116 · dj², dj [mm]. Criterion: Fmax <= 116 · dj².
double permissibleShaftLoad(double dj);

// Static safety of the nut: fs = C0a / Fmax. Criterion of the selection:
// C0a > Fmax (fs above 1: no permanent damage at the first full load).
double staticSafety(double C0a, double Fmax);

// The guide lower limit of fs for the operating conditions: 5 with impacts
// (fw of "Kretanje sa udarima"), 2 otherwise.
double staticSafetyGuide(double fw);

// Whether a value keeps to its limit as the sheet's checks judge it: a limit
// met to the last few bits (kLimitRoundingMargin) counts as met. False when
// either is not a finite number or the limit is not above 0.
bool keepsAtLeast(double value, double limit); // value >= limit
bool keepsAtMost(double value, double limit);  // value <= limit

// C0a [N] of the nut of the screw (d0, hzv) in Navrtke, none when the table
// has no C0a column, no such nut, or an empty or non-positive C0a: the
// static criterion then cannot be checked. Throws CatalogueError for a C0a
// that is not a number.
std::optional<double> nutStaticRating(CatalogueTable& navrtke, double d0, double hzv);

// The DN limit (DNmax) of the nut of the screw (d0, hzv), none when the table
// has no such nut, no DNmax column, or no positive number in it. Never throws.
std::optional<double> nutSpeedDiameterLimit(CatalogueTable& navrtke, double d0, double hzv);

// The length L of the nut of the screw (d0, hzv) [mm], none when the table
// has no such nut or no positive number in its L. Never throws.
std::optional<double> nutLength(CatalogueTable& navrtke, double d0, double hzv);

} // namespace korvalis
