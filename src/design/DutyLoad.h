// The machine's duty cycle as numbers, and the dynamic load capacity that it
// and the desired life require of a screw of a given lead.
#pragma once

#include "design/Regime.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace korvalis {

// One operating regime as typed on the duty-cycle screen.
struct DutyRow {
    std::string load;  // Qj [daN]
    std::string speed; // Vsj [mm/min]
    std::string share; // qj [%]

    bool operator==(const DutyRow&) const = default;
};

using DutyCycle = std::array<DutyRow, 6>;

// A cell of the duty-cycle table.
struct DutyCell {
    std::size_t row = 0;    // 0..5: regime j = row + 1
    std::size_t column = 0; // 0 load Qj, 1 speed Vsj, 2 share q
    bool operator==(const DutyCell&) const = default;
};

// What a regime's load Qj is, for the duty-cycle screen's tool tip: the life,
// the largest axial load and the drive's regime torque read it so.
inline constexpr const char* kDutyLoadHint =
    "Qj je cela aksijalna sila na vretenu u režimu j, trenje i težina uključeni: iz nje se računaju "
    "radni vek, Fmax i moment pogona u režimu.";

// The cell of the first share, where a share sum that is not 100 is corrected.
inline constexpr DutyCell kFirstShare{0, 2};

// The column's heading as the screen shows it: "Qj [daN]", "Vsj [mm/min]", "q [%]".
const char* dutyColumnName(std::size_t column);

// Whether a cell holds anything but blanks: an empty cell is an unused value.
bool dutyCellFilled(const std::string& text);

// A row with some of its three cells filled but not all: its empty cells
// read 0, so a load without speed and share counts for nothing in the life
// though it counts in Fmax. The entries' check fails on it.
struct PartlyFilledRow {
    std::size_t row = 0;          // 0..5: regime j = row + 1
    std::array<bool, 3> filled{}; // load Qj, speed Vsj, share q
    bool operator==(const PartlyFilledRow&) const = default;
};

// The first such row, or none.
std::optional<PartlyFilledRow> firstPartlyFilledRow(const DutyCycle& rows);

// The six regimes read from their texts. A cell that is empty or holds only
// blanks is an unused value and reads 0; any other cell must be one complete
// number (readCompleteNumber in the given decimal separator).
struct RegimesReading {
    Regimes regimes;                    // whole only when notANumber is empty
    std::optional<DutyCell> notANumber; // the first cell, row by row, that is neither
};

RegimesReading readRegimes(const DutyCycle& rows, std::string_view decimalSeparator);

// Sum of the shares in the order q2 + q1 + q3 + q4 + q5 + q6 (row 2 first).
double shareSum(const Regimes& r);

// Steps from the duty cycle to the required capacity, for a screw of lead hzv:
//   nj = Vsj / hzv                                   [o/min]
//   nm = (n2·q2 + n1·q1 + n3·q3 + ... + n6·q6) / 100  [o/min]
//   Qm = (Σj Qj³ · nj · qj / (nm · 100))^(1/3)        [daN]
//   L  = nm · 60 · Lh / 10⁶                          [10⁶ revolutions]
//   Cp = L^(1/3) · Qm · fw · 10                      [N]
// Lh desired life [h], fw operating-conditions factor; 10 turns daN into N.
// Nothing is checked here: nm may be 0 and the results not finite.
struct RequiredCapacity {
    std::array<double, 6> n{};
    double nm = 0;
    double Qm = 0;
    double L = 0;
    double Cp = 0;
};

RequiredCapacity requiredCapacity(const Regimes& r, double hzv, double Lh, double fw);

// The nominal life a screw of dynamic load rating C reaches where the duty
// cycle requires Cp for the life Lh [h]:  Lh10 = (C / Cp)³ · Lh.
double nominalLife(double C, double Cp, double Lh);

} // namespace korvalis
