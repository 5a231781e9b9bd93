// A parametric study: one number entry of a design file taken over a range
// of values, each value typed into the entry in place of the file's text.
#pragma once

#include "common/Outcome.h"
#include "designfile/DesignFile.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace korvalis {

// The most values one study computes.
inline constexpr std::size_t kMostVariationValues = 1000;

enum class VariationResult {
    Done,
    BadForm,       // not KEY=FROM:TO:STEP
    NotANumber,    // FROM, TO or STEP is no finite number
    ZeroStep,      // STEP is 0
    WrongSign,     // STEP leads away from TO
    TooManyValues, // more than kMostVariationValues
};

struct VariationOutcome : Outcome<VariationResult> {
    std::string key;            // as given
    std::vector<double> values; // FROM, FROM + STEP, ... up to TO

    VariationOutcome(Outcome<VariationResult> outcome = {}) : Outcome(std::move(outcome)) {}
};

// Reads "Lf=500:2000:100". The numbers take a point or a comma as their
// decimal separator; each value is FROM + k · STEP, and TO is the last when
// the steps reach it (to within a rounding).
VariationOutcome readVariation(std::string_view text);

// The entry a key names in a design file's road.
struct VariedEntry {
    std::string path;   // its key in the file: "newDesign.unsupportedLength"
    std::string symbol; // "Lf"
    std::string unit;   // "mm"; empty for a pure number
};

enum class VaryResult {
    Done,
    NoSuchEntry, // the file's road (with or without its drive) has no number entry of that key
};

struct VariedDesign : Outcome<VaryResult> {
    DesignFile file; // with the value typed into the entry
    VariedEntry entry;

    VariedDesign(Outcome<VaryResult> outcome = {}) : Outcome(std::move(outcome)) {}
};

// The design with the value typed into the number entry that the key names:
// its key in the file ("unsupportedLength", "newDesign.unsupportedLength")
// or its symbol ("Lf"), among the entries of the file's road and of its
// drive. The value is written in the general number format with the file's
// decimal separator, as a user would type it.
VariedDesign varyDesign(const DesignFile& file, std::string_view key, double value);

// "Lf = 500 mm": the entry and a value, with the decimal separator given.
std::string variedText(const VariedEntry& entry, double value, std::string_view decimalSeparator);

} // namespace korvalis
