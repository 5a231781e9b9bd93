// Screen frmdrugi: inputs of the stiffness check of an existing screw.
#include "screens/forms/frmdrugi.h"

#include "design/InputRules.h"
#include "designfile/DesignReplay.h"
#include "screens/forms/EditableChoice.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace korvalis {

// Builds this screen from the shared context, as each screen's specialisation does.
template <> Screen* createScreen<frmdrugi>(ScreenContext& context) {
    return new frmdrugi(context);
}

frmdrugi::frmdrugi(ScreenContext& context)
    : Screen(context, screenIdOf<frmdrugi>, QStringLiteral("KORVALIS - Parametri postojeceg vretena")) {
    // Caption k belongs to fields_[k] and, in entryOf, to kExistingScrewNumbers[k]. The & marks
    // the mnemonic that the buddy set below turns into focus on the field.
    const QString captions[] = {
        QStringLiteral("&Nazivni prečnik zavojnog vretena do [mm]"),
        QStringLiteral("&Korak zavojnog vretena hzv [mm]"),
        QStringLiteral("&Maksimalna aksijalna sila u zavojnom vretenu [ daN]"),
        QStringLiteral("Maksimalno &rastojanje izmedju oslonaca Ln [mm]"),
    };

    auto* rows = new QGridLayout;
    rows->setHorizontalSpacing(16);
    for (int k = 0; k < 4; ++k) {
        auto* field = new QLineEdit(this);
        // Object names run Text1..Text4 from k + 1, matching Label1..Label4.
        field->setObjectName(QStringLiteral("Text%1").arg(k + 1));
        field->setFixedWidth(120);
        QLabel* caption = makeLabel(QStringLiteral("Label%1").arg(k + 1), captions[k]);
        caption->setBuddy(field);
        rows->addWidget(caption, k, 0);
        rows->addWidget(field, k, 1);
        fields_[k] = field;
    }

    // Editable, so refresh can show with setEditText a stored fixing text that is not among the
    // kAxialFixings items.
    fixing_ = new EditableChoice(QStringLiteral("Combo1"), EditableChoice::items(kAxialFixings), this);
    fixing_->setFixedWidth(120);
    QLabel* fixingCaption =
        makeLabel(QStringLiteral("Label5"), QStringLiteral("&Broj aksijalno fiksnih ležajeva"));
    fixingCaption->setBuddy(fixing_);
    rows->addWidget(fixingCaption, 4, 0);
    rows->addWidget(fixing_, 4, 1);

    QPushButton* cancel = makeButton(QStringLiteral("Command2"), QStringLiteral("&Cancel"),
                                     QStringLiteral("Prekid rada programa"));
    QPushButton* ok =
        makeButton(QStringLiteral("Command1"), QStringLiteral("&Ok"), QStringLiteral("Nastavak proracuna"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* button : {cancel, ok}) {
        // Each button gets its preferred width plus 16 pixels.
        button->setMinimumWidth(button->sizeHint().width() + 16);
        buttons->addWidget(button);
    }

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(rows);
    layout->addSpacing(12);
    layout->addLayout(buttons);

    // Tab runs through the four fields, then the fixing choice, then Cancel before Ok, matching
    // the order in the button row.
    setTabOrder(fields_[0], fields_[1]);
    setTabOrder(fields_[1], fields_[2]);
    setTabOrder(fields_[2], fields_[3]);
    setTabOrder(fields_[3], fixing_);
    setTabOrder(fixing_, cancel);
    setTabOrder(cancel, ok);

    connect(ok, &QPushButton::clicked, this, &frmdrugi::confirm);
    // Cancel only reports its name to transition; nothing typed is passed to the calculation.
    connect(cancel, &QPushButton::clicked, this, [this] { emit transition(QStringLiteral("Command2")); });

    withoutMaximizeButton();
    centreOnScreen();
}

void frmdrugi::refresh(const std::any& carried) {
    // Only the payload's type matters: an EntriesOfCalculation refills the fields, and any other
    // payload leaves them as they are.
    if (!std::any_cast<EntriesOfCalculation>(&carried)) return;
    // The fields show the calculation's existing-screw entries as design-file texts with its
    // decimal separator. numbers[k] goes into fields_[k].
    const DesignFile file =
        designFileOf(context().calculation, {}, {}, context().calculation.decimalSeparator());
    for (std::size_t k = 0; k < fields_.size(); ++k)
        fields_[k]->setText(QString::fromStdString(file.existingScrew.numbers[k]));
    fixing_->setEditText(QString::fromStdString(file.existingScrew.fixing));
}

void frmdrugi::showEvent(QShowEvent* event) {
    Screen::showEvent(event);
    // Every time the screen is shown, the first field takes focus.
    fields_[0]->setFocus();
}

void frmdrugi::confirm() {
    // Field by field: an empty one stops silently, a refused one with a warning;
    // the fields accepted before it keep their stored values.
    ExistingScrewEntries entries;
    // The texts go in as typed. Parsing and checking them is left to enterExistingScrew.
    for (std::size_t k = 0; k < fields_.size(); ++k)
        entries.numbers[k] = fields_[k]->text().toStdString();
    entries.fixing = fixing_->currentText().toStdString();
    const ExistingScrewStepOutcome outcome =
        context().calculation.enterExistingScrew(entries, context().catalogue);
    // entryOf turns the outcome's entry into its widget for accepted. On refusal the screen stays
    // and no transition is emitted.
    if (!accepted(outcome, entryOf(outcome.entry))) return;
    emit transition(QStringLiteral("Command1"));
}

QWidget* frmdrugi::entryOf(InputEntry entry) const {
    // The fixing choice is matched first, then the numbers by position. An entry belonging to
    // neither gives nullptr.
    if (entry == InputEntry::AxialFixing) return fixing_;
    for (std::size_t k = 0; k < kExistingScrewNumbers.size(); ++k)
        if (kExistingScrewNumbers[k].entry == entry) return fields_[k];
    return nullptr;
}

} // namespace korvalis
