// The transitions between the screens.
#include "screens/navigation/TransitionTable.h"

namespace korvalis {

const std::vector<Transition>& transitionTable() {
    using S = ScreenId;
    static const Message userEnd = noticeMessage(QStringLiteral("Korisnicki prekid rada programa."));
    static const Message userEndExisting = noticeMessage(QStringLiteral("Korisnicki prekid rada programa"));
    static const std::vector<Transition> table = {
        {S::Splash, kSplashKey, std::nullopt, S::Chooser},
        {S::Splash, kSplashMargin, std::nullopt, S::None},
        {S::Chooser, QStringLiteral("Command1"), std::nullopt, S::Input},
        {S::Chooser, kChooseExisting, std::nullopt, S::Existing},
        {S::Chooser, kChooseList, std::nullopt, S::ScrewList},
        {S::Chooser, kChooseSaved, std::nullopt, S::Results},
        {S::Input, QStringLiteral("cmdok"), std::nullopt, S::DutyCycle},
        {S::Input, QStringLiteral("cndcancel"), userEnd, S::None},
        {S::DutyCycle, QStringLiteral("cmdok"), std::nullopt, S::Bearings},
        {S::DutyCycle, QStringLiteral("cmdcancel"), std::nullopt, S::None},
        {S::Bearings, QStringLiteral("cmdok"), std::nullopt, S::Results},
        {S::Bearings, QStringLiteral("cmdcancel"), userEnd, S::None},
        {S::Results, QStringLiteral("cmdmere"), std::nullopt, S::EndDimensions},
        {S::Results, QStringLiteral("CMDcancel"), std::nullopt, S::Input},
        {S::Results, QStringLiteral("cmdkraj"), std::nullopt, S::None},
        {S::Results, QStringLiteral("cmdproracun"), std::nullopt, S::Sheet, Leaving::Hide},
        {S::Sheet, QStringLiteral("cmdzatvori"), std::nullopt, S::Results},
        {S::Sheet, kWindowClose, std::nullopt, S::Results},
        {S::Results, QStringLiteral("cmdpogon"), std::nullopt, S::Drive, Leaving::Hide},
        {S::Drive, QStringLiteral("cmdzatvori"), std::nullopt, S::Results},
        {S::Drive, kWindowClose, std::nullopt, S::Results},
        {S::Results, QStringLiteral("cmdtacnost"), std::nullopt, S::Accuracy, Leaving::Hide},
        {S::Accuracy, QStringLiteral("cmdzatvori"), std::nullopt, S::Results},
        {S::Accuracy, kWindowClose, std::nullopt, S::Results},
        {S::Results, QStringLiteral("cmdkandidati"), std::nullopt, S::Candidates, Leaving::Hide},
        {S::Candidates, QStringLiteral("cmdizaberi"), std::nullopt, S::Results},
        {S::Candidates, QStringLiteral("cmdzatvori"), std::nullopt, S::Results},
        {S::Candidates, kWindowClose, std::nullopt, S::Results},
        {S::EndDimensions, QStringLiteral("cmdnovi"), std::nullopt, S::Chooser},
        {S::EndDimensions, QStringLiteral("Command1"), std::nullopt, S::Nut},
        {S::EndDimensions, QStringLiteral("cmdcancel"), std::nullopt, S::None},
        {S::Nut, QStringLiteral("Command1"), std::nullopt, S::Chooser},
        {S::Nut, QStringLiteral("Command3"), std::nullopt, S::None},
        {S::Existing, QStringLiteral("Command1"), std::nullopt, S::Bearings},
        {S::Existing, QStringLiteral("Command2"), userEndExisting, S::None},
        {S::ScrewList, QStringLiteral("Command1"), std::nullopt, S::EndList},
        {S::ScrewList, QStringLiteral("Command2"), std::nullopt, S::None},
        {S::EndList, QStringLiteral("Command1"), std::nullopt, S::Chooser},
        {S::EndList, QStringLiteral("Command2"), std::nullopt, S::None},
    };
    return table;
}

std::optional<Transition> findTransition(ScreenId from, const QString& control) {
    for (const Transition& t : transitionTable())
        if (t.from == from && t.control == control) return t;
    return std::nullopt;
}

} // namespace korvalis
