// A design file from a finished calculation, and a calculation again from a
// design file: its entries taken through the same steps, in the same order,
// as the screens take them when the user presses Ok.
#pragma once

#include "calculation/Calculation.h"
#include "catalogue/CatalogueLocation.h"
#include "common/Outcome.h"
#include "common/ProgramName.h"
#include "designfile/DesignFile.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvalis {

// The main results of a finished calculation: the screw in force, the
// support bearing and the system stiffness Rsis.
DesignSummary summaryOf(const Calculation& calculation);

// The file of a finished calculation: its entries as typed (read with the
// decimal separator given), the choices in force, the drive's entries when
// the drive was computed, the engineer's own screw when one is in force, the program and catalogue it was
// done with, and its summary.
DesignFile designFileOf(const Calculation& calculation, std::string program, CatalogueIdentity catalogue,
                        std::string_view decimalSeparator);

enum class ReplayResult {
    Done,
    Refused, // a step refused an entry of the file: the message names the screen and the key
};

struct ReplayOutcome : Outcome<ReplayResult> {
    Calculation calculation; // finished when done

    ReplayOutcome(Outcome<ReplayResult> outcome = {}) : Outcome(std::move(outcome)) {}
};

// The file's road on a calculation of its own, started on the file's choices
// in force: each screen's entries through its step, the engineer's own screw
// when the file names one, then the drive when the file holds its entries. The calculation reads and writes
// numbers with the file's decimal separator. The first step that refuses ends it; its message, or for an
// entry left empty a message of its own, names the screen and the key.
ReplayOutcome replayDesignFile(const DesignFile& file, const CatalogueLocation& catalogue);

// What a finished calculation hands on when its entries are changed and it is
// computed again: the engineer's own screw and the drive's entries.
struct CarriedChoices {
    std::optional<ScrewSize> ownScrew;
    std::optional<DriveEntryTexts> drive;
    std::optional<AccuracyEntryTexts> accuracy; // both roads
};

CarriedChoices carriedChoicesOf(const Calculation& calculation);

// Puts them in force on the calculation computed again, finished: the own
// screw where the catalogue still has it for the new entries, then the drive,
// then the accuracy screen's entries.
// A line for each, saying whether it was kept or why it was dropped.
std::vector<std::string> takeOver(Calculation& calculation, const CarriedChoices& carried,
                                  const CatalogueLocation& catalogue);

} // namespace korvalis
