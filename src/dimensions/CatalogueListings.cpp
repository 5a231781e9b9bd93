// The catalogue browser's lists of screws and of recommended end dimensions.
#include "dimensions/CatalogueListings.h"

#include "catalogue/CatalogueTable.h"

#include <string>
#include <utility>

namespace korvalis {
namespace {

constexpr const char* kNoScrews =
    "U katalogu nema nijednog vretena za prikaz. Dopuniti tabelu vretena u katalogu !";
constexpr const char* kNoEnds =
    "U katalogu nema preporučenih mera krajeva vretena za prikaz. Dopuniti tabelu krajv u katalogu !";

template <typename Listing>
Listing refusal(ListingResult reason, std::string message) {
    Listing listing;
    listing.reason = reason;
    listing.message = std::move(message);
    return listing;
}

} // namespace

ScrewListing listCatalogueScrews(const CatalogueLocation& catalogue) {
    try {
        auto vretena = openCatalogueTable(catalogue, "vretena");
        if (vretena.rowCount() == 0) return refusal<ScrewListing>(ListingResult::EmptyTable, kNoScrews);
        ScrewListing listing;
        vretena.listToLast("dj", [&](CatalogueTable& row) {
            listing.d0.push_back(row.readText("d0"));
            listing.dj.push_back(row.readText("dj"));
            listing.hzv.push_back(row.readText("hzv"));
            listing.C.push_back(row.readText("C"));
        });
        return listing;
    } catch (const CatalogueError& e) {
        return refusal<ScrewListing>(ListingResult::CatalogueFault, e.what());
    }
}

EndListing listEndDimensions(const CatalogueLocation& catalogue) {
    try {
        auto krajv = openCatalogueTable(catalogue, "krajv");
        if (krajv.rowCount() == 0) return refusal<EndListing>(ListingResult::EmptyTable, kNoEnds);
        EndListing listing;
        // Upper group: the end at the fixed support.
        krajv.listToLast("d0", [&](CatalogueTable& row) {
            const std::string d0 = row.readText("d0");
            listing.d0.push_back(d0);
            listing.d0Lower.push_back(d0);
            const std::string hzv = row.readText("hzv");
            listing.hzv.push_back(hzv);
            listing.hzvLower.push_back(hzv);
            listing.L.push_back(row.readText("L"));
            listing.L1.push_back(row.readText("L1"));
            listing.dm.push_back(row.readText("dm"));
            listing.d11.push_back(row.readText("d11"));
            listing.d12.push_back(row.readText("d12"));
            listing.L12.push_back(row.readText("L12"));
        });
        // Lower group: the end at the simple support, a second pass over the same rows.
        krajv.listToLast("d0", [&](CatalogueTable& row) {
            listing.L4.push_back(row.readText("L4"));
            listing.L14.push_back(row.readText("L14"));
            listing.d15.push_back(row.readText("d15"));
            listing.d14.push_back(row.readText("d14"));
        });
        return listing;
    } catch (const CatalogueError& e) {
        return refusal<EndListing>(ListingResult::CatalogueFault, e.what());
    }
}

} // namespace korvalis
