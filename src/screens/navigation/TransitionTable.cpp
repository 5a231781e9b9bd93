// The transitions between the screens.
#include "screens/navigation/TransitionTable.h"

namespace korvalis {

// Builds the table once, on the first call, as a function-local static, so every caller gets a
// reference to the same rows for the rest of the run. findTransition reads the rows in order and
// the first row matching a screen and control wins; no two rows here share both.
const std::vector<Transition>& transitionTable() {
    using S = ScreenId;
    // Ending the program from the input screen or the bearings screen shows this notice. Ending it
    // from the existing screw's screen shows the second one, whose text lacks the final period.
    static const Message userEnd = noticeMessage(QStringLiteral("Korisnicki prekid rada programa."));
    static const Message userEndExisting = noticeMessage(QStringLiteral("Korisnicki prekid rada programa"));
    // Each row gives the screen left, the control, an optional notice, the screen opened, then
    // Leaving and Entries, which default to Close and Kept when a row leaves them out. For
    // example, "cmdok" on Input hides Input and opens DutyCycle. Then "cmdnazad" there shows the
    // hidden Input again with what was typed on it. "CMDcancel" on Results closes Results and
    // opens Input empty. "cmdizmeni" opens Input with every entry of the calculation in place.
    static const std::vector<Transition> table = {
        {S::Splash, kSplashKey, std::nullopt, S::Chooser},
        {S::Splash, kSplashMargin, std::nullopt, S::None},
        {S::Chooser, QStringLiteral("Command1"), std::nullopt, S::Input, Leaving::Close, Entries::Dropped},
        {S::Chooser, kChooseExisting, std::nullopt, S::Existing, Leaving::Close, Entries::Dropped},
        {S::Chooser, kChooseList, std::nullopt, S::ScrewList, Leaving::Close, Entries::Dropped},
        // Opening the file made the calculation the file's.
        {S::Chooser, kChooseSaved, std::nullopt, S::Results},
        // The screens of a road wait hidden with their entries, for "Nazad".
        {S::Input, QStringLiteral("cmdok"), std::nullopt, S::DutyCycle, Leaving::Hide},
        {S::Input, QStringLiteral("cndcancel"), userEnd, S::None},
        {S::DutyCycle, QStringLiteral("cmdok"), std::nullopt, S::Bearings, Leaving::Hide},
        {S::DutyCycle, QStringLiteral("cmdnazad"), std::nullopt, S::Input, Leaving::Hide},
        {S::DutyCycle, QStringLiteral("cmdcancel"), std::nullopt, S::None},
        {S::Bearings, QStringLiteral("cmdok"), std::nullopt, S::Results, Leaving::Hide},
        {S::Bearings, QStringLiteral("cmdnazad"), std::nullopt, S::DutyCycle, Leaving::Hide},
        {S::Bearings, kBackToExisting, std::nullopt, S::Existing, Leaving::Hide},
        {S::Bearings, QStringLiteral("cmdcancel"), userEnd, S::None},
        {S::Results, QStringLiteral("cmdmere"), std::nullopt, S::EndDimensions},
        {S::Results, QStringLiteral("CMDcancel"), std::nullopt, S::Input, Leaving::Close, Entries::Dropped},
        {S::Results, QStringLiteral("cmdizmeni"), std::nullopt, S::Input, Leaving::Close,
         Entries::OfCalculation},
        {S::Results, kChangeExisting, std::nullopt, S::Existing, Leaving::Close, Entries::OfCalculation},
        {S::Results, QStringLiteral("cmdkraj"), std::nullopt, S::None},
        {S::Results, QStringLiteral("cmdproracun"), std::nullopt, S::Sheet, Leaving::Hide},
        {S::Sheet, QStringLiteral("cmdzatvori"), std::nullopt, S::Results},
        {S::Sheet, kWindowClose, std::nullopt, S::Results},
        {S::Results, QStringLiteral("cmdpogon"), std::nullopt, S::Drive, Leaving::Hide},
        // The drive screen waits hidden with what was typed on it.
        {S::Drive, QStringLiteral("cmdzatvori"), std::nullopt, S::Results, Leaving::Hide},
        {S::Drive, kWindowClose, std::nullopt, S::Results, Leaving::Hide},
        {S::Results, QStringLiteral("cmdtacnost"), std::nullopt, S::Accuracy, Leaving::Hide},
        {S::Accuracy, QStringLiteral("cmdzatvori"), std::nullopt, S::Results},
        {S::Accuracy, kWindowClose, std::nullopt, S::Results},
        {S::Results, QStringLiteral("cmdkandidati"), std::nullopt, S::Candidates, Leaving::Hide},
        {S::Candidates, QStringLiteral("cmdizaberi"), std::nullopt, S::Results},
        {S::Candidates, QStringLiteral("cmdzatvori"), std::nullopt, S::Results},
        {S::Candidates, kWindowClose, std::nullopt, S::Results},
        {S::EndDimensions, QStringLiteral("cmdnovi"), std::nullopt, S::Chooser},
        {S::EndDimensions, QStringLiteral("Command1"), std::nullopt, S::Nut},
        {S::EndDimensions, QStringLiteral("cmdnazad"), std::nullopt, S::Results},
        {S::EndDimensions, QStringLiteral("cmdcancel"), std::nullopt, S::None},
        {S::Nut, QStringLiteral("Command1"), std::nullopt, S::Chooser},
        {S::Nut, QStringLiteral("cmdnazad"), std::nullopt, S::Results},
        {S::Nut, QStringLiteral("Command3"), std::nullopt, S::None},
        {S::Existing, QStringLiteral("Command1"), std::nullopt, S::Bearings, Leaving::Hide},
        {S::Existing, QStringLiteral("Command2"), userEndExisting, S::None},
        {S::ScrewList, QStringLiteral("Command1"), std::nullopt, S::EndList},
        {S::ScrewList, QStringLiteral("Command2"), std::nullopt, S::None},
        {S::EndList, QStringLiteral("Command1"), std::nullopt, S::Chooser},
        {S::EndList, QStringLiteral("Command2"), std::nullopt, S::None},
    };
    // Handing out a reference avoids a copy of the vector; the static lives until the program
    // ends.
    return table;
}

// Scans the table in order and returns a copy of the first row for this screen and control. The
// result is empty where the screen has no such row. Results, for instance, has no kWindowClose
// row, so findTransition(ScreenId::Results, kWindowClose) gives nothing.
std::optional<Transition> findTransition(ScreenId from, const QString& control) {
    for (const Transition& t : transitionTable())
        if (t.from == from && t.control == control) return t;
    return std::nullopt;
}

} // namespace korvalis
