// The entries of the axis' accuracy, heat and preload: what each is, its
// unit, its sensible range, and the check that turns the typed texts into
// numbers or refuses the first entry that is missing, not a number, negative
// or out of its range, naming it.
#pragma once

#include "common/InputEntry.h"
#include "common/Outcome.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace korvalis {

// The entries as numbers and choices, in the units of the screen.
struct AccuracyEntries {
    int accuracyClass = 0;                  // 1, 3, 5 positioning; 7, 9, 10 transport
    double travel = 0;                      // lu, useful travel [mm]
    double temperatureRise = 0;             // ΔT of the screw [K]
    double screwLength = 0;                 // Lv, total screw length [mm]
    bool doubleNut = true;                  // a preloaded pair, or a single nut
    double preload = 0;                     // Fpr [N]
    std::optional<double> mass;             // m, moved mass [kg]; only the natural frequency needs it
    bool pretensioned = false;              // the shaft pretensioned
    std::optional<double> requiredAccuracy; // the positioning accuracy asked for [µm]

    bool operator==(const AccuracyEntries&) const = default;
};

// The screen's entries as typed: the three choices as their items' texts.
struct AccuracyEntryTexts {
    std::string accuracyClass, travel, temperatureRise, screwLength, nut, preload, mass, pretension,
        requiredAccuracy;

    bool operator==(const AccuracyEntryTexts&) const = default;
};

// The items of the choices, in the order of the drop-downs.
inline constexpr std::array<const char*, 6> kAccuracyClassItems = {"1 (pozicioniranje)", "3 (pozicioniranje)",
                                                                   "5 (pozicioniranje)", "7 (transport)",
                                                                   "9 (transport)",      "10 (transport)"};
inline constexpr std::array<const char*, 2> kNutItems = {"dvostruka (prednapregnuti par)", "jednostruka"};
inline constexpr std::array<const char*, 2> kPretensionItems = {"ne", "da"};

// One number entry: what it is, its symbol and unit, its range.
struct AccuracyEntryRule {
    InputEntry entry;
    const char* description;
    const char* symbol;
    const char* unit;
    double min; // the least value; excluded itself when minIncluded is false
    bool minIncluded;
    double max; // the largest value, included
    bool optional;
};

// The rules of the six number entries, in the screen's order.
extern const std::array<AccuracyEntryRule, 6> kAccuracyNumberRules;

// The caption of an entry on the screen and in its refusals ("Korisni hod lu
// [mm]"); the three choices have theirs too.
std::string accuracyEntryCaption(InputEntry entry);

// The tool tip of an entry, its numbers with the decimal separator given.
std::string accuracyEntryHint(InputEntry entry, std::string_view decimalSeparator);

// What the defaults are taken from.
struct AccuracyDefaultsFrom {
    double Hmax = 0;               // the stroke, the useful travel's default; 0: none
    double screwLength = 0;        // the drive's Lv when computed, else Ln [mm]
    std::optional<double> mass;    // the drive's m when computed [kg]
    std::optional<double> preload; // the default preload of a double nut [N]
};

// The texts a new screen starts with: class 5, lu Hmax, ΔT 3 K, Lv, a double
// nut, Fpr, m, no
// pretension, no required accuracy.
AccuracyEntryTexts defaultAccuracyEntryTexts(const AccuracyDefaultsFrom& from,
                                             std::string_view decimalSeparator);

enum class AccuracyEntriesResult {
    Done,
    Missing,      // a required entry is empty
    NotANumber,   // an entry is not one number
    Negative,     // an entry is below 0
    OutOfRange,   // an entry is outside its sensible range
    NotAnItem,    // a choice is none of its items
    PastTheTable, // lu past the table of a positioning class
};

struct AccuracyEntriesOutcome : Outcome<AccuracyEntriesResult> {
    AccuracyEntries values; // filled when done

    AccuracyEntriesOutcome(Outcome<AccuracyEntriesResult> outcome = {}) : Outcome(std::move(outcome)) {}
};

// The check of all entries in the screen's order; the first entry refused is
// named, with a message that says what to change.
AccuracyEntriesOutcome readAccuracyEntries(const AccuracyEntryTexts& texts,
                                           std::string_view decimalSeparator);

} // namespace korvalis
