// Drives the chain of screens by the transition table: exactly one screen is
// displayed at a time, and the program ends when a screen closes and none
// other opens. Screens that are filled while hidden (the results screen, the
// nut screen, a list filled before it opens) are kept here until shown.
#pragma once

#include "screens/navigation/Screen.h"
#include "screens/navigation/ScreenContext.h"
#include "screens/navigation/ScreenId.h"

#include <QObject>
#include <QPointer>

#include <map>

namespace korvalis {

class Navigator : public QObject, public PreparedScreens {
    Q_OBJECT
  public:
    Navigator(Calculation& calculation, CatalogueLocation catalogue, MessageBoxes& messages,
              ReportPrinter& printer, ReportDialogs& dialogs);
    ~Navigator() override;

    // Shows the splash screen.
    void start();
    // Shows the given screen first, prepared before (the results of a design
    // file opened from the command line).
    void startOn(ScreenId first);

    Screen* current() const { return current_; }
    bool hasEnded() const { return ended_; }
    ScreenContext& context() { return context_; }

  signals:
    void ended();

  protected:
    Screen& preparedScreen(ScreenId id) override;

  private:
    Screen* create(ScreenId id);
    void attach(Screen* screen);
    void apply(Screen* from, const QString& control);
    void open(ScreenId id);
    // Before the first screen that reads the catalogue: a catalogue that
    // cannot be used is told once, in the words its steps would use, and
    // not only after a whole screen has been filled in.
    void checkCatalogueOnce();
    void end();

    ScreenContext context_;
    QPointer<Screen> current_;
    std::map<ScreenId, QPointer<Screen>> hidden_;
    bool ended_ = false;
    bool catalogueChecked_ = false;
};

} // namespace korvalis
