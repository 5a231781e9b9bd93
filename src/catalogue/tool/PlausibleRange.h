// The values each number of the catalogue may take.
#pragma once

#include <optional>
#include <string_view>

namespace korvalis {

// The values a number of the catalogue may take: above zero and at most
// `most`, in the field's unit. Beyond that it is a typing error (a unit mixed
// up, digits too many), and the formulas would overflow.
struct PlausibleRange {
    double most;
    std::string_view unit;
};
// Every number field of every table has one; nullopt for a text or another column.
std::optional<PlausibleRange> plausibleRange(std::string_view table, std::string_view field);

} // namespace korvalis
