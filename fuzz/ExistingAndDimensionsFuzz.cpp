// The existing-screw road and the dimension lookups on the shipped catalogue
// with arbitrary entries and numbers: frmdrugi's four fields and drop-down,
// the check, the bearing screen, then "Mere"; the dimension lookup and the
// nut frame's caption for arbitrary numbers; the catalogue browser's lists.
// The calculation lives across runs.
//
// Input: one entry per line: Text1..Text4 and Combo1 of frmdrugi, Combo1 and
// Combo2 of frmlezaj, two texts read as d0 and hzv for a lookup, a line whose
// first character picks the decimal separator ("," or anything else for ".")
// and which, when it holds an "L", also runs the browser's lists, then a line
// whose bytes are taken, eight at a time, as raw doubles d0 and hzv.
#include "FuzzCheck.h"
#include "InputLines.h"
#include "ReadOnlyCatalogueCopy.h"
#include "ScreenSteps.h"

#include "common/NumberText.h"
#include "dimensions/FindEndAndNutDimensions.h"

#include <cmath>
#include <cstdint>
#include <cstring>

using namespace korvalis;
using namespace korvalis::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Calculation calculation;
    reportStepTallyAtExit();
    const CatalogueLocation catalogue = ReadOnlyCatalogueCopy::instance().location();

    InputLines lines(data, size);
    ExistingScrewEntries entries;
    for (std::string& text : entries.numbers)
        text = lines.next();
    entries.fixing = lines.next();
    const std::string lubrication = lines.next();
    const std::string package = lines.next();
    const double lookupD0 = readCompleteNumber(lines.next(), ".").value_or(0);
    const double lookupHzv = readCompleteNumber(lines.next(), ".").value_or(0);
    const std::string separator = lines.next();
    calculation.useDecimalSeparator(!separator.empty() && separator[0] == ',' ? "," : ".");
    const std::string& sep = calculation.decimalSeparator();
    const std::string rawBytes = lines.next();

    // Typed numbers straight into the lookup, as far as they can be typed.
    runDimensions(lookupD0, lookupHzv, catalogue, sep, CatalogueKind::Shipped);
    // Any double at all: no crash and no stray text, whatever the outcome.
    for (std::size_t k = 0; k + 2 * sizeof(double) <= rawBytes.size(); k += 2 * sizeof(double)) {
        double d0, hzv;
        std::memcpy(&d0, rawBytes.data() + k, sizeof d0);
        std::memcpy(&hzv, rawBytes.data() + k + sizeof d0, sizeof hzv);
        const DimensionsLookup found = findEndAndNutDimensions(d0, hzv, catalogue, sep);
        require(found.done() || found.reason == DimensionsResult::NoData,
                "lookup of raw numbers: " + found.message);
        if (std::isfinite(d0)) {
            const std::string caption = nutFrameCaption(d0, sep);
            require(isDisplayNumber(caption.substr(caption.rfind(' ') + 1)), "caption \"" + caption + "\"");
        }
    }
    if (separator.find('L') != std::string::npos) runListings(catalogue, sep, CatalogueKind::Shipped);

    if (runExistingScrew(calculation, entries, catalogue, CatalogueKind::Shipped) == StepEnd::Refused)
        return 0;
    if (runBearing(calculation, lubrication, package, catalogue, CatalogueKind::Shipped) == StepEnd::Refused)
        return 0;
    runDimensions(calculation, catalogue, CatalogueKind::Shipped);
    return 0;
}
