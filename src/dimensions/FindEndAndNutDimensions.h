// Looks up the recommended end dimensions and the nut of a screw.
#pragma once

#include "catalogue/CatalogueLocation.h"
#include "dimensions/EndDimensions.h"
#include "dimensions/NutDimensions.h"

#include <string>

namespace korvalis {

enum class DimensionsResult {
    Done,
    NoData,         // d0 outside 25..63, or the pair missing from krajv or navrtke
    CatalogueFault,
};

inline constexpr const char* kNoDimensionsMessage = "U bazi ne postoje podaci za proracunato vreteno";

struct DimensionsLookup {
    DimensionsResult reason = DimensionsResult::Done;
    std::string message;
    EndDimensions ends;
    NutDimensions nut;
    bool done() const { return reason == DimensionsResult::Done; }
};

DimensionsLookup findEndAndNutDimensions(double d0, double hzv, const CatalogueLocation& catalogue);

// "preporucene mere navrtke za vreteno nazivnog precnika d0 " followed by d0.
std::string nutFrameCaption(double d0, const std::string& decimalSeparator);

} // namespace korvalis
