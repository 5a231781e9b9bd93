// Common ground of all screens.
#include "screens/navigation/Screen.h"

#include "printing/PdfPrinter.h"
#include "printing/ReportPrinter.h"
#include "screens/dialogs/MessageBoxes.h"
#include "screens/dialogs/ReportDialogs.h"
#include "screens/navigation/DesignFiles.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

namespace korvalis {

// Each screen is a parentless top-level window that deletes itself when it closes.
Screen::Screen(ScreenContext& context, ScreenId id, const QString& title)
    : QWidget(nullptr), context_(context), id_(id), title_(title) {
    setObjectName(QString::fromLatin1(screenName(id)));
    setWindowTitle(title);
    setAttribute(Qt::WA_DeleteOnClose);
}

// The flag makes closeEvent skip the user's veto, the keep-on-close hiding and the closedByUser
// signal.
void Screen::closeByNavigator() {
    closingByNavigator_ = true;
    close();
}

// The default refresh ignores what a transition carries.
void Screen::refresh(const std::any&) {}

void Screen::withoutMaximizeButton() {
    // Removes the maximize button. When a layout already exists, SetFixedSize holds the window at
    // the layout's size; without one, only the flags change.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    if (layout()) layout()->setSizeConstraint(QLayout::SetFixedSize);
}

QPushButton* Screen::makeButton(const QString& name, const QString& caption, const QString& toolTip) {
    auto* button = new QPushButton(caption, this);
    button->setObjectName(name);
    if (!toolTip.isEmpty()) button->setToolTip(toolTip);
    // With auto-default off, a focused button does not become the default button that Enter
    // presses.
    button->setAutoDefault(false);
    return button;
}

QLabel* Screen::makeLabel(const QString& name, const QString& text) {
    auto* label = new QLabel(text, this);
    label->setObjectName(name);
    return label;
}

QLabel* Screen::makeStatusLine() {
    statusLine_ = makeLabel(QStringLiteral("lblStatus"), QString());
    // Plain text, so a '<' in a path is shown as it is and not read as markup.
    statusLine_->setTextFormat(Qt::PlainText); // paths are shown as they are
    statusLine_->setWordWrap(true);
    statusLine_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return statusLine_;
}

// A screen with a status line writes there; any other screen falls back to a notice box.
void Screen::tell(const QString& text) {
    if (statusLine_)
        statusLine_->setText(text);
    else
        context_.messages.show(noticeMessage(text));
}

namespace {

QString printedOn(const QString& printer) {
    return printer.isEmpty() ? QStringLiteral("Izveštaj je poslat na štampač.")
                             : QStringLiteral("Izveštaj je poslat na štampač %1.").arg(printer);
}

QString savedIn(const QString& path) {
    return QStringLiteral("Izveštaj je sačuvan u datoteci %1.").arg(QDir::toNativeSeparators(path));
}

} // namespace

// A done outcome is accepted. A refusal with an empty message is rejected silently. Otherwise the
// warning is shown and focus goes to the field to correct; a line edit also gets its text
// selected, so typing replaces it.
bool Screen::accepted(const StepOutcome& outcome, QWidget* toCorrect) {
    if (outcome.done()) return true;
    if (outcome.message.empty()) return false;
    context_.messages.show(warningMessage(QString::fromStdString(outcome.message)));
    if (!toCorrect) return false;
    toCorrect->setFocus();
    if (auto* edit = qobject_cast<QLineEdit*>(toCorrect)) edit->selectAll();
    return false;
}

// A failed print opens a notice box; a successful one is reported through tell.
void Screen::printReport(const Report& report) {
    if (context_.printer.print(report) != PrintResult::Printed)
        context_.messages.show(noticeMessage(QStringLiteral("Postoji problem sa štampacem.")));
    else
        tell(printedOn(context_.printer.destination()));
}

void Screen::saveReportAsPdf(const Report& report, const QString& fileName) {
    // The dialog proposes fileName inside the report folder. An empty answer means cancelled, and
    // nothing is written.
    QString path = context_.dialogs.pdfPath(this, QDir(reportFolder()).filePath(fileName));
    if (path.isEmpty()) return;
    // "a" becomes "a.pdf", while "a.PDF" stays as typed.
    if (QFileInfo(path).suffix().compare(QStringLiteral("pdf"), Qt::CaseInsensitive) != 0)
        path += QStringLiteral(".pdf");
    PdfPrinter pdf(path);
    if (pdf.print(report) != PrintResult::Printed)
        context_.messages.show(
            warningMessage(QStringLiteral("Izveštaj nije sačuvan: datoteka %1 ne može da se upiše: %2.")
                               .arg(QDir::toNativeSeparators(path), QString::fromStdString(pdf.error()))));
    else
        tell(savedIn(path));
}

void Screen::previewReport(const Report& report) {
    const PreviewResult result = context_.dialogs.preview(this, report);
    // Any other preview outcome shows nothing.
    if (result == PreviewOutcome::PrintFailed)
        context_.messages.show(noticeMessage(QStringLiteral("Postoji problem sa štampacem.")));
    else if (result == PreviewOutcome::Printed)
        tell(result.file ? savedIn(result.destination) : printedOn(result.destination));
}

// The name comes from d0 and hzv of the current record, so a click after a recalculation gets the
// new screw's name.
QString Screen::reportFileName(const QString& kind) const {
    const DesignRecord& r = context_.calculation.record();
    return korvalis::reportFileName(kind, r.d0, r.hzv);
}

Screen::ReportButtons Screen::makeReportButtons(const ReportButtonNames& names, const QString& kind,
                                                std::function<Report()> build) {
    QPushButton* print = makeButton(names.print, QStringLiteral("&Print"), names.printToolTip);
    QPushButton* pdf = makeButton(names.pdf, QStringLiteral("&Sačuvaj PDF"),
                                  QStringLiteral("Sačuvaj izveštaj kao PDF datoteku"));
    QPushButton* preview =
        makeButton(names.preview, QStringLiteral("Pre&gled"), QStringLiteral("Pregled izveštaja pre štampe"));
    // The build function is copied into each lambda, and every click builds a fresh report from
    // it.
    connect(print, &QPushButton::clicked, this, [this, build] { printReport(build()); });
    connect(pdf, &QPushButton::clicked, this,
            [this, kind, build] { saveReportAsPdf(build(), reportFileName(kind)); });
    connect(preview, &QPushButton::clicked, this, [this, build] { previewReport(build()); });
    return {print, pdf, preview};
}

void Screen::closeEvent(QCloseEvent* event) {
    // The user's veto is checked first and can refuse the close. A close started by the navigator
    // skips both this check and the hiding below.
    if (!closingByNavigator_ && mayClose_ && !mayClose_()) {
        event->ignore();
        return;
    }
    // A kept screen stays alive but hidden, and the navigator's end rule decides what follows.
    if (!closingByNavigator_ && keptOnClose_) {
        event->ignore();
        hide();
        emit closedByUser();
        return;
    }
    QWidget::closeEvent(event);
    // closedByUser is emitted after the base handler, and only when the user closed the window.
    if (!closingByNavigator_) emit closedByUser();
}

// With no design file, the plain title returns without the unsaved mark.
void Screen::showDesignFile() {
    const QString& file = context_.designFile;
    if (file.isEmpty()) {
        setWindowTitle(title_);
        setWindowModified(false);
        return;
    }
    // "[*]" is where Qt puts the mark of unsaved changes.
    setWindowTitle(title_ + QStringLiteral(" — ") + QFileInfo(file).fileName() + QStringLiteral("[*]"));
    // The "[*]" mark appears only while the design has unsaved changes.
    setWindowModified(unsavedDesign(context_));
}

void Screen::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    showDesignFile();
    QScreen* s = screen();
    if (!s) return;
    // The window with the title bar and borders a window manager adds, which
    // are not known before it has drawn them, on the screen's free area.
    const QRect room = s->availableGeometry().marginsRemoved(kDecoration);
    // Only a dimension that is too large shrinks: 1180x760 in a 1000x800 room becomes 1000x760.
    if (width() > room.width() || height() > room.height())
        resize(std::min(width(), room.width()), std::min(height(), room.height()));
    // Centres the window when asked, or when it does not lie inside the room. move() positions the
    // frame while width and height measure the inside, so adding pos() - geometry().topLeft()
    // shifts the target by the frame's offset.
    if (centred_ || !room.contains(geometry()))
        move(room.topLeft() + QPoint((room.width() - width()) / 2, (room.height() - height()) / 2) +
             (pos() - geometry().topLeft()));
}

// Lays out a computing screen: the heading across the top, entries on the left and results on the
// right, then the button row and the status line. Creating the status line here makes tell write
// into it.
Screen::ComputingButtons Screen::layOutComputing(const ComputingFrame& frame, const ReportButtonNames& names,
                                                 const QString& kind, std::function<Report()> build) {
    auto* compute =
        makeButton(QStringLiteral("cmdizracunaj"), QStringLiteral("&Izračunaj"), frame.computeToolTip);
    const ReportButtons report = makeReportButtons(names, kind, std::move(build));
    auto* close = makeButton(QStringLiteral("cmdzatvori"), QStringLiteral("&Zatvori"),
                             QStringLiteral("Povratak na izlazne podatke"));
    connect(close, &QPushButton::clicked, this, [this] { emit transition(QStringLiteral("cmdzatvori")); });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(frame.status, 1);
    for (QPushButton* button : {compute, report.print, report.pdf, report.preview, close}) {
        button->setMinimumWidth(110);
        buttons->addWidget(button);
    }
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setHorizontalSpacing(14);
    layout->setVerticalSpacing(10);
    layout->addWidget(frame.heading, 0, 0, 1, 2);
    layout->addWidget(frame.entries, 1, 0);
    layout->addWidget(frame.results, 1, 1);
    layout->addLayout(buttons, 2, 0, 1, 2);
    layout->addWidget(makeStatusLine(), 3, 0, 1, 2);
    layout->setColumnStretch(1, 1);

    // The tab order runs from the last entry through the buttons to the results.
    QWidget* previous = frame.lastEntry;
    for (QWidget* next : {static_cast<QWidget*>(compute), static_cast<QWidget*>(report.print),
                          static_cast<QWidget*>(report.pdf), static_cast<QWidget*>(report.preview),
                          static_cast<QWidget*>(close), frame.results}) {
        setTabOrder(previous, next);
        previous = next;
    }
    // The compute button goes back to the caller for connecting; close is already wired to its
    // transition.
    return {compute, report};
}

} // namespace korvalis
