// The typed number entries of every screen: what each is, its symbol and
// unit, and the range of values an engineer would type there. The ranges are
// stated here and nowhere else; a value outside them is refused, naming the
// entry and its range, before anything is computed from it.
#pragma once

#include "common/InputEntry.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace korvalis {

struct EntryRange {
    InputEntry entry;
    const char* description;
    const char* symbol;
    const char* unit; // empty for a pure number
    double min;       // the least value; excluded itself when minIncluded is false
    bool minIncluded;
    double max; // the largest value, included

    bool holds(double value) const { return (minIncluded ? value >= min : value > min) && value <= max; }
};

// The range of a number entry (the input screen's, the existing screw's, the
// drive's); nullptr for an entry that is no number (a drop-down).
const EntryRange* entryRange(InputEntry entry);

// The columns of the duty-cycle table, Qj [daN], Vsj [mm/min], q [%]: an
// empty cell is an unused value, any other must lie in its column's range.
const EntryRange& dutyColumnRange(std::size_t column);

// "Maksimalni hod klizača Hmax [mm]": the entry as screens and refusals name it.
std::string entryCaption(const EntryRange& range);

// "vrednost mora biti od 1 do 20000", "vrednost mora biti veća od 0 i
// najviše 2000", its numbers with the decimal separator given.
std::string rangeText(const EntryRange& range, std::string_view decimalSeparator);

} // namespace korvalis
