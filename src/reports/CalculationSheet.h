// The calculation sheet: every input, intermediate value, formula and check
// of the last calculation, as rows of texts for the screen and for paper. It
// formats what the steps and the checks computed; it computes nothing itself.
#pragma once

#include "calculation/Calculation.h"
#include "calculation/DesignChecks.h"
#include "calculation/DesignTrace.h"
#include "drive/ComputeDrive.h"
#include "record/DesignRecord.h"
#include "reports/Quantities.h"
#include "reports/ReportLine.h"
#include "reports/Sheet.h"

#include <string>
#include <vector>

namespace korvalis {

struct CalculationSheet {
    std::vector<SheetSection> sections;
};

// The sections of a new design (input data, screw choice, duty cycle and load
// capacity, stiffness, bearings, checks) or, on the existing-screw road, of
// its stiffness calculation. The input data begin with the catalogue that
// was read (catalogueDescription), when one is given.
CalculationSheet buildCalculationSheet(const DesignTrace& trace, const DesignRecord& record,
                                       const DesignChecks& checks, const std::string& decimalSeparator,
                                       const std::string& catalogue = {});
// The same of the calculation as it stands.
CalculationSheet buildCalculationSheet(const Calculation& calculation, const std::string& decimalSeparator,
                                       const std::string& catalogue = {});

// The printed sheet: plain lines, one quantity per line with symbol, value
// and unit, then what it is and how it is obtained. A line longer than the
// page holds goes on in the next, indented.
Report buildCalculationSheetReport(const CalculationSheet& sheet);

} // namespace korvalis
