// The entries of the axis' accuracy and their check.
#include "accuracy/AccuracyEntries.h"

#include "accuracy/AccuracyConstants.h"
#include "accuracy/LeadAccuracy.h"
#include "common/NumberText.h"
#include "drive/DriveEntries.h"

#include <cmath>

namespace korvalis {

using E = InputEntry;

// Six number rules: ΔT and Fpr accept 0 (minIncluded is true), while lu, Lv, m and the required
// accuracy must be above 0. Only m and the required accuracy are optional, so an empty text is
// accepted for them and yields no value. The required accuracy has an empty symbol, so its caption
// carries no symbol.
const std::array<AccuracyEntryRule, 6> kAccuracyNumberRules = {{
    {E::UsefulTravel, "Korisni hod", "lu", "mm", 0, false, 2e4, false},
    {E::TemperatureRise, "Porast temperature vretena", "ΔT", "K", 0, true, 50, false},
    {E::TotalScrewLength, "Ukupna dužina vretena", "Lv", "mm", 0, false, 2e4, false},
    {E::PreloadForce, "Sila prednaprezanja navrtke", "Fpr", "N", 0, true, 1e6, false},
    {E::AxisMass, "Masa pokretnih delova", "m", "kg", 0, false, 1e5, true},
    {E::RequiredAccuracy, "Zahtevana tačnost pozicioniranja", "", "µm", 0, false, 1e4, true},
}};

namespace {

// Appended to every refusal of a typed number. The Missing refusal ends with its own request
// instead.
constexpr const char* kAgain = ". Ponoviti upis !";

// Linear search by entry. The three choices have no rule, so they get null here.
const AccuracyEntryRule* ruleOf(InputEntry entry) {
    for (const AccuracyEntryRule& rule : kAccuracyNumberRules)
        if (rule.entry == entry) return &rule;
    return nullptr;
}

// With the minimum included it reads "od min do max" (ΔT: 0 to 50). Otherwise it reads "veća od
// min i najviše max" (lu: above 0, at most 2e4). Both numbers are written with the given
// separator.
std::string rangeText(const AccuracyEntryRule& rule, std::string_view sep) {
    const std::string min = formatNumber(rule.min, sep), max = formatNumber(rule.max, sep);
    if (rule.minIncluded) return "vrednost mora biti od " + min + " do " + max;
    return "vrednost mora biti veća od " + min + " i najviše " + max;
}

// Exact, whole-text comparison with no trimming. The index of the first equal item picks the value
// at the same position in the parallel tables.
template <std::size_t N>
std::optional<std::size_t> itemIndex(const std::array<const char*, N>& items, std::string_view text) {
    for (std::size_t k = 0; k < N; ++k)
        if (text == items[k]) return k;
    return std::nullopt;
}

using Result = Outcome<AccuracyEntriesResult>;

// The message starts with the entry's caption, and the outcome carries the entry, so the screen
// can point at it.
AccuracyEntriesOutcome refuse(AccuracyEntriesResult reason, InputEntry entry, const std::string& what) {
    return AccuracyEntriesOutcome(Result::refused(reason, accuracyEntryCaption(entry) + ": " + what, entry));
}

// One number entry; none with an outcome set when refused or left empty.
std::optional<double> readNumber(const AccuracyEntryRule& rule, std::string_view text, std::string_view sep,
                                 AccuracyEntriesOutcome& refusal) {
    // readDriveNumber sorts the text into empty, not a number, or a value. Only a value goes on to
    // the sign and range tests.
    const DriveNumber number = readDriveNumber(text, sep);
    if (number.kind == DriveNumberKind::Empty) {
        // An empty optional entry returns nothing and leaves refusal untouched, so the caller goes
        // on with an absent value.
        if (!rule.optional)
            refusal = refuse(AccuracyEntriesResult::Missing, rule.entry, "podatak nije unet. Uneti ga !");
        return std::nullopt;
    }
    if (number.kind == DriveNumberKind::NotANumber) {
        refusal = refuse(AccuracyEntriesResult::NotANumber, rule.entry,
                         std::string("uneti tekst nije broj") + kAgain);
        return std::nullopt;
    }
    const double v = number.value;
    // Tested before the range, so a negative value gets its own message rather than the range
    // text.
    if (v < 0) {
        refusal = refuse(AccuracyEntriesResult::Negative, rule.entry,
                         std::string("vrednost ne sme biti negativna") + kAgain);
        return std::nullopt;
    }
    // Example: ΔT = 0 passes because its minimum is included; lu = 0 fails and is refused with the
    // range text.
    const bool aboveMin = rule.minIncluded ? v >= rule.min : v > rule.min;
    if (!aboveMin || v > rule.max) {
        refusal = refuse(AccuracyEntriesResult::OutOfRange, rule.entry, rangeText(rule, sep) + kAgain);
        return std::nullopt;
    }
    return v;
}

} // namespace

// The three choices have fixed captions. Number entries build theirs from the rule. Any other
// entry gets an empty caption.
std::string accuracyEntryCaption(InputEntry entry) {
    switch (entry) {
    case E::AccuracyClass:
        return "Klasa tačnosti koraka";
    case E::NutKind:
        return "Navrtka";
    case E::Pretension:
        return "Prednapregnuto vreteno";
    default:
        break;
    }
    const AccuracyEntryRule* rule = ruleOf(entry);
    if (!rule) return {};
    std::string caption = rule->description;
    // Example: "Korisni hod lu [mm]". For the required accuracy the empty symbol is skipped,
    // giving "Zahtevana tačnost pozicioniranja [µm]".
    if (*rule->symbol) caption += std::string(" ") + rule->symbol;
    if (*rule->unit) caption += std::string(" [") + rule->unit + "]";
    return caption;
}

std::string accuracyEntryHint(InputEntry entry, std::string_view sep) {
    // Numbers in the hints come from the constants, e.g. 0.05 · 100 = 5 % for a single nut, 0.10 ·
    // 100 = 10 % and the divisor 2.83 for the preload.
    auto n = [&](double v) { return formatNumber(v, sep); };
    switch (entry) {
    case E::AccuracyClass:
        return "Klase 1, 3 i 5 za pozicioniranje, 7, 9 i 10 za transport";
    case E::UsefulTravel:
        return "Hod na kome se traži tačnost; početno Hmax";
    case E::TemperatureRise:
        return "Zagrevanje vretena u radu, obično 2–5 K";
    case E::TotalScrewLength:
        return "Cela dužina vretena, za toplotno izduženje i krutost na uvijanje";
    case E::NutKind:
        return "Dvostruka navrtka je prednapregnuti par; jednostruka ima prednaprezanje do " +
               n(kSingleNutPreloadShare * 100) + " % od Ca";
    case E::PreloadForce:
        return "Početno preporučena vrednost Fmax / " + n(kPreloadLiftOff) + ", najviše " +
               n(kDoubleNutPreloadShare * 100) + " % od Ca";
    case E::AxisMass:
        return "Samo za sopstvenu frekvenciju ose";
    case E::Pretension:
        return "Proizvođači ne prednaprežu vretena sa d0 većim od " + n(kLargestPretensionedDiameter) + " mm";
    case E::RequiredAccuracy:
        return "Nije obavezno: uz nju se proverava zbir grešaka";
    default:
        break;
    }
    return {};
}

AccuracyEntryTexts defaultAccuracyEntryTexts(const AccuracyDefaultsFrom& from, std::string_view sep) {
    AccuracyEntryTexts texts;
    // The class item is found by the prefix "5 ". The space keeps a class such as 1 from matching
    // the item of 10.
    for (const char* item : kAccuracyClassItems)
        if (std::string_view(item).starts_with(std::to_string(kDefaultAccuracyClass) + " "))
            texts.accuracyClass = item;
    // With no stroke (Hmax 0) the travel stays empty, and the check later refuses it as missing.
    if (from.Hmax > 0) texts.travel = formatNumber(from.Hmax, sep);
    texts.temperatureRise = formatNumber(kDefaultTemperatureRise, sep);
    if (from.screwLength > 0) texts.screwLength = formatNumber(from.screwLength, sep);
    texts.nut = kNutItems[0];
    // A preload that is absent or not finite leaves the text empty, so the user must type one.
    if (from.preload && std::isfinite(*from.preload)) texts.preload = formatNumber(*from.preload, sep);
    if (from.mass) texts.mass = formatNumber(*from.mass, sep);
    texts.pretension = kPretensionItems[0];
    return texts;
}

// Entries are checked in the screen's order, and the first refusal is returned at once. Values
// filled before it are discarded with the outcome.
AccuracyEntriesOutcome readAccuracyEntries(const AccuracyEntryTexts& t, std::string_view sep) {
    AccuracyEntriesOutcome out;
    AccuracyEntries& v = out.values;
    const std::string noItem = std::string("izabrati jednu od ponuđenih stavki") + kAgain;
    const auto classItem = itemIndex(kAccuracyClassItems, t.accuracyClass);
    if (!classItem) return refuse(AccuracyEntriesResult::NotAnItem, E::AccuracyClass, noItem);
    v.accuracyClass = kAccuracyClasses[*classItem];

    // Only readNumber sets this. While it stays untouched, done() lets the check go on; once set,
    // it is returned as the outcome.
    AccuracyEntriesOutcome refusal;
    auto number = [&](InputEntry entry, const std::string& text) {
        // Each call passes one of the six ruled entries, so ruleOf finds a rule to dereference.
        return readNumber(*ruleOf(entry), text, sep, refusal);
    };
    const auto travel = number(E::UsefulTravel, t.travel);
    if (!refusal.done()) return refusal;
    // lu is required, so an untouched refusal means a value is present.
    v.travel = *travel;
    // Checked right after lu, before ΔT, because a travel past the lead table of a positioning
    // class cannot give a lead accuracy later.
    if (!leadAccuracy(v.accuracyClass, v.travel))
        return refuse(AccuracyEntriesResult::PastTheTable, E::UsefulTravel,
                      "tablica tačnosti koraka klasa 1, 3 i 5 ide do " +
                          formatNumber(kLongestTabledTravel, sep) +
                          " mm; izabrati transportnu klasu ili kraći hod" + kAgain);
    const auto rise = number(E::TemperatureRise, t.temperatureRise);
    if (!refusal.done()) return refusal;
    v.temperatureRise = *rise;
    const auto length = number(E::TotalScrewLength, t.screwLength);
    if (!refusal.done()) return refusal;
    v.screwLength = *length;
    const auto nut = itemIndex(kNutItems, t.nut);
    if (!nut) return refuse(AccuracyEntriesResult::NotAnItem, E::NutKind, noItem);
    // Item 0 is the preloaded pair.
    v.doubleNut = *nut == 0;
    const auto preload = number(E::PreloadForce, t.preload);
    if (!refusal.done()) return refusal;
    v.preload = *preload;
    // m stays optional; only the natural frequency uses it.
    v.mass = number(E::AxisMass, t.mass);
    if (!refusal.done()) return refusal;
    const auto pretension = itemIndex(kPretensionItems, t.pretension);
    if (!pretension) return refuse(AccuracyEntriesResult::NotAnItem, E::Pretension, noItem);
    // Item 1 is "da".
    v.pretensioned = *pretension == 1;
    v.requiredAccuracy = number(E::RequiredAccuracy, t.requiredAccuracy);
    if (!refusal.done()) return refusal;
    return out;
}

} // namespace korvalis
