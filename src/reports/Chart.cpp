// The round bounds of the charts' axes.
#include "reports/Chart.h"

#include <cmath>

namespace korvalis {

double chartAxisCeiling(double value, double margin) {
    const double target = value * (1 + margin);
    if (!(target > 0) || !std::isfinite(target)) return 1;
    const double decade = std::pow(10.0, std::floor(std::log10(target)));
    // The 1e-12 slack lets a target equal to a step, but a little above it after rounding, still
    // take that step.
    for (double step : {1.0, 1.2, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0, 6.0, 8.0, 10.0})
        if (step * decade >= target * (1 - 1e-12)) return step * decade;
    return 10 * decade;
}

} // namespace korvalis
