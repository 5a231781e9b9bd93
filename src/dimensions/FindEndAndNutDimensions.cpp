// Recommended screw-end dimensions (krajv) and the matching nut (navrtke).
#include "dimensions/FindEndAndNutDimensions.h"

#include "catalogue/CatalogueNames.h"
#include "catalogue/CatalogueTable.h"
#include "common/NumberText.h"

#include <array>
#include <utility>

namespace korvalis {
namespace {

using K = tables::krajv;
using N = tables::navrtke;

// Catalogue field of each end dimension; d is stored as dm.
const std::array<std::pair<std::string_view, std::string EndDimensions::*>, 17> kEndFields = {{
    {K::dm, &EndDimensions::dm},
    {K::d1, &EndDimensions::d1},
    {K::d11, &EndDimensions::d11},
    {K::d12, &EndDimensions::d12},
    {K::L, &EndDimensions::L},
    {K::L1, &EndDimensions::L1},
    {K::L2, &EndDimensions::L2},
    {K::L3, &EndDimensions::L3},
    {K::L5, &EndDimensions::L5},
    {K::L11, &EndDimensions::L11},
    {K::L12, &EndDimensions::L12},
    {K::L13, &EndDimensions::L13},
    {K::d14, &EndDimensions::d14},
    {K::d15, &EndDimensions::d15},
    {K::L4, &EndDimensions::L4},
    {K::L14, &EndDimensions::L14},
    {K::L15, &EndDimensions::L15},
}};

// Catalogue field of each nut dimension; D1 and D5 are stored as d1 and d5.
const std::array<std::pair<std::string_view, std::string NutDimensions::*>, 17> kNutFields = {{
    {N::model, &NutDimensions::model},
    {N::d4max, &NutDimensions::d4max},
    {N::D1, &NutDimensions::D1},
    {N::D3, &NutDimensions::D3},
    {N::D4, &NutDimensions::D4},
    {N::D5, &NutDimensions::D5},
    {N::D6, &NutDimensions::D6},
    {N::D7, &NutDimensions::D7},
    {N::L, &NutDimensions::L},
    {N::L1, &NutDimensions::L1},
    {N::L2, &NutDimensions::L2},
    {N::L7, &NutDimensions::L7},
    {N::L8, &NutDimensions::L8},
    {N::L10, &NutDimensions::L10},
    {N::L11, &NutDimensions::L11},
    {N::L12, &NutDimensions::L12},
    {N::tip, &NutDimensions::tip},
}};

DimensionsLookup refusal(DimensionsResult reason, std::string message) {
    DimensionsLookup result;
    static_cast<Outcome<DimensionsResult>&>(result) =
        Outcome<DimensionsResult>::refused(reason, std::move(message));
    return result;
}

DimensionsLookup noData() {
    return refusal(DimensionsResult::NoData, kNoDimensionsMessage);
}

} // namespace

DimensionsLookup findEndAndNutDimensions(double d0, double hzv, const CatalogueLocation& catalogue) {
    try {
        // The end table is opened before the range test, so a faulty catalogue is reported first.
        auto krajv = openCatalogueTable(catalogue, K::name);
        if (d0 > K::d0To || d0 < K::d0From) return noData();

        DimensionsLookup result;
        if (!krajv.findD0Hzv(d0, hzv)) return noData();
        for (const auto& [field, member] : kEndFields)
            result.ends.*member = krajv.readText(field);

        auto navrtke = openCatalogueTable(catalogue, N::name);
        if (!navrtke.findD0Hzv(d0, hzv)) return noData();
        for (const auto& [field, member] : kNutFields)
            result.nut.*member = navrtke.readText(field);
        return result;
    } catch (const CatalogueError& e) {
        return refusal(DimensionsResult::CatalogueFault, e.what());
    }
}

std::string nutFrameCaption(double d0, const std::string& decimalSeparator) {
    return "preporucene mere navrtke za vreteno nazivnog precnika d0 " + formatNumber(d0, decimalSeparator);
}

} // namespace korvalis
