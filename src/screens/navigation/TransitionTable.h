// The one table of all transitions between screens: which control closes
// which screen, which message comes first and which screen opens next.
#pragma once

#include "screens/dialogs/MessageBoxes.h"
#include "screens/navigation/ScreenId.h"

#include <QString>

#include <optional>
#include <vector>

namespace korvalis {

// What becomes of the screen a transition leaves.
enum class Leaving {
    Close, // closed and discarded with all it shows
    Hide,  // hidden, kept as it is, and shown again by the next transition to it
};

// What becomes of the entries kept on the screens the user types them into
// (input, duty cycle, bearings, existing screw, drive) when a transition
// opens its screen. A screen left hidden keeps what was typed on it.
enum class Entries {
    Kept,          // as they stand: a hidden screen shows them again
    Dropped,       // a new calculation: its screens open empty
    OfCalculation, // every entry of the calculation in place, on its road's screens
};

struct Transition {
    ScreenId from;
    QString control;                // the control whose step is done
    std::optional<Message> message; // shown before the screen closes
    ScreenId to;                    // ScreenId::None: the program ends
    Leaving leaving = Leaving::Close;
    Entries entries = Entries::Kept;
};

const std::vector<Transition>& transitionTable();
std::optional<Transition> findTransition(ScreenId from, const QString& control);

// Control names of transitions that are not plain buttons.
inline const QString kSplashKey = QStringLiteral("key");
inline const QString kSplashMargin = QStringLiteral("margin");
inline const QString kChooseExisting = QStringLiteral("Command1:existing");
inline const QString kChooseList = QStringLiteral("Command1:list");
// A design file opened and its road taken: straight to its results.
inline const QString kChooseSaved = QStringLiteral("Command1:saved");
// The window's own close button, for a screen whose close does not end the program.
inline const QString kWindowClose = QStringLiteral("close");
// Back from the bearings and "Izmeni podatke" on the existing screw's road.
inline const QString kBackToExisting = QStringLiteral("cmdnazad:existing");
inline const QString kChangeExisting = QStringLiteral("cmdizmeni:existing");

} // namespace korvalis
