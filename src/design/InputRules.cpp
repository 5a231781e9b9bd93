// The field check and the drop-down choices of the input screens.
#include "design/InputRules.h"

#include "catalogue/CatalogueNames.h"
#include "common/EntryRanges.h"
#include "common/NumberText.h"
#include "design/Constants.h"

#include <cstdint>

namespace korvalis {
namespace {

constexpr const char* kBadEntry = "Nepravilno unet podatak. Ponoviti upis !";
constexpr const char* kNoConditions = "Nisu izabrani uslovi rada. Izabrati ih sa liste !";
constexpr const char* kNoMounting = "Nije izabran tip uležištenja zavojnog vretena. Izabrati ga sa liste !";
constexpr const char* kNoFixing = "Nije izabran broj aksijalno fiksiranih ležajeva. Izabrati ga sa liste !";

template <std::size_t N> int indexOf(const std::array<const char*, N>& items, std::string_view text) {
    for (std::size_t k = 0; k < N; ++k)
        if (text == items[k]) return static_cast<int>(k);
    return -1;
}

} // namespace

Outcome<NumberEntriesResult> storeNumberEntries(DesignRecord& record, std::span<const NumberField> fields,
                                                std::span<const std::string> texts,
                                                std::string_view decimalSeparator) {
    using Result = Outcome<NumberEntriesResult>;
    // The loop stops at the shorter of the two spans, so surplus fields or texts are skipped.
    for (std::size_t k = 0; k < fields.size() && k < texts.size(); ++k) {
        const NumberEntry entry = readNumberEntry(texts[k], decimalSeparator);
        // Each refusal returns at once. Fields before it were already written to the record, so a
        // refused call can leave it partly updated.
        if (entry.kind == NumberEntryKind::Empty)
            return Result::refused(NumberEntriesResult::Empty, {}, fields[k].entry);
        if (entry.kind == NumberEntryKind::NotPositive)
            return Result::refused(NumberEntriesResult::NotPositive, kBadEntry, fields[k].entry);
        // A field without a range entry is stored unchecked. The message shows the caption and
        // range in the user's decimal separator.
        if (const EntryRange* range = entryRange(fields[k].entry); range && !range->holds(entry.value))
            return Result::refused(NumberEntriesResult::OutOfRange,
                                   entryCaption(*range) + ": " + rangeText(*range, decimalSeparator) +
                                       ". Ponoviti upis !",
                                   fields[k].entry);
        // Writes through the pointer to member, so each NumberField decides which record field its
        // text fills.
        record.*fields[k].field = entry.value;
    }
    return Result::success();
}

bool chooseOperatingConditions(DesignRecord& record, std::string_view text) {
    // Same positions as kOperatingConditions, but the factors come from Constants.h.
    static constexpr double factors[] = {kFwSmoothRunning, kFwUsualConditions, kFwWithImpacts};
    const int k = indexOf(kOperatingConditions, text);
    if (k < 0) return false;
    record.fw = factors[k];
    return true;
}

bool chooseMountingType(DesignRecord& record, std::string_view text) {
    // The compile-time check ties the item count to the code count, so a mismatched addition to
    // either list fails to build.
    static_assert(kMountingTypes.size() == tables::tiposlon::codes.size());
    const int k = indexOf(kMountingTypes, text);
    if (k < 0) return false;
    // The code is taken from the catalogue's tiposlon table by the item's position.
    record.tipOslonca = tables::tiposlon::codes[std::size_t(k)];
    return true;
}

bool chooseAxialFixing(DesignRecord& record, std::string_view text) {
    static constexpr std::int16_t factors[] = {kOneBearingFixed, kBothBearingsFixed};
    const int k = indexOf(kAxialFixings, text);
    if (k < 0) return false;
    record.kFiks = factors[k];
    record.fiksniTekst = kAxialFixings[k];
    return true;
}

bool axialFixingChosen(const DesignRecord& record) {
    // The chooser writes only 1 or 4, so 0 means no fixing was chosen yet.
    return record.kFiks != 0;
}

Outcome<ChoicesResult> requireNewDesignChoices(const DesignRecord& r) {
    using Result = Outcome<ChoicesResult>;
    // Choices are checked in screen order: conditions, mounting, fixing. An fw of 0 marks them
    // unchosen, since the chooser only writes 1.2, 1.5 or 2.0.
    if (r.fw == 0)
        return Result::refused(ChoicesResult::NoOperatingConditions, kNoConditions,
                               InputEntry::OperatingConditions);
    // An empty tipOslonca means no mounting type was chosen; the chooser always writes a code from
    // the table.
    if (r.tipOslonca.empty())
        return Result::refused(ChoicesResult::NoMountingType, kNoMounting, InputEntry::MountingType);
    if (!axialFixingChosen(r))
        return Result::refused(ChoicesResult::NoAxialFixing, kNoFixing, InputEntry::AxialFixing);
    return Result::success();
}

} // namespace korvalis
