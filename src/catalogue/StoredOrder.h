// The row orders of the catalogue's tables. A lookup that takes the first row
// whose key reaches a threshold (findAtLeast, findAbove) finds the least
// adequate row only in a table stored by ascending key; those scans refuse a
// table whose key descends anywhere (CatalogueFault::OutOfOrder), the tool's
// check reports it, and its import sorts each table by its key.
#pragma once

#include "catalogue/CatalogueNames.h"

#include <array>
#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvalis {

class CatalogueTable;

struct StoredOrder {
    std::string_view table;
    std::string_view key;
    bool reliedOn; // a lookup takes the first row whose key reaches a threshold
};

// vretena by dj: the sizing and the duty cycle take the first screw whose dj
//   reaches a least root diameter (findAtLeast); the duty cycle then walks on
//   to the screws after it.
// Navrtke by Ca: the duty cycle takes the first nut whose Ca exceeds the
//   required capacity (findAbove).
// NIPPON by d: the bearing step takes the first bearing whose bore reaches
//   the seat (findAtLeast).
// krajv by d0, not relied on: the dimensions are looked up by d0 and hzv
//   exactly (findD0Hzv) and the browser lists every row; the import sorts it
//   only so that the browser lists the ends by diameter.
// tiposlon has none: it is looked up by its code (findText).
// Rows of equal key keep their order: the first of them is the one taken.
inline constexpr std::array<StoredOrder, 4> kStoredOrders{{
    {tables::vretena::name, tables::vretena::dj, true},
    {tables::navrtke::name, tables::navrtke::Ca, true},
    {tables::nippon::name, tables::nippon::d, true},
    {tables::krajv::name, tables::krajv::d0, false},
}};

const StoredOrder* storedOrderOf(std::string_view table);

// A row whose key is below the key of the row before it. Rows that hold no
// finite number in the key are passed over (reading them reports them).
// Rows are counted from 0.
struct Descent {
    std::size_t row;
    std::size_t rowBefore;
    double key;
    double keyBefore;
};

std::vector<Descent> descents(const CatalogueTable& table, std::string_view key,
                              std::size_t limit = std::numeric_limits<std::size_t>::max());

// The table with its rows sorted by its key, rows of equal key in the order
// given; a table without a stored order as it is.
CatalogueTable inStoredOrder(const CatalogueTable& table);

// " (d0 25, hzv 4)" for a row that holds a screw's d0 and hzv, else empty.
std::string screwOfRow(const CatalogueTable& table, std::size_t row, std::string_view decimalSeparator);

// The warning of a step that meets a table out of order.
std::string outOfOrderMessage(const CatalogueTable& table, std::string_view key, const Descent& descent,
                              std::string_view decimalSeparator);

} // namespace korvalis
