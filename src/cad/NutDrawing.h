// The drawing of the flanged ball nut after DIN 69051-5, at 1:1 in
// millimetres: a side view in half section (collar, flange, body, return
// tube, lubrication hole) and a front view of the flange (its two flats and
// its holes on their circle), with every dimension of the catalogue.
#pragma once

#include "cad/DrawingSheet.h"
#include "dimensions/NutDimensions.h"

#include <string>

namespace korvalis::cad {

// The angles [degrees] of the flange's holes about the axis: in two groups
// 30 degrees apart on the round sides, the flats above and below kept clear.
std::vector<double> flangeHoleAngles(int holes);

std::string nutDrawing(const NutMeasures& nut, const std::string& model, const std::string& shape,
                       const DrawingSource& source);

} // namespace korvalis::cad
