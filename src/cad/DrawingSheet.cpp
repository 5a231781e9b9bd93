// Layers, title block, hatching and break lines of the drawings.
#include "cad/DrawingSheet.h"

#include "common/NumberText.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace korvalis::cad {

// Each number is the colour written to group 62 of the layer's LAYER entry by DxfDrawing::dxf.
// Each line type names one of the three LTYPE entries written there. Layer 0 is added by the
// writer.
std::vector<Layer> drawingLayers() {
    return {
        {std::string(layer::outline), 7, LineType::Continuous},
        {std::string(layer::hidden), 4, LineType::Dashed},
        {std::string(layer::centre), 1, LineType::Center},
        {std::string(layer::dimensions), 3, LineType::Continuous},
        {std::string(layer::hatching), 8, LineType::Continuous},
        {std::string(layer::thin), 2, LineType::Continuous},
        {std::string(layer::annotation), 7, LineType::Continuous},
    };
}

void drawTitleBlock(DxfDrawing& drawing, const std::vector<std::string>& rows) {
    // Sizes are in drawing units: the first row is 8 tall with 3.5 letters, each further row 6
    // tall with 2.5 letters. The block is 110 wide unless a row's estimated width plus both
    // margins is wider: a 50-sign row at 2.5 needs 0.8 * 2.5 * 50 + 4 = 104, so it stays 110.
    constexpr double heading = 3.5, text = 2.5, margin = 2, rowHeight = 6, headingHeight = 8, below = 10;
    double width = 110;
    for (std::size_t k = 0; k < rows.size(); ++k)
        width = std::max(width, textWidth(rows[k], k == 0 ? heading : text) + 2 * margin);
    // The extents are read before any line of the block is drawn. The block therefore hangs 10
    // below the lowest point drawn so far, with its right edge on the rightmost one. On an empty
    // drawing it spans 0 to width, with its top at -10.
    const Extents box = drawing.extents();
    const double right = box.empty ? width : box.max.x;
    const double left = right - width;
    const double top = (box.empty ? 0 : box.min.y) - below;
    double y = top;
    drawing.line(layer::annotation, {left, top}, {right, top});
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const double h = k == 0 ? headingHeight : rowHeight;
        drawing.text(
            layer::annotation,
            {{left + margin, y - h / 2}, k == 0 ? heading : text, rows[k], 0, HAlign::Left, VAlign::Middle});
        // Each row's text is centred vertically in its own band, and the rule under it closes that
        // band.
        y -= h;
        drawing.line(layer::annotation, {left, y}, {right, y});
    }
    drawing.line(layer::annotation, {left, top}, {left, y});
    drawing.line(layer::annotation, {right, top}, {right, y});
}

void hatch(DxfDrawing& drawing, const std::vector<Point>& polygon, double spacing) {
    if (polygon.size() < 3 || spacing <= 0) return;
    // Lines x - y = c: their normal is (1, -1)/sqrt 2, their direction (1, 1)/sqrt 2.
    const double k = 1 / std::numbers::sqrt2;
    // across is the signed distance from the line x = y, along the position on it. Both are plain
    // rotations by 45 degrees, so lengths are kept.
    auto across = [k](Point p) { return (p.x - p.y) * k; };
    auto along = [k](Point p) { return (p.x + p.y) * k; };
    double low = across(polygon.front()), high = low;
    for (const Point& p : polygon) {
        low = std::min(low, across(p));
        high = std::max(high, across(p));
    }
    // Offsets on a grid of the whole drawing, so neighbouring areas line up.
    for (double c = std::ceil(low / spacing) * spacing; c < high; c += spacing) {
        std::vector<double> cuts;
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            const Point a = polygon[i], b = polygon[(i + 1) % polygon.size()];
            const double sa = across(a) - c, sb = across(b) - c;
            // An edge is cut only when its ends lie on opposite sides. An end exactly on the line
            // counts with the negative side, so where the outline crosses at a corner lying on the
            // line it is cut once, not by both edges.
            if ((sa > 0) == (sb > 0)) continue;
            // The signs differ here, so sa - sb is never zero: sa = 2, sb = -1 puts the cut 2/3 of
            // the way from a to b.
            const double t = sa / (sa - sb);
            cuts.push_back(along({a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)}));
        }
        // Sorted along the line, the cuts pair up as entry and exit under the even-odd rule: cuts
        // at 1, 4, 6 and 9 draw 1 to 4 and 6 to 9. An odd cut left over is not drawn.
        std::sort(cuts.begin(), cuts.end());
        for (std::size_t i = 0; i + 1 < cuts.size(); i += 2) {
            // Back from (across, along) to x and y.
            auto at = [&](double s) { return Point{(c + s) * k, (s - c) * k}; };
            drawing.line(layer::hatching, at(cuts[i]), at(cuts[i + 1]));
        }
    }
}

void breakLine(DxfDrawing& drawing, double x, double y, double r) {
    // Two arcs, the upper bulging forward, the lower back.
    const double chord = r, sagitta = 0.15 * r;
    // With chord r and sagitta 0.15r, the radius is (0.25 + 0.0225) r² / 0.3r, about 0.908r, and
    // half the arc's angle is asin(0.5 / 0.908), about 33.4 degrees.
    const double radius = (chord * chord / 4 + sagitta * sagitta) / (2 * sagitta);
    const double half = std::asin(chord / 2 / radius) * 180 / std::numbers::pi;
    // Each centre sits radius minus sagitta, about 0.758r, from x. Both arcs then end on x, at y
    // and at y + r or y - r, and bulge 0.15r to either side.
    const double offset = radius - sagitta;
    drawing.arc(layer::thin, {x - offset, y + r / 2}, radius, -half, half);
    drawing.arc(layer::thin, {x + offset, y - r / 2}, radius, 180 - half, 180 + half);
}

std::string size(double value, const DrawingSource& source) {
    return formatNumber(value, source.decimalSeparator);
}

// %%c is the DXF control code that CAD programs show as the diameter sign; textWidth counts it as
// one sign.
std::string diameter(double value, const DrawingSource& source) {
    return "%%c" + size(value, source);
}

std::string threadName(const Thread& thread, const DrawingSource& source) {
    // A pitch is named only for a fine thread, so a coarse one reads "M30".
    return "M" + size(thread.diameter, source) + (thread.fine ? "x" + size(thread.pitch, source) : "");
}

std::string screwName(double d0, double hzv, const DrawingSource& source) {
    return size(d0, source) + "x" + size(hzv, source);
}

} // namespace korvalis::cad
