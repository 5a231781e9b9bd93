// The result of a calculation step: done, or refused with a reason, the
// message that tells the user what to change and, where the refusal concerns
// one entry, that entry.
#pragma once

#include "common/InputEntry.h"

#include <string>
#include <utility>

namespace korvalis {

// Reason is an enum class whose first enumerator is Done.
template <typename Reason> struct Outcome {
    Reason reason = Reason::Done;
    std::string message;                 // empty when done
    InputEntry entry = InputEntry::None; // the entry to correct, if one

    bool done() const { return reason == Reason::Done; }

    static Outcome success() { return {}; }
    static Outcome refused(Reason r, std::string text, InputEntry entry = InputEntry::None) {
        return {r, std::move(text), entry};
    }
};

// An outcome with the intermediate values the step computed on its way,
// handed back for the calculation sheet; filled when the step is done.
template <typename Reason, typename Trace> struct TracedOutcome : Outcome<Reason> {
    Trace trace;

    TracedOutcome(Outcome<Reason> outcome = {}) : Outcome<Reason>(std::move(outcome)) {}
};

} // namespace korvalis
