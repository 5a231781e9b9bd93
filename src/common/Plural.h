// Serbian words after a count: "1 red", "2 reda", "5 redova"; "21 provera
// nije ispunjena", "22 provere nisu ispunjene", "25 provera nije ispunjeno".
#pragma once

#include <cstdint>
#include <string_view>

namespace korvalis {

enum class PluralForm {
    One,  // ends in 1, but not in 11
    Few,  // ends in 2, 3 or 4, but not in 12, 13 or 14
    Many, // everything else, 0 and 11 to 14 among them
};

PluralForm pluralForm(std::uint64_t count);

// The one of the three that goes with the count.
std::string_view plural(std::uint64_t count, std::string_view one, std::string_view few,
                        std::string_view many);

} // namespace korvalis
