// The chain of screens.
#include "screens/navigation/Navigator.h"

#include "screens/dialogs/MessageBoxes.h"
#include "screens/drawings/Drawings.h"
#include "screens/navigation/TransitionTable.h"

namespace korvalis {

Navigator::Navigator(Calculation& calculation, CatalogueLocation catalogue, MessageBoxes& messages,
                     ReportPrinter& printer, ReportDialogs& dialogs)
    : context_{calculation, std::move(catalogue), messages, printer, dialogs} {
    // The drawings are registered once per navigator, before any screen is built.
    registerDrawings();
}

// Screens are parentless windows, so the navigator deletes the current and hidden ones itself.
// QPointer slots already nulled by an earlier deletion are skipped.
Navigator::~Navigator() {
    if (current_) delete current_.data();
    for (auto& [id, screen] : hidden_)
        if (screen) delete screen.data();
}

void Navigator::start() {
    open(ScreenId::Splash);
}

void Navigator::startOn(ScreenId first) {
    open(first);
}

// The screen is created and refreshed but not shown. The same instance stays in hidden_, and a
// later open() takes it from there and shows it.
Screen& Navigator::preparedScreen(ScreenId id) {
    QPointer<Screen>& slot = hidden_[id];
    if (!slot) slot = create(id);
    slot->refresh({});
    return *slot;
}

Screen* Navigator::create(ScreenId id) {
    Screen* screen = nullptr;
    switch (id) {
#define KORVALIS_CREATE_SCREEN(id, type)                                                                     \
    case ScreenId::id:                                                                                       \
        screen = createScreen<type>(context_);                                                               \
        break;
        // The list macro expands to one case per screen. None has no screen and returns before
        // attach.
        KORVALIS_SCREENS(KORVALIS_CREATE_SCREEN)
#undef KORVALIS_CREATE_SCREEN
    case ScreenId::None:
        return nullptr;
    }
    attach(screen);
    return screen;
}

void Navigator::attach(Screen* screen) {
    connect(
        screen, &Screen::transition, this,
        [this, screen](const QString& control, const std::any& carried) { apply(screen, control, carried); });
    connect(screen, &Screen::closedByUser, this, [this, screen] {
        // A close from a screen that is not current, or any close after the end, is ignored.
        if (ended_ || screen != current_) return;
        current_ = nullptr;
        // End rule: no other screen opens, so the program ends, unless the
        // table gives the close button a screen to go back to.
        const std::optional<Transition> t = findTransition(screen->id(), kWindowClose);
        if (t && t->to != ScreenId::None)
            open(t->to);
        else
            end();
    });
}

void Navigator::apply(Screen* from, const QString& control, const std::any& carried) {
    // Signals from a screen that is no longer current are dropped, as are controls the table has
    // no transition for.
    if (ended_ || from != current_) return;
    std::optional<Transition> t = findTransition(from->id(), control);
    if (!t) return;
    if (t->message) context_.messages.show(*t->message);
    // current_ is cleared before the old screen leaves, so nothing it emits on the way out counts
    // as the current screen's.
    current_ = nullptr;
    if (t->leaving == Leaving::Hide) {
        from->hide();
        hidden_[from->id()] = from;
    } else {
        from->closeByNavigator();
    }
    if (t->to == ScreenId::None)
        end();
    else
        open(t->to, carried);
}

void Navigator::open(ScreenId id, const std::any& carried) {
    Screen* screen = nullptr;
    auto it = hidden_.find(id);
    if (it != hidden_.end() && it->second) screen = it->second;
    // A slot whose screen has been deleted is erased too, and a new instance is created below.
    if (it != hidden_.end()) hidden_.erase(it);
    if (!screen) screen = create(id);
    current_ = screen;
    // The screen is refreshed before it is shown, so its show event already sees the new values.
    screen->refresh(carried);
    screen->show();
    screen->raise();
    screen->activateWindow();
}

void Navigator::end() {
    // end runs only once. Hidden screens are deleted later, after the handlers on the stack have
    // returned.
    if (ended_) return;
    ended_ = true;
    for (auto& [id, screen] : hidden_)
        if (screen) screen->deleteLater();
    hidden_.clear();
    emit ended();
}

} // namespace korvalis
