// The status lines of the checks: the results screen's over the design's
// checks and the motor's, the drive screen's over the motor's alone. Both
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
    std::optional<Verdict> verdict; // the colour of the line; none: it has no checks to colour
};

// Every check met, or how many are not, the motor's checks counted with the
// design's; "Proračun krutosti, bez provera" without any.
ChecksStatus checksStatus(const DesignChecks& checks, const std::vector<MotorCheck>& motorChecks = {});
ChecksStatus checksStatus(const Calculation& calculation);

// The motor's checks alone: met, how many of them are not, or none given.
ChecksStatus motorChecksStatus(const std::vector<MotorCheck>& motorChecks);

} // namespace korvalis
