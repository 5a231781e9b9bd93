// The two sizing criteria of a ball screw, buckling and critical speed, and
// the mounting coefficients they take from table tiposlon. The sizing uses
// them to choose the first screw; the duty cycle checks the screw in force
// against them at that screw's own lead.
#pragma once

#include "catalogue/CatalogueLocation.h"
#include "common/Outcome.h"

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
MountingCoefficients readMountingCoefficients(const CatalogueLocation& catalogue, std::string_view code);

// Least root diameter against buckling [mm]:
//   djminF = 0.1306 · (Lf² · Qmax / lambdaf)^(1/4)
// Lf unsupported length [mm], Qmax axial force [daN]. The argument of the
// fourth root must not be negative; callers check it first.
double bucklingRootArgument(double Lf, double Qmax, double lambdaf);
double bucklingRootDiameter(double Lf, double Qmax, double lambdaf);

// Screw speed of a slide speed [o/min]: n = Vs / hzv, Vs [mm/min], hzv lead [mm].
double screwSpeed(double Vs, double hzv);

// Least root diameter against the critical speed [mm]:
//   djminN = (Ln / 1000)² · (n · 0.195) / lambdan²
// Ln distance between supports [mm], n screw speed [o/min].
double criticalSpeedRootDiameter(double Ln, double n, double lambdan);

// The two criteria solved for what a screw of root diameter dj allows:
//   Fdop = (dj / 0.1306)⁴ · lambdaf / Lf²          permissible axial force [daN]
//   ndop = dj · lambdan² / ((Ln / 1000)² · 0.195)  permissible screw speed [o/min]
double permissibleAxialForce(double dj, double Lf, double lambdaf);
double permissibleScrewSpeed(double dj, double Ln, double lambdan);

} // namespace korvalis
