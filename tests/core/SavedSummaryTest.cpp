// The warning after a design file is opened: a changed catalogue, and each
// main result that differs from the saved summary.
#include "designfile/SavedSummary.h"

#include <gtest/gtest.h>

namespace korvalis {
namespace {

// kSaved and kOther are equal-length hashes that differ everywhere, so a case changes the
// catalogue simply by choosing which one it passes as the current hash.
const std::string kSaved(64, 'a');
const std::string kOther(64, 'b');

// Each call builds a fresh copy of the stored design file, with its catalogue hash and its summary
// of a 40x10 screw, bearing AKL 30-62-15 and stiffness 258.16, which every case compares against.
DesignFile saved() {
    DesignFile f;
    f.catalogue = {"vretena.sqlite", kSaved};
    f.summary = {{40, 10}, "AKL 30-62-15", 258.16};
    return f;
}

TEST(SavedSummaryTest, NamesTheChangedCatalogueAndEveryResultThatDiffers) {
    // Cases whose results did not change pass this exact copy, so any text about differing results
    // must come from the catalogue hash alone.
    const DesignSummary same = saved().summary;
    const struct {
        const char* name;
        std::optional<std::string> sha256;
        DesignSummary now;
        // An empty expected warning means no message at all. With no hash (nullopt), the warning
        // is the same as for a changed hash. A stiffness of 258.15 against 258.16 is still named
        // as a difference.
        const char* warning;
    } cases[] = {
        {"SameCatalogueSameResults", kSaved, same, ""},
        {"ChangedCatalogueSameResults", kOther, same,
         "Katalog se promenio od kada je proračun sačuvan: rezultati su ponovo izračunati sa sadašnjim "
         "katalogom. "
         "Glavni rezultati su isti kao sačuvani."},
        {"ChangedCatalogueOtherScrew",
         kOther,
         {{32, 10}, "AKL 30-62-15", 180.5},
         "Katalog se promenio od kada je proračun sačuvan: rezultati su ponovo izračunati sa sadašnjim "
         "katalogom. "
         "Od sačuvanih rezultata se razlikuju: vreteno 32x10 (sačuvano 40x10) i statička krutost sistema "
         "180,5 "
         "N/micro m (sačuvana 258,16)."},
        {"ChangedCatalogueEverything",
         kOther,
         {{40, 12.5}, "BST 35-72", 258.15},
         "Katalog se promenio od kada je proračun sačuvan: rezultati su ponovo izračunati sa sadašnjim "
         "katalogom. "
         "Od sačuvanih rezultata se razlikuju: vreteno 40x12,5 (sačuvano 40x10), ležaj \"BST 35-72\" "
         "(sačuvan "
         "\"AKL 30-62-15\") i statička krutost sistema 258,15 N/micro m (sačuvana 258,16)."},
        {"CatalogueNotHashed", std::nullopt, same,
         "Katalog se promenio od kada je proračun sačuvan: rezultati su ponovo izračunati sa sadašnjim "
         "katalogom. "
         "Glavni rezultati su isti kao sačuvani."},
        // A summary edited by hand, or results of another version of the program.
        {"SameCatalogueOtherBearing",
         kSaved,
         {{40, 10}, "", 258.16},
         "Od sačuvanih rezultata se razlikuju: ležaj bez oznake (sačuvan \"AKL 30-62-15\")."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The "," separator is why 180.5 and 12.5 appear as "180,5" and "12,5" in the expected
        // texts, while the inputs themselves are plain doubles.
        EXPECT_EQ(savedSummaryWarning(saved(), c.now, c.sha256, ","), c.warning);
    }
}

} // namespace
} // namespace korvalis
