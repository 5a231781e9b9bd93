// Drives the chain of screens by the transition table: exactly one screen is
// displayed at a time, and the program ends when a screen closes and none
// other opens. Each screen is refreshed from the calculation (and what its
// transition carries) just before it is shown; a screen a transition hides
// is kept here until shown again.
#pragma once

#include "screens/navigation/Screen.h"
#include "screens/navigation/ScreenContext.h"
#include "screens/navigation/ScreenId.h"

#include <QObject>
#include <QPointer>

#include <any>
#include <map>

namespace korvalis {

class Navigator : public QObject {
    Q_OBJECT
  public:
    Navigator(Calculation& calculation, CatalogueLocation catalogue, MessageBoxes& messages,
              ReportPrinter& printer, ReportDialogs& dialogs);
    ~Navigator() override;

    // Shows the splash screen.
    void start();
    // Shows the given screen first (the results of a design file opened from
    // the command line).
    void startOn(ScreenId first);

    // The hidden instance of screen S that the next transition to it will
    // show, created on first use and refreshed from the calculation as that
    // transition would: what the screen would show now. Writing into it does
    // not show it.
    template <typename S> S& prepared() {
        static_assert(screenIdOf<S> != ScreenId::None, "not a screen of the program");
        return static_cast<S&>(preparedScreen(screenIdOf<S>));
    }

    Screen* current() const { return current_; }
    bool hasEnded() const { return ended_; }
    ScreenContext& context() { return context_; }

  signals:
    void ended();

  private:
    Screen& preparedScreen(ScreenId id);
    Screen* create(ScreenId id);
    void attach(Screen* screen);
    void apply(Screen* from, const QString& control, const std::any& carried);
    void open(ScreenId id, const std::any& carried = {});
    // Before the first screen that reads the catalogue: a catalogue that
    // cannot be used is told once, in the words its steps would use, and
    // not only after a whole screen has been filled in.
    void checkCatalogueOnce();
    void dropEntryScreens();
    // A new calculation: the entry screens kept hidden are dropped, and with
    // them what the last one carried over and the design file it was saved to.
    void dropEntries();
    // The entry screens of the calculation's road, made hidden with its
    // entries in place (its own screw and drive carried over when it is
    // computed again).
    void entriesOfCalculation();
    // Before the program ends: a finished design not saved since it changed
    // is offered to be saved. Whether to end.
    bool mayEnd(Screen* from);
    void end();

    ScreenContext context_;
    QPointer<Screen> current_;
    std::map<ScreenId, QPointer<Screen>> hidden_;
    bool ended_ = false;
    bool catalogueChecked_ = false;
};

} // namespace korvalis
