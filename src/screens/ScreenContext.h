// What every screen reaches: the design record, the catalogue, the message
// boxes, the printer and the navigator.
#pragma once

#include "catalogue/CatalogueLocation.h"
#include "record/DesignRecord.h"

#include <QString>

namespace korvalis {

class MessageBoxes;
class Navigator;
class ReportPrinter;

struct ScreenContext {
    DesignRecord& record;
    CatalogueLocation catalogue; // decimalSeparator is the user's locale's
    MessageBoxes& messages;
    ReportPrinter& printer;
    Navigator* navigator = nullptr;

    // A number of the record as display text in the general number format.
    QString number(double value) const;
};

} // namespace korvalis
