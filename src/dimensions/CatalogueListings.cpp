// The catalogue browser's lists of screws and of recommended end dimensions.
#include "dimensions/CatalogueListings.h"

#include "catalogue/CatalogueNames.h"
#include "catalogue/CatalogueTable.h"

#include <string>
#include <utility>

namespace korvalis {
namespace {

// These messages are used when the table opens but holds no rows.
constexpr const char* kNoScrews =
    "U katalogu nema nijednog vretena za prikaz. Dopuniti tabelu vretena u katalogu !";
constexpr const char* kNoEnds =
    "U katalogu nema preporučenih mera krajeva vretena za prikaz. Dopuniti tabelu krajv u katalogu !";

// Starts from a default listing and overwrites only its Outcome base, so every list in a refusal
// stays empty.
template <typename Listing> Listing refusal(ListingResult reason, std::string message) {
    Listing listing;
    static_cast<Outcome<ListingResult>&>(listing) =
        Outcome<ListingResult>::refused(reason, std::move(message));
    return listing;
}

} // namespace

ScrewListing listCatalogueScrews(const CatalogueLocation& catalogue, std::string_view decimalSeparator) {
    try {
        using V = tables::vretena;
        // An empty table is refused before any row is read.
        auto vretena = openCatalogueTable(catalogue, V::name, decimalSeparator);
        if (vretena.rowCount() == 0) return refusal<ScrewListing>(ListingResult::EmptyTable, kNoScrews);
        ScrewListing listing;
        // The rows are taken in the order listToLast gives for dj. The four lists are filled
        // together, so index k of each one belongs to the same row.
        vretena.listToLast(V::dj, [&](CatalogueTable& row) {
            listing.d0.push_back(row.readText(V::d0));
            listing.dj.push_back(row.readText(V::dj));
            listing.hzv.push_back(row.readText(V::hzv));
            listing.C.push_back(row.readText(V::C));
        });
        return listing;
    } catch (const CatalogueError& e) {
        // A CatalogueError from opening or reading becomes CatalogueFault with the reader's
        // message, and any lists already filled are dropped.
        return refusal<ScrewListing>(ListingResult::CatalogueFault, e.what());
    }
}

EndListing listEndDimensions(const CatalogueLocation& catalogue, std::string_view decimalSeparator) {
    try {
        using K = tables::krajv;
        auto krajv = openCatalogueTable(catalogue, K::name, decimalSeparator);
        if (krajv.rowCount() == 0) return refusal<EndListing>(ListingResult::EmptyTable, kNoEnds);
        EndListing listing;
        // Upper group: the end at the fixed support.
        krajv.listToLast(K::d0, [&](CatalogueTable& row) {
            // d0 and hzv are each pushed twice: once for the upper group and once into the
            // lower-group copies.
            const std::string d0 = row.readText(K::d0);
            listing.d0.push_back(d0);
            listing.d0Lower.push_back(d0);
            const std::string hzv = row.readText(K::hzv);
            listing.hzv.push_back(hzv);
            listing.hzvLower.push_back(hzv);
            listing.L.push_back(row.readText(K::L));
            listing.L1.push_back(row.readText(K::L1));
            listing.dm.push_back(row.readText(K::dm));
            listing.d11.push_back(row.readText(K::d11));
            listing.d12.push_back(row.readText(K::d12));
            listing.L12.push_back(row.readText(K::L12));
        });
        // Lower group: the end at the simple support, a second pass over the same rows.
        krajv.listToLast(K::d0, [&](CatalogueTable& row) {
            listing.L4.push_back(row.readText(K::L4));
            listing.L14.push_back(row.readText(K::L14));
            listing.d15.push_back(row.readText(K::d15));
            listing.d14.push_back(row.readText(K::d14));
        });
        return listing;
    } catch (const CatalogueError& e) {
        return refusal<EndListing>(ListingResult::CatalogueFault, e.what());
    }
}

} // namespace korvalis
