// The drive's charts: the torque of one positioning cycle over time, and the
// motor's operating points over its speed with the motor's figures.
#pragma once

#include "drive/ComputeDrive.h"
#include "reports/Chart.h"

#include <string>
#include <vector>

namespace korvalis {

// The motor torque of the eight phases as steps over the cycle's time, the
// line of Trms and, when the motor's Tn is given, the line of Tn.
Chart driveCycleChart(const DriveTrace& trace, const std::string& decimalSeparator);

// Torque over motor speed: the cycle's peak and RMS torque at nM and each
// machining regime at its speed, each a point with its label; with the
// motor's figures the rectangle of Tn up to nmax and the line of Tmax.
Chart motorPointsChart(const DriveTrace& trace, const std::string& decimalSeparator);

// Both, in the order the drive report prints them.
std::vector<Chart> driveCharts(const DriveTrace& trace, const std::string& decimalSeparator);

} // namespace korvalis
