// Captions of the end and nut dimensions, shared by their screens and their
// printed reports. The blanks inside the captions belong to the text.
#pragma once

#include "dimensions/EndDimensions.h"
#include "dimensions/NutDimensions.h"

#include <array>
#include <string>

namespace korvalis {

struct EndDimensionRow {
    const char* caption;
    std::string EndDimensions::*value;
};

// In screen and report order: twelve rows of the fixed end, then five of the simple end.
inline const std::array<EndDimensionRow, 17> kEndDimensionRows = {{
    {" d    [mm]", &EndDimensions::dm},
    {"d1   [mm]", &EndDimensions::d1},
    {"d11 [mm]", &EndDimensions::d11},
    {"d12 [mm]", &EndDimensions::d12},
    {"L      [mm]", &EndDimensions::L},
    {"L1    [mm]", &EndDimensions::L1},
    {"L2    [mm]", &EndDimensions::L2},
    {"L3    [mm]", &EndDimensions::L3},
    {"L5    [mm]", &EndDimensions::L5},
    {"L11  [mm]", &EndDimensions::L11},
    {"L12  [mm]", &EndDimensions::L12},
    {"L13  [mm]", &EndDimensions::L13},
    {"d14 [mm]", &EndDimensions::d14},
    {"d15 [mm]", &EndDimensions::d15},
    {"L4    [mm]", &EndDimensions::L4},
    {"L14  [mm]", &EndDimensions::L14},
    {"L15  [mm]", &EndDimensions::L15},
}};
inline constexpr std::size_t kFixedEndRowCount = 12;

struct NutDimensionRow {
    const char* caption;
    std::string NutDimensions::*value;
};

// In screen and report order: nine rows of the left column, then eight of the right.
inline const std::array<NutDimensionRow, 17> kNutDimensionRows = {{
    {"Model", &NutDimensions::model},
    {"d4max [mm]", &NutDimensions::d4max},
    {"D1         [mm]", &NutDimensions::D1},
    {"D3         [mm]", &NutDimensions::D3},
    {"D4         [mm]", &NutDimensions::D4},
    {"D5         [mm]", &NutDimensions::D5},
    {"D6         [mm]", &NutDimensions::D6},
    {"D7         [mm]", &NutDimensions::D7},
    {"L            [mm]", &NutDimensions::L},
    {"L1   [mm]", &NutDimensions::L1},
    {"L2   [mm]", &NutDimensions::L2},
    {"L7   [mm]", &NutDimensions::L7},
    {"L8   [mm]", &NutDimensions::L8},
    {"L10 [mm]", &NutDimensions::L10},
    {"L11 [mm]", &NutDimensions::L11},
    {"L12 [mm]", &NutDimensions::L12},
    {"Oblik prirubnice", &NutDimensions::tip},
}};
inline constexpr std::size_t kNutLeftRowCount = 9;

} // namespace korvalis
