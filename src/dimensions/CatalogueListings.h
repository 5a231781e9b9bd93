// The catalogue browser's lists: screws and recommended end dimensions.
#pragma once

#include "catalogue/CatalogueLocation.h"
#include "common/Outcome.h"

#include <string>
#include <vector>

namespace korvalis {

enum class ListingResult {
    Done,
    EmptyTable,     // the table holds no row to list
    CatalogueFault, // the catalogue could not be read; the reader's message
};

// The outcome and, when done, the lists of frmvret.
struct ScrewListing : Outcome<ListingResult> {
    std::vector<std::string> d0, dj, hzv, C; // List1, List2, List3, List4
};

// The outcome and, when done, the lists of frmkv.
struct EndListing : Outcome<ListingResult> {
    // upper group (fixed support)
    std::vector<std::string> d0, hzv, L, L1, dm, d11, d12, L12; // List1..List8
    // lower group (simple support)
    std::vector<std::string> L4, L14, d15, d14; // List9..List12
    std::vector<std::string> hzvLower, d0Lower; // List14, List15
};

ScrewListing listCatalogueScrews(const CatalogueLocation& catalogue, std::string_view decimalSeparator);
EndListing listEndDimensions(const CatalogueLocation& catalogue, std::string_view decimalSeparator);

} // namespace korvalis
