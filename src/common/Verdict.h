// The verdict of a check: its value against its limit.
#pragma once

namespace korvalis {

enum class Verdict {
    Met,     // the value keeps to its limit
    NotMet,  // the value passes its limit
    Unknown, // no limit to compare with (not in the catalogue)
};

} // namespace korvalis
