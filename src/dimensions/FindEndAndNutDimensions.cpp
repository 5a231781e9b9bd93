// Recommended screw-end dimensions (krajv) and the matching nut (navrtke).
#include "dimensions/FindEndAndNutDimensions.h"

#include "catalogue/CatalogueTable.h"
#include "common/NumberText.h"

#include <array>
#include <utility>

namespace korvalis {
namespace {

// Catalogue field of each end dimension; d is stored as dm.
const std::array<std::pair<const char*, std::string EndDimensions::*>, 17> kEndFields = {{
    {"dm", &EndDimensions::dm},   {"d1", &EndDimensions::d1},   {"d11", &EndDimensions::d11},
    {"d12", &EndDimensions::d12}, {"L", &EndDimensions::L},     {"L1", &EndDimensions::L1},
    {"L2", &EndDimensions::L2},   {"L3", &EndDimensions::L3},   {"L5", &EndDimensions::L5},
    {"L11", &EndDimensions::L11}, {"L12", &EndDimensions::L12}, {"L13", &EndDimensions::L13},
    {"d14", &EndDimensions::d14}, {"d15", &EndDimensions::d15}, {"L4", &EndDimensions::L4},
    {"L14", &EndDimensions::L14}, {"L15", &EndDimensions::L15},
}};

// Catalogue field of each nut dimension; D1 and D5 are stored as d1 and d5.
const std::array<std::pair<const char*, std::string NutDimensions::*>, 17> kNutFields = {{
    {"model", &NutDimensions::model}, {"d4max", &NutDimensions::d4max}, {"d1", &NutDimensions::D1},
    {"D3", &NutDimensions::D3},       {"D4", &NutDimensions::D4},       {"d5", &NutDimensions::D5},
    {"D6", &NutDimensions::D6},       {"D7", &NutDimensions::D7},       {"L", &NutDimensions::L},
    {"L1", &NutDimensions::L1},       {"L2", &NutDimensions::L2},       {"L7", &NutDimensions::L7},
    {"L8", &NutDimensions::L8},       {"L10", &NutDimensions::L10},     {"L11", &NutDimensions::L11},
    {"L12", &NutDimensions::L12},     {"tip", &NutDimensions::tip},
}};

DimensionsLookup noData() {
    DimensionsLookup result;
    result.reason = DimensionsResult::NoData;
    result.message = kNoDimensionsMessage;
    return result;
}

} // namespace

DimensionsLookup findEndAndNutDimensions(double d0, double hzv, const CatalogueLocation& catalogue) {
    try {
        // The end table is opened before the range test, so a faulty catalogue is reported first.
        auto krajv = openCatalogueTable(catalogue, "krajv");
        if (d0 > 63 || d0 < 25) return noData();

        DimensionsLookup result;
        if (!krajv.findD0Hzv(d0, hzv)) return noData();
        for (const auto& [field, member] : kEndFields) result.ends.*member = krajv.readText(field);

        auto navrtke = openCatalogueTable(catalogue, "navrtke");
        if (!navrtke.findD0Hzv(d0, hzv)) return noData();
        for (const auto& [field, member] : kNutFields) result.nut.*member = navrtke.readText(field);
        return result;
    } catch (const CatalogueError& e) {
        DimensionsLookup result;
        result.reason = DimensionsResult::CatalogueFault;
        result.message = e.what();
        return result;
    }
}

std::string nutFrameCaption(double d0, const std::string& decimalSeparator) {
    return "preporucene mere navrtke za vreteno nazivnog precnika d0 " + formatNumber(d0, decimalSeparator);
}

} // namespace korvalis
