// The chooser of the kind of calculation, or of a saved one.
#include "screens/forms/frmprvi.h"

#include "dimensions/CatalogueListings.h"
#include "screens/dialogs/MessageBoxes.h"
#include "screens/forms/EditableChoice.h"
#include "screens/navigation/DesignFiles.h"
#include "screens/navigation/TransitionTable.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace korvalis {
namespace {

// These texts both label the choices and decide the road in confirm, which compares by exact text,
// so each text serves both purposes.
const QString kNewScrew = QStringLiteral("PRORAČUN NOVOG VRETENA");
const QString kExistingScrew = QStringLiteral("PRORAČUN KRUTOSTI POSTOJEĆEG VRETENA");
const QString kScrewList = QStringLiteral("PRIKAZ DIMENZIJA POSTOJEĆIH VRETENA");
const QString kSavedDesign = QStringLiteral("Otvori sačuvani proračun");

} // namespace

template <> Screen* createScreen<frmprvi>(ScreenContext& context) {
    return new frmprvi(context);
}

frmprvi::frmprvi(ScreenContext& context) : Screen(context, screenIdOf<frmprvi>, QStringLiteral("KORVALIS")) {
    auto* heading = makeLabel(QStringLiteral("Label1"), QStringLiteral("IZBOR TIPA PRORAČUNA"));
    QFont font = heading->font();
    font.setPointSizeF(10.2);
    font.setBold(true);
    heading->setFont(font);
    QPalette palette = heading->palette();
    // The heading is drawn in navy through the WindowText role.
    palette.setColor(QPalette::WindowText, QColor(0x00, 0x00, 0x80));
    heading->setPalette(palette);
    heading->setAlignment(Qt::AlignHCenter);

    choice_ = new EditableChoice(QStringLiteral("Combo1"),
                                 {kNewScrew, kExistingScrew, kScrewList, kSavedDesign}, this);
    // The new design is preselected, which is also where any unmatched text leads.
    choice_->setCurrentIndex(0);
    choice_->setMinimumWidth(380);

    auto* ok = makeButton(QStringLiteral("Command1"), QStringLiteral("&Ok"));
    ok->setMinimumWidth(100);
    connect(ok, &QPushButton::clicked, this, &frmprvi::confirm);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 18, 24, 18);
    layout->setSpacing(14);
    layout->addWidget(heading);
    layout->addWidget(choice_);
    layout->addWidget(ok, 0, Qt::AlignHCenter);

    setTabOrder(choice_, ok);
    withoutMaximizeButton();
    centreOnScreen();
}

void frmprvi::showEvent(QShowEvent* event) {
    Screen::showEvent(event);
    choice_->setFocus();
}

void frmprvi::confirm() {
    // The current text, not the index, is what counts, so typed text equal to an item's caption
    // counts as that item.
    const QString text = choice_->currentText();
    if (text == kExistingScrew) {
        emit transition(kChooseExisting);
        return;
    }
    if (text == kScrewList) {
        // The listing is built before leaving. If it fails, its message is shown as a warning and
        // the chooser stays; otherwise the listing is carried to the list screen.
        const ScrewListing listing =
            listCatalogueScrews(context().catalogue, context().calculation.decimalSeparator());
        if (!listing.done()) {
            context().messages.show(warningMessage(QString::fromStdString(listing.message)));
            return;
        }
        emit transition(kChooseList, listing);
        return;
    }
    if (text == kSavedDesign) {
        // The file's road through its steps; a bad file leaves the chooser as it was.
        ScreenContext& shared = context();
        const QString path = chooseDesignToOpen(this, shared);
        QString warning;
        // An empty path means the file dialog was cancelled. openDesign fills warning, which is
        // shown only after the transition.
        if (path.isEmpty() || !openDesign(shared, path, warning)) return;
        emit transition(kChooseSaved);
        // Over the results, which this screen may no longer be there to see.
        showOpeningWarning(shared, warning);
        return;
    }
    // The new design, and any other text, an empty one included.
    emit transition(QStringLiteral("Command1"));
}

} // namespace korvalis
