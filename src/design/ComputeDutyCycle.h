// Duty cycle, required load capacity, nut choice, the check of the screw in
// force against its own criteria, and the stiffness of nut and shaft.
#pragma once

#include "catalogue/CatalogueLocation.h"
#include "common/Outcome.h"
#include "design/DutyLoad.h"
#include "record/DesignRecord.h"

namespace korvalis {

enum class DutyCycleResult {
    Done,
    SharesNot100,     // the shares do not add up to exactly 100
    NoMotion,         // the mean screw speed nm is not positive
    NegativeInput,    // a negative load, speed, share or life (negative cube-root argument)
    NoNut,            // no Navrtke row with Ca > Cp
    NoScrewForNut,    // no vretena row with dj >= djC
    NoMountingType,   // no tiposlon row for the record's mounting code
    ZeroCoefficient,  // lambdaf or lambdan of the mounting type is 0
    NoScrewBuckling,  // no screw from the one in force on meets the buckling criterion
    NoScrewCriticalSpeed, // ... meets buckling and the critical speed at its own lead
    NoScrewLoadCapacity,  // ... meets both and carries Cp at its own lead
    NotFinite,        // a result is not a finite number
    CatalogueFault,   // the catalogue could not be read
};

// Reads hzv, fw, Lh, kriterijum, djF, djN, Qmax, Lf, Vsbh, Ln, tipOslonca,
// kFiks and the screw; writes Cp, djC, Rnt, Rn, Rs and, when the screw changes,
// dj, hzv, i, C, ki, d0, d. A refusal writes nothing.
//
// The screw in force after the nut lookup must meet, at its own lead hzv:
//   buckling        dj >= djminF
//   critical speed  dj >= djminN with n = Vsbh / hzv
//   load capacity   C  >  Cp with nj = Vsj / hzv
// When it does not, the first later vretena row that meets all three takes
// its place; Cp, djC and the sizing's values stay as computed.
Outcome<DutyCycleResult> computeDutyCycle(DesignRecord& record, const DutyCycle& rows,
                                          const CatalogueLocation& catalogue);

} // namespace korvalis
