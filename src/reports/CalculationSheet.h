// The calculation sheet: every input, intermediate value, formula and check
// of the last calculation, as rows of texts for the screen and for paper. It
// formats what the steps and the checks computed; it computes nothing itself.
#pragma once

#include "design/DesignChecks.h"
#include "design/DesignTrace.h"
#include "record/DesignRecord.h"
#include "reports/ReportLine.h"

#include <string>
#include <vector>

namespace korvalis {

// One quantity: its symbol, what it is, how it is obtained, its value with
// four significant digits, its unit.
struct SheetRow {
    std::string symbol, description, formula, value, unit;
};

// One check: the condition, the formula of its limit, value, limit, their
// ratio and the verdict.
struct SheetCheck {
    std::string name, condition, formula, value, limit, ratio, unit;
    Verdict verdict = Verdict::Unknown;
};

struct SheetSection {
    std::string title;
    std::vector<SheetRow> rows;
    std::vector<SheetCheck> checks;
};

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

// The verdict as a word, and as a mark that reads without colour.
std::string verdictText(Verdict verdict);
std::string verdictMark(Verdict verdict);

// One line for the results screen: every check met, or how many are not.
std::string checksStatus(const DesignChecks& checks);

// The printed sheet: plain lines, one quantity per line with symbol, value
// and unit, then what it is and how it is obtained.
Report buildCalculationSheetReport(const CalculationSheet& sheet);

} // namespace korvalis
