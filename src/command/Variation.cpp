// A parametric study over one number entry of a design file.
#include "command/Variation.h"

#include "common/NumberText.h"
#include "design/InputRules.h"
#include "drive/DriveEntries.h"
#include "reports/Quantities.h"

#include <cmath>
#include <span>

namespace korvalis {
namespace {

using Result = Outcome<VariationResult>;

constexpr const char* kForm = "--menjaj traži KLJUČ=OD:DO:KORAK, na primer Lf=500:2000:100";

// A number with a point or a comma as its decimal separator.
std::optional<double> rangeNumber(std::string_view text) {
    // A comma anywhere in the text makes it the decimal separator, so "0,5" and "0.5" both read.
    // Infinite and NaN values are refused, keeping the range arithmetic finite.
    const bool comma = text.find(',') != std::string_view::npos;
    const std::optional<double> v = readCompleteNumber(text, comma ? "," : ".");
    if (v && !std::isfinite(*v)) return std::nullopt;
    return v;
}

// The number entries of the input screens, with the quantity that names them on the sheet.
struct ScreenEntry {
    InputEntry entry;
    Quantity quantity;
};
// Screen entries missing from this table get no symbol or unit, so a key can name them only by
// path or by the part after the dot.
constexpr ScreenEntry kScreenEntries[] = {
    {InputEntry::Stroke, Quantity::Stroke},
    {InputEntry::RapidTraverseSpeed, Quantity::RapidTraverseSpeed},
    {InputEntry::AxialForce, Quantity::AxialForce},
    {InputEntry::UnsupportedLength, Quantity::UnsupportedLength},
    {InputEntry::SupportDistance, Quantity::SupportDistance},
    {InputEntry::Life, Quantity::Life},
    {InputEntry::SafetyFactor, Quantity::SafetyFactor},
    {InputEntry::NominalDiameter, Quantity::NominalDiameter},
    {InputEntry::Lead, Quantity::Lead},
};

VariedEntry screenEntry(const char* section, InputEntry entry) {
    VariedEntry v{std::string(section) + "." + designFileKey(entry), {}, {}};
    for (const ScreenEntry& s : kScreenEntries)
        if (s.entry == entry) {
            const QuantityText t = describe(s.quantity, ".");
            v.symbol = t.symbol;
            v.unit = t.unit;
        }
    return v;
}

// A key matches the full "section.name" path, the name after the first dot, or the entry's symbol
// when it has one.
bool names(std::string_view key, const VariedEntry& entry) {
    const std::string_view path = entry.path;
    const std::string_view name = path.substr(path.find('.') + 1);
    return key == path || key == name || (!entry.symbol.empty() && key == entry.symbol);
}

// The first of the texts whose entry the key names.
template <std::size_t N>
std::string* findScreenEntry(std::string_view key, const char* section,
                             const std::array<NumberField, N>& fields, std::array<std::string, N>& texts,
                             VariedEntry& found) {
    // Entries are tried in field order and the first the key names wins.
    for (std::size_t k = 0; k < N; ++k) {
        VariedEntry entry = screenEntry(section, fields[k].entry);
        if (names(key, entry)) {
            found = std::move(entry);
            return &texts[k];
        }
    }
    return nullptr;
}

std::string* findDriveEntry(std::string_view key, DriveEntryTexts& texts, VariedEntry& found) {
    // Drive entries take their symbol and unit from each rule's range, so they can be named by
    // symbol too.
    for (std::size_t k = 0; k < kDriveEntryCount; ++k) {
        const DriveEntryRule& rule = kDriveEntryRules[k];
        VariedEntry entry{std::string("drive.") + designFileKey(rule.entry), rule.range().symbol,
                          rule.range().unit};
        if (names(key, entry)) {
            found = std::move(entry);
            return &texts[k];
        }
    }
    return nullptr;
}

} // namespace

VariationOutcome readVariation(std::string_view text) {
    const std::size_t equals = text.find('=');
    // Colons are searched from the '=' on. Exactly two must follow it; a missing '=', an empty
    // key, fewer colons or a third colon is a bad form.
    const std::size_t first = text.find(':', equals == std::string_view::npos ? 0 : equals);
    const std::size_t second = first == std::string_view::npos ? first : text.find(':', first + 1);
    if (equals == std::string_view::npos || equals == 0 || second == std::string_view::npos ||
        text.find(':', second + 1) != std::string_view::npos)
        return Result::refused(VariationResult::BadForm, kForm);

    const std::string_view given = text.substr(equals + 1);
    const std::optional<double> from = rangeNumber(text.substr(equals + 1, first - equals - 1));
    const std::optional<double> to = rangeNumber(text.substr(first + 1, second - first - 1));
    const std::optional<double> step = rangeNumber(text.substr(second + 1));
    if (!from || !to || !step)
        return Result::refused(VariationResult::NotANumber,
                               "--menjaj: OD, DO i KORAK moraju biti brojevi (" + std::string(given) + ")");
    if (*step == 0) return Result::refused(VariationResult::ZeroStep, "--menjaj: KORAK ne sme biti nula");
    // The step must lead from FROM toward TO. When FROM equals TO the product is zero, which
    // passes and yields one value.
    if ((*to - *from) * *step < 0)
        return Result::refused(VariationResult::WrongSign,
                               "--menjaj: KORAK " + std::string(text.substr(second + 1)) +
                                   " ne vodi od OD ka DO (" + std::string(given) + ")");

    // The steps that reach TO, allowing for the rounding of a decimal step.
    const double steps = std::floor((*to - *from) / *step * (1 + 1e-12) + 1e-9);
    // For Lf=500:2000:100, steps is floor(15·(1+1e-12)+1e-9) = 15, giving 16 values (k = 0..15).
    // The values are steps+1, so this caps them at kMostVariationValues. Because the test is
    // written negated, an infinite steps is refused too.
    if (!(steps < double(kMostVariationValues)))
        return Result::refused(VariationResult::TooManyValues,
                               "--menjaj: " + std::string(given) + " daje više od " +
                                   std::to_string(kMostVariationValues) + " vrednosti");
    VariationOutcome out;
    out.key = std::string(text.substr(0, equals));
    // Each value as the general number format writes it, as it is typed
    // into the entry: 0.1 + 2 · 0.1 is 0.3.
    for (int k = 0; k <= int(steps); ++k) {
        const double v = *from + k * *step;
        // Round-tripping each value through its text drops the binary noise of k·step. If the text
        // does not read back, value_or keeps the raw value.
        out.values.push_back(readCompleteNumber(formatNumber(v, "."), ".").value_or(v));
    }
    return out;
}

// Works on a copy of the file. The numbers of the file's own road are searched first, then the
// drive's entries when the file has a drive.
VariedDesign varyDesign(const DesignFile& file, std::string_view key, double value) {
    VariedDesign out;
    out.file = file;
    std::string* text = nullptr;
    if (file.road == DesignRoad::NewDesign)
        text = findScreenEntry(key, "newDesign", kNewDesignNumbers, out.file.newDesign.numbers, out.entry);
    else
        text = findScreenEntry(key, "existingScrew", kExistingScrewNumbers, out.file.existingScrew.numbers,
                               out.entry);
    if (!text && out.file.drive) text = findDriveEntry(key, *out.file.drive, out.entry);
    // The note about drive entries is added only for a new design whose drive was not computed.
    if (!text) {
        VariedDesign refused = Outcome<VaryResult>::refused(
            VaryResult::NoSuchEntry, "datoteka nema brojni unos " + std::string(key) +
                                         (file.road == DesignRoad::NewDesign && !file.drive
                                              ? " (ni unose pogona: pogon nije izračunat)"
                                              : ""));
        return refused;
    }
    *text = formatNumber(value, file.decimalSeparator);
    return out;
}

std::string variedText(const VariedEntry& entry, double value, std::string_view decimalSeparator) {
    // The symbol is preferred; an entry without one is shown by its full path.
    const std::string name = entry.symbol.empty() ? entry.path : entry.symbol;
    return name + " = " + formatNumber(value, decimalSeparator) +
           (entry.unit.empty() ? "" : " " + entry.unit);
}

} // namespace korvalis
