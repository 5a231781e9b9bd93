// The DXF drawings from the dimension screens: the chosen screw's end or its
// nut saved where the user chooses.
#pragma once

class QWidget;

namespace korvalis {

struct ScreenContext;

enum class DrawingKind { ScrewEnd, Nut };

// Makes the drawing from the dimensions the calculation looked up last; one
// that cannot be made is told with its refusal and no dialog opens. Else asks
// where to save it, proposing "KORVALIS-kraj-40x10.dxf" or
// "KORVALIS-navrtka-40x10.dxf" in the user's documents folder (a name
// without ".dxf" gets it), and writes it whole. Cancelling does nothing; a
// file that cannot be written is named in a warning and whatever stood there
// before stays.
void saveDrawingAsDxf(QWidget* parent, ScreenContext& context, DrawingKind kind);

} // namespace korvalis
