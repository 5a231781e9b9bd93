// Taking a screw's catalogue values into the design record.
#include "design/ScrewRow.h"

namespace korvalis {

ScrewRow ScrewRow::read(const CatalogueTable& vretena) {
    ScrewRow row;
    row.dj = vretena.readNumber("dj");
    row.hzv = vretena.readNumber("hzv");
    row.i = vretena.readNumber("i");
    row.C = vretena.readNumber("C");
    row.ki = vretena.readNumber("ki");
    row.d0 = vretena.readNumber("d0");
    row.d = vretena.readNumber("d");
    return row;
}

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
