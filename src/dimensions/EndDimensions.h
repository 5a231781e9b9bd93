// Recommended dimensions of the two machined screw ends, as display texts.
#pragma once

#include <string>

namespace korvalis {

struct EndDimensions {
    // end at the fixed support
    std::string dm, d1, d11, d12, L, L1, L2, L3, L5, L11, L12, L13;
    // end at the simple support
    std::string d14, d15, L4, L14, L15;

    bool operator==(const EndDimensions&) const = default;
};

// The same dimensions as numbers [mm], with the screw they belong to, for
// the drawing of the ends.
struct EndMeasures {
    double d0 = 0, hzv = 0;
    // end at the fixed support
    double dm = 0, d1 = 0, d11 = 0, d12 = 0, L = 0, L1 = 0, L2 = 0, L3 = 0, L5 = 0, L11 = 0, L12 = 0, L13 = 0;
    // end at the simple support
    double d14 = 0, d15 = 0, L4 = 0, L14 = 0, L15 = 0;

    bool operator==(const EndMeasures&) const = default;
};

} // namespace korvalis
