// The import sorts each table into its stored order (catalogue/StoredOrder.h)
// and, past the fields named there, by its other cells, so that the order is
// total.
#pragma once

#include "catalogue/CatalogueTable.h"

namespace korvalis {

// The table with its rows in the import's total order: the same rows in any
// order give the same table.
CatalogueTable inStoredOrder(const CatalogueTable& table);

} // namespace korvalis
