// The flanged nut drawn from the catalogue's dimensions.
#include "cad/NutDrawing.h"

#include "cad/StandardParts.h"
#include "catalogue/CatalogueNames.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace korvalis::cad {
namespace {

using N = tables::navrtke;

constexpr double kRow = 7;        // between rows of dimensions
constexpr double kCaption = 3.5;  // height of a view's caption
constexpr double kAxisBeyond = 3; // centre lines past the outline
constexpr double kHolePitch = 30; // degrees between neighbouring flange holes

std::string stands(std::string_view field) {
    return std::string(N::name) + "." + std::string(field);
}

Point polar(Point centre, double radius, double degrees) {
    const double a = degrees * std::numbers::pi / 180;
    return {centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)};
}

void length(DxfDrawing& drawing, Point from, Point to, double row, std::string text, std::string_view field) {
    drawing.dimension(
        layer::dimensions,
        LinearDimension{
            .from = from, .to = to, .line = {from.x, row}, .text = std::move(text), .stands = stands(field)});
}

// A height across the axis at x, its dimension line at `line`.
void height(DxfDrawing& drawing, Point from, Point to, double line, std::string text, std::string_view field,
            bool half = false, std::optional<Point> textAt = std::nullopt) {
    drawing.dimension(
        layer::dimensions,
        LinearDimension{from, to, 90, {line, from.y}, std::move(text), stands(field), half, textAt});
}

// The side view, collar end face at x = 0, axis on y = 0: the upper half in
// section, the lower half seen from outside.
void sideView(DxfDrawing& drawing, const NutMeasures& m, const DrawingSource& src) {
    const double r0 = m.d0 / 2, r1 = m.D1 / 2, r3 = m.D3 / 2, r7 = m.D7 / 2, r4 = m.d4max / 2;
    const double xf = m.L2, xb = m.L2 + m.L7; // the flange's faces
    const Thread lube = lubricationThread(m.d0);
    const double hole = internalMinorDiameter(lube) / 2, major = lube.diameter / 2;
    const double left = m.L8 - hole, right = m.L8 + hole;

    // Upper half, cut: the bore, the collar, the flange with its lubrication
    // hole down to the bore, the body.
    const std::vector<Point> before{{0, r0}, {0, r3}, {xf, r3}, {xf, r7}, {left, r7}, {left, r0}};
    const std::vector<Point> after{{right, r0}, {right, r7}, {xb, r7}, {xb, r1}, {m.L, r1}, {m.L, r0}};
    drawing.polyline(layer::outline, before);
    drawing.polyline(layer::outline, after);
    drawing.line(layer::outline, {0, r0}, {left, r0});
    drawing.line(layer::outline, {right, r0}, {m.L, r0});
    const double spacing = std::clamp(m.D1 / 25, 1.5, 3.0);
    hatch(drawing, before, spacing);
    hatch(drawing, after, spacing);
    for (double x : {m.L8 - major, m.L8 + major})
        drawing.line(layer::thin, {x, r0}, {x, r7});
    drawing.line(layer::centre, {m.L8, r0 - kAxisBeyond}, {m.L8, r7 + kAxisBeyond});

    // Lower half, seen: collar, flange down to its flat, body, return tube;
    // the bore hidden.
    const double t0 = xb + m.L11, t1 = t0 + m.L10;
    drawing.polyline(layer::outline,
                     {{0, 0}, {0, -r3}, {xf, -r3}, {xf, -r7}, {xb, -r7}, {xb, -r1}, {m.L, -r1}, {m.L, 0}});
    drawing.line(layer::outline, {xf, -r3}, {xf, 0});
    drawing.line(layer::outline, {xb, -r1}, {xb, 0});
    drawing.polyline(layer::outline, {{t0, -r1}, {t0, -r4}, {t1, -r4}, {t1, -r1}});
    drawing.line(layer::hidden, {0, -r0}, {m.L, -r0});
    drawing.line(layer::centre, {-kAxisBeyond, 0}, {m.L + kAxisBeyond, 0});

    // Lengths above: the lubrication hole, the chain collar-flange-body, the whole nut.
    const Point face{0, r3}, flange{xf, r7}, back{xb, r7}, end{m.L, r1};
    const double row1 = r7 + kRow + 2, row2 = row1 + kRow, row3 = row2 + kRow;
    length(drawing, face, {m.L8, r7 + kAxisBeyond}, row1, size(m.L8, src), N::L8);
    length(drawing, face, flange, row2, size(m.L2, src), N::L2);
    length(drawing, flange, back, row2, size(m.L7, src), N::L7);
    length(drawing, back, end, row2, size(m.L1, src), N::L1);
    length(drawing, face, end, row3, size(m.L, src), N::L);
    drawing.text(layer::annotation, {{0, row3 + kRow}, kCaption, "Uzdužni polupresek"});

    // Lengths below: flange to tube, tube, tube to the end face.
    const double rowBelow = -std::max(r7, r4) - kRow - 2;
    length(drawing, {xb, -r7}, {t0, -r4}, rowBelow, size(m.L11, src), N::L11);
    length(drawing, {t0, -r4}, {t1, -r4}, rowBelow, size(m.L10, src), N::L10);
    length(drawing, {t1, -r4}, {m.L, -r1}, rowBelow, size(m.L12, src), N::L12);

    // Diameters: the collar before the nut, the body and the tube behind it.
    height(drawing, {0, r3}, {0, -r3}, -8, diameter(m.D3, src), N::D3);
    height(drawing, {m.L, r1}, {m.L, -r1}, m.L + 8, diameter(m.D1, src), N::D1);
    height(drawing, {t1, r4}, {t1, -r4}, m.L + 16, diameter(m.d4max, src), N::d4max, true,
           Point{m.L + 16, -r4 / 2});
}

// The front view from the collar's side, centred on c: the flange with its
// flats and holes, the collar, the bore; the body hidden behind the flange.
void frontView(DxfDrawing& drawing, const NutMeasures& m, Point c, const std::string& holeText,
               const DrawingSource& src) {
    const double r0 = m.d0 / 2, r1 = m.D1 / 2, r3 = m.D3 / 2, r6 = m.D6 / 2, r7 = std::min(m.D7 / 2, r6);
    const double flat = std::sqrt(r6 * r6 - r7 * r7);
    const double open = std::asin(r7 / r6) * 180 / std::numbers::pi;
    drawing.arc(layer::outline, c, r6, -open, open);
    drawing.arc(layer::outline, c, r6, 180 - open, 180 + open);
    drawing.line(layer::outline, {c.x - flat, c.y + r7}, {c.x + flat, c.y + r7});
    drawing.line(layer::outline, {c.x - flat, c.y - r7}, {c.x + flat, c.y - r7});
    drawing.circle(layer::outline, c, r3);
    drawing.circle(layer::outline, c, r0);
    drawing.circle(layer::hidden, c, r1);

    // The lubrication hole, down from the upper flat.
    const Thread lube = lubricationThread(m.d0);
    const double hole = internalMinorDiameter(lube) / 2;
    for (double x : {c.x - hole, c.x + hole})
        drawing.line(layer::hidden, {x, c.y + r7}, {x, c.y + r0});
    // Its thread named beside it, clear of the bolt circle.
    drawing.text(
        layer::annotation,
        {{c.x + lube.diameter / 2 + 1.5, c.y + std::max(r7, m.D4 / 2) + 1}, 2.5, threadName(lube, src)});

    // The holes on their circle, each with its centre lines.
    drawing.circle(layer::centre, c, m.D4 / 2);
    for (double a : flangeHoleAngles(m.holes)) {
        const Point h = polar(c, m.D4 / 2, a);
        drawing.circle(layer::outline, h, m.D5 / 2);
        const double mark = m.D5 / 2 + 1.5;
        drawing.line(layer::centre, polar(h, mark, a), polar(h, mark, a + 180));
        drawing.line(layer::centre, polar(h, mark, a + 90), polar(h, mark, a - 90));
    }
    drawing.line(layer::centre, {c.x - r6 - kAxisBeyond, c.y}, {c.x + r6 + kAxisBeyond, c.y});
    drawing.line(layer::centre, {c.x, c.y - r7 - kAxisBeyond}, {c.x, c.y + r7 + kAxisBeyond});

    // The bolt circle through a gap between the holes; one hole; the flange
    // across its round sides and across its flats.
    drawing.dimension(layer::dimensions,
                      DiameterDimension{c, m.D4, 60, false, diameter(m.D4, src), stands(N::D4)});
    const double firstHole = flangeHoleAngles(m.holes).back() - 180;
    drawing.dimension(layer::dimensions, DiameterDimension{polar(c, m.D4 / 2, firstHole), m.D5, firstHole,
                                                           true, holeText, stands(N::D5)});
    drawing.dimension(layer::dimensions, LinearDimension{.from = {c.x - r6, c.y},
                                                         .to = {c.x + r6, c.y},
                                                         .line = {c.x, c.y + r7 + 2 * kRow},
                                                         .text = diameter(m.D6, src),
                                                         .stands = stands(N::D6)});
    drawing.dimension(layer::dimensions, LinearDimension{.from = {c.x + flat, c.y + r7},
                                                         .to = {c.x + flat, c.y - r7},
                                                         .angle = 90,
                                                         .line = {c.x + r6 + 8, c.y},
                                                         .text = size(m.D7, src),
                                                         .stands = stands(N::D7)});
    drawing.text(layer::annotation,
                 {{c.x - r6, c.y + r7 + 3 * kRow}, kCaption, "Prirubnica, pogled sa strane venca"});
}

} // namespace

std::vector<double> flangeHoleAngles(int holes) {
    std::vector<double> angles;
    const int perSide = holes / 2;
    for (double side : {0.0, 180.0})
        for (int k = 0; k < perSide; ++k)
            angles.push_back(side + (k - (perSide - 1) / 2.0) * kHolePitch);
    return angles;
}

std::string nutDrawing(const NutMeasures& nut, const std::string& model, const std::string& shape,
                       const DrawingSource& source) {
    DxfDrawing drawing(drawingLayers());
    sideView(drawing, nut, source);
    const Point centre{nut.L + 16 + 20 + nut.D6 / 2, 0};
    frontView(drawing, nut, centre, std::to_string(nut.holes) + "x" + diameter(nut.D5, source), source);
    drawTitleBlock(drawing, {"Navrtka " + model + " prema DIN 69051-5",
                             "Vreteno " + screwName(nut.d0, nut.hzv, source),
                             "Oblik prirubnice " + shape + " (" + std::to_string(nut.holes) + " rupa)",
                             "Katalog: " + source.catalogue, "Razmera 1:1, mere u mm", source.program});
    return drawing.dxf();
}

} // namespace korvalis::cad
