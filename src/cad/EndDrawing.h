// The drawing of the two machined ends of a screw, at 1:1 in millimetres:
// the end at the fixed support (keyed journal, lock-nut thread, relief,
// bearing seat, shoulder) with a section of its keyway, and the end at the
// simple support (journal, bearing seat), each with every dimension of the
// catalogue.
#pragma once

#include "cad/DrawingSheet.h"
#include "dimensions/EndDimensions.h"

#include <optional>
#include <string>

namespace korvalis::cad {

// rootDiameter: of the ball track, drawn where the shoulder ends, when known.
std::string endDrawing(const EndMeasures& end, std::optional<double> rootDiameter,
                       const DrawingSource& source);

} // namespace korvalis::cad
