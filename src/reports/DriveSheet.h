// The drive and motor calculation as rows and checks: by section on the drive
// screen and its printed report, and as the one section "Pogon i motor" of the
// calculation sheet. It formats what the calculation computed; it computes
// nothing itself.
#pragma once

#include "drive/ComputeDrive.h"
#include "reports/Chart.h"
#include "reports/ReportLine.h"
#include "reports/Sheet.h"

#include <string>
#include <vector>

namespace korvalis {

// The title of the section of the motor's requirements, which the motor's
// checks follow and end the sections.
inline constexpr const char* kMotorRequirementsTitle = "Zahtevi za motor";

// Entries, inertias, forces and torques, acceleration, the positioning cycle,
// the machining regimes, the requirements of the motor and, with motor data,
// its checks.
std::vector<SheetSection> driveSections(const DriveTrace& trace, const std::string& decimalSeparator);

// All of them as one section of the calculation sheet.
SheetSection driveSheetSection(const DriveTrace& trace, const std::string& decimalSeparator);

// The printed drive report: the header, the screw, then each section, one
// quantity per line with symbol, value and unit, then the requirements and
// the checks, then the charts.
Report buildDriveReport(const std::vector<SheetSection>& sections, const std::string& screw,
                        const std::vector<Chart>& charts = {});

// "40x10": the screw of the calculation.
std::string driveScrewText(const DriveTrace& trace, const std::string& decimalSeparator);

} // namespace korvalis
