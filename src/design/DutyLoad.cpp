// Mean speed, mean equivalent load and required load capacity of a duty cycle.
#include "design/DutyLoad.h"

#include "common/NumberText.h"
#include "design/Constants.h"

#include <cmath>

namespace korvalis {

// Columns 0 to 2 give the screen's headings; any higher column gives a text with no characters
// rather than reading past the array.
const char* dutyColumnName(std::size_t column) {
    static constexpr const char* names[] = {"Qj [daN]", "Vsj [mm/min]", "q [%]"};
    return column < 3 ? names[column] : "";
}

bool dutyCellFilled(const std::string& text) {
    // Only space, tab and newline count as blanks, so a cell holding any other character, a
    // carriage return included, counts as filled.
    return text.find_first_not_of(" \t\n") != std::string::npos;
}

std::optional<PartlyFilledRow> firstPartlyFilledRow(const DutyCycle& rows) {
    for (std::size_t j = 0; j < rows.size(); ++j) {
        const PartlyFilledRow p{
            j, {dutyCellFilled(rows[j].load), dutyCellFilled(rows[j].speed), dutyCellFilled(rows[j].share)}};
        // A row with all three cells filled, or none, passes. A row with one or two filled is
        // returned: a load typed alone gives count 1 and filled {true, false, false}.
        const int count = int(p.filled[0]) + int(p.filled[1]) + int(p.filled[2]);
        if (count > 0 && count < 3) return p;
    }
    return std::nullopt;
}

RegimesReading readRegimes(const DutyCycle& rows, std::string_view decimalSeparator) {
    RegimesReading reading;
    // The outer condition stops after the row of the refused cell, and the inner break skips that
    // row's later cells, so every cell after it keeps its unread value.
    for (std::size_t j = 0; j < rows.size() && !reading.notANumber; ++j) {
        const std::string* texts[] = {&rows[j].load, &rows[j].speed, &rows[j].share};
        double* values[] = {&reading.regimes[j].Q, &reading.regimes[j].Vs, &reading.regimes[j].q};
        for (std::size_t column = 0; column < 3; ++column) {
            const std::string& text = *texts[column];
            if (!dutyCellFilled(text)) continue; // unused: 0
            const std::optional<double> value = readCompleteNumber(text, decimalSeparator);
            if (!value) {
                reading.notANumber = DutyCell{j, column};
                break;
            }
            *values[column] = *value;
        }
    }
    return reading;
}

double shareSum(const Regimes& r) {
    // Floating-point addition depends on its order, and the share sum is compared with 100
    // exactly, so this order decides which sums pass.
    return r[1].q + r[0].q + r[2].q + r[3].q + r[4].q + r[5].q;
}

RequiredCapacity requiredCapacity(const Regimes& r, double hzv, double Lh, double fw) {
    RequiredCapacity c;
    for (std::size_t j = 0; j < r.size(); ++j)
        c.n[j] = screwSpeed(r[j].Vs, hzv);
    const auto& n = c.n;
    // The shares are percentages, so dividing by 100 gives the share-weighted mean speed, summed
    // in the same row order as shareSum.
    c.nm = (n[1] * r[1].q + n[0] * r[0].q + n[2] * r[2].q + n[3] * r[3].q + n[4] * r[4].q + n[5] * r[5].q) /
           kPercent;

    double cubeSum = 0;
    for (std::size_t j = 0; j < r.size(); ++j)
        cubeSum += std::pow(r[j].Q, 3) * n[j] * r[j].q / (c.nm * kPercent);
    c.Qm = std::pow(cubeSum, kCubeRoot);

    // Example: nm = 1000 o/min and Lh = 10000 h give L = 1000 · 60 · 10000 / 10⁶ = 600 million
    // revolutions.
    c.L = c.nm * kMinutesPerHour * Lh / kRevolutionsPerLifeUnit;
    // Continuing the example: 600^(1/3) ≈ 8.434, and with Qm = 100 daN and fw = 1.2 this gives Cp
    // ≈ 8.434 · 100 · 1.2 · 10 ≈ 10121 N.
    c.Cp = std::pow(c.L, kCubeRoot) * c.Qm * fw * kNewtonsPerDecanewton;
    return c;
}

double nominalLife(double C, double Cp, double Lh) {
    // The life grows with the cube of the ratio: C = 2 · Cp gives 8 · Lh.
    return std::pow(C / Cp, 3) * Lh;
}

} // namespace korvalis
