// What every screen reaches: the calculation (the design record, the trace
// of its last steps and its checks), the catalogue, the message boxes, the
// printer, the report dialogs and the screens that are filled while hidden.
#pragma once

#include "calculation/Calculation.h"
#include "catalogue/CatalogueLocation.h"
#include "screens/navigation/ScreenId.h"

#include <QString>

namespace korvalis {

class MessageBoxes;
class ReportDialogs;
class ReportPrinter;

// Screens that a step fills before they are shown (the results screen, the
// nut screen, a list filled before it opens).
class PreparedScreens {
  public:
    virtual ~PreparedScreens() = default;

    // The hidden instance of screen S that the next transition to it will
    // show, created (loaded) on first use. Writing into it does not show it.
    template <typename S> S& prepared() {
        static_assert(screenIdOf<S> != ScreenId::None, "not a screen of the program");
        return static_cast<S&>(preparedScreen(screenIdOf<S>));
    }

  protected:
    virtual Screen& preparedScreen(ScreenId id) = 0;
};

struct ScreenContext {
    Calculation& calculation;    // screens read it and call its steps; nothing else writes it
    CatalogueLocation catalogue; // decimalSeparator is the user's locale's
    MessageBoxes& messages;
    ReportPrinter& printer;
    ReportDialogs& dialogs; // saving a report as PDF, its print preview
    PreparedScreens& screens;

    // A number of the record as display text in the general number format.
    QString number(double value) const;
};

} // namespace korvalis
