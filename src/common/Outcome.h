// The result of a calculation step: done, or refused with a reason and the
// message that tells the user what to change.
#pragma once

#include <string>
#include <utility>

namespace korvalis {

// Reason is an enum class whose first enumerator is Done.
template <typename Reason>
struct Outcome {
    Reason reason = Reason::Done;
    std::string message; // empty when done

    bool done() const { return reason == Reason::Done; }

    static Outcome success() { return {}; }
    static Outcome refused(Reason r, std::string text) { return {r, std::move(text)}; }
};

} // namespace korvalis
