// Stored orders: finding where a table's key descends, and saying so.
#include "catalogue/StoredOrder.h"

#include "catalogue/CatalogueTable.h"
#include "common/NumberText.h"

#include <algorithm>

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

CatalogueTable inStoredOrder(const CatalogueTable& table) {
    const StoredOrder* order = storedOrderOf(table.name());
    const std::optional<std::size_t> column = order ? table.column(order->key) : std::nullopt;
    if (!column) return table;
    auto rows = table.rows();
    // A row without a number in its key goes last (the check refuses it anyway).
    auto key = [&](const std::vector<CatalogueTable::Cell>& row) {
        return finiteNumber(row[*column]).value_or(std::numeric_limits<double>::infinity());
    };
    std::stable_sort(rows.begin(), rows.end(), [&](const auto& a, const auto& b) { return key(a) < key(b); });
    return CatalogueTable(table.name(), table.fields(), std::move(rows), ".");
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
    return "Tabela " + table.name() + " u katalogu nije uređena po rastućim vrednostima polja " + k +
           ": red " + std::to_string(descent.row + 1) + screwOfRow(table, descent.row, decimalSeparator) +
           " sa " + k + " " + formatNumber(descent.key, decimalSeparator) + " stoji posle reda " +
           std::to_string(descent.rowBefore + 1) + " sa " + k + " " +
           formatNumber(descent.keyBefore, decimalSeparator) +
           ". Program uzima prvi odgovarajući red, pa bi izbor bio pogrešan. "
           "Urediti katalog alatom korvalis-katalog (uvezi).";
}

} // namespace korvalis
