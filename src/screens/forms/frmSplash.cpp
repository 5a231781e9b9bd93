// The splash screen.
#include "screens/forms/frmSplash.h"

#include "common/Version.h"
#include "screens/drawings/PreparedPicture.h"
#include "screens/navigation/TransitionTable.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QVBoxLayout>

namespace korvalis {
namespace {

const QColor kDarkBlue(0x00, 0x00, 0x8B);
const QColor kNavy(0x00, 0x00, 0x80);
const QColor kBlue(0x00, 0x00, 0xFF);
const QColor kPurple(0x80, 0x00, 0x80);

constexpr int kMargin = 8; // the window's own background around the frame

// Sets size, weight, slant and alignment, then returns the same label, so a call can wrap
// makeLabel directly. An invalid QColor, as the company label passes, keeps the palette's text
// colour.
QLabel* styledLabel(QLabel* label, double pointSize, bool bold, bool italic, const QColor& colour,
                    Qt::Alignment alignment) {
    QFont font = label->font();
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    font.setItalic(italic);
    label->setFont(font);
    if (colour.isValid()) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, colour);
        label->setPalette(palette);
    }
    label->setAlignment(alignment);
    return label;
}

} // namespace

// The createScreen template is specialised once per screen type; this one builds the splash from
// the shared context.
template <> Screen* createScreen<frmSplash>(ScreenContext& context) {
    return new frmSplash(context);
}

// The title is an empty QString, since the window shows no title bar.
frmSplash::frmSplash(ScreenContext& context) : Screen(context, screenIdOf<frmSplash>, QString()) {
    // No title bar, no control box, not in the task bar.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    // StrongFocus lets the window itself hold keyboard focus, so key presses reach keyPressEvent.
    setFocusPolicy(Qt::StrongFocus);

    frame_ = new QFrame(this);
    frame_->setObjectName(QStringLiteral("Frame1"));
    frame_->setFrameStyle(QFrame::Box | QFrame::Plain);
    // The tip says any key, but producesCharacter lets only character keys through.
    frame_->setToolTip(QStringLiteral("press any key to continue..."));

    auto* dorsana = styledLabel(makeLabel(QStringLiteral("lblLicenseTo"), QStringLiteral("DORSANA")), 12,
                                false, true, kDarkBlue, Qt::AlignHCenter);
    auto* orvanta = styledLabel(makeLabel(QStringLiteral("lblCompanyProduct"), QStringLiteral("ORVANTA")),
                                13.8, true, true, kDarkBlue, Qt::AlignHCenter);
    auto* product = styledLabel(makeLabel(QStringLiteral("lblProductName"), QStringLiteral("KORVALIS")), 13.8,
                                true, true, kDarkBlue, Qt::AlignHCenter);
    auto* prema = styledLabel(makeLabel(QStringLiteral("lblPrema"), QStringLiteral("PREMA")), 10.2, false,
                              false, kDarkBlue, Qt::AlignLeft);
    auto* standard =
        styledLabel(makeLabel(QStringLiteral("lblStandard"), QStringLiteral("DIN 69051 Standardu")), 16.2,
                    true, true, kDarkBlue, Qt::AlignLeft);
    auto* autor = styledLabel(makeLabel(QStringLiteral("lblAutor"), QStringLiteral("Autor")), 9, false, false,
                              kNavy, Qt::AlignLeft);
    auto* author = styledLabel(makeLabel(QStringLiteral("lblAuthorName"), QStringLiteral("Tarnovik")), 9,
                               false, false, kBlue, Qt::AlignLeft);
    auto* platform =
        styledLabel(makeLabel(QStringLiteral("lblPlatform"), QStringLiteral("Designed for Windows 95")), 7.8,
                    true, false, kPurple, Qt::AlignRight);
    auto* version = styledLabel(makeLabel(QStringLiteral("lblVersion"), versionText()), 7.8, true, false,
                                kPurple, Qt::AlignRight);
    auto* velmora = styledLabel(makeLabel(QStringLiteral("lblCompany"), QStringLiteral("VELMORA")), 7.8,
                                false, true, QColor(), Qt::AlignHCenter);

    // The picture is a child of frame_, so a press on it lands inside the frame's geometry and
    // does not end the program.
    auto* picture =
        new PreparedPicture(QStringLiteral("imgLogo"), QStringLiteral(":/splash.svg"), 260, 260, frame_);

    // Stretch 1 above and 2 below the author block: of the spare height, one third goes above
    // PREMA and two thirds go between the author and the platform and version lines.
    auto* right = new QVBoxLayout;
    right->addStretch(1);
    right->addWidget(prema);
    right->addWidget(standard);
    right->addSpacing(18);
    right->addWidget(autor);
    right->addWidget(author);
    right->addStretch(2);
    right->addWidget(platform);
    right->addWidget(version);

    auto* middle = new QHBoxLayout;
    middle->addWidget(picture, 0, Qt::AlignTop);
    middle->addSpacing(16);
    // Stretch factor 1 gives the right column all the width the picture and spacing leave.
    middle->addLayout(right, 1);

    auto* inside = new QVBoxLayout(frame_);
    inside->setContentsMargins(16, 10, 16, 8);
    inside->addWidget(dorsana);
    inside->addWidget(orvanta);
    inside->addWidget(product);
    inside->addSpacing(8);
    inside->addLayout(middle);
    inside->addSpacing(6);
    inside->addWidget(velmora);

    // The kMargin strip this layout leaves around frame_ is the only area where a press counts in
    // mousePressEvent.
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    outer->addWidget(frame_);
    // Fixed border: the window keeps the size of its contents.
    outer->setSizeConstraint(QLayout::SetFixedSize);

    // Runs after every label exists and covers labels inside the frame too, because findChildren
    // searches recursively. No text is ever read as rich text.
    for (QLabel* label : findChildren<QLabel*>())
        label->setTextFormat(Qt::PlainText);
    // Comes last, after the layout and its fixed-size constraint are in place.
    centreOnScreen();
}

QString frmSplash::versionText() {
    // Each arg fills the lowest remaining marker, so the three numbers land in the order major,
    // minor, revision.
    return QStringLiteral("Version %1.%2.%3").arg(kVersionMajor).arg(kVersionMinor).arg(kVersionRevision);
}

bool frmSplash::producesCharacter(const QKeyEvent& event) {
    // Any Alt combination is refused, even Alt with a letter.
    if (event.modifiers() & Qt::AltModifier) return false;
    // These keys count or fail by name, whatever text they carry: the four listed pass, and Delete
    // is refused.
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Backspace:
        return true;
    case Qt::Key_Delete:
        return false;
    default:
        break;
    }
    const QString text = event.text();
    // Keys without text, such as arrows, function keys or a modifier alone, end here.
    if (text.isEmpty()) return false;
    const QChar first = text.front();
    // Letters, digits, punctuation and space are printable and count. Tab is not printable and
    // falls through to the Ctrl test.
    if (first.isPrint()) return true;
    // Ctrl with a letter types a control character.
    return (event.modifiers() & Qt::ControlModifier) && first.unicode() >= 1 && first.unicode() <= 26;
}

void frmSplash::keyPressEvent(QKeyEvent* event) {
    if (producesCharacter(*event)) {
        // Accepted, so the key does not also propagate to a parent.
        event->accept();
        emit transition(kSplashKey);
        return;
    }
    // Ignored keys go on to the parent as usual.
    event->ignore();
}

void frmSplash::mousePressEvent(QMouseEvent* event) {
    // Presses on the frame and everything in it reach the window too; only
    // the margin outside the frame counts.
    if (frame_->geometry().contains(event->position().toPoint())) {
        event->accept();
        return;
    }
    event->accept();
    emit transition(kSplashMargin);
}

// initFrom takes the window's rect, palette and state, so the raised 2-pixel panel edges the whole
// window, outside the margin.
void frmSplash::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QStyleOptionFrame option;
    option.initFrom(this);
    option.frameShape = QFrame::Panel;
    option.state |= QStyle::State_Raised;
    option.lineWidth = 2;
    option.midLineWidth = 0;
    style()->drawPrimitive(QStyle::PE_Frame, &option, &painter, this);
}

void frmSplash::showEvent(QShowEvent* event) {
    // The base class runs first. Activating and focusing afterwards lets key presses reach the
    // splash without a click.
    Screen::showEvent(event);
    activateWindow();
    setFocus();
}

} // namespace korvalis
