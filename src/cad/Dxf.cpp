// The R12 DXF writer: group codes and values, one per line.
#include "cad/Dxf.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <numbers>
#include <utility>

namespace korvalis::cad {
namespace {

// The name registered in the APPID table and written as group 1001 before each dimension's
// extended data.
constexpr const char* kApplication = "KORVALIS";
constexpr const char* kStyle = "STANDARD";
// encoded stops once this many bytes are written. Each step writes one byte, so a text is cut to
// at most 250 bytes.
constexpr std::size_t kLongestText = 250; // R12 keeps texts below 256 characters

// Code points of the bytes 0x80..0xFF in code page 1250; 0 where a byte has none.
constexpr std::array<char16_t, 128> kCp1250 = {
    0x20AC, 0x0000, 0x201A, 0x0000, 0x201E, 0x2026, 0x2020, 0x2021, 0x0000, 0x2030, 0x0160, 0x2039, 0x015A,
    0x0164, 0x017D, 0x0179, 0x0000, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x0000, 0x2122,
    0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, 0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6,
    0x00A7, 0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B, 0x00B0, 0x00B1, 0x02DB, 0x0142,
    0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C, 0x0154,
    0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7, 0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD,
    0x00CE, 0x010E, 0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA,
    0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF, 0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F, 0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4,
    0x0151, 0x00F6, 0x00F7, 0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

// Reverse lookup: the index k of a matching code point gives the byte 0x80 + k. Code point 0 never
// gets this far, so the table's empty entries never match. A code point outside the table becomes
// "?".
char cp1250(char32_t c) {
    if (c < 0x20 || c == 0x7F) return ' '; // a line break would end the value
    if (c < 0x80) return static_cast<char>(c);
    for (std::size_t k = 0; k < kCp1250.size(); ++k)
        if (kCp1250[k] == c) return static_cast<char>(0x80 + k);
    return '?';
}

// UTF-8 to code page 1250; a malformed sequence gives "?".
std::string encoded(std::string_view text) {
    std::string out;
    std::size_t k = 0;
    while (k < text.size() && out.size() < kLongestText) {
        const auto lead = static_cast<unsigned char>(text[k]);
        // The lead byte gives the sequence length: 0xxxxxxx is 1, 110xxxxx is 2, 1110xxxx is 3,
        // 11110xxx is 4. A continuation byte or 0xF8 and above gives 0 and becomes "?".
        const int length = lead < 0x80           ? 1
                           : (lead >> 5) == 0x6  ? 2
                           : (lead >> 4) == 0xE  ? 3
                           : (lead >> 3) == 0x1E ? 4
                                                 : 0;
        // A sequence cut off by the end of the text gives "?" for each of its remaining bytes.
        if (length == 0 || k + length > text.size()) {
            out += '?';
            ++k;
            continue;
        }
        // 0x7F >> length keeps the lead's payload bits, 0x1F for 2 bytes. For example, 0xC4 0x8D
        // gives 0x04, then (0x04 << 6) | 0x0D = 0x10D.
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        bool sound = true;
        for (int i = 1; i < length; ++i) {
            const auto next = static_cast<unsigned char>(text[k + i]);
            sound = sound && (next & 0xC0) == 0x80;
            c = (c << 6) | (next & 0x3F);
        }
        out += sound ? cp1250(c) : '?';
        // After a bad continuation byte only the lead is consumed, so the next byte is read again
        // as a new lead.
        k += sound ? length : 1;
    }
    return out;
}

// A number as DXF readers take it: a point, no exponent needed for drawing
// sizes; noise below a nanometre rounded off.
std::string number(double v) {
    // Rounding to 1e-9 turns 2.9999999999 into 3, so std::to_chars writes "3" in its shortest
    // form.
    v = std::round(v * 1e9) / 1e9;
    // -0.0 compares equal to 0, so this assignment stores +0.0.
    if (v == 0) v = 0; // no "-0"
    std::array<char, 32> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), v);
    return error == std::errc() ? std::string(buffer.data(), end) : std::string("0");
}

// A DXF group is two lines: the code right-aligned in three columns ("  8", " 10", "999"), then
// the value, each ended by CR LF. Codes of four digits such as 1001 get no padding.
void group(std::string& out, int code, std::string_view value) {
    std::array<char, 8> c{};
    const auto end = std::to_chars(c.data(), c.data() + c.size(), code).ptr;
    const std::string_view digits(c.data(), std::size_t(end - c.data()));
    out.append(digits.size() < 3 ? 3 - digits.size() : 0, ' ');
    out.append(digits);
    out += "\r\n";
    out.append(value);
    out += "\r\n";
}
// A string literal would convert equally well to std::string_view and to const std::string&. This
// overload removes that ambiguity.
void group(std::string& out, int code, const char* value) {
    group(out, code, std::string_view(value));
}
void group(std::string& out, int code, const std::string& value) {
    group(out, code, std::string_view(value));
}
void group(std::string& out, int code, double value) {
    group(out, code, number(value));
}
void group(std::string& out, int code, int value) {
    group(out, code, std::to_string(value));
}
// DXF keeps a point's y and z at the x code plus 10 and plus 20, for example 10, 20 and 30. Every
// drawing here is flat, so z is always 0.
void point(std::string& out, int code, Point p) {
    group(out, code, p.x);
    group(out, code + 10, p.y);
    group(out, code + 20, 0.0);
}

Point operator+(Point a, Point b) {
    return {a.x + b.x, a.y + b.y};
}
Point operator-(Point a, Point b) {
    return {a.x - b.x, a.y - b.y};
}
Point operator*(Point a, double k) {
    return {a.x * k, a.y * k};
}
double dot(Point a, Point b) {
    return a.x * b.x + a.y * b.y;
}
double length(Point a) {
    return std::hypot(a.x, a.y);
}
// Degrees are counted counter-clockwise from the positive x axis.
Point direction(double degrees) {
    const double r = degrees * std::numbers::pi / 180;
    return {std::cos(r), std::sin(r)};
}
// The angle turned so that text along it reads from the left or from below.
double readable(double degrees) {
    // The result lies in (-90, 90]: 200 gives 20, 300 gives -60, 270 and -90 give 90, and 90 stays
    // 90.
    double a = std::fmod(degrees, 360.0);
    if (a < 0) a += 360;
    if (a > 90 && a <= 270) a -= 180;
    if (a > 270) a -= 360;
    return a;
}

// Entities of a dimension's block: on layer 0, colour BYBLOCK, so that
// they take the dimension's layer.
void blockEntityStart(std::string& out, const char* kind) {
    group(out, 0, kind);
    group(out, 8, "0");
    group(out, 62, 0);
}
void blockLine(std::string& out, Point a, Point b) {
    blockEntityStart(out, "LINE");
    point(out, 10, a);
    point(out, 11, b);
}

// The names must match the LTYPE entries written by dxf(), since layers refer to their line type
// by name. Continuous and any other value give CONTINUOUS.
const char* lineTypeName(LineType type) {
    switch (type) {
    case LineType::Dashed:
        return "DASHED";
    case LineType::Center:
        return "CENTER";
    case LineType::Continuous:
        break;
    }
    return "CONTINUOUS";
}

// The values of DXF groups 72 and 73; Left and Baseline both give 0, the default.
int hCode(HAlign a) {
    return a == HAlign::Centre ? 1 : a == HAlign::Right ? 2 : 0;
}
int vCode(VAlign a) {
    return a == VAlign::Bottom ? 1 : a == VAlign::Middle ? 2 : a == VAlign::Top ? 3 : 0;
}

// Group 70 holds the entry count. Each caller passes the number of entries it then writes, such as
// 1 for VPORT and the layers plus layer 0 for LAYER.
void table(std::string& out, const char* name, int entries) {
    group(out, 0, "TABLE");
    group(out, 2, name);
    group(out, 70, entries);
}

} // namespace

// A rough width of 0.8 times the height per sign. Any "%%" takes the next character with it as one
// sign, and UTF-8 continuation bytes are skipped. For example, "%%c30" is 3 signs, so 6.0 at
// height 2.5.
double textWidth(std::string_view text, double height) {
    // "%%c" is one sign; a UTF-8 letter counts once.
    std::size_t signs = 0;
    for (std::size_t k = 0; k < text.size(); ++k) {
        if (text.substr(k, 2) == "%%") {
            k += 2;
        } else if ((static_cast<unsigned char>(text[k]) & 0xC0) == 0x80) {
            continue;
        }
        ++signs;
    }
    return 0.8 * height * double(signs);
}

DxfDrawing::DxfDrawing(std::vector<Layer> layers, DimensionStyle style)
    : layers_(std::move(layers)), style_(style) {}

// The first point sets both corners and clears empty; later points only widen the box.
void DxfDrawing::include(Point p) {
    if (extents_.empty) {
        extents_ = {p, p, false};
        return;
    }
    extents_.min = {std::min(extents_.min.x, p.x), std::min(extents_.min.y, p.y)};
    extents_.max = {std::max(extents_.max.x, p.x), std::max(extents_.max.y, p.y)};
}

// The layer name is written as given, unlike texts, which pass through encoded.
void DxfDrawing::line(std::string_view layer, Point a, Point b) {
    group(entities_, 0, "LINE");
    group(entities_, 8, layer);
    point(entities_, 10, a);
    point(entities_, 11, b);
    include(a);
    include(b);
}

// Each segment is its own LINE entity. The outline is not closed, and fewer than two points draw
// nothing.
void DxfDrawing::polyline(std::string_view layer, const std::vector<Point>& points) {
    for (std::size_t k = 1; k < points.size(); ++k)
        line(layer, points[k - 1], points[k]);
}

void DxfDrawing::circle(std::string_view layer, Point centre, double radius) {
    group(entities_, 0, "CIRCLE");
    group(entities_, 8, layer);
    point(entities_, 10, centre);
    group(entities_, 40, radius);
    include(centre - Point{radius, radius});
    include(centre + Point{radius, radius});
}

// Angles are in degrees, counter-clockwise from start to end. The extents take the whole circle's
// square, not only the arc's part of it.
void DxfDrawing::arc(std::string_view layer, Point centre, double radius, double startAngle,
                     double endAngle) {
    group(entities_, 0, "ARC");
    group(entities_, 8, layer);
    point(entities_, 10, centre);
    group(entities_, 40, radius);
    group(entities_, 50, startAngle);
    group(entities_, 51, endAngle);
    include(centre - Point{radius, radius});
    include(centre + Point{radius, radius});
}

void DxfDrawing::text(std::string_view layer, const Text& t) {
    group(entities_, 0, "TEXT");
    group(entities_, 8, layer);
    point(entities_, 10, t.at);
    group(entities_, 40, t.height);
    group(entities_, 1, encoded(t.text));
    if (t.angle != 0) group(entities_, 50, t.angle);
    group(entities_, 7, kStyle);
    // DXF places a text by group 11 when either alignment code is set, so the same point is
    // repeated there. Left on the baseline needs only group 10.
    if (t.hAlign != HAlign::Left || t.vAlign != VAlign::Baseline) {
        group(entities_, 72, hCode(t.hAlign));
        point(entities_, 11, t.at);
        group(entities_, 73, vCode(t.vAlign));
    }
    // The extents take the estimated width and the height on every side of the point, which covers
    // the text for any alignment or angle.
    const double w = textWidth(t.text, t.height);
    include(t.at - Point{w, t.height});
    include(t.at + Point{w, t.height});
}

// Names run *D1, *D2, and so on from the number of blocks stored. The name must be taken just
// before its block is appended, or two dimensions would share one.
std::string DxfDrawing::nextBlockName() {
    return "*D" + std::to_string(blocks_.size() + 1);
}

// A closed filled arrowhead, its tip at the point, its base towards the other.
void DxfDrawing::arrow(std::string& out, Point tip, Point towards) const {
    // A triangle arrowSize long and arrowSize / 3 wide at its base. SOLID takes four corners, so
    // the last is repeated to close it. Coincident points draw nothing, and the arrow does not
    // widen the extents.
    const Point d = towards - tip;
    const double len = length(d);
    if (len == 0) return;
    const Point u = d * (1 / len);
    const Point n{-u.y, u.x};
    const Point base = tip + u * style_.arrowSize;
    const double half = style_.arrowSize / 6;
    blockEntityStart(out, "SOLID");
    point(out, 10, tip);
    point(out, 11, base + n * half);
    point(out, 12, base - n * half);
    point(out, 13, base - n * half);
}

// The text of a dimension, centred above a point of its line.
void DxfDrawing::blockText(std::string& out, Point at, double angle, const std::string& text) {
    // The text stands textGap above the line, on the side that is up for the readable angle. A
    // square of half the text width each way covers it at any angle, and its height is added on
    // the raised side.
    const double a = readable(angle);
    const Point up = direction(a + 90);
    const Point foot = at + up * style_.textGap;
    blockEntityStart(out, "TEXT");
    point(out, 10, foot);
    group(out, 40, style_.textHeight);
    group(out, 1, encoded(text));
    if (a != 0) group(out, 50, a);
    group(out, 7, kStyle);
    group(out, 72, hCode(HAlign::Centre));
    point(out, 11, foot);
    group(out, 73, vCode(VAlign::Bottom));
    const double w = textWidth(text, style_.textHeight);
    include(foot - Point{w / 2, w / 2});
    include(foot + Point{w / 2, w / 2} + up * style_.textHeight);
}

void DxfDrawing::dimension(std::string_view layer, const LinearDimension& d) {
    const Point u = direction(d.angle);
    const Point n{-u.y, u.x};
    // d1 and d2 are the measured points moved along the normal onto the dimension line through
    // d.line. At angle 0, from (0, 0), to (30, 0) and line (0, 10) give d1 = (0, 10), d2 = (30,
    // 10) and a span of 30.
    const Point d1 = d.from + n * dot(d.line - d.from, n);
    const Point d2 = d.to + n * dot(d.line - d.to, n);
    const double span = dot(d2 - d1, u);
    const Point e = span < 0 ? u * -1 : u; // from d1 towards d2
    const double measured = std::fabs(span);

    std::string drawn;
    // Extension lines, where the points lie off the dimension line.
    const std::pair<Point, Point> extensions[] = {{d.from, d1}, {d.to, d2}};
    // A half dimension draws only the second extension line, with its line running from just
    // before the middle to d2 under a single arrow.
    for (std::size_t k = d.half ? 1 : 0; k < 2; ++k) {
        const auto& [p, onLine] = extensions[k];
        const Point v = onLine - p;
        const double len = length(v);
        // A point lying on the dimension line, or within the offset gap of it, gets no extension
        // line.
        if (len <= style_.extensionOffset) continue;
        const Point w = v * (1 / len);
        blockLine(drawn, p + w * style_.extensionOffset, onLine + w * style_.extensionBeyond);
        include(onLine + w * style_.extensionBeyond);
    }
    // The dimension line with its arrows: inside when they fit, else outside.
    const double a = style_.arrowSize;
    Point start = d1, end = d2;
    if (d.half) {
        start = (d1 + d2) * 0.5 - e * a;
        arrow(drawn, d2, d1);
    } else if (measured >= 2 * a + 1) {
        arrow(drawn, d1, d2);
        arrow(drawn, d2, d1);
    } else {
        start = d1 - e * (2 * a);
        end = d2 + e * (2 * a);
        arrow(drawn, d1, start);
        arrow(drawn, d2, end);
    }
    Point textFoot = (d1 + d2) * 0.5;
    if (d.textAt) {
        // Run the line on under a text set off to one side.
        textFoot = d1 + e * dot(*d.textAt - d1, e);
        const double s = dot(textFoot - d1, e);
        const double w = textWidth(d.text, style_.textHeight) / 2 + style_.textGap;
        // The line is only lengthened, never shortened, so it reaches under the text's half width
        // plus the gap on both sides of the text foot.
        const double from = std::min(dot(start - d1, e), s - w), to = std::max(dot(end - d1, e), s + w);
        start = d1 + e * from;
        end = d1 + e * to;
    }
    blockLine(drawn, start, end);
    include(start);
    include(end);
    blockText(drawn, textFoot, d.angle, d.text);

    const std::string name = nextBlockName();
    blocks_.push_back({name, std::move(drawn)});
    // Group 11 wants the middle of the text, so the foot is raised by the gap and half the text
    // height.
    const Point textMiddle =
        textFoot + direction(readable(d.angle) + 90) * (style_.textGap + style_.textHeight / 2);
    group(entities_, 0, "DIMENSION");
    group(entities_, 8, layer);
    group(entities_, 2, name);
    group(entities_, 3, kStyle);
    // Group 10 is the definition point on the dimension line, and groups 13 and 14 are the points
    // measured. Group 1000 carries d.stands as extended data under the application name.
    point(entities_, 10, d2);
    point(entities_, 11, textMiddle);
    group(entities_, 70, 32 + (d.textAt ? 128 : 0)); // rotated linear, its own block
    group(entities_, 1, encoded(d.text));
    point(entities_, 13, d.from);
    point(entities_, 14, d.to);
    group(entities_, 50, d.angle);
    group(entities_, 1001, kApplication);
    group(entities_, 1000, encoded(d.stands));
}

void DxfDrawing::dimension(std::string_view layer, const DiameterDimension& d) {
    const Point u = direction(d.angle);
    const double r = d.diameter / 2;
    const Point far = d.centre - u * r, near = d.centre + u * r;
    const double w = textWidth(d.text, style_.textHeight);
    const double a = style_.arrowSize;

    std::string drawn;
    // Both arrow tips sit on the circle with their bases towards the centre. The line runs from
    // the far tip through the centre to the near tip, or past it as a leader.
    arrow(drawn, near, d.centre);
    arrow(drawn, far, d.centre);
    double leader = 0;
    // Inside, the text stands halfway between the centre and the near edge. Outside, the leader is
    // long enough for an arrow, the text and a gap on each side, and the text is centred on that
    // stretch.
    Point textFoot = d.centre + u * (r / 2);
    if (d.textOutside) {
        leader = a + w + 2 * style_.textGap;
        textFoot = near + u * (a + style_.textGap + w / 2);
    }
    const Point end = near + u * leader;
    blockLine(drawn, far, end);
    include(far);
    include(end);
    blockText(drawn, textFoot, d.angle, d.text);

    const std::string name = nextBlockName();
    blocks_.push_back({name, std::move(drawn)});
    group(entities_, 0, "DIMENSION");
    group(entities_, 8, layer);
    group(entities_, 2, name);
    group(entities_, 3, kStyle);
    point(entities_, 10, far);
    point(entities_, 11,
          textFoot + direction(readable(d.angle) + 90) * (style_.textGap + style_.textHeight / 2));
    group(entities_, 70, 3 + 32 + 128); // diameter, its own block, text placed here
    group(entities_, 1, encoded(d.text));
    // Group 15 is the second point on the circle, and group 40 is the leader's length, 0 when the
    // text is inside.
    point(entities_, 15, near);
    group(entities_, 40, leader);
    group(entities_, 1001, kApplication);
    group(entities_, 1000, encoded(d.stands));
}

std::string DxfDrawing::dxf() const {
    // An empty drawing is given the box (0, 0) to (1, 1), so the extents, limits and view stay
    // finite.
    const Extents box = extents_.empty ? Extents{{0, 0}, {1, 1}, false} : extents_;
    const DimensionStyle& s = style_;
    std::string out;

    group(out, 0, "SECTION");
    group(out, 2, "HEADER");
    group(out, 9, "$ACADVER");
    // AC1009 marks the file as R12, and the code page matches the bytes that encoded writes.
    group(out, 1, "AC1009");
    group(out, 9, "$DWGCODEPAGE");
    group(out, 3, "ANSI_1250");
    group(out, 9, "$INSBASE");
    point(out, 10, {0, 0});
    group(out, 9, "$EXTMIN");
    point(out, 10, box.min);
    group(out, 9, "$EXTMAX");
    point(out, 10, box.max);
    group(out, 9, "$LIMMIN");
    group(out, 10, box.min.x);
    group(out, 20, box.min.y);
    group(out, 9, "$LIMMAX");
    group(out, 10, box.max.x);
    group(out, 20, box.max.y);
    // Millimetres: read by the CAD programs that know these variables,
    // passed over by those that do not.
    group(out, 9, "$INSUNITS");
    group(out, 70, 4);
    group(out, 9, "$MEASUREMENT");
    group(out, 70, 1);
    group(out, 9, "$LUNITS");
    group(out, 70, 2);
    group(out, 9, "$LUPREC");
    group(out, 70, 2);
    group(out, 9, "$LTSCALE");
    group(out, 40, 1.0);
    group(out, 9, "$TEXTSIZE");
    group(out, 40, s.textHeight);
    group(out, 9, "$TEXTSTYLE");
    group(out, 7, kStyle);
    group(out, 9, "$CLAYER");
    group(out, 8, "0");
    group(out, 9, "$DIMSTYLE");
    group(out, 2, kStyle);
    group(out, 9, "$DIMSCALE");
    group(out, 40, 1.0);
    group(out, 9, "$DIMASZ");
    group(out, 40, s.arrowSize);
    group(out, 9, "$DIMEXO");
    group(out, 40, s.extensionOffset);
    group(out, 9, "$DIMEXE");
    group(out, 40, s.extensionBeyond);
    group(out, 9, "$DIMTXT");
    group(out, 40, s.textHeight);
    group(out, 9, "$DIMGAP");
    group(out, 40, s.textGap);
    group(out, 9, "$DIMTAD");
    group(out, 70, 1);
    group(out, 9, "$DIMTIH");
    group(out, 70, 0);
    group(out, 9, "$DIMTOH");
    group(out, 70, 0);
    group(out, 0, "ENDSEC");

    group(out, 0, "SECTION");
    group(out, 2, "TABLES");

    // The view a CAD program opens with: the whole drawing.
    const Point size = box.max - box.min;
    table(out, "VPORT", 1);
    group(out, 0, "VPORT");
    group(out, 2, "*ACTIVE");
    group(out, 70, 0);
    group(out, 10, 0.0);
    group(out, 20, 0.0);
    group(out, 11, 1.0);
    group(out, 21, 1.0);
    // The view is centred on the drawing. Group 40 is its height and group 41 its width-to-height
    // ratio of 1.5, so a drawing 150 wide and 60 tall gets a height of 1.1 * max(60, 100) = 110.
    group(out, 12, (box.min.x + box.max.x) / 2);
    group(out, 22, (box.min.y + box.max.y) / 2);
    group(out, 13, 0.0);
    group(out, 23, 0.0);
    group(out, 14, 1.0);
    group(out, 24, 1.0);
    group(out, 15, 10.0);
    group(out, 25, 10.0);
    group(out, 16, 0.0);
    group(out, 26, 0.0);
    group(out, 36, 1.0);
    group(out, 17, 0.0);
    group(out, 27, 0.0);
    group(out, 37, 0.0);
    group(out, 40, 1.1 * std::max(size.y, size.x / 1.5));
    group(out, 41, 1.5);
    group(out, 42, 50.0);
    group(out, 43, 0.0);
    group(out, 44, 0.0);
    group(out, 50, 0.0);
    group(out, 51, 0.0);
    group(out, 71, 0);
    group(out, 72, 100);
    group(out, 73, 1);
    group(out, 74, 3);
    group(out, 75, 0);
    group(out, 76, 0);
    group(out, 77, 0);
    group(out, 78, 0);
    group(out, 0, "ENDTAB");

    table(out, "LTYPE", 3);
    struct Pattern {
        LineType type;
        const char* description;
        std::vector<double> dashes;
    };
    const Pattern patterns[] = {
        {LineType::Continuous, "Solid line", {}},
        {LineType::Dashed, "Dashed __ __ __", {4.0, -1.5}},
        {LineType::Center, "Center ____ _ ____ _", {12.0, -3.0, 2.0, -3.0}},
    };
    for (const Pattern& p : patterns) {
        group(out, 0, "LTYPE");
        group(out, 2, lineTypeName(p.type));
        group(out, 70, 0);
        group(out, 3, p.description);
        // Group 72 is 65, the letter A. Negative lengths are gaps, and group 40 sums their sizes:
        // 5.5 for DASHED and 20 for CENTER.
        group(out, 72, 65);
        group(out, 73, int(p.dashes.size()));
        double total = 0;
        for (double dash : p.dashes)
            total += std::fabs(dash);
        group(out, 40, total);
        for (double dash : p.dashes)
            group(out, 49, dash);
    }
    group(out, 0, "ENDTAB");

    table(out, "LAYER", int(layers_.size()) + 1);
    // Layer 0 comes first, since the block entities and their headers use it; hence the table
    // counts one more than layers_.
    std::vector<Layer> all{{"0", 7, LineType::Continuous}};
    all.insert(all.end(), layers_.begin(), layers_.end());
    for (const Layer& layer : all) {
        group(out, 0, "LAYER");
        group(out, 2, layer.name);
        group(out, 70, 0);
        group(out, 62, layer.colour);
        group(out, 6, lineTypeName(layer.lineType));
    }
    group(out, 0, "ENDTAB");

    table(out, "STYLE", 1);
    group(out, 0, "STYLE");
    group(out, 2, kStyle);
    group(out, 70, 0);
    group(out, 40, 0.0);
    group(out, 41, 1.0);
    group(out, 50, 0.0);
    group(out, 71, 0);
    group(out, 42, s.textHeight);
    group(out, 3, "txt");
    group(out, 4, "");
    group(out, 0, "ENDTAB");

    table(out, "VIEW", 0);
    group(out, 0, "ENDTAB");
    table(out, "UCS", 0);
    group(out, 0, "ENDTAB");

    table(out, "APPID", 2);
    // ACAD is listed beside the program's own name in the APPID table.
    for (const char* app : {"ACAD", kApplication}) {
        group(out, 0, "APPID");
        group(out, 2, app);
        group(out, 70, 0);
    }
    group(out, 0, "ENDTAB");

    table(out, "DIMSTYLE", 1);
    group(out, 0, "DIMSTYLE");
    group(out, 2, kStyle);
    group(out, 70, 0);
    for (int code : {3, 4, 5, 6, 7})
        group(out, code, "");
    const std::pair<int, double> sizes[] = {
        {40, 1.0},
        {41, s.arrowSize},
        {42, s.extensionOffset},
        {43, 3.75},
        {44, s.extensionBeyond},
        {45, 0.0},
        {46, 0.0},
        {47, 0.0},
        {48, 0.0},
        {140, s.textHeight},
        {141, 2.5},
        {142, 0.0},
        {143, 25.4},
        {144, 1.0},
        {145, 0.0},
        {146, 1.0},
        {147, s.textGap},
    };
    for (const auto& [code, value] : sizes)
        group(out, code, value);
    const std::pair<int, int> flags[] = {{71, 0},  {72, 0},  {73, 0},  {74, 0},  {75, 0},  {76, 0},
                                         {77, 1},  {78, 0},  {170, 0}, {171, 2}, {172, 0}, {173, 0},
                                         {174, 0}, {175, 0}, {176, 0}, {177, 0}, {178, 0}};
    for (const auto& [code, value] : flags)
        group(out, code, value);
    group(out, 0, "ENDTAB");
    group(out, 0, "ENDSEC");

    group(out, 0, "SECTION");
    group(out, 2, "BLOCKS");
    // Each block's base is the origin, so the entities stored in drawing coordinates appear in
    // place wherever their DIMENSION refers to the block by name.
    for (const Block& block : blocks_) {
        group(out, 0, "BLOCK");
        group(out, 8, "0");
        group(out, 2, block.name);
        group(out, 70, 1); // anonymous
        point(out, 10, {0, 0});
        group(out, 3, block.name);
        out += block.entities;
        group(out, 0, "ENDBLK");
        group(out, 8, "0");
    }
    group(out, 0, "ENDSEC");

    group(out, 0, "SECTION");
    group(out, 2, "ENTITIES");
    // All entities are written in the order they were drawn, after the blocks the dimensions refer
    // to.
    out += entities_;
    group(out, 0, "ENDSEC");
    group(out, 0, "EOF");
    return out;
}

} // namespace korvalis::cad
