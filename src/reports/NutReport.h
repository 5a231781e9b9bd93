// The printed nut dimensions report.
#pragma once

#include "dimensions/NutDimensions.h"
#include "reports/ReportLine.h"

#include <string>

namespace korvalis {

Report buildNutReport(const std::string& frameCaption, const NutDimensions& values);

} // namespace korvalis
