// The printed results report, built from the texts of the results screen.
#pragma once

#include "calculation/Calculation.h"
#include "reports/ReportLine.h"

#include <array>
#include <string>

namespace korvalis {

// What the results screen shows, each value as its text there.
struct ResultsTexts {
    // Input data: the texts typed on the input screen (empty on the existing-screw road).
    std::string stroke, rapidTraverseSpeed, axialForce, supportDistance, life;
    std::string operatingConditions, mountingType; // the drop-down texts
    std::string axialFixing;                       // fiksniTekst, "jedan" or "oba"
    // Duty cycle: the column headings and the six rows as typed.
    std::string loadHeading = " Qj [daN]", speedHeading = "Vs [mm/min]", shareHeading = "q [%]";
    std::array<std::string, 6> load, speed, share;
    // Screw and axis: d0, hzv and Rsis as numbers.
    std::string nominalDiameter, lead, systemStiffness;
    // "Vreteno izabrao konstruktor; program je predložio 32x5" while the
    // engineer's screw is in force; empty while the program's is.
    std::string engineersChoice;
    // Bearing: oznaka; d, De, B, ngr as numbers; the lubrication keyword; the package text chosen.
    std::string designation, bore, outerDiameter, width, limitingSpeed, lubrication, package;
};

// What the results screen shows of the calculation, as far as its road has
// come: the entries as typed on the new-design road, the duty cycle once
// computed, d0 and hzv once the screw is in force, the bearing and Rsis once
// chosen; the record's numbers in the general number format; the engineer's
// line once the engineer has put another screw in force.
ResultsTexts resultsTextsOf(const Calculation& calculation, const std::string& decimalSeparator);

Report buildResultsReport(const ResultsTexts& texts);

} // namespace korvalis
