// Stored orders: finding where a table's key descends, and saying so.
#include "catalogue/StoredOrder.h"

#include "catalogue/CatalogueTable.h"
#include "common/NumberText.h"

#include <algorithm>
#include <compare>
#include <limits>

namespace korvalis {

const StoredOrder* storedOrderOf(std::string_view table) {
    for (const StoredOrder& order : kStoredOrders)
        if (tables::sameName(order.table, table)) return &order;
    return nullptr;
}

std::vector<Descent> descents(const CatalogueTable& table, std::string_view key, std::size_t limit) {
    std::vector<Descent> found;
    const std::optional<std::size_t> column = table.column(key);
    if (!column) return found;
    std::optional<std::size_t> before;
    double keyBefore = 0;
    const auto& rows = table.rows();
    for (std::size_t row = 0; row < rows.size() && found.size() < limit; ++row) {
        const std::optional<double> value = finiteNumber(rows[row][*column]);
        if (!value) continue;
        if (before && *value < keyBefore) found.push_back({row, *before, *value, keyBefore});
        before = row;
        keyBefore = *value;
    }
    return found;
}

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

std::string screwOfRow(const CatalogueTable& table, std::size_t row, std::string_view decimalSeparator) {
    const auto d0 = table.column(tables::vretena::d0);
    const auto hzv = table.column(tables::vretena::hzv);
    if (!d0 || !hzv || row >= table.rowCount()) return {};
    const auto d0Value = finiteNumber(table.rows()[row][*d0]);
    const auto hzvValue = finiteNumber(table.rows()[row][*hzv]);
    if (!d0Value || !hzvValue) return {};
    return " (d0 " + formatNumber(*d0Value, decimalSeparator) + ", hzv " +
           formatNumber(*hzvValue, decimalSeparator) + ")";
}

std::string outOfOrderMessage(const CatalogueTable& table, std::string_view key, const Descent& descent,
                              std::string_view decimalSeparator) {
    const std::string k(key);
    return "Tabela " + table.name() + " u katalogu" + (table.origin().empty() ? "" : " " + table.origin()) +
           " nije uređena po rastućim vrednostima polja " + k + ": red " + std::to_string(descent.row + 1) +
           screwOfRow(table, descent.row, decimalSeparator) + " sa " + k + " " +
           formatNumber(descent.key, decimalSeparator) + " stoji posle reda " +
           std::to_string(descent.rowBefore + 1) + " sa " + k + " " +
           formatNumber(descent.keyBefore, decimalSeparator) +
           ". Program uzima prvi odgovarajući red, pa bi izbor bio pogrešan. "
           "Urediti katalog alatom korvalis-katalog (uvezi).";
}

} // namespace korvalis
