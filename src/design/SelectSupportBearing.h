// Support-bearing choice and the static stiffness of the whole axis.
#pragma once

#include "catalogue/CatalogueLocation.h"
#include "common/Outcome.h"
#include "record/DesignRecord.h"

#include <string_view>

namespace korvalis {

enum class BearingResult {
    Done,
    NoBearing,           // no NIPPON row whose d reaches the record's d
    StiffnessNotPositive, // Rs, Rn or the package stiffness not positive
    NotFinite,
    CatalogueFault,
};

// lubrication: the text of the lubrication drop-down ("Podmazivanje uljem",
// "Podmazivanje mascu"); package: the text of the package drop-down.
// Writes podmazivanje, brojLezaja, d, De, B, d1, d2, De1, De2, oznaka, ngr, Rl,
// Rsis. A refusal writes nothing.
Outcome<BearingResult> selectSupportBearing(DesignRecord& record, std::string_view lubrication,
                                            std::string_view package, const CatalogueLocation& catalogue);

} // namespace korvalis
