// The import's sort: each table in its stored order, made total.
#include "catalogue/tool/StoredOrderSort.h"

#include "catalogue/StoredOrder.h"

#include <algorithm>
#include <compare>
#include <limits>

namespace korvalis {
namespace {

// Cells in one total order: empty, numbers, texts, binary data; numbers by
// value (a NaN after every other), texts and data byte by byte.
int compareCells(const CatalogueTable::Cell& a, const CatalogueTable::Cell& b) {
    if (a.index() != b.index()) return a.index() < b.index() ? -1 : 1;
    if (const double* x = std::get_if<double>(&a)) {
        const std::strong_ordering order = std::strong_order(*x, std::get<double>(b));
        return order < 0 ? -1 : order > 0 ? 1 : 0;
    }
    if (const std::string* x = std::get_if<std::string>(&a)) return x->compare(std::get<std::string>(b));
    if (const auto* x = std::get_if<std::vector<unsigned char>>(&a)) {
        const auto& y = std::get<std::vector<unsigned char>>(b);
        return *x < y ? -1 : y < *x ? 1 : 0;
    }
    return 0;
}

// The place of a mounting code among the input screen's, unknown codes after them.
double codeRank(const CatalogueTable::Cell& cell) {
    using T = tables::tiposlon;
    const std::string* code = std::get_if<std::string>(&cell);
    const auto at = code ? std::find(T::codes.begin(), T::codes.end(), *code) : T::codes.end();
    return double(at - T::codes.begin());
}

} // namespace

CatalogueTable inStoredOrder(const CatalogueTable& table) {
    std::optional<std::size_t> keyColumn;
    std::vector<std::size_t> columns; // compared after the key, in this order
    auto add = [&](std::optional<std::size_t> column) {
        if (column && std::find(columns.begin(), columns.end(), *column) == columns.end())
            columns.push_back(*column);
    };
    double (*rank)(const CatalogueTable::Cell&) = nullptr;
    if (const StoredOrder* order = storedOrderOf(table.name())) {
        keyColumn = table.column(order->key);
        // A row without a number in its key goes last (the check refuses it anyway).
        rank = [](const CatalogueTable::Cell& c) {
            return finiteNumber(c).value_or(std::numeric_limits<double>::infinity());
        };
        for (std::string_view field : order->then)
            if (!field.empty()) add(table.column(field));
    } else if (tables::sameName(table.name(), tables::tiposlon::name)) {
        keyColumn = table.column(tables::tiposlon::oslonci);
        rank = codeRank;
    }
    add(keyColumn);
    for (std::size_t k = 0; k < table.fields().size(); ++k)
        add(k);

    auto rows = table.rows();
    std::stable_sort(rows.begin(), rows.end(), [&](const auto& a, const auto& b) {
        if (keyColumn) {
            const double ka = rank(a[*keyColumn]), kb = rank(b[*keyColumn]);
            if (ka != kb) return ka < kb;
        }
        for (std::size_t column : columns)
            if (const int order = compareCells(a[column], b[column])) return order < 0;
        return false;
    });
    return CatalogueTable(table.name(), table.fields(), std::move(rows), ".", table.origin());
}

} // namespace korvalis
