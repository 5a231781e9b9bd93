// What every screen reaches: the calculation (the design record, the trace
// of its last steps, its checks, drive and choices), the catalogue, the
// message boxes, the printer and the report dialogs. No screen reaches
// another: each reads what it shows from the calculation.
#pragma once

#include "calculation/Calculation.h"
#include "catalogue/CatalogueLocation.h"
#include "designfile/DesignReplay.h"

#include <QString>

#include <optional>
#include <string>

namespace korvalis {

class MessageBoxes;
class ReportDialogs;
class ReportPrinter;

struct ScreenContext {
    Calculation& calculation; // screens read it and call its steps; nothing else writes it;
                              // its decimal separator is the user's locale's
    CatalogueLocation catalogue;
    MessageBoxes& messages;
    ReportPrinter& printer;
    ReportDialogs& dialogs; // saving a report as PDF, its print preview

    // The design file the calculation was last saved to or opened from, and
    // what it holds (DesignFiles.h); empty while there is none.
    QString designFile;
    std::string savedEntries;
    // What a calculation changed through "Izmeni podatke" takes over from the
    // one it changes, once its bearings are chosen; none otherwise.
    std::optional<CarriedChoices> carriedOver;

    // A number of the record as display text in the general number format.
    QString number(double value) const;
};

} // namespace korvalis
