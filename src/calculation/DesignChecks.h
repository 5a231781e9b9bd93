// The engineering checks of a finished calculation, each with its value, its
// limit, their ratio and a verdict, and the shares of shaft, nut and bearings
// in the axis's compliance.
//
//   buckling         Qmax <= Fdop = (dj / (0.1306 · (S/3)^(1/4)))⁴ · lambdaf / Lf²  [daN]
//                    with the margin Fk / (10 · Fdop) it holds against the Euler force
//   critical speed   n = Vsbh / hzv <= ndop = dj · lambdan² / ((Ln/1000)² · 0.195)  [o/min]
//   life             Lh10 = (C / Cp)³ · Lh >= Lh, Cp at the screw's own lead [h]
//   speed-diameter   d0 · n <= the DN limit of the screw's nut (Navrtke DNmax) [mm·o/min]
//   static safety    fs = C0a / Fmax >= 2, or 5 with impacts (C0a of the nut)
//   yield            Fmax <= 116 · dj²                                       [N]
//   bearings         n <= ngr of the support bearing for the lubrication     [o/min]
//   journal          bore of the bearing = journal d of the screw            [mm]
//   bearing life     L10h = (Ca,set / (fw · 10 · Qm))³ · 10⁶ / (60 · nm) >= Lh,
//                    Qm and nm at the screw's own lead (design/BearingRatings.h) [h]
//   bearing static   fs,l = C0a,set / Fmax >= 2, or 5 with impacts, as the nut's
//   stroke           Hmax + L <= Ln, L the length of the screw's nut (Navrtke L) [mm]
//   entries          Qj <= Qmax, Vsj <= Vsbh and Lf <= Ln: max(Qj / Qmax, Vsj / Vsbh, Lf / Ln) <= 1,
//                    and no duty row filled in part
//   stiffness        1/Rs, 1/Rn, 1/Rl as shares of c = 1/Rs + 1/Rn + 1/Rl
#pragma once

#include "calculation/DesignTrace.h"
#include "catalogue/CatalogueLocation.h"
#include "catalogue/CatalogueTable.h"
#include "common/Verdict.h"
#include "design/DutyLoad.h"
#include "record/DesignRecord.h"

#include <optional>
#include <vector>

namespace korvalis {

enum class CheckKind {
    Buckling,              // axial force against the screw's permissible force
    CriticalSpeed,         // rapid-traverse speed against the permissible speed
    Life,                  // nominal life reached against the desired life
    SpeedDiameter,         // d0 · n against the nut's guide limit
    StaticSafety,          // fs = C0a / Fmax against the guide lower limit
    ShaftYield,            // Fmax against the shaft's permissible load from its yield stress
    StrokeBetweenSupports, // stroke and nut against the distance between the supports
    BearingSpeed,          // rapid-traverse speed against the bearing's limiting speed
    JournalBore,           // the bearing's bore against the screw's journal
    BearingLife,           // nominal life of the bearings carrying the load against the desired life
    BearingStaticSafety,   // fs,l = C0a,set / Fmax against the guide lower limit
    Entries,               // duty loads, speeds and Lf against Qmax, Vsbh and Ln; whole duty rows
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

// The margin the buckling criterion holds against the theoretical Euler force.
struct BucklingMargin {
    double eulerForce = 0; // Fk [N]
    double margin = 0;     // Fk / (10 · Fdop)
    double S = 0;          // the entered safety factor
};

struct DesignChecks {
    std::vector<DesignCheck> checks; // empty on the existing-screw road
    std::optional<BucklingMargin> bucklingMargin;
    std::optional<StiffnessShares> shares;
    std::optional<PartlyFilledRow> partlyFilledRow; // fails the entries' check

    int count(Verdict v) const;
};

// The DN limit of the nut of the screw (d0, hzv), or none when the catalogue
// holds no such nut or no limit for it. Never throws. The same on an opened
// Navrtke: design/ScrewCriteria.h.
std::optional<double> nutSpeedDiameterLimit(const CatalogueLocation& catalogue, double d0, double hzv,
                                            std::string_view decimalSeparator);

// The checks of the calculation the trace and the record describe.
DesignChecks designChecks(const DesignTrace& trace, const DesignRecord& record,
                          std::optional<double> dnLimit);

} // namespace korvalis
