// The printed results report, built from the texts of the results screen.
#pragma once

#include "reports/ReportLine.h"

#include <array>
#include <string>

namespace korvalis {

struct ResultsTexts {
    std::string label9, label10, label11, label12, label13, label14, label15; // input data
    std::string label46;                                                      // axially fixed bearings
    std::string label8 = " Qj [daN]", label16 = "Vs [mm/min]", label17 = "q [%]"; // duty headings
    std::array<std::string, 6> load, speed, share; // Label18..23, Label24..29, Label30..35
    std::string label38, label39, label64;         // d0, hzv, Rsis
    std::string label57, label48, label49, label50, label45, label60, label62; // bearing
};

Report buildResultsReport(const ResultsTexts& texts);

} // namespace korvalis
