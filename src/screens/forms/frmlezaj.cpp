// The bearing screen.
#include "screens/forms/frmlezaj.h"

#include "design/InputRules.h"
#include "designfile/DesignReplay.h"
#include "screens/forms/EditableChoice.h"
#include "screens/navigation/TransitionTable.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace korvalis {

// Specialisation through which the generic screen creation builds this screen on the shared
// context.
template <> Screen* createScreen<frmlezaj>(ScreenContext& context) {
    return new frmlezaj(context);
}

frmlezaj::frmlezaj(ScreenContext& context)
    : Screen(context, screenIdOf<frmlezaj>, QStringLiteral("KORVALIS - izbor ulezistenja")) {
    // Both choices start from the catalogue lists kLubrications and kBearingPackages, but confirm
    // reads back whatever text they hold, and enterBearings alone judges it.
    lubrication_ = new EditableChoice(QStringLiteral("Combo1"), EditableChoice::items(kLubrications), this);
    package_ = new EditableChoice(QStringLiteral("Combo2"), EditableChoice::items(kBearingPackages), this);
    lubrication_->setMinimumWidth(220);
    package_->setMinimumWidth(220);

    auto* lubricationCaption =
        makeLabel(QStringLiteral("Label1"), QStringLiteral("Način &podmazivanja ležaja"));
    auto* packageCaption = makeLabel(QStringLiteral("Label2"), QStringLiteral("&Broj ležaja u paketu"));
    // The buddies make the access keys in the captions, Alt+P and Alt+B, move focus to the
    // matching choice.
    lubricationCaption->setBuddy(lubrication_);
    packageCaption->setBuddy(package_);

    auto* ok =
        makeButton(QStringLiteral("cmdok"), QStringLiteral("&Ok"), QStringLiteral("Nastavak rada programa"));
    auto* cancel =
        makeButton(QStringLiteral("cmdcancel"), QStringLiteral("&Cancel"), QStringLiteral("Prekid  rada"));
    auto* back = makeButton(QStringLiteral("cmdnazad"), QStringLiteral("Na&zad"),
                            QStringLiteral("Povratak na prethodni ekran; uneto ostaje"));
    ok->setMinimumWidth(100);
    cancel->setMinimumWidth(100);
    back->setMinimumWidth(100);
    // Back on the calculation's own road: its duty cycle or the existing screw.
    connect(back, &QPushButton::clicked, this, [this] {
        // The stage is read when the button is clicked, not when the screen is built, so one
        // button serves both the new design and the existing screw.
        emit transition(this->context().calculation.stage() == Stage::ExistingScrew
                            ? kBackToExisting
                            : QStringLiteral("cmdnazad"));
    });
    connect(ok, &QPushButton::clicked, this, &frmlezaj::confirm);
    connect(cancel, &QPushButton::clicked, this, [this] { emit transition(QStringLiteral("cmdcancel")); });

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(14);
    grid->setVerticalSpacing(10);
    grid->addWidget(lubricationCaption, 0, 0);
    grid->addWidget(lubrication_, 0, 1);
    grid->addWidget(packageCaption, 1, 0);
    grid->addWidget(package_, 1, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(back);
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 12);
    layout->setSpacing(18);
    layout->addLayout(grid);
    layout->addLayout(buttons);

    // Tab runs down the two choices and then along the buttons, with back last although it is laid
    // out first.
    setTabOrder(lubrication_, package_);
    setTabOrder(package_, ok);
    setTabOrder(ok, cancel);
    setTabOrder(cancel, back);
    withoutMaximizeButton();
}

// Only an EntriesOfCalculation payload refreshes the choices; any other payload leaves the typed
// text as it was. The values shown are the bearing fields of the design file built from the
// current calculation with its decimal separator.
void frmlezaj::refresh(const std::any& carried) {
    if (!std::any_cast<EntriesOfCalculation>(&carried)) return;
    const DesignFile file =
        designFileOf(context().calculation, {}, {}, context().calculation.decimalSeparator());
    lubrication_->setEditText(QString::fromStdString(file.bearings.lubrication));
    package_->setEditText(QString::fromStdString(file.bearings.package));
}

void frmlezaj::showEvent(QShowEvent* event) {
    Screen::showEvent(event);
    // Set after the base show, so focus lands on the first choice each time the screen appears.
    lubrication_->setFocus();
}

void frmlezaj::confirm() {
    const BearingStepOutcome outcome =
        context().calculation.enterBearings(lubrication_->currentText().toStdString(),
                                            package_->currentText().toStdString(), context().catalogue);
    // The entry the outcome blames is mapped to its choice so accepted can send focus there; any
    // other entry gives nullptr.
    QWidget* toCorrect = outcome.entry == InputEntry::Lubrication      ? lubrication_
                         : outcome.entry == InputEntry::BearingPackage ? package_
                                                                       : nullptr;
    // When the step is refused the screen stays open with the text as typed.
    if (!accepted(outcome, toCorrect)) return;
    // A changed calculation takes over the engineer's screw and the drive
    // of the one it changes; the results screen says what became of them.
    QString notes;
    // The carried-over screw is consumed once and then reset, so a second confirm does not take it
    // over again. Its notes are joined with single spaces; for example, notes "A." and "B." become
    // "A. B.".
    if (context().carriedOver) {
        for (const std::string& note :
             takeOver(context().calculation, *context().carriedOver, context().catalogue))
            notes += (notes.isEmpty() ? QString() : QStringLiteral(" ")) + QString::fromStdString(note);
        context().carriedOver.reset();
    }
    // The joined notes travel with the transition, and they are empty when nothing was carried
    // over.
    emit transition(QStringLiteral("cmdok"), notes);
}

} // namespace korvalis
