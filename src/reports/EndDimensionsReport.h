// The printed screw-end dimensions report.
#pragma once

#include "dimensions/EndDimensions.h"
#include "reports/ReportLine.h"

namespace korvalis {

Report buildEndDimensionsReport(const EndDimensions& values);

} // namespace korvalis
