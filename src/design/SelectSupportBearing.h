// Support-bearing choice and the static stiffness of the whole axis.
//
//   bearing: the first NIPPON row whose bore d reaches the screw's seat d
//   ngr  = ngu with oil, ngm with grease                   limiting speed [o/min]
//   Rl   = CB2, CB3 or CB4 for two, three or four bearings  package stiffness [N/µm]
//   c    = (Rs·Rn + Rl·Rn + Rl·Rs) / (Rl·Rs·Rn)            = 1/Rs + 1/Rn + 1/Rl [µm/N]
//   Rsis = Int(100 / c) / 100                             system stiffness, cut to 0.01 [N/µm]
//   Ca, C0a of one bearing where the catalogue has them, and the ratings of
//   the package's bearings that carry the load (design/BearingRatings.h)
#pragma once

#include "catalogue/CatalogueLocation.h"
#include "catalogue/CatalogueTable.h"
#include "common/Outcome.h"
#include "design/BearingRatings.h"
#include "record/DesignRecord.h"

#include <string>
#include <string_view>

namespace korvalis {

enum class BearingResult {
    Done,
    NoLubrication,        // the lubrication drop-down's text is none of its items
    NoPackage,            // the package drop-down's text is none of its items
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
    PackageRatings ratings;           // Ca, C0a of one bearing and of the bearings carrying the load
};

using BearingOutcome = TracedOutcome<BearingResult, BearingTrace>;

// The bearing the step takes for a screw and what follows from it.
struct SupportBearing {
    double d = 0, De = 0, B = 0, d1 = 0, d2 = 0, De1 = 0,
           De2 = 0; // bore, outer diameter, width, shoulders [mm]
    std::string oznaka;
    double ngr = 0;  // limiting speed for the lubrication [o/min]
    double Rl = 0;   // package stiffness [N/µm]
    double Rsis = 0; // system stiffness, cut to 0.01 [N/µm]
    BearingTrace trace;

    // Writes d, De, B, d1, d2, De1, De2, oznaka, ngr, Rl and Rsis.
    void copyInto(DesignRecord& record) const;
};

using SupportBearingOutcome = TracedOutcome<BearingResult, SupportBearing>;

// The step after its keywords, on an opened NIPPON, writing nothing: the
// first row whose bore reaches the seat diameter, ngu or ngm by podmazivanje
// ("ulje": ngu), CB2, CB3 or CB4 by brojLezaja, and Rsis of the shaft Rs,
// the nut Rn and that package. Refuses NoBearing, StiffnessNotPositive,
// NotFinite and CatalogueFault; numbers in its messages carry the separator.
SupportBearingOutcome findSupportBearing(CatalogueTable& nippon, double seat, std::string_view podmazivanje,
                                         std::string_view brojLezaja, double Rs, double Rn,
                                         const std::string& decimalSeparator);

// lubrication: the text of the lubrication drop-down ("Podmazivanje uljem",
// "Podmazivanje mascu"); package: the text of the package drop-down. A text
// that is none of the items (empty, typed over) is refused in every
// calculation, the lubrication first, naming its drop-down.
// Writes podmazivanje, brojLezaja, d, De, B, d1, d2, De1, De2, oznaka, ngr, Rl,
// Rsis. A refusal writes nothing.
BearingOutcome selectSupportBearing(DesignRecord& record, std::string_view lubrication,
                                    std::string_view package, const CatalogueLocation& catalogue,
                                    const std::string& decimalSeparator);

} // namespace korvalis
