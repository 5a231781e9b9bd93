// Taking a screw's catalogue values into the design record.
#include "design/ScrewRow.h"

#include "catalogue/CatalogueNames.h"

namespace korvalis {

// Reads the row the cursor already stands on and never moves it; a CatalogueError from any
// readNumber passes to the caller, leaving nothing half-built in the caller's hands.
ScrewRow ScrewRow::read(const CatalogueTable& vretena) {
    using V = tables::vretena;
    ScrewRow row;
    row.dj = vretena.readNumber(V::dj);
    row.hzv = vretena.readNumber(V::hzv);
    row.i = vretena.readNumber(V::i);
    row.C = vretena.readNumber(V::C);
    row.ki = vretena.readNumber(V::ki);
    row.d0 = vretena.readNumber(V::d0);
    row.d = vretena.readNumber(V::d);
    return row;
}

// Only these seven fields are overwritten; every other field of the record keeps its earlier
// value.
void ScrewRow::copyInto(DesignRecord& record) const {
    record.dj = dj;
    record.hzv = hzv;
    record.i = i;
    record.C = C;
    record.ki = ki;
    record.d0 = d0;
    record.d = d;
}

} // namespace korvalis
