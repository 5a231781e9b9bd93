// Looks up the recommended end dimensions and the nut of a screw.
#pragma once

#include "catalogue/CatalogueLocation.h"
#include "common/Outcome.h"
#include "dimensions/EndDimensions.h"
#include "dimensions/NutDimensions.h"

#include <string>

namespace korvalis {

enum class DimensionsResult {
    Done,
    NoData,         // d0 outside 25..63, or the pair missing from krajv or Navrtke (kNoDimensionsMessage)
    CatalogueFault, // the catalogue could not be read; the reader's message
};

inline constexpr const char* kNoDimensionsMessage = "U bazi ne postoje podaci za proracunato vreteno";

// The outcome and, when done, both sets of dimensions as display texts.
struct DimensionsLookup : Outcome<DimensionsResult> {
    EndDimensions ends;
    NutDimensions nut;
};

DimensionsLookup findEndAndNutDimensions(double d0, double hzv, const CatalogueLocation& catalogue);

// "preporucene mere navrtke za vreteno nazivnog precnika d0 " followed by d0.
std::string nutFrameCaption(double d0, const std::string& decimalSeparator);

} // namespace korvalis
