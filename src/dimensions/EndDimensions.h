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

} // namespace korvalis
