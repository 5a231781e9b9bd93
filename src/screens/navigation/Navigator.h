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
    void end();

    ScreenContext context_;
    QPointer<Screen> current_;
    std::map<ScreenId, QPointer<Screen>> hidden_;
    bool ended_ = false;
};

} // namespace korvalis
