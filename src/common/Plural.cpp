// The Serbian plural of a count.
#include "common/Plural.h"

namespace korvalis {

// Picks the form from the last digit and the last two digits, and plural returns the word for that
// form; for example, 21 gives One, 23 gives Few and 112 gives Many.
PluralForm pluralForm(std::uint64_t count) {
    const std::uint64_t last = count % 10, lastTwo = count % 100;
    if (last == 1 && lastTwo != 11) return PluralForm::One;
    if (last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14)) return PluralForm::Few;
    return PluralForm::Many;
}

std::string_view plural(std::uint64_t count, std::string_view one, std::string_view few,
                        std::string_view many) {
    switch (pluralForm(count)) {
    case PluralForm::One:
        return one;
    case PluralForm::Few:
        return few;
    case PluralForm::Many:
        // Many leaves the switch, so every path ends in a return.
        break;
    }
    return many;
}

} // namespace korvalis
