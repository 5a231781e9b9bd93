// Duty cycle, required load capacity, nut choice and stiffness of nut and shaft.
#pragma once

#include "catalogue/CatalogueLocation.h"
#include "common/Outcome.h"
#include "record/DesignRecord.h"

#include <array>
#include <string>

namespace korvalis {

// One operating regime as typed on the duty-cycle screen.
struct DutyRow {
    std::string load;  // Qj [daN]
    std::string speed; // Vsj [mm/min]
    std::string share; // qj [%]
};

using DutyCycle = std::array<DutyRow, 6>;

enum class DutyCycleResult {
    Done,
    SharesNot100,     // the shares do not add up to exactly 100
    NoMotion,         // the mean screw speed nm is not positive
    NegativeInput,    // a negative load, speed, share or life (negative cube-root argument)
    NoNut,            // no Navrtke row with Ca > Cp
    NoScrewForNut,    // no vretena row with dj >= djC
    NotFinite,        // a result is not a finite number
    CatalogueFault,
};

// Reads hzv, fw, Lh, kriterijum, djF, djN, Qmax, Ln, kFiks and the screw;
// writes Cp, djC, Rnt, Rn, Rs and, on a re-selection, dj, hzv, i, C, ki, d0, d.
// A refusal writes nothing.
Outcome<DutyCycleResult> computeDutyCycle(DesignRecord& record, const DutyCycle& rows,
                                          const CatalogueLocation& catalogue);

} // namespace korvalis
