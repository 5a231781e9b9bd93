// The drive's charts as data: the round bounds of their axes, and the cycle's
// steps where a phase does not last.
#include "reports/DriveCharts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace korvalis {
namespace {

TEST(ChartAxisCeiling, ARoundBoundAboveTheValue) {
    struct Case {
        double value, bound;
    };
    const Case cases[] = {
        {60, 80},     // 66 → 80
        {1, 1.2},     // 1.1 → 1.2
        {0.33, 0.4},  // 0.363 → 0.4
        {9.5, 12},    // 10.45 → 12
        {2500, 3000}, // 2750 → 3000
        {0, 1},       // nothing to show
        {-5, 1},
        {std::numeric_limits<double>::quiet_NaN(), 1},
        {std::numeric_limits<double>::infinity(), 1},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(chartAxisCeiling(c.value), c.bound, 1e-12 * c.bound) << c.value;
}

// Without a dwell (the strokes follow each other at once) the torque steps
// through the six moving phases alone, and the Tn line is there only with Tn.
TEST(DriveCycleChart, APhaseThatDoesNotLastIsNoStep) {
    DriveTrace t;
    const double torques[] = {5, 1, -3, 0.5, 4, -1, -4, 0.5};
    for (std::size_t k = 0; k < 8; ++k)
        t.phases[k] = {k < 4 ? Stroke::Forward : Stroke::Back, PhaseKind(k % 4), k % 4 == 3 ? 0.0 : 0.5,
                       torques[k], 0};
    t.rmsTorque = 2;
    const Chart chart = driveCycleChart(t, ",");
    ASSERT_EQ(chart.series.size(), 2u) << "torque and Trms, no Tn";
    const std::vector<ChartPoint> expected = {{0, 5},   {0.5, 5}, {0.5, 1}, {1, 1},    {1, -3},   {1.5, -3},
                                              {1.5, 4}, {2, 4},   {2, -1},  {2.5, -1}, {2.5, -4}, {3, -4}};
    EXPECT_EQ(chart.series[0].points, expected);
    EXPECT_EQ(chart.series[1].points, (std::vector<ChartPoint>{{0, 2}, {3, 2}}));
    EXPECT_EQ(chart.series[1].name, "Efektivni moment Trms = 2 N·m");
    EXPECT_EQ(chart.x.max, 3);
    EXPECT_LE(chart.y.min, -4);
    EXPECT_GE(chart.y.max, 5);
    EXPECT_EQ(chart.decimalSeparator, ",");
}

} // namespace
} // namespace korvalis
