// The row orders of the catalogue's tables. A lookup that takes the first row
// whose key reaches a threshold (findAtLeast, findAbove) finds the least
// adequate row only in a table stored by ascending key; those scans refuse a
// table whose key descends anywhere (CatalogueFault::OutOfOrder), the tool's
// check reports it, and its import sorts each table by its key and, within
// equal keys, by further fields, so that its order is total.
#pragma once

#include "catalogue/CatalogueNames.h"

#include <array>
#include <string_view>

namespace korvalis {

struct StoredOrder {
    std::string_view table;
    std::string_view key;
    bool reliedOn; // a lookup takes the first row whose key reaches a threshold
    // The import's order of rows of equal key, down to a key that is unique
    // in a sound table; rows equal in all of these follow their other cells.
    std::array<std::string_view, 3> then{};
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
// tiposlon has none: it is looked up by its code (findText); the import puts
//   its rows in the order of the input screen's mounting types (uu, uo, oo, us).
// Of rows of equal key the first is the one taken. The import orders them too,
// so that the same rows in any order give the same catalogue:
//   vretena by dj, hzv, d0: screws of one root diameter by ascending lead,
//     which is descending load rating, so the lookup lands on the strongest;
//   Navrtke by Ca, d0, hzv;
//   NIPPON by d, De, B, oznaka: of bearings of one bore the lighter series first;
//   krajv by d0, hzv.
// Rows equal in all of these (which the rules refuse but for NIPPON) follow
// their other cells, column by column, so the order is total.
inline constexpr std::array<StoredOrder, 4> kStoredOrders{{
    {tables::vretena::name, tables::vretena::dj, true, {tables::vretena::hzv, tables::vretena::d0}},
    {tables::navrtke::name, tables::navrtke::Ca, true, {tables::navrtke::d0, tables::navrtke::hzv}},
    {tables::nippon::name,
     tables::nippon::d,
     true,
     {tables::nippon::De, tables::nippon::B, tables::nippon::oznaka}},
    {tables::krajv::name, tables::krajv::d0, false, {tables::krajv::hzv}},
}};

const StoredOrder* storedOrderOf(std::string_view table);

// Where a table's key descends: descents in catalogue/CatalogueTable.h; the
// import's sort: inStoredOrder in catalogue/tool/StoredOrderSort.h.

} // namespace korvalis
