// First choice of the screw of a new design: buckling and critical speed.
#pragma once

#include "catalogue/CatalogueLocation.h"
#include "common/Outcome.h"
#include "record/DesignRecord.h"

namespace korvalis {

enum class SizingResult {
    Done,
    NoMountingType,          // no tiposlon row carries tipOslonca
    ZeroCoefficient,         // lambdaf or lambdan is 0
    NegativeRootArgument,    // Lf^2 * Qmax / lambdaf < 0
    NoScrewForBuckling,      // no vretena row reaches djminF
    ZeroLead,                // the buckling screw's hzv is 0
    NoScrewForCriticalSpeed, // no vretena row reaches djminN
    NotFinite,               // a result is not a finite number
    CatalogueFault,          // the catalogue could not be read
};

// Reads Qmax, Lf, Vsbh, Ln, tipOslonca; writes djF, djN, kriterijum, nbh and
// the chosen screw's dj, hzv, i, C, ki, d0, d. A refusal writes nothing.
Outcome<SizingResult> sizeNewScrew(DesignRecord& record, const CatalogueLocation& catalogue);

} // namespace korvalis
