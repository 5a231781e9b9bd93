// The plausible range of each number field of the catalogue.
#include "catalogue/tool/PlausibleRange.h"

#include "catalogue/CatalogueNames.h"

#include <vector>

namespace korvalis {
namespace {

using tables::sameName;

// The greatest plausible value of each number the program reads. Lengths of
// screws, nuts, ends and bearings in mm; load ratings in N; speeds in o/min;
// stiffnesses in N/µm; the speed-diameter value in mm·o/min.
struct Bounds {
    std::string_view table;
    std::vector<std::string_view> fields;
    PlausibleRange range;
};

const std::vector<Bounds>& allBounds() {
    using T = tables::tiposlon;
    using V = tables::vretena;
    using N = tables::navrtke;
    using K = tables::krajv;
    using B = tables::nippon;
    static constexpr PlausibleRange length{2000, "mm"}, load{1e7, "N"}, speed{1e6, "o/min"},
        stiffness{1e6, "N/µm"};
    static const std::vector<Bounds> bounds = {
        {T::name, {T::lambdaf, T::lambdan}, {100, ""}},
        {V::name, {V::d0, V::hzv, V::dj, V::d}, length},
        {V::name, {V::C}, load},
        {V::name, {V::i}, {100, ""}},
        {V::name, {V::ki}, {1e4, ""}},
        {N::name, {N::Ca, N::C0a}, load},
        {N::name,
         {N::dj, N::d0, N::hzv, N::d4max, N::D1, N::D3, N::D4, N::D5, N::D6, N::D7, N::L, N::L1, N::L2, N::L7,
          N::L8, N::L10, N::L11, N::L12},
         length},
        {N::name, {N::DNmax}, {1e7, "mm·o/min"}},
        {K::name, {K::fields.begin(), K::fields.end()}, length},
        {B::name, {B::d, B::De, B::B, B::d1, B::d2, B::De1, B::De2}, length},
        {B::name, {B::ngu, B::ngm}, speed},
        {B::name, {B::CB2, B::CB3, B::CB4}, stiffness},
        {B::name, {B::Ca, B::C0a}, load},
    };
    return bounds;
}

} // namespace

std::optional<PlausibleRange> plausibleRange(std::string_view table, std::string_view field) {
    for (const Bounds& b : allBounds())
        if (sameName(b.table, table))
            for (std::string_view f : b.fields)
                if (sameName(f, field)) return b.range;
    return std::nullopt;
}

} // namespace korvalis
