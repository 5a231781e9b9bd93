// The catalogue browser's lists: screws and recommended end dimensions.
#pragma once

#include "catalogue/CatalogueLocation.h"

#include <string>
#include <vector>

namespace korvalis {

enum class ListingResult {
    Done,
    EmptyTable,
    CatalogueFault,
};

struct ScrewListing {
    ListingResult reason = ListingResult::Done;
    std::string message;
    std::vector<std::string> d0, dj, hzv, C; // List1, List2, List3, List4
    bool done() const { return reason == ListingResult::Done; }
};

struct EndListing {
    ListingResult reason = ListingResult::Done;
    std::string message;
    // upper group (fixed support)
    std::vector<std::string> d0, hzv, L, L1, dm, d11, d12, L12; // List1..List8
    // lower group (simple support)
    std::vector<std::string> L4, L14, d15, d14;   // List9..List12
    std::vector<std::string> hzvLower, d0Lower;   // List14, List15
    bool done() const { return reason == ListingResult::Done; }
};

ScrewListing listCatalogueScrews(const CatalogueLocation& catalogue);
EndListing listEndDimensions(const CatalogueLocation& catalogue);

} // namespace korvalis
