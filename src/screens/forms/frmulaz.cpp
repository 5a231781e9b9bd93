// The input screen of a new design.
#include "screens/forms/frmulaz.h"

#include "designfile/DesignReplay.h"

#include "design/InputRules.h"
#include "screens/drawings/SvgPicture.h"
#include "screens/forms/EditableChoice.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace korvalis {
namespace {

// Width passed to each mounting sketch's SvgPicture.
constexpr int kSketchWidth = 330;
// Fallback height passed to each SvgPicture along with the width.
constexpr int kSketchFallbackHeight = 150;

} // namespace

template <> Screen* createScreen<frmulaz>(ScreenContext& context) {
    return new frmulaz(context);
}

// The screen is a two-by-two grid: the input frame at top left, two mounting sketches stacked on
// the right, two more below the frame, and the buttons at bottom right.
frmulaz::frmulaz(ScreenContext& context)
    : Screen(context, screenIdOf<frmulaz>, QStringLiteral("KORVALIS - ulazni podaci")) {
    QWidget* frame = buildFrame();

    auto* right = new QVBoxLayout;
    right->setSpacing(16);
    right->addWidget(sketch(QStringLiteral("Image3"), QStringLiteral(":/mounting-oo.svg"),
                            QStringLiteral("Oslonac - Oslonac")));
    right->addWidget(sketch(QStringLiteral("Image4"), QStringLiteral(":/mounting-us.svg"),
                            QStringLiteral("Uklještenje - Slobodan kraj")));
    right->addStretch(1);

    auto* below = new QHBoxLayout;
    below->setSpacing(24);
    below->addWidget(sketch(QStringLiteral("Image1"), QStringLiteral(":/mounting-uu.svg"),
                            QStringLiteral("Uklještenje - Uklještenje")));
    below->addWidget(sketch(QStringLiteral("Image2"), QStringLiteral(":/mounting-uo.svg"),
                            QStringLiteral("Uklještenje - Oslonac")));
    below->addStretch(1);

    auto* ok = makeButton(QStringLiteral("cmdok"), QStringLiteral("&Ok"), QStringLiteral("Nastavak rada"));
    auto* cancel = makeButton(QStringLiteral("cndcancel"), QStringLiteral("&Cancel"),
                              QStringLiteral("Prekid rada programa"));
    ok->setMinimumWidth(100);
    cancel->setMinimumWidth(100);
    connect(ok, &QPushButton::clicked, this, &frmulaz::confirm);
    // Cancel only emits its button name; what follows is decided by whatever handles the
    // transition.
    connect(cancel, &QPushButton::clicked, this, [this] { emit transition(QStringLiteral("cndcancel")); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto* bottomRight = new QVBoxLayout;
    bottomRight->addStretch(1);
    bottomRight->addLayout(buttons);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setHorizontalSpacing(16);
    layout->setVerticalSpacing(12);
    layout->addWidget(frame, 0, 0);
    layout->addLayout(right, 0, 1);
    layout->addLayout(below, 1, 0);
    layout->addLayout(bottomRight, 1, 1);

    // Tab goes through the rows in order, then the buttons.
    const QList<QWidget*> order = {texts_[0],   texts_[1], texts_[2], texts_[3], texts_[4], texts_[5],
                                   conditions_, mounting_, texts_[6], fixing_,   ok,        cancel};
    // Links each widget to the next in the list: twelve widgets, eleven setTabOrder calls. This
    // gives the row order whatever order the widgets were created in.
    for (qsizetype k = 1; k < order.size(); ++k)
        setTabOrder(order[k - 1], order[k]);

    centreOnScreen();
}

QWidget* frmulaz::buildFrame() {
    auto* frame = new QGroupBox(QStringLiteral("Ulazni podaci"), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto* grid = new QGridLayout(frame);
    grid->setHorizontalSpacing(14);
    grid->setVerticalSpacing(6);
    grid->setColumnMinimumWidth(1, 210);

    // field(k) stores the edit in texts_[k] and names it Text<k+1>. The rows below call it for 0
    // to 6 in that order as the array is built.
    auto field = [this](int k) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QStringLiteral("Text%1").arg(k + 1));
        texts_[k] = edit;
        return edit;
    };
    conditions_ =
        new EditableChoice(QStringLiteral("Combo1"), EditableChoice::items(kOperatingConditions), this);
    mounting_ = new EditableChoice(QStringLiteral("Combo2"), EditableChoice::items(kMountingTypes), this);
    fixing_ = new EditableChoice(QStringLiteral("Combo3"), EditableChoice::items(kAxialFixings), this);

    struct Row {
        const char* name;
        QString caption;
        QWidget* entry;
    };
    // The captions' & marks give access keys. Each caption's buddy is its entry, so the key moves
    // focus to that field or choice.
    const Row rows[] = {
        {"Label1", QStringLiteral("&Maksimalni hod klizača [mm]:"), field(0)},
        {"Label2", QStringLiteral("&Brzina klizača u brzom hodu Vs(bh) [mm/min]"), field(1)},
        {"Label3", QStringLiteral("Maks. &aksijalna (pritisna) sila u zavojnom vretenu  [daN]:"), field(2)},
        {"Label4",
         QStringLiteral(
             "Maksi. &neoslonjena dužina zavojnog vretena za kriterijum maksimalne aksijalne sile  Lf [mm]:"),
         field(3)},
        {"Label5",
         QStringLiteral(
             "Maksimalno &rastojanje izmedju oslonaca u odnosu nagranični broj obrtaja vretena Ln [mm]:"),
         field(4)},
        {"Label6", QStringLiteral("&Željeni radni vek zavojnog vretena Lh [h]:"), field(5)},
        {"Label7", QStringLiteral("&Uslovi rada:"), conditions_},
        {"Label8", QStringLiteral("&Tip uležištenja zavojnog vretena"), mounting_},
        {"Label9", QStringLiteral("Željeni &stepen sigurnosti - preporuka 2 - 3"), field(6)},
        {"Label10", QStringLiteral("Aksijalno &fiksirani ležajevi"), fixing_},
    };
    int row = 0;
    for (const Row& r : rows) {
        QLabel* caption = makeLabel(QString::fromLatin1(r.name), r.caption);
        // Makes the caption's access key focus this row's entry.
        caption->setBuddy(r.entry);
        grid->addWidget(caption, row, 0);
        grid->addWidget(r.entry, row, 1);
        ++row;
    }
    // The safety factor starts at 3. A refresh carrying EntriesOfCalculation overwrites it along
    // with the other fields.
    texts_[6]->setText(QStringLiteral("3"));
    return frame;
}

QWidget* frmulaz::sketch(const QString& name, const QString& resource, const QString& caption) {
    auto* box = new QWidget(this);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(new SvgPicture(name, resource, kSketchWidth, kSketchFallbackHeight, box), 0,
                      Qt::AlignHCenter);
    auto* label = makeLabel(name + QStringLiteral("Caption"), caption);
    label->setAlignment(Qt::AlignHCenter);
    layout->addWidget(label);
    return box;
}

// Acts only when the carried value is EntriesOfCalculation; anything else leaves the fields as
// they are. The texts come from the calculation formatted as a design file with its decimal
// separator, and numbers[k] goes into Text<k+1>.
void frmulaz::refresh(const std::any& carried) {
    if (!std::any_cast<EntriesOfCalculation>(&carried)) return;
    const DesignFile file =
        designFileOf(context().calculation, {}, {}, context().calculation.decimalSeparator());
    for (std::size_t k = 0; k < texts_.size(); ++k)
        texts_[k]->setText(QString::fromStdString(file.newDesign.numbers[k]));
    // Sets the edit text of the editable choices, so a stored value fills the field even when it
    // is not one of the listed items.
    conditions_->setEditText(QString::fromStdString(file.newDesign.conditions));
    mounting_->setEditText(QString::fromStdString(file.newDesign.mounting));
    fixing_->setEditText(QString::fromStdString(file.newDesign.fixing));
}

void frmulaz::showEvent(QShowEvent* event) {
    Screen::showEvent(event);
    texts_[0]->setFocus();
}

// currentText is read from the editable choices, so a typed value is passed on as typed. The new
// design is checked against the context's catalogue.
void frmulaz::confirm() {
    NewDesignEntries entries;
    for (std::size_t k = 0; k < texts_.size(); ++k)
        entries.numbers[k] = texts_[k]->text().toStdString();
    entries.conditions = conditions_->currentText().toStdString();
    entries.mounting = mounting_->currentText().toStdString();
    entries.fixing = fixing_->currentText().toStdString();
    const NewDesignOutcome outcome = context().calculation.enterNewDesign(entries, context().catalogue);
    // On rejection the screen stays, and the offending entry's widget is handed to accepted().
    // Only an accepted design emits cmdok.
    if (!accepted(outcome, entryOf(outcome.entry))) return;
    emit transition(QStringLiteral("cmdok"));
}

QWidget* frmulaz::entryOf(InputEntry entry) const {
    switch (entry) {
    case InputEntry::OperatingConditions:
        return conditions_;
    case InputEntry::MountingType:
        return mounting_;
    case InputEntry::AxialFixing:
        return fixing_;
    default:
        break;
    }
    // Number entries are found by their position in kNewDesignNumbers, which matches the texts_
    // index. Entries that are not on this screen give nullptr.
    for (std::size_t k = 0; k < kNewDesignNumbers.size(); ++k)
        if (kNewDesignNumbers[k].entry == entry) return texts_[k];
    return nullptr;
}

} // namespace korvalis
