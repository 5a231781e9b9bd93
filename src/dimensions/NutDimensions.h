// Dimensions of the flanged ball nut after DIN 69051-5, as display texts.
#pragma once

#include <string>

namespace korvalis {

struct NutDimensions {
    std::string model, d4max, D1, D3, D4, D5, D6, D7, L, L1, L2, L7, L8, L10, L11, L12, tip;

    bool operator==(const NutDimensions&) const = default;
};

} // namespace korvalis
