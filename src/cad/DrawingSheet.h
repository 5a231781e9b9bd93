// What the drawings of the screw end and of the nut share: their layers,
// the title block, hatching, break lines and the texts of their dimensions.
#pragma once

#include "cad/Dxf.h"
#include "cad/StandardParts.h"

#include <string>
#include <string_view>
#include <vector>

namespace korvalis::cad {

namespace layer {
inline constexpr std::string_view outline = "KONTURA";      // visible edges, thick
inline constexpr std::string_view hidden = "NEVIDLJIVE";    // hidden edges, dashed
inline constexpr std::string_view centre = "OSE";           // centre lines and circles
inline constexpr std::string_view dimensions = "KOTE";      // dimensions, cutting-plane letters
inline constexpr std::string_view hatching = "SRAFURA";     // hatching of sections
inline constexpr std::string_view thin = "TANKE";           // thread roots, break lines
inline constexpr std::string_view annotation = "ZAGLAVLJE"; // title block, captions, notes
} // namespace layer

std::vector<Layer> drawingLayers();

// What every drawing names, besides its subject.
struct DrawingSource {
    std::string catalogue;        // how the catalogue is named, e.g. its path and where it was found
    std::string program;          // "KORVALIS 1.0.0"
    std::string decimalSeparator; // of the numbers in the drawing's texts
};

// Rows of the title block, the first in larger letters. Drawn below the
// drawing, at its right edge.
void drawTitleBlock(DxfDrawing& drawing, const std::vector<std::string>& rows);

// Lines at 45 degrees, `spacing` apart, over the polygon (even-odd rule).
void hatch(DxfDrawing& drawing, const std::vector<Point>& polygon, double spacing);

// A freehand break across a shaft at x, from radius r above the axis y to r below.
void breakLine(DxfDrawing& drawing, double x, double y, double r);

// Texts of dimensions: "30", "%%c30", "M30x1.5", with the drawing's separator.
std::string size(double value, const DrawingSource& source);
std::string diameter(double value, const DrawingSource& source);
std::string threadName(const Thread& thread, const DrawingSource& source);

// "40x10"
std::string screwName(double d0, double hzv, const DrawingSource& source);

} // namespace korvalis::cad
