// Support-bearing choice and the static stiffness of the whole axis.
//
//   bearing: the first NIPPON row whose bore d reaches the screw's seat d
//   ngr  = ngu with oil, ngm with grease                   limiting speed [o/min]
//   Rl   = CB2, CB3 or CB4 for two, three or four bearings  package stiffness [N/µm]
//   c    = (Rs·Rn + Rl·Rn + Rl·Rs) / (Rl·Rs·Rn)            = 1/Rs + 1/Rn + 1/Rl [µm/N]
//   Rsis = Int(100 / c) / 100                             system stiffness, cut to 0.01 [N/µm]
#pragma once

#include "catalogue/CatalogueLocation.h"
#include "common/Outcome.h"
#include "record/DesignRecord.h"

#include <string_view>

namespace korvalis {

enum class BearingResult {
    Done,
    NoLubrication,        // podmazivanje still empty: the lubrication never chosen in this run
    NoPackage,            // brojLezaja still empty: the package never chosen in this run
    NoBearing,            // no NIPPON row whose d reaches the record's d
    StiffnessNotPositive, // Rs, Rn or the package stiffness not positive (no fixing chosen yet)
    NotFinite,            // Rsis is not a finite number
    CatalogueFault,       // the catalogue could not be read; the reader's message
};

// What the bearing step computed on its way.
struct BearingTrace {
    double compliance = 0;            // c = 1/Rs + 1/Rn + 1/Rl of shaft, nut and bearings [µm/N]
    std::string_view speedColumn;     // the NIPPON column ngr was read from: ngu or ngm
    std::string_view stiffnessColumn; // the NIPPON column Rl was read from: CB2, CB3 or CB4
};

using BearingOutcome = TracedOutcome<BearingResult, BearingTrace>;

// lubrication: the text of the lubrication drop-down ("Podmazivanje uljem",
// "Podmazivanje mascu"); package: the text of the package drop-down. A text
// that is none of the items keeps the former keyword; a keyword still empty
// then (the choice never made in this run) is refused, the lubrication first,
// naming its drop-down.
// Writes podmazivanje, brojLezaja, d, De, B, d1, d2, De1, De2, oznaka, ngr, Rl,
// Rsis. A refusal writes nothing.
BearingOutcome selectSupportBearing(DesignRecord& record, std::string_view lubrication, std::string_view package,
                                    const CatalogueLocation& catalogue);

} // namespace korvalis
