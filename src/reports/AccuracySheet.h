// The axis' accuracy, heat, preload and natural frequency as rows and checks:
// by section on the accuracy screen and its printed report, the answer first
// (error budget, pretension, preload, natural frequency), then how it came
// about. It formats what the calculation computed; it computes nothing itself.
#pragma once

#include "accuracy/ComputeAccuracy.h"
#include "reports/Chart.h"
#include "reports/ReportLine.h"
#include "reports/Sheet.h"

#include <string>
#include <vector>

namespace korvalis {

// The value of a figure the entries do not allow (no moved mass, no duty table).
inline constexpr const char* kNotPossible = "nije moguće";

// The note under the yield check of a shaft pretensioned above the diameter
// the makers pretension.
std::string pretensionDiameterNote(const std::string& decimalSeparator);

std::vector<SheetSection> accuracySections(const AccuracyTrace& trace, const std::string& decimalSeparator);

// All of it as the one section of the calculation sheet, in the same order.
SheetSection accuracySheetSection(const AccuracyTrace& trace, const std::string& decimalSeparator);

// The error budget as one stacked bar (lead, elastic, thermal; the thermal
// part only without pretension) against the required accuracy when given.
Chart accuracyBudgetChart(const AccuracyTrace& trace, const std::string& decimalSeparator);

// The printed report: the header, the screw, each section, then the charts.
Report buildAccuracyReport(const std::vector<SheetSection>& sections, const std::string& screw,
                           const std::vector<Chart>& charts = {});

} // namespace korvalis
