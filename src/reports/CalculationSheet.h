// The calculation sheet: every input, intermediate value, formula and check
// of the last calculation, as rows of texts for the screen and for paper. It
// formats what the steps and the checks computed; it computes nothing itself.
#pragma once

#include "calculation/Calculation.h"
#include "calculation/Quantities.h"
#include "checks/DesignChecks.h"
#include "checks/DesignTrace.h"
#include "drive/ComputeDrive.h"
#include "record/DesignRecord.h"
#include "reports/ReportLine.h"

#include <optional>
#include <string>
#include <vector>

namespace korvalis {

// One quantity: its symbol, what it is, how it is obtained, its value, its
// unit. A computed value has four significant digits; an entry is shown as
// typed, a catalogue value and a value of the results screen in full.
struct SheetRow {
    std::string symbol, description, formula, value, unit;
};

// One check: the condition, the formula of its limit, value, limit, their
// ratio and the verdict; a note of one line under it, where it has one.
struct SheetCheck {
    std::string name, condition, formula, value, limit, ratio, unit;
    Verdict verdict = Verdict::Unknown;
    std::string note;

    // The row of a check with these texts and figures, without a note.
    static SheetCheck of(const CheckText& text, double value, double limit, double ratio, Verdict verdict,
                         const std::string& decimalSeparator);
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
// The same of the calculation as it stands.
CalculationSheet buildCalculationSheet(const Calculation& calculation, const std::string& decimalSeparator,
                                       const std::string& catalogue = {});

// The verdict as a word, and as a mark that reads without colour.
std::string verdictText(Verdict verdict);
std::string verdictMark(Verdict verdict);

// One line for the results screen: every check met, or how many are not,
// the drive's checks (the cycle's axial force and the motor's) counted with
// the design's. Where the cycle's axial force passes 10 · Qmax it says that
// the screw was sized for a smaller force, naming Qmax.
std::string checksStatus(const DesignChecks& checks, const std::vector<MotorCheck>& motorChecks = {},
                         const std::optional<CycleForceCheck>& cycleForce = std::nullopt,
                         const std::string& decimalSeparator = ".");
std::string checksStatus(const Calculation& calculation, const std::string& decimalSeparator = ".");
// How many checks of the calculation the status line counts as not met.
int checksNotMet(const Calculation& calculation);

// The printed sheet: plain lines, one quantity per line with symbol, value
// and unit, then what it is and how it is obtained. A line longer than the
// page holds goes on in the next, indented.
Report buildCalculationSheetReport(const CalculationSheet& sheet);

// The printed lines of one section: its title, its checks, its rows.
void appendSheetSection(Report& report, const SheetSection& section);

// Characters of a printed sheet line at 9 points: a landscape A4 or Letter
// page within its 10 mm margins holds about 135 of the monospaced face.
inline constexpr std::size_t kSheetLineWidth = 128;

} // namespace korvalis
