// The drive and motor calculation as rows and checks: by section on the drive
// screen and its printed report, and as the one section "Pogon i motor" of the
// calculation sheet. It formats what the calculation computed; it computes
// nothing itself.
#pragma once

#include "drive/ComputeDrive.h"
#include "reports/CalculationSheet.h"
#include "reports/ReportLine.h"

#include <optional>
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
// the checks.
Report buildDriveReport(const std::vector<SheetSection>& sections, const std::string& screw);

// "40x10": the screw of the calculation.
std::string driveScrewText(const DriveTrace& trace, const std::string& decimalSeparator);

// The drive screen's status line: the cycle's axial force where it passes
// the force the screw was sized for, then the motor's checks ("✔ Motor
// zadovoljava sve provere", "✘ Motor ne zadovoljava: 1 od 4 provera", with
// the requirement that governs Tmax,min where the peak torque falls short)
// or, without motor data, that the requirements are shown.
struct DriveStatus {
    std::string text;
    std::optional<Verdict> verdict; // none: nothing checked that fails, no motor figure given
};
DriveStatus driveStatus(const DriveTrace& trace, const std::string& decimalSeparator);

} // namespace korvalis
