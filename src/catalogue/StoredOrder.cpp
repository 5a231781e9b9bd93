// The stored orders of the tables, by name.
#include "catalogue/StoredOrder.h"

namespace korvalis {

const StoredOrder* storedOrderOf(std::string_view table) {
    for (const StoredOrder& order : kStoredOrders)
        if (tables::sameName(order.table, table)) return &order;
    return nullptr;
}

} // namespace korvalis
