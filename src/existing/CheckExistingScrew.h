// Stiffness of nut and shaft of an existing catalogue screw, given by its
// nominal diameter d0 and lead hzv (the formulas in design/ScrewStiffness.h,
// in this road's own order of evaluation).
#pragma once

#include "catalogue/CatalogueLocation.h"
#include "common/Outcome.h"
#include "design/ScrewRow.h"
#include "design/ScrewStiffness.h"
#include "record/DesignRecord.h"

namespace korvalis {

enum class ExistingScrewResult {
    Done,
    NotInCatalogue, // the pair (d0, hzv) is not in vretena; names the nominal diameter
    NegativeForce,  // Qmax < 0, a negative cube-root argument; names the force
    NoAxialFixing,  // kFiks is 0: no axial fixing chosen yet in this run; names the fixing
    NotFinite,      // a stiffness is not a finite number (Ln 0)
    CatalogueFault, // the catalogue could not be read; the reader's message
};

// What the check computed on its way.
struct ExistingScrewTrace {
    ScrewRow screw;           // the catalogue row of the screw
    ScrewStiffness stiffness; // Rnt, Rn, A, Rs
};

using ExistingScrewOutcome = TracedOutcome<ExistingScrewResult, ExistingScrewTrace>;

// Reads d0, hzv, Qmax, Ln, kFiks; looks the screw up with findD0Hzv in vretena
// and writes its dj, hzv, i, C, ki, d0, d and the stiffnesses Rnt, Rn, Rs.
// A refusal writes nothing.
ExistingScrewOutcome checkExistingScrew(DesignRecord& record, const CatalogueLocation& catalogue,
                                        std::string_view decimalSeparator);

} // namespace korvalis
