// A sheet of the calculation (the calculation sheet, the drive report): by
// section, a row per quantity and one per check, for the screen and for
// paper. The row types, the writer that fills them from the registered
// quantities, and the printed lines of a section.
#pragma once

#include "common/Verdict.h"
#include "design/ScrewRow.h"
#include "reports/Quantities.h"
#include "reports/ReportLine.h"

#include <cstddef>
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

// Adds the rows of registered quantities to a section, their numbers in the
// decimal separator given.
class SheetWriter {
  public:
    SheetWriter(SheetSection& section, const std::string& decimalSeparator)
        : section_(section), separator_(decimalSeparator) {}

    // A computed value, with four significant digits.
    void number(Quantity q, double value, int j = 0);
    // The same, obtained as the calculation recorded it.
    void number(Quantity q, double value, std::string obtained);
    // A computed value with the texts given, with four significant digits.
    void number(QuantityText t, double value);
    // A catalogue value or one the results screen shows: every digit it has there.
    void exact(Quantity q, double value, int j = 0);
    // The same, obtained as the step recorded it.
    void exact(Quantity q, double value, std::string obtained);
    // An entry as typed, without the unit again where it was typed with it;
    // the number read from it where the trace has no text.
    void entered(Quantity q, const std::string* typed, double value, int j = 0);
    void text(Quantity q, std::string value);
    // "40x10": a screw as the sheet names it.
    std::string screw(const ScrewRow& s) const { return screw(s.d0, s.hzv); }
    std::string screw(double d0, double hzv) const;

  private:
    void add(QuantityText t, std::string value);

    SheetSection& section_;
    const std::string& separator_;
};

// The verdict as a word, and as a mark that reads without colour.
std::string verdictText(Verdict verdict);
std::string verdictMark(Verdict verdict);

// The printed lines of one section: its title, its checks, its rows. A line
// longer than the page holds goes on in the next, indented.
void appendSheetSection(Report& report, const SheetSection& section);

// The sections of a screen's own report as one section of the calculation
// sheet under its title: their checks, then their rows, in order.
SheetSection mergedSection(std::string title, const std::vector<SheetSection>& sections);

// A screen's own printed report (the drive, the accuracy): the header, its
// title after the blanks given, the screw, each section, then the charts.
Report buildSectionsReport(std::size_t titleIndent, const std::string& title, const std::string& screw,
                           const std::vector<SheetSection>& sections, const std::vector<Chart>& charts);

// Characters of a printed sheet line at 9 points: a landscape A4 or Letter
// page within its 10 mm margins holds about 135 of the monospaced face.
inline constexpr std::size_t kSheetLineWidth = 128;

} // namespace korvalis
