// The screw's ends drawn from the catalogue's dimensions.
#include "cad/EndDrawing.h"

#include "cad/StandardParts.h"
#include "catalogue/CatalogueNames.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace korvalis::cad {
namespace {

using K = tables::krajv;

constexpr double kRow = 8;         // between rows of dimensions
constexpr double kCaption = 3.5;   // height of a view's caption
constexpr double kBodyShown = 0.6; // of d0: length of the body drawn past the end
constexpr double kAxisBeyond = 3;  // centre lines past the outline

std::string stands(std::string_view field) {
    return std::string(K::name) + "." + std::string(field);
}

// One step of a shaft: from x0 to x1, of diameter d.
struct Step {
    double x0, x1, d;
};

// A keyway at the top of a step: from x0 to x1, depth t.
struct Keyway {
    double x0, x1, depth;
};

// A shaft seen from the side, its axis on y: the steps from the end face,
// the last one broken off. Every shoulder is a line across the larger of its
// two diameters.
void shaft(DxfDrawing& drawing, const std::vector<Step>& steps, double y, std::optional<Keyway> keyway) {
    for (std::size_t k = 0; k < steps.size(); ++k) {
        const Step& s = steps[k];
        const double r = s.d / 2;
        if (k == 0 && keyway) {
            const Keyway& w = *keyway;
            drawing.polyline(layer::outline, {{s.x0, y + r},
                                              {w.x0, y + r},
                                              {w.x0, y + r - w.depth},
                                              {w.x1, y + r - w.depth},
                                              {w.x1, y + r},
                                              {s.x1, y + r}});
        } else {
            drawing.line(layer::outline, {s.x0, y + r}, {s.x1, y + r});
        }
        drawing.line(layer::outline, {s.x0, y - r}, {s.x1, y - r});
        const double across = k == 0 ? r : std::max(r, steps[k - 1].d / 2);
        drawing.line(layer::outline, {s.x0, y + across}, {s.x0, y - across});
    }
    const Step& last = steps.back();
    breakLine(drawing, last.x1, y, last.d / 2);
    drawing.line(layer::centre, {steps.front().x0 - kAxisBeyond, y}, {last.x1 + kAxisBeyond, y});
}

// A diameter across a step at x, its text below the shaft.
void diameterAcross(DxfDrawing& drawing, double x, double y, double d, std::string text,
                    std::string_view field) {
    const double r = d / 2;
    const DimensionStyle& s = drawing.style();
    const double below = y - r - s.arrowSize - textWidth(text, s.textHeight) / 2 - 1;
    drawing.dimension(layer::dimensions, LinearDimension{.from = {x, y + r},
                                                         .to = {x, y - r},
                                                         .angle = 90,
                                                         .line = {x, y},
                                                         .text = std::move(text),
                                                         .stands = stands(field),
                                                         .textAt = Point{x, below}});
}

// A length along the axis, its dimension line at height `row`.
void length(DxfDrawing& drawing, Point from, Point to, double row, std::string text, std::string_view field,
            std::optional<Point> textAt = std::nullopt) {
    drawing.dimension(layer::dimensions, LinearDimension{.from = from,
                                                         .to = to,
                                                         .line = {from.x, row},
                                                         .text = std::move(text),
                                                         .stands = stands(field),
                                                         .textAt = textAt});
}

void caption(DxfDrawing& drawing, double x, double y, const std::string& text) {
    drawing.text(layer::annotation, {{x, y}, kCaption, text});
}

// The end at the fixed support, its face at x = 0 and its axis on y = 0;
// the section of the keyway to the left of it.
void fixedEnd(DxfDrawing& drawing, const EndMeasures& m, std::optional<double> root,
              const DrawingSource& src) {
    const double x1 = m.L13, x2 = x1 + m.L1, x3 = x2 + m.L2, x4 = m.L12, x5 = x4 + m.L3;
    const double xEnd = x5 + kBodyShown * m.d0;
    const std::optional<KeySeat> key = keySeat(m.d12);
    std::optional<Keyway> keyway;
    if (key) keyway = Keyway{m.L5, m.L5 + m.L11, key->depth};
    shaft(drawing, {{0, x1, m.d12}, {x1, x2, m.d11}, {x2, x3, m.d1}, {x3, x4, m.dm}, {x4, xEnd, m.d0}}, 0,
          keyway);

    // The thread's root, and the ball track's from the end of the shoulder.
    const Thread thread = lockNutThread(m.d11);
    const double threadRoot = externalMinorDiameter(thread) / 2;
    drawing.line(layer::thin, {x1, threadRoot}, {x2, threadRoot});
    drawing.line(layer::thin, {x1, -threadRoot}, {x2, -threadRoot});
    if (root && *root > 0 && *root < m.d0)
        for (double sign : {1.0, -1.0})
            drawing.line(layer::thin, {x5, sign * *root / 2}, {xEnd, sign * *root / 2});

    // Diameters, each across its step; the journal's beside its keyway.
    const double beforeKey = m.L5, afterKey = x1 - m.L5 - m.L11;
    const double xJournal = !keyway ? x1 / 2 : beforeKey > afterKey ? beforeKey / 2 : x1 - afterKey / 2;
    diameterAcross(drawing, xJournal, 0, m.d12, diameter(m.d12, src), K::d12);
    diameterAcross(drawing, (x1 + x2) / 2, 0, m.d11, threadName(thread, src), K::d11);
    diameterAcross(drawing, (x2 + x3) / 2, 0, m.d1, diameter(m.d1, src), K::d1);
    diameterAcross(drawing, (x3 + x4) / 2, 0, m.dm, diameter(m.dm, src), K::dm);
    diameterAcross(drawing, (x5 + xEnd) / 2, 0, m.d0, diameter(m.d0, src), K::d0);

    // Lengths: the keyway nearest, the chain of steps, the whole end.
    const double r12 = m.d12 / 2, r0 = m.d0 / 2;
    const double keyRow = r12 + 12;
    const double chainRow = std::max(keyRow, r0) + kRow;
    const double wholeRow = chainRow + kRow;
    auto top = [&](double x, double d) { return Point{x, d / 2}; };
    length(drawing, top(0, m.d12), top(m.L5, m.d12), keyRow, size(m.L5, src), K::L5);
    length(drawing, top(m.L5, m.d12), top(m.L5 + m.L11, m.d12), keyRow, size(m.L11, src), K::L11);
    length(drawing, top(0, m.d12), top(x1, std::max(m.d12, m.d11)), chainRow, size(m.L13, src), K::L13);
    length(drawing, top(x1, std::max(m.d12, m.d11)), top(x2, std::max(m.d11, m.d1)), chainRow,
           size(m.L1, src), K::L1);
    length(drawing, top(x2, std::max(m.d11, m.d1)), top(x3, std::max(m.d1, m.dm)), chainRow, size(m.L2, src),
           K::L2);
    length(drawing, top(x3, std::max(m.d1, m.dm)), top(x4, std::max(m.dm, m.d0)), chainRow, size(m.L, src),
           K::L);
    length(drawing, top(x4, std::max(m.dm, m.d0)), top(x5, m.d0), chainRow, size(m.L3, src), K::L3);
    length(drawing, top(0, m.d12), top(x4, std::max(m.dm, m.d0)), wholeRow, size(m.L12, src), K::L12);
    caption(drawing, 0, wholeRow + kRow, "Kraj zavojnog vretena na mestu uklještenja");

    if (!key) return;
    // Section A-A through the keyway, to the left of the end face.
    const double xCut = m.L5 + m.L11 / 2;
    for (double sign : {1.0, -1.0}) {
        drawing.line(layer::outline, {xCut, sign * (r12 + 1.5)}, {xCut, sign * (r12 + 5)});
        drawing.text(layer::dimensions,
                     {{xCut + 1, sign * (r12 + 3.25)}, 3.5, "A", 0, HAlign::Left, VAlign::Middle});
    }
    const Point c{-(r12 + 25), 0};
    const double half = key->width / 2;
    const double edge = std::sqrt(std::max(0.0, r12 * r12 - half * half));
    const double open = std::asin(std::min(1.0, half / r12)) * 180 / std::numbers::pi;
    drawing.arc(layer::outline, c, r12, 90 + open, 90 - open);
    const double bottom = r12 - key->depth;
    const std::vector<Point> slot{{c.x - half, c.y + edge},
                                  {c.x - half, c.y + bottom},
                                  {c.x + half, c.y + bottom},
                                  {c.x + half, c.y + edge}};
    drawing.polyline(layer::outline, slot);
    std::vector<Point> area;
    for (double a = 90 + open; a <= 450 - open; a += 3) {
        const double rad = a * std::numbers::pi / 180;
        area.push_back({c.x + r12 * std::cos(rad), c.y + r12 * std::sin(rad)});
    }
    area.insert(area.end(), slot.rbegin(), slot.rend());
    hatch(drawing, area, std::clamp(m.d12 / 12, 1.0, 2.5));
    drawing.line(layer::centre, {c.x - r12 - kAxisBeyond, c.y}, {c.x + r12 + kAxisBeyond, c.y});
    drawing.line(layer::centre, {c.x, c.y - r12 - kAxisBeyond}, {c.x, c.y + r12 + kAxisBeyond});
    drawing.text(layer::annotation, {{c.x, r12 + 5}, kCaption, "A-A", 0, HAlign::Centre, VAlign::Bottom});
    const std::string notes[] = {"Žleb za klin", size(key->width, src) + " x " + size(key->depth, src),
                                 "DIN 6885-1"};
    double y = -r12 - 6;
    for (const std::string& note : notes) {
        drawing.text(layer::annotation, {{c.x, y}, 2.5, note, 0, HAlign::Centre, VAlign::Top});
        y -= 4;
    }
}

// The end at the simple support, its face at x = 0 and its axis on y.
void simpleEnd(DxfDrawing& drawing, const EndMeasures& m, double y, const DrawingSource& src) {
    const double x1 = m.L15, x2 = m.L14;
    const double xEnd = x2 + kBodyShown * m.d0 + 10;
    shaft(drawing, {{0, x1, m.d15}, {x1, x2, m.d14}, {x2, xEnd, m.d0}}, y, std::nullopt);

    diameterAcross(drawing, x1 / 2, y, m.d15, diameter(m.d15, src), K::d15);
    diameterAcross(drawing, (x1 + x2) / 2, y, m.d14, diameter(m.d14, src), K::d14);
    diameterAcross(drawing, (x2 + xEnd) / 2, y, m.d0, diameter(m.d0, src), K::d0);

    const double chainRow = y + m.d0 / 2 + kRow;
    const double wholeRow = chainRow + kRow;
    const Point face{0, y + m.d15 / 2}, seat{x1, y + std::max(m.d15, m.d14) / 2},
        shoulder{x2, y + std::max(m.d14, m.d0) / 2};
    // The journal's length, mostly a few millimetres, written before the end face when it is too short for
    // it.
    const std::string journal = size(m.L15, src);
    const double w = textWidth(journal, drawing.style().textHeight);
    std::optional<Point> outside;
    if (w + 1 > m.L15) outside = Point{-(w / 2 + drawing.style().arrowSize + 1), chainRow};
    length(drawing, face, seat, chainRow, journal, K::L15, outside);
    length(drawing, seat, shoulder, chainRow, size(m.L4, src), K::L4);
    length(drawing, face, shoulder, wholeRow, size(m.L14, src), K::L14);
    caption(drawing, 0, wholeRow + kRow, "Kraj zavojnog vretena na mestu oslonca");
}

} // namespace

std::string endDrawing(const EndMeasures& end, std::optional<double> rootDiameter,
                       const DrawingSource& source) {
    DxfDrawing drawing(drawingLayers());
    fixedEnd(drawing, end, rootDiameter, source);
    // The simple end below, clear of the texts under the fixed end.
    const double gap = drawing.extents().min.y - 12;
    const double y = gap - (end.d0 / 2 + 3 * kRow + kCaption);
    simpleEnd(drawing, end, y, source);
    drawTitleBlock(drawing, {"Krajevi zavojnog vretena " + screwName(end.d0, end.hzv, source),
                             "Vreteno " + screwName(end.d0, end.hzv, source), "Katalog: " + source.catalogue,
                             "Razmera 1:1, mere u mm", source.program});
    return drawing.dxf();
}

} // namespace korvalis::cad
