// The drive's charts as data.
#include "reports/DriveCharts.h"

#include "common/NumberText.h"

#include <algorithm>
#include <cmath>

namespace korvalis {
namespace {

// Both charts use this y-axis title.
const char* const kTorqueTitle = "Moment motora T [N·m]";

// A horizontal line at y across the chart's x range.
ChartSeries level(std::string name, double y, double x0, double x1, ChartLine line, ChartColour colour) {
    // A two-point series from (x0, y) to (x1, y). It has no marker and appears in the legend.
    ChartSeries s;
    s.name = std::move(name);
    s.points = {{x0, y}, {x1, y}};
    s.line = line;
    s.colour = colour;
    return s;
}

// The y range of a chart holding these values: from 0, or below 0 when one
// is negative, to a round bound above the largest.
void fitY(ChartAxis& axis, const std::vector<double>& values) {
    // low and high start at 0, so the range always includes 0. With no values the bound is
    // chartAxisCeiling(0), which is 1.
    double low = 0, high = 0;
    for (double v : values) {
        low = std::min(low, v);
        high = std::max(high, v);
    }
    // Example: values {-2, 5}. 5 · 1.1 = 5.5 rounds up to 6, and 2 · 1.1 = 2.2 rounds up to 2.5,
    // so the axis spans -2.5 to 6.
    axis.max = chartAxisCeiling(high);
    axis.min = low < 0 ? -chartAxisCeiling(-low) : 0;
}

} // namespace

Chart driveCycleChart(const DriveTrace& t, const std::string& sep) {
    Chart c;
    c.title = "Ciklus pozicioniranja: moment motora po fazama";
    c.x.title = "Vreme t [s]";
    c.y.title = kTorqueTitle;
    c.decimalSeparator = sep;

    // Each phase a step: its torque from its start to its end.
    ChartSeries torque;
    torque.name = "Moment motora T (u smeru hoda)";
    torque.colour = ChartColour::Blue;
    std::vector<double> values;
    // time is the running start of each phase. Each phase adds two points with the same torque, so
    // a change between phases is a vertical jump. For example, 0.1 s at 2 then 0.2 s at -1 gives
    // (0,2), (0.1,2), (0.1,-1), (0.3,-1).
    double time = 0;
    for (const DrivePhase& p : t.phases) {
        // This skips zero, negative and NaN durations.
        if (!(p.time > 0)) continue; // a phase that does not last (no dwell)
        torque.points.push_back({time, p.torque});
        time += p.time;
        torque.points.push_back({time, p.torque});
        values.push_back(p.torque);
    }
    c.series.push_back(std::move(torque));
    // The Trms line spans the whole cycle, from 0 to the summed phase time.
    c.series.push_back(level("Efektivni moment Trms = " + formatSignificant(t.rmsTorque, sep) + " N·m",
                             t.rmsTorque, 0, time, ChartLine::Dashed, ChartColour::Orange));
    // Trms, and Tn when given, join the values so the y range covers their lines.
    values.push_back(t.rmsTorque);
    if (const std::optional<double>& Tn = t.entries.ratedTorque) {
        c.series.push_back(level("Nazivni moment motora Tn = " + formatSignificant(*Tn, sep) + " N·m", *Tn, 0,
                                 time, ChartLine::DashDot, ChartColour::Green));
        values.push_back(*Tn);
    }
    c.x.min = 0;
    // Without any lasting phase, time is 0 and the x range falls back to 0 to 1.
    c.x.max = time > 0 ? time : 1;
    fitY(c.y, values);
    return c;
}

Chart motorPointsChart(const DriveTrace& t, const std::string& sep) {
    Chart c;
    c.title = "Radne tačke motora";
    c.x.title = "Brzina motora n [o/min]";
    c.y.title = kTorqueTitle;
    c.decimalSeparator = sep;

    std::vector<double> torques, speeds;
    // Each point is its own series without a line, so it gets its own marker, colour and legend
    // entry. Its n and T are also recorded for fitting the axes.
    auto point = [&](std::string name, std::string label, double n, double T, ChartMarker marker,
                     ChartColour colour) {
        ChartSeries s;
        s.name = std::move(name);
        s.label = std::move(label);
        s.points = {{n, T}};
        s.line = ChartLine::None;
        s.marker = marker;
        s.colour = colour;
        c.series.push_back(std::move(s));
        torques.push_back(T);
        speeds.push_back(n);
    };
    const double nM = t.motorSpeed;
    point("Vršni moment ciklusa pri nM", "Tmax,c", nM, t.peakTorque, ChartMarker::Triangle,
          ChartColour::Vermillion);
    point("Efektivni moment ciklusa pri nM", "Trms", nM, t.rmsTorque, ChartMarker::Circle, ChartColour::Blue);
    // Regimes take a marker and colour by k % 6. The fifth and sixth reuse the first two markers
    // in other colours, and from the seventh both repeat.
    constexpr ChartMarker kRegimeMarkers[] = {ChartMarker::Square, ChartMarker::Diamond,
                                              ChartMarker::Star,   ChartMarker::Pentagon,
                                              ChartMarker::Square, ChartMarker::Diamond};
    constexpr ChartColour kRegimeColours[] = {ChartColour::Green,  ChartColour::Purple, ChartColour::SkyBlue,
                                              ChartColour::Orange, ChartColour::Black,  ChartColour::Yellow};
    std::size_t k = 0;
    for (const RegimeDrive& r : t.regimes) {
        const std::string j = std::to_string(r.row);
        // The regime torque is plotted as its absolute value, so a negative torque appears above
        // the axis.
        point("Režim obrade " + j, "režim " + j, r.speed, std::abs(r.torque), kRegimeMarkers[k % 6],
              kRegimeColours[k % 6]);
        ++k;
    }

    const DriveEntries& e = t.entries;
    // The motor's figures join the ranges so that their lines fall inside the chart.
    if (e.maxSpeed) speeds.push_back(*e.maxSpeed);
    if (e.ratedTorque) torques.push_back(*e.ratedTorque);
    if (e.peakTorque) torques.push_back(*e.peakTorque);
    c.x.min = 0;
    // speeds already holds nM from the two cycle points, so max_element always has an element.
    c.x.max = chartAxisCeiling(*std::max_element(speeds.begin(), speeds.end()));
    fitY(c.y, torques);
    // The motor's figures: Tn up to nmax as a rectangle, Tmax as a line, each
    // up to nmax or, without it, across the chart.
    const double nEnd = e.maxSpeed ? *e.maxSpeed : c.x.max;
    if (e.ratedTorque) {
        ChartSeries s =
            level("Nazivni moment motora Tn", *e.ratedTorque, 0, nEnd, ChartLine::Solid, ChartColour::Green);
        // After (0, Tn) and (nmax, Tn), the point (nmax, 0) closes the rectangle's right side down
        // to the axis.
        if (e.maxSpeed) s.points.push_back({nEnd, 0});
        s.name += e.maxSpeed ? " do nmax" : "";
        c.series.push_back(std::move(s));
    } else if (e.maxSpeed) {
        // Without Tn but with nmax, level gives two points at (nmax, 0). Raising the last point to
        // the y maximum makes a vertical line at nmax.
        ChartSeries s =
            level("Najveća brzina motora nmax", 0, nEnd, nEnd, ChartLine::Solid, ChartColour::Green);
        s.points.back().y = c.y.max;
        c.series.push_back(std::move(s));
    }
    if (e.peakTorque)
        c.series.push_back(level("Najveći moment motora Tmax", *e.peakTorque, 0, nEnd, ChartLine::Dashed,
                                 ChartColour::Vermillion));
    return c;
}

std::vector<Chart> driveCharts(const DriveTrace& t, const std::string& sep) {
    // The cycle chart comes first, then the operating points.
    return {driveCycleChart(t, sep), motorPointsChart(t, sep)};
}

} // namespace korvalis
