// Screen frmvret: list of the catalogue's screws.
#include "screens/forms/frmvret.h"

#include "screens/dialogs/MessageBoxes.h"
#include "screens/forms/ReadOnlyList.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace korvalis {

template <> Screen* createScreen<frmvret>(ScreenContext& context) {
    return new frmvret(context);
}

// There are four read-only lists, each two lines high. The member names follow the lists' object
// names, but the columns are laid out as d0, hzv, dj, C, so List2 ends up third.
frmvret::frmvret(ScreenContext& context)
    : Screen(context, screenIdOf<frmvret>, QStringLiteral("KORVALIS - dimenzije vretena")) {
    constexpr int visibleLines = 2;
    d0_ = new ReadOnlyList(QStringLiteral("List1"), visibleLines, this);
    dj_ = new ReadOnlyList(QStringLiteral("List2"), visibleLines, this);
    hzv_ = new ReadOnlyList(QStringLiteral("List3"), visibleLines, this);
    C_ = new ReadOnlyList(QStringLiteral("List4"), visibleLines, this);

    // Columns from left to right: d0, hzv, dj, C.
    const std::pair<QString, ReadOnlyList*> columns[] = {
        {QStringLiteral("Nazivni prečnik d0 [mm]"), d0_},
        {QStringLiteral("Korak vretena hzv [mm]"), hzv_},
        {QStringLiteral("Prečnik dj [mm]"), dj_},
        {QStringLiteral("Dinamička nosivost po navojku  C [N]"), C_},
    };
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(4);
    // Row 0 holds each column's heading, aligned to the bottom left; row 1 holds its list.
    for (int k = 0; k < 4; ++k) {
        grid->addWidget(new QLabel(columns[k].first, this), 0, k, Qt::AlignLeft | Qt::AlignBottom);
        grid->addWidget(columns[k].second, 1, k);
    }

    QPushButton* ends = makeButton(QStringLiteral("Command1"), QStringLiteral("Krajevi &vretena"));
    QPushButton* end = makeButton(QStringLiteral("Command2"), QStringLiteral("&Kraj"));
    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {ends, end}) {
        // Each button gets 16 pixels more than its size hint.
        button->setMinimumWidth(button->sizeHint().width() + 16);
        buttons->addWidget(button);
    }
    buttons->addStretch();

    // Which catalogue the list comes from: the user's, the site's or the shipped one.
    auto* catalogue = new QLabel(
        QStringLiteral("Katalog: %1").arg(QString::fromStdString(catalogueDescription(context.catalogue))),
        this);
    catalogue->setObjectName(QStringLiteral("lblKatalog"));
    catalogue->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The catalogue line spans all four columns under the lists, and its text can be selected with
    // the mouse.
    grid->addWidget(catalogue, 2, 0, 1, 4);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(grid);
    layout->addSpacing(12);
    layout->addLayout(buttons);

    connect(ends, &QPushButton::clicked, this, &frmvret::showEndDimensions);
    connect(end, &QPushButton::clicked, this, [this] { emit transition(QStringLiteral("Command2")); });

    // The lists start without a current entry, so nothing looks selected.
    firstButton_ = ends;
    withoutMaximizeButton();
    centreOnScreen();
}

void frmvret::showEvent(QShowEvent* event) {
    Screen::showEvent(event);
    // Focus goes to the first button on each show, so no list gets focus.
    firstButton_->setFocus();
}

void frmvret::refresh(const std::any& carried) {
    // Only a ScrewListing fills the lists; any other carried value leaves them as they were.
    if (const auto* listing = std::any_cast<ScrewListing>(&carried)) setListing(*listing);
}

void frmvret::setListing(const ScrewListing& listing) {
    d0_->setEntries(listing.d0);
    dj_->setEntries(listing.dj);
    hzv_->setEntries(listing.hzv);
    C_->setEntries(listing.C);
}

void frmvret::showEndDimensions() {
    // The listing is made with the catalogue and the calculation's decimal separator.
    const EndListing listing =
        listEndDimensions(context().catalogue, context().calculation.decimalSeparator());
    // On failure a warning shows the listing's message and the screen stays; only a completed
    // listing is carried with the Command1 transition.
    if (!listing.done()) {
        context().messages.show(warningMessage(QString::fromStdString(listing.message)));
        return;
    }
    emit transition(QStringLiteral("Command1"), listing);
}

} // namespace korvalis
