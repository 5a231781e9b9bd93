// Every screw of the catalogue weighed for a finished new design, and the
// engineer's own choice of the screw.
//
// A screw put in force in a finished design goes through the steps' own
// functions, as if the duty step had left it:
//   criteria   at its own lead (ScrewCheck): n = Vsbh / hzv, buckling,
//              critical speed, Cp, static rating of its nut, yield
//   stiffness  Rnt, Rn, Rs (screwStiffness, the duty step's order)
//   bearing    the first NIPPON row whose bore reaches its d, with the
//              design's lubrication and package; Rsis (findSupportBearing)
//   checks     designChecks of the record and trace with it in force
// The sizing's and the nut lookup's own values (djF, djN, kriterijum, nbh,
// djC) stay the program's. The record's Cp is the screw's own at its lead,
// or the duty step's for the program's own screw, so that putting the
// program's screw back restores its design exactly.
#pragma once

#include "calculation/DesignChecks.h"
#include "calculation/DesignTrace.h"
#include "catalogue/CatalogueLocation.h"
#include "catalogue/CatalogueTable.h"
#include "common/Outcome.h"
#include "design/ComputeDutyCycle.h"
#include "design/ScrewRow.h"
#include "design/SelectSupportBearing.h"
#include "record/DesignRecord.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace korvalis {

// The tables a screw in force reads, each opened once.
struct ScrewDesignTables {
    CatalogueTable navrtke; // its nut: static rating, speed-diameter limit
    CatalogueTable nippon;  // its bearing

    // Throws CatalogueError.
    static ScrewDesignTables open(const CatalogueLocation& catalogue, const std::string& decimalSeparator);
};

// A finished new design with one screw in force.
struct ScrewDesign {
    ScrewRow screw;
    CriteriaAtLead criteria;       // at its own lead
    ScrewStiffness stiffness;      // Rnt, Rn, A, Rs
    bool nutInCatalogue = false;   // Navrtke holds a nut of its d0 and hzv
    std::optional<double> dnLimit; // DNmax of that nut
    SupportBearingOutcome bearing; // refused when no bearing reaches its d (the message says so)
    DesignChecks checks;           // without the bearing's checks when there is no bearing

    // Its nut and bearing are in the catalogue and no check fails (a check
    // the catalogue gives no limit for does not count against it).
    bool sound() const;
};

// The design of a finished new design (record and trace after the bearing
// step) with the screw in force; nothing is written. Throws CatalogueError.
ScrewDesign designWithScrew(const DesignRecord& record, const DesignTrace& trace, const ScrewRow& screw,
                            ScrewDesignTables& tables, const std::string& decimalSeparator);

// Every vretena row in stored order, each in force in the design.
struct Candidates {
    std::vector<ScrewDesign> rows;
    std::optional<std::size_t> proposed;   // the program's own screw (its first row)
    std::optional<std::size_t> inForce;    // the screw in force now (its first row)
    std::optional<std::size_t> firstSound; // the first sound row: the least screw that meets every check
};

enum class CandidatesResult {
    Done,
    NotANewDesign,  // no finished new design to weigh screws for
    CatalogueFault, // the catalogue could not be read; the reader's message
};

using CandidatesOutcome = TracedOutcome<CandidatesResult, Candidates>;

// Reads vretena, Navrtke and NIPPON once each; writes nothing.
CandidatesOutcome weighCandidates(const DesignRecord& record, const DesignTrace& trace,
                                  const CatalogueLocation& catalogue, const std::string& decimalSeparator);

// The status line's hint where the first sound screw is not the one in
// force: "manje vreteno 25x20 takođe ispunjava sve provere" (or without
// "takođe" when the screw in force fails a check; "vreteno 50x10 ispunjava
// sve provere" when it is a larger one). Empty otherwise.
std::string candidatesHint(const Candidates& candidates, const std::string& decimalSeparator);

// "Vreteno izabrao konstruktor; program je predložio 32x5" while the engineer's
// screw is in force, empty while the program's is.
std::string engineersChoiceLine(const DesignTrace& trace, const std::string& decimalSeparator);

// The screw as "d0xhzv", e.g. 32x5.
std::string screwName(const ScrewRow& screw, const std::string& decimalSeparator);

enum class ScrewChoiceResult {
    Done,
    NotANewDesign,  // no finished new design
    NoBearing,      // the bearing step refuses the screw (no bearing reaches its d, ...); its message
    CatalogueFault, // the catalogue could not be read; the reader's message
};

// The checks of the design with the chosen screw in force.
using ScrewChoiceOutcome = TracedOutcome<ScrewChoiceResult, DesignChecks>;

// The engineer's choice: puts the screw in force in the finished design,
// writing the record's screw fields, Cp, Rnt, Rn, Rs and bearing fields, and
// the trace's chosen screw, its criteria, stiffness and bearing; a drive
// computed for the design is computed again for the screw (dropped when it
// is refused for it). The program's own screw gives back its design exactly.
// A refusal writes nothing.
ScrewChoiceOutcome chooseScrew(DesignRecord& record, DesignTrace& trace, const ScrewRow& screw,
                               const CatalogueLocation& catalogue, const std::string& decimalSeparator);

} // namespace korvalis
