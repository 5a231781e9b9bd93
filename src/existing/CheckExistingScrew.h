// Stiffness of nut and shaft of an existing catalogue screw.
#pragma once

#include "catalogue/CatalogueLocation.h"
#include "common/Outcome.h"
#include "record/DesignRecord.h"

namespace korvalis {

enum class ExistingScrewResult {
    Done,
    NotInCatalogue, // the pair (d0, hzv) is not in vretena
    NegativeForce,  // Qmax < 0
    NoAxialFixing,  // kFiks is 0: no axial fixing chosen yet
    NotFinite,
    CatalogueFault,
};

// Reads d0, hzv, Qmax, Ln, kFiks; writes dj, hzv, i, C, ki, d0, d, Rnt, Rn, Rs.
// A refusal writes nothing.
Outcome<ExistingScrewResult> checkExistingScrew(DesignRecord& record, const CatalogueLocation& catalogue);

} // namespace korvalis
