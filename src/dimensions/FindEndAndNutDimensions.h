// Looks up the recommended end dimensions and the nut of a screw.
#pragma once

#include "catalogue/CatalogueLocation.h"
#include "common/Outcome.h"
#include "dimensions/EndDimensions.h"
#include "dimensions/NutDimensions.h"

#include <optional>
#include <string>

namespace korvalis {

enum class DimensionsResult {
    Done,
    NoData,         // d0 outside 25..63, or the pair missing from krajv or Navrtke (kNoDimensionsMessage)
    CatalogueFault, // the catalogue could not be read; the reader's message
};

inline constexpr const char* kNoDimensionsMessage = "U bazi ne postoje podaci za proracunato vreteno";

// Dimensions read as numbers for a drawing: the numbers, or why the row
// gives none (a cell that holds a text, a size not above 0, a flange shape
// other than 1 and 2). The screens show such a row's texts all the same.
template <typename Measures> struct Measured {
    std::optional<Measures> value;
    std::string problem; // the message when there is no value
};

// The outcome and, when done, both sets of dimensions as display texts and
// as numbers.
struct DimensionsLookup : Outcome<DimensionsResult> {
    EndDimensions ends;
    NutDimensions nut;
    Measured<EndMeasures> endMeasures;
    Measured<NutMeasures> nutMeasures;
};

DimensionsLookup findEndAndNutDimensions(double d0, double hzv, const CatalogueLocation& catalogue,
                                         std::string_view decimalSeparator);

// "preporucene mere navrtke za vreteno nazivnog precnika d0 " followed by d0.
std::string nutFrameCaption(double d0, const std::string& decimalSeparator);

} // namespace korvalis
