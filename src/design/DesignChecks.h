// The engineering checks of a finished calculation, each with its value, its
// limit, their ratio and a verdict, and the shares of shaft, nut and bearings
// in the axis's compliance.
//
//   buckling         Qmax <= Fdop = (dj / 0.1306)⁴ · lambdaf / Lf²           [daN]
//   critical speed   n = Vsbh / hzv <= ndop = dj · lambdan² / ((Ln/1000)² · 0.195)  [o/min]
//   life             Lh10 = (C / Cp)³ · Lh >= Lh, Cp at the screw's own lead [h]
//   speed-diameter   d0 · n <= the DN limit of the screw's nut (Navrtke DNmax) [mm·o/min]
//   bearings         n <= ngr of the support bearing for the lubrication     [o/min]
//   stiffness        1/Rs, 1/Rn, 1/Rl as shares of c = 1/Rs + 1/Rn + 1/Rl
#pragma once

#include "catalogue/CatalogueLocation.h"
#include "design/DesignTrace.h"
#include "design/Verdict.h"
#include "record/DesignRecord.h"

#include <optional>
#include <vector>

namespace korvalis {

enum class CheckKind {
    Buckling,      // axial force against the screw's permissible force
    CriticalSpeed, // rapid-traverse speed against the permissible speed
    Life,          // nominal life reached against the desired life
    SpeedDiameter, // d0 · n against the nut's guide limit
    BearingSpeed,  // rapid-traverse speed against the bearing's limiting speed
};

struct DesignCheck {
    CheckKind kind;
    double value = 0;
    double limit = 0;
    double ratio = 0; // value / limit
    Verdict verdict = Verdict::Unknown;
};

struct StiffnessShares {
    double shaft = 0, nut = 0, bearings = 0; // parts of the compliance, adding up to 1
};

struct DesignChecks {
    std::vector<DesignCheck> checks; // empty on the existing-screw road
    std::optional<StiffnessShares> shares;

    int count(Verdict v) const;
};

// The DN limit of the nut of the screw (d0, hzv), or none when the catalogue
// holds no such nut or no limit for it. Never throws.
std::optional<double> nutSpeedDiameterLimit(const CatalogueLocation& catalogue, double d0, double hzv);

// The checks of the calculation the trace and the record describe.
DesignChecks designChecks(const DesignTrace& trace, const DesignRecord& record, std::optional<double> dnLimit);

} // namespace korvalis
