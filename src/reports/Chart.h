// A chart as plain data: its axes, lines, points and bars as the calculation
// gives them. The reports compute it; the charts module draws it on screen
// and on paper (printing/ChartModule.h) and adds nothing of its own.
#pragma once

#include <string>
#include <vector>

namespace korvalis {

// Line and marker shapes tell the series apart without colour.
enum class ChartLine { None, Solid, Dashed, Dotted, DashDot };
enum class ChartMarker { None, Circle, Square, Triangle, Diamond, Star, Pentagon };
// Colours that readers with any of the common colour-vision deficiencies
// tell apart (the Okabe-Ito palette); the module maps them to their values.
enum class ChartColour { Black, Orange, SkyBlue, Green, Yellow, Blue, Vermillion, Purple };
// The fill of a bar set.
enum class ChartFill { Solid, Diagonal, Cross, Horizontal, Dense };

struct ChartPoint {
    double x = 0, y = 0;
    bool operator==(const ChartPoint&) const = default;
};

struct ChartSeries {
    std::string name; // in the legend
    std::vector<ChartPoint> points;
    ChartLine line = ChartLine::Solid;
    ChartMarker marker = ChartMarker::None;
    ChartColour colour = ChartColour::Black;
    std::string label;    // written beside each point; empty: none
    bool inLegend = true; // false: a second piece of a series already named
    bool operator==(const ChartSeries&) const = default;
};

struct ChartAxis {
    std::string title; // with its unit in brackets
    double min = 0, max = 1;
    bool operator==(const ChartAxis&) const = default;
};

// Bars: one group per category, one bar of each set in a group.
struct ChartBarSet {
    std::string name;
    std::vector<double> values; // one per category
    std::vector<bool> failing;  // one per category: the bar is drawn in the verdict's colour
    ChartColour colour = ChartColour::Blue;
    ChartFill fill = ChartFill::Solid;
    bool operator==(const ChartBarSet&) const = default;
};

struct Chart {
    std::string title;
    ChartAxis x; // with bars: the title of the categories' axis; min and max unused
    ChartAxis y;
    std::vector<ChartSeries> series;     // lines and points over x and y
    std::vector<std::string> categories; // bars: the groups along x
    std::vector<ChartBarSet> barSets;
    std::vector<double> levels;         // bars: horizontal lines across the groups (a limit)
    bool stacked = false;               // bars: the sets stacked into one bar per group
    std::string decimalSeparator = "."; // of the numbers on the axes
    bool operator==(const Chart&) const = default;
};

// A round upper bound of an axis above value > 0: 1, 1.2, 1.5, 2, 2.5, 3, 4,
// 5, 6 or 8 times a power of ten, at least value · (1 + margin); 1 for none.
double chartAxisCeiling(double value, double margin = 0.1);

} // namespace korvalis
