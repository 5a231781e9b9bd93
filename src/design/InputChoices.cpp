// Drop-down choices of the input screens.
#include "design/InputChoices.h"

#include <cstdint>

namespace korvalis {
namespace {

// Scans in order and compares exactly; the first equal item wins, and -1 marks a text that is none
// of them.
template <std::size_t N>
int indexOf(const std::array<const char*, N>& items, std::string_view text) {
    for (std::size_t k = 0; k < N; ++k)
        if (text == items[k]) return static_cast<int>(k);
    return -1;
}

} // namespace

bool chooseOperatingConditions(DesignRecord& record, std::string_view text) {
    // Factors match the items by position: "Kretanje sa udarima", the third item, sets fw = 2.0.
    static constexpr double factors[] = {1.2, 1.5, 2.0};
    const int k = indexOf(kOperatingConditions, text);
    if (k < 0) return false;
    record.fw = factors[k];
    return true;
}

bool chooseMountingType(DesignRecord& record, std::string_view text) {
    // Codes follow kMountingTypes position by position.
    static constexpr const char* codes[] = {"uu", "uo", "oo", "us"};
    const int k = indexOf(kMountingTypes, text);
    if (k < 0) return false;
    record.tipOslonca = codes[k];
    return true;
}

bool chooseAxialFixing(DesignRecord& record, std::string_view text) {
    // "jedan" gives kFiks 1 and "oba" gives 4.
    static constexpr std::int16_t factors[] = {1, 4};
    const int k = indexOf(kAxialFixings, text);
    if (k < 0) return false;
    record.kFiks = factors[k];
    record.fiksniTekst = kAxialFixings[k];
    return true;
}

} // namespace korvalis
