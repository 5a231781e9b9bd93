// The catalogue values of one ball screw that a design takes over from vretena.
#pragma once

#include "catalogue/CatalogueTable.h"
#include "record/DesignRecord.h"

namespace korvalis {

struct ScrewRow {
    double dj = 0, hzv = 0, i = 0, C = 0, ki = 0, d0 = 0, d = 0;

    // Reads dj, hzv, i, C, ki, d0 and d, in that order, from the row under the cursor.
    static ScrewRow read(const CatalogueTable& vretena);
    // Writes the seven values into the record fields of the same names.
    void copyInto(DesignRecord& record) const;

    bool operator==(const ScrewRow&) const = default;
};

} // namespace korvalis
