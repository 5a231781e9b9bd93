// Recommended screw-end dimensions (krajv) and the matching nut (navrtke).
#include "dimensions/FindEndAndNutDimensions.h"

#include "catalogue/CatalogueNames.h"
#include "catalogue/CatalogueTable.h"
#include "common/NumberText.h"

#include <array>
#include <string>
#include <utility>

namespace korvalis {
namespace {

using K = tables::krajv;
using N = tables::navrtke;

// Catalogue field of each end dimension, as text and as number; d is stored as dm.
struct EndField {
    // The catalogue field name, the member that takes its text, and the member that takes its
    // number.
    std::string_view field;
    std::string EndDimensions::*text;
    double EndMeasures::*number;
};
// The order here is the same as kEndDimensionRows: twelve fields of the fixed end, then five of
// the simple end.
const std::array<EndField, 17> kEndFields = {{
    {K::dm, &EndDimensions::dm, &EndMeasures::dm},
    {K::d1, &EndDimensions::d1, &EndMeasures::d1},
    {K::d11, &EndDimensions::d11, &EndMeasures::d11},
    {K::d12, &EndDimensions::d12, &EndMeasures::d12},
    {K::L, &EndDimensions::L, &EndMeasures::L},
    {K::L1, &EndDimensions::L1, &EndMeasures::L1},
    {K::L2, &EndDimensions::L2, &EndMeasures::L2},
    {K::L3, &EndDimensions::L3, &EndMeasures::L3},
    {K::L5, &EndDimensions::L5, &EndMeasures::L5},
    {K::L11, &EndDimensions::L11, &EndMeasures::L11},
    {K::L12, &EndDimensions::L12, &EndMeasures::L12},
    {K::L13, &EndDimensions::L13, &EndMeasures::L13},
    {K::d14, &EndDimensions::d14, &EndMeasures::d14},
    {K::d15, &EndDimensions::d15, &EndMeasures::d15},
    {K::L4, &EndDimensions::L4, &EndMeasures::L4},
    {K::L14, &EndDimensions::L14, &EndMeasures::L14},
    {K::L15, &EndDimensions::L15, &EndMeasures::L15},
}};

// Catalogue field of each nut dimension, as text and, but for the model and
// the flange shape, as number; D1 and D5 are stored as d1 and d5.
struct NutField {
    std::string_view field;
    std::string NutDimensions::*text;
    double NutMeasures::*number;
};
// The model and tip fields have no number member, and nutMeasures passes over them.
const std::array<NutField, 17> kNutFields = {{
    {N::model, &NutDimensions::model, nullptr},
    {N::d4max, &NutDimensions::d4max, &NutMeasures::d4max},
    {N::D1, &NutDimensions::D1, &NutMeasures::D1},
    {N::D3, &NutDimensions::D3, &NutMeasures::D3},
    {N::D4, &NutDimensions::D4, &NutMeasures::D4},
    {N::D5, &NutDimensions::D5, &NutMeasures::D5},
    {N::D6, &NutDimensions::D6, &NutMeasures::D6},
    {N::D7, &NutDimensions::D7, &NutMeasures::D7},
    {N::L, &NutDimensions::L, &NutMeasures::L},
    {N::L1, &NutDimensions::L1, &NutMeasures::L1},
    {N::L2, &NutDimensions::L2, &NutMeasures::L2},
    {N::L7, &NutDimensions::L7, &NutMeasures::L7},
    {N::L8, &NutDimensions::L8, &NutMeasures::L8},
    {N::L10, &NutDimensions::L10, &NutMeasures::L10},
    {N::L11, &NutDimensions::L11, &NutMeasures::L11},
    {N::L12, &NutDimensions::L12, &NutMeasures::L12},
    {N::tip, &NutDimensions::tip, nullptr},
}};

// "U tabeli krajv kataloga polje L2", as the catalogue's own messages begin.
std::string fieldOf(const CatalogueTable& table, std::string_view field) {
    // The origin is added only when it is not empty. Example: table krajv with no origin and field
    // L2 gives "U tabeli krajv kataloga polje L2".
    return "U tabeli " + table.name() + " kataloga" + (table.origin().empty() ? "" : " " + table.origin()) +
           " polje " + std::string(field);
}

// A size of the drawing: a number above 0; else CatalogueError.
double readSize(const CatalogueTable& table, std::string_view field) {
    // Errors from readNumber propagate unchanged. A value of zero or below is refused here with
    // the NotANumber fault.
    const double v = table.readNumber(field);
    if (v <= 0)
        throw CatalogueError(CatalogueFault::NotANumber, fieldOf(table, field) + " nije mera veća od nule.");
    return v;
}

// Reads d0 and hzv, then every end field. The first faulty field ends the read, and its message is
// returned in place of the measures, so no exception leaves this function.
Measured<EndMeasures> endMeasures(const CatalogueTable& krajv) {
    try {
        EndMeasures m;
        m.d0 = readSize(krajv, K::d0);
        m.hzv = readSize(krajv, K::hzv);
        for (const EndField& f : kEndFields)
            m.*f.number = readSize(krajv, f.field);
        return {m, {}};
    } catch (const CatalogueError& e) {
        return {std::nullopt, e.what()};
    }
}

Measured<NutMeasures> nutMeasures(const CatalogueTable& navrtke, const std::string& shape) {
    try {
        NutMeasures m;
        m.d0 = readSize(navrtke, N::d0);
        m.hzv = readSize(navrtke, N::hzv);
        m.dj = readSize(navrtke, N::dj);
        for (const NutField& f : kNutFields)
            if (f.number) m.*f.number = readSize(navrtke, f.field);
        // The shape must match one of the two flange names exactly. The sizes are read before it,
        // so a faulty size is reported ahead of an unknown shape.
        if (shape == N::sixHoleFlange)
            m.holes = 6;
        else if (shape == N::eightHoleFlange)
            m.holes = 8;
        else
            return {std::nullopt, fieldOf(navrtke, N::tip) + " nije oblik prirubnice " +
                                      std::string(N::sixHoleFlange) + " ni " +
                                      std::string(N::eightHoleFlange) + "."};
        return {m, {}};
    } catch (const CatalogueError& e) {
        return {std::nullopt, e.what()};
    }
}

// Same pattern as in the listings: only the Outcome base is overwritten, so ends and nut stay
// empty.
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

DimensionsLookup findEndAndNutDimensions(double d0, double hzv, const CatalogueLocation& catalogue,
                                         std::string_view decimalSeparator) {
    try {
        // The end table is opened before the range test, so a faulty catalogue is reported first.
        auto krajv = openCatalogueTable(catalogue, K::name, decimalSeparator);
        // Only d0 is range-tested; a d0 outside [d0From, d0To] gives NoData. The hzv value is
        // checked only by the lookups below.
        if (d0 > K::d0To || d0 < K::d0From) return noData();

        DimensionsLookup result;
        // When no row has this d0 and hzv pair, the result is NoData before any text is read.
        if (!krajv.findD0Hzv(d0, hzv)) return noData();
        for (const EndField& f : kEndFields)
            result.ends.*f.text = krajv.readText(f.field);
        // A fault in the measures does not refuse the lookup. The texts are kept, and endMeasures
        // carries the message instead.
        result.endMeasures = endMeasures(krajv);

        auto navrtke = openCatalogueTable(catalogue, N::name, decimalSeparator);
        // A missing nut row turns the whole result into NoData, and the end dimensions already
        // found are dropped.
        if (!navrtke.findD0Hzv(d0, hzv)) return noData();
        for (const NutField& f : kNutFields)
            result.nut.*f.text = navrtke.readText(f.field);
        result.nutMeasures = nutMeasures(navrtke, result.nut.tip);
        return result;
    } catch (const CatalogueError& e) {
        // A CatalogueError from opening either table or from readText becomes CatalogueFault with
        // its message.
        return refusal(DimensionsResult::CatalogueFault, e.what());
    }
}

std::string nutFrameCaption(double d0, const std::string& decimalSeparator) {
    // d0 is written with the given decimal separator.
    return "preporucene mere navrtke za vreteno nazivnog precnika d0 " + formatNumber(d0, decimalSeparator);
}

} // namespace korvalis
