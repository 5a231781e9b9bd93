// First choice of the screw of a new design: buckling and critical speed.
//
//   djminF = 0.1306 · (S / 3)^(1/4) · (Lf² · Qmax / lambdaf)^(1/4)
//                                                     least root diameter, buckling [mm]
//   buckling screw: the first vretena row with dj >= djminF
//   nbh    = Vsbh / hzv                               rapid-traverse screw speed [o/min]
//   djminN = (Ln / 1000)² · (nbh · 0.195) / lambdan²  least root diameter, critical speed [mm]
//   critical-speed screw: the first vretena row with dj >= djminN
//
// lambdaf, lambdan: the coefficients of the mounting type (tiposlon); S: the
// desired safety factor stepenSig, at least 1; hzv: the lead of the buckling
// screw. The critical-speed screw replaces the buckling screw only when its dj
// is strictly larger (kriterijum "2"). The formulas live in design/ScrewCriteria.h.
#pragma once

#include "catalogue/CatalogueLocation.h"
#include "common/Outcome.h"
#include "design/ScrewRow.h"
#include "record/DesignRecord.h"

namespace korvalis {

enum class SizingResult {
    Done,
    SafetyFactorBelowOne,    // stepenSig < 1; names the safety factor
    NoMountingType,          // no tiposlon row carries tipOslonca; names the mounting type
    ZeroCoefficient,         // lambdaf or lambdan is 0; names the mounting type
    NegativeRootArgument,    // Lf² · Qmax / lambdaf < 0; names the force
    NoScrewForBuckling,      // no vretena row reaches djminF
    ZeroLead,                // the buckling screw's hzv is 0
    NoScrewForCriticalSpeed, // no vretena row reaches djminN
    NotFinite,               // a result is not a finite number
    CatalogueFault,          // the catalogue could not be read; the reader's message
};

// What the sizing computed on its way.
struct SizingTrace {
    double lambdaf = 0, lambdan = 0; // coefficients of the mounting type
    double S = 0;                    // desired safety factor against buckling
    double djminF = 0;               // least root diameter against buckling [mm]
    ScrewRow bucklingScrew;          // the first screw with dj >= djminF
    double nbh = 0;                  // rapid-traverse speed of the buckling screw [o/min]
    double djminN = 0;               // least root diameter against the critical speed [mm]
    double criticalSpeedDj = 0;      // dj of the first screw with dj >= djminN
    bool criticalSpeedGoverns = false;
    ScrewRow chosen; // the screw the sizing leaves in force
};

using SizingOutcome = TracedOutcome<SizingResult, SizingTrace>;

// Reads Qmax, Lf, Vsbh, Ln, tipOslonca, stepenSig; writes djF, djN, kriterijum, nbh and
// the chosen screw's dj, hzv, i, C, ki, d0, d. A refusal writes nothing.
SizingOutcome sizeNewScrew(DesignRecord& record, const CatalogueLocation& catalogue,
                           std::string_view decimalSeparator);

} // namespace korvalis
