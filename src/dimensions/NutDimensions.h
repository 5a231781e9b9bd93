// Dimensions of the flanged ball nut after DIN 69051-5, as display texts.
#pragma once

#include <string>

namespace korvalis {

struct NutDimensions {
    std::string model, d4max, D1, D3, D4, D5, D6, D7, L, L1, L2, L7, L8, L10, L11, L12, tip;

    bool operator==(const NutDimensions&) const = default;
};

// The same dimensions as numbers [mm], with the screw the nut fits, for the
// drawing of the nut.
struct NutMeasures {
    double d0 = 0, hzv = 0, dj = 0;
    double d4max = 0, D1 = 0, D3 = 0, D4 = 0, D5 = 0, D6 = 0, D7 = 0;
    double L = 0, L1 = 0, L2 = 0, L7 = 0, L8 = 0, L10 = 0, L11 = 0, L12 = 0;
    int holes = 0; // flange holes: six of flange shape 1, eight of shape 2

    bool operator==(const NutMeasures&) const = default;
};

} // namespace korvalis
