// What the input screens check and store, shared by the screens and the
// fuzzer: which entry goes into which record field, the field check of the
// number entries, the items of the drop-downs with what each sets, and the
// choices a new design must have made once.
#pragma once

#include "common/InputEntry.h"
#include "common/Outcome.h"
#include "record/DesignRecord.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace korvalis {

// ---- number entries ---------------------------------------------------------

// A number entry and the record field it is stored in.
struct NumberField {
    InputEntry entry;
    double DesignRecord::*field;
};

// frmulaz, in the order of the controls Text1..Text7 (Text7 stands in row 9).
inline constexpr std::array<NumberField, 7> kNewDesignNumbers = {{
    {InputEntry::Stroke, &DesignRecord::Hmax},
    {InputEntry::RapidTraverseSpeed, &DesignRecord::Vsbh},
    {InputEntry::AxialForce, &DesignRecord::Qmax},
    {InputEntry::UnsupportedLength, &DesignRecord::Lf},
    {InputEntry::SupportDistance, &DesignRecord::Ln},
    {InputEntry::Life, &DesignRecord::Lh},
    {InputEntry::SafetyFactor, &DesignRecord::stepenSig},
}};

// frmdrugi, Text1..Text4.
inline constexpr std::array<NumberField, 4> kExistingScrewNumbers = {{
    {InputEntry::NominalDiameter, &DesignRecord::d0},
    {InputEntry::Lead, &DesignRecord::hzv},
    {InputEntry::AxialForce, &DesignRecord::Qmax},
    {InputEntry::SupportDistance, &DesignRecord::Ln},
}};

enum class NumberEntriesResult {
    Done,        // every entry held a positive number, now stored
    Empty,       // an entry without any character: the confirmation ends silently
    NotPositive, // an entry is no complete number, or 0 or negative (warned; the outcome names it)
    OutOfRange,  // a positive number outside the entry's plausible range (common/EntryRanges.h)
};

// The field check, entry by entry in the given order: the first empty entry
// stops it silently, the first that is not one complete number
// (readCompleteNumber, in the locale's decimal separator) or that reads as 0
// or negative is refused, and so is the first outside its plausible range,
// naming the entry and its range; the entries before it keep their stored values.
// texts[k] belongs to fields[k].
Outcome<NumberEntriesResult> storeNumberEntries(DesignRecord& record, std::span<const NumberField> fields,
                                                std::span<const std::string> texts,
                                                std::string_view decimalSeparator);

// ---- drop-downs ---------------------------------------------------------------
// A text is compared with the items exactly, letter case counting; a text
// that is none of them leaves the record as it is.

inline constexpr std::array<const char*, 3> kOperatingConditions = {
    "Miran rad bez udara", "Uobicajeni uslovi rada", "Kretanje sa udarima"};
inline constexpr std::array<const char*, 4> kMountingTypes = {
    "uklještenje-uklještenje", "uklještenje-oslonac", "oslonac-oslonac", "uklještenje-slobodan kraj"};
inline constexpr std::array<const char*, 2> kAxialFixings = {"jedan", "oba"};
inline constexpr std::array<const char*, 2> kLubrications = {"Podmazivanje uljem", "Podmazivanje mascu"};
inline constexpr std::array<const char*, 3> kBearingPackages = {"Dva lezaja u paketu", "Tri lezaja u paketu",
                                                                "Cetiri lezaja u paketu"};

// Each returns whether the text was one of the items (and the record set).
bool chooseOperatingConditions(DesignRecord& record, std::string_view text); // fw 1.2 / 1.5 / 2.0
bool chooseMountingType(DesignRecord& record, std::string_view text);        // tipOslonca uu / uo / oo / us
bool chooseAxialFixing(DesignRecord& record, std::string_view text);         // kFiks 1 / 4, fiksniTekst

// Whether an axial fixing was ever chosen in this run (kFiks is 0 until then).
bool axialFixingChosen(const DesignRecord& record);

enum class ChoicesResult {
    Done,
    NoOperatingConditions, // fw still 0: operating conditions never chosen in this run
    NoMountingType,        // tipOslonca still empty
    NoAxialFixing,         // kFiks still 0
};

// After the drop-downs of frmulaz are read: a choice never made in this run
// (only possible at the first design) is asked for, the first in the order of
// the drop-downs, naming its entry. A choice left by an earlier design counts.
Outcome<ChoicesResult> requireNewDesignChoices(const DesignRecord& record);

} // namespace korvalis
