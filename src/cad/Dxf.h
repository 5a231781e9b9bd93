// A 2D drawing written as an AutoCAD R12 ASCII DXF file (AC1009), the
// format every CAD program opens: a header in millimetres, the tables of
// line types, layers, the text style, the dimension style and the
// application that names the dimensions, the blocks that draw the
// dimensions, and the entities LINE, CIRCLE, ARC, TEXT and DIMENSION.
//
// Every DIMENSION carries its text explicitly and its own block with what it
// draws (extension lines, dimension line, arrowheads, text), as R12 wants;
// its definition points give the measurement. Its extended data (application
// KORVALIS) names what the dimension stands for, e.g. "krajv.L12".
//
// Texts are written in code page 1250 ($DWGCODEPAGE ANSI_1250), which holds
// the letters of Serbian Latin script; a character outside it becomes "?",
// a control character a blank. "%%c" is the diameter sign.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvalis::cad {

struct Point {
    double x = 0, y = 0;
};

enum class LineType {
    Continuous,
    Dashed, // hidden edges
    Center, // centre lines: long dash, gap, short dash, gap
};

struct Layer {
    std::string name; // letters, digits, "-" and "_" only, as R12 wants
    int colour;       // AutoCAD colour index
    LineType lineType;
};

enum class HAlign { Left, Centre, Right };
enum class VAlign { Baseline, Bottom, Middle, Top };

struct Text {
    Point at;
    double height;
    std::string text; // UTF-8
    double angle = 0; // degrees, counter-clockwise
    HAlign hAlign = HAlign::Left;
    VAlign vAlign = VAlign::Baseline;
};

// A linear dimension: the distance between two points along a direction.
struct LinearDimension {
    Point from{}, to{};   // the points measured, where the extension lines start
    double angle = 0;     // direction measured in, degrees: 0 horizontal, 90 vertical
    Point line{};         // a point the dimension line passes through
    std::string text{};   // as shown, e.g. "%%c30"
    std::string stands{}; // what it stands for, e.g. "krajv.dm"
    bool half = false;    // shown from the middle to `to` only, with one arrow (a diameter of one side)
    std::optional<Point> textAt{}; // a point of the dimension line (extended) where the text stands
};

// A diameter dimension of a circle or arc: a line through the centre with
// an arrow at the circle on both sides.
struct DiameterDimension {
    Point centre;
    double diameter = 0;
    double angle = 0;         // direction of the dimension line, degrees
    bool textOutside = false; // the text beyond the circle on the line run on, else inside
    std::string text;         // as shown, e.g. "8x%%c9"
    std::string stands;       // what it stands for
};

// How dimensions are drawn [mm].
struct DimensionStyle {
    double textHeight = 2.5;
    double arrowSize = 2.5;
    double extensionOffset = 0.625; // gap between the point measured and its extension line
    double extensionBeyond = 1.25;  // extension line beyond the dimension line
    double textGap = 0.625;         // between the dimension line and its text
};

struct Extents {
    Point min, max;
    bool empty = true;
};

// Rough width of a text [mm], for laying texts out: the drawing's fonts are
// the CAD program's own.
double textWidth(std::string_view text, double height);

class DxfDrawing {
  public:
    explicit DxfDrawing(std::vector<Layer> layers, DimensionStyle style = {});

    void line(std::string_view layer, Point a, Point b);
    // Lines from each point to the next.
    void polyline(std::string_view layer, const std::vector<Point>& points);
    void circle(std::string_view layer, Point centre, double radius);
    // Counter-clockwise from start to end, degrees.
    void arc(std::string_view layer, Point centre, double radius, double startAngle, double endAngle);
    void text(std::string_view layer, const Text& text);
    void dimension(std::string_view layer, const LinearDimension& dimension);
    void dimension(std::string_view layer, const DiameterDimension& dimension);

    const DimensionStyle& style() const { return style_; }
    // What has been drawn so far, texts included roughly.
    const Extents& extents() const { return extents_; }

    // The whole file.
    std::string dxf() const;

  private:
    struct Block {
        std::string name;
        std::string entities;
    };

    void include(Point p);
    void arrow(std::string& out, Point tip, Point towards) const;
    void blockText(std::string& out, Point at, double angle, const std::string& text);
    std::string nextBlockName();

    std::vector<Layer> layers_;
    DimensionStyle style_;
    std::string entities_;
    std::vector<Block> blocks_;
    Extents extents_;
};

} // namespace korvalis::cad
