// What the screen of a step needs of its outcome, the same for every step:
// done, or refused with the message to show and the entry or duty-cycle cell
// to correct. Each step's own outcome adds the typed reasons of its parts.
#pragma once

#include "common/InputEntry.h"
#include "common/Outcome.h"
#include "design/DutyLoad.h"

#include <optional>
#include <string>

namespace korvalis {

// The refusal of a step that is not in turn: a screen never offers one, but
// the calculation does not take it either.
inline constexpr const char* kStepOutOfTurnMessage =
    "Ovaj korak proračuna nije na redu. Najpre završiti prethodne korake proračuna !";

struct StepOutcome {
    bool refused = false;
    bool outOfTurn = false;              // refused before anything ran: the step was not in turn
    std::string message;                 // empty when done, and where an empty entry ends the step silently
    InputEntry entry = InputEntry::None; // the entry to correct, if one
    std::optional<DutyCell> cell;        // the duty-cycle cell to correct, if one

    bool done() const { return !refused; }

    // Takes over the refusal of one part of the step.
    template <typename Reason> void refuse(const Outcome<Reason>& part) {
        refused = true;
        message = part.message;
        entry = part.entry;
    }
    void refuseOutOfTurn() {
        refused = true;
        outOfTurn = true;
        message = kStepOutOfTurnMessage;
    }
};

} // namespace korvalis
