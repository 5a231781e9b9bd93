// The status lines of the checks: the results screen's over the design's
// checks and the drive's, the drive screen's over the drive's alone. Both
// decide "every check met" here, by one count.
#pragma once

#include "calculation/Calculation.h"
#include "common/Verdict.h"

#include <optional>
#include <string>
#include <vector>

namespace korvalis {

struct ChecksStatus {
    std::string text;
    std::optional<Verdict> verdict; // the colour of the line; none: nothing checked that fails or is met
};

// The results screen: every check met, or how many are not, the drive's
// checks (the cycle's axial force and the motor's) counted with the
// design's; "Proračun krutosti, bez provera" without any. It names a duty
// row filled in part, which fails the entries' check. Where the cycle's
// axial force passes 10 · Qmax it says that the screw was sized for a
// smaller force, naming Qmax.
ChecksStatus checksStatus(const DesignChecks& checks, const std::vector<MotorCheck>& motorChecks = {},
                          const std::optional<CycleForceCheck>& cycleForce = std::nullopt,
                          const std::string& decimalSeparator = ".");
ChecksStatus checksStatus(const Calculation& calculation, const std::string& decimalSeparator = ".");

// The drive screen: the cycle's axial force where it passes the force the
// screw was sized for, then the motor's checks ("✔ Motor zadovoljava sve
// provere", "✘ Motor ne zadovoljava: 1 od 4 provera", with the requirement
// that governs Tmax,min where the peak torque falls short) or, without motor
// data, that the requirements are shown.
ChecksStatus driveStatus(const DriveTrace& trace, const std::string& decimalSeparator);

} // namespace korvalis
