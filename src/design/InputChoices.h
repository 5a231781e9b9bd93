// The items of the input drop-downs and what each puts into the design record.
// A text is compared with the items exactly, letter case counting; a text that
// is none of them leaves the record as it is.
#pragma once

#include "record/DesignRecord.h"

#include <array>
#include <string_view>

namespace korvalis {

inline constexpr std::array<const char*, 3> kOperatingConditions = {
    "Miran rad bez udara", "Uobicajeni uslovi rada", "Kretanje sa udarima"};
inline constexpr std::array<const char*, 4> kMountingTypes = {
    "uklještenje-uklještenje", "uklještenje-oslonac", "oslonac-oslonac", "uklještenje-slobodan kraj"};
inline constexpr std::array<const char*, 2> kAxialFixings = {"jedan", "oba"};
inline constexpr std::array<const char*, 2> kLubrications = {"Podmazivanje uljem", "Podmazivanje mascu"};
inline constexpr std::array<const char*, 3> kBearingPackages = {
    "Dva lezaja u paketu", "Tri lezaja u paketu", "Cetiri lezaja u paketu"};

// Each returns whether the text was one of the items (and the record set).
bool chooseOperatingConditions(DesignRecord& record, std::string_view text); // fw
bool chooseMountingType(DesignRecord& record, std::string_view text);        // tipOslonca
bool chooseAxialFixing(DesignRecord& record, std::string_view text);         // kFiks, fiksniTekst

} // namespace korvalis
