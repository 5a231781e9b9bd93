// The comparison of an opened design with its saved summary.
#include "designfile/SavedSummary.h"

#include "common/NumberText.h"

#include <vector>

namespace korvalis {
namespace {

// Joins d0 and hzv with "x", each written with the given decimal separator.
std::string screwText(const ScrewSize& screw, std::string_view separator) {
    return formatNumber(screw.d0, separator) + "x" + formatNumber(screw.hzv, separator);
}

// A bearing with no designation is shown as "bez oznake"; any other is shown in quotes.
std::string quotedOrNone(const std::string& text) {
    return text.empty() ? "bez oznake" : "\"" + text + "\"";
}

// The results that differ, each as "what now (saved: what then)".
std::vector<std::string> differences(const DesignSummary& saved, const DesignSummary& now,
                                     std::string_view sep) {
    // Every result is compared exactly, Rsis included with == on doubles. Any difference at all is
    // listed.
    std::vector<std::string> found;
    if (now.screw != saved.screw)
        found.push_back("vreteno " + screwText(now.screw, sep) + " (sačuvano " + screwText(saved.screw, sep) +
                        ")");
    if (now.bearing != saved.bearing)
        found.push_back("ležaj " + quotedOrNone(now.bearing) + " (sačuvan " + quotedOrNone(saved.bearing) +
                        ")");
    if (now.Rsis != saved.Rsis)
        found.push_back("statička krutost sistema " + formatNumber(now.Rsis, sep) + " N/micro m (sačuvana " +
                        formatNumber(saved.Rsis, sep) + ")");
    return found;
}

std::string joined(const std::vector<std::string>& items) {
    std::string text;
    for (std::size_t k = 0; k < items.size(); ++k) {
        // Items are separated by ", ", with " i " before the last one. Example: three items give
        // "a, b i c", one gives "a", and none gives "".
        if (k > 0) text += k + 1 == items.size() ? " i " : ", ";
        text += items[k];
    }
    return text;
}

} // namespace

std::string savedSummaryWarning(const DesignFile& saved, const DesignSummary& now,
                                const std::optional<std::string>& currentSha256,
                                std::string_view decimalSeparator) {
    // When the catalogue could not be hashed, currentSha256 is empty, and the catalogue counts as
    // changed.
    const bool catalogueChanged = currentSha256 != saved.catalogue.sha256;
    const std::vector<std::string> differ = differences(saved.summary, now, decimalSeparator);
    // The empty text means there is no warning to show.
    if (!catalogueChanged && differ.empty()) return {};

    std::string text;
    if (catalogueChanged)
        text = "Katalog se promenio od kada je proračun sačuvan: rezultati su ponovo izračunati sa sadašnjim "
               "katalogom. ";
    if (differ.empty()) return text + "Glavni rezultati su isti kao sačuvani.";
    return text + "Od sačuvanih rezultata se razlikuju: " + joined(differ) + ".";
}

} // namespace korvalis
