// Common ground of all screens.
#include "screens/navigation/Screen.h"

#include "printing/PdfPrinter.h"
#include "printing/ReportPrinter.h"
#include "screens/dialogs/MessageBoxes.h"
#include "screens/dialogs/ReportDialogs.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

namespace korvalis {

Screen::Screen(ScreenContext& context, ScreenId id, const QString& title)
    : QWidget(nullptr), context_(context), id_(id) {
    setObjectName(QString::fromLatin1(screenName(id)));
    setWindowTitle(title);
    setAttribute(Qt::WA_DeleteOnClose);
}

void Screen::closeByNavigator() {
    closingByNavigator_ = true;
    close();
}

void Screen::refresh(const std::any&) {}

void Screen::withoutMaximizeButton() {
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    if (layout()) layout()->setSizeConstraint(QLayout::SetFixedSize);
}

QPushButton* Screen::makeButton(const QString& name, const QString& caption, const QString& toolTip) {
    auto* button = new QPushButton(caption, this);
    button->setObjectName(name);
    if (!toolTip.isEmpty()) button->setToolTip(toolTip);
    button->setAutoDefault(false);
    return button;
}

QLabel* Screen::makeLabel(const QString& name, const QString& text) {
    auto* label = new QLabel(text, this);
    label->setObjectName(name);
    return label;
}

bool Screen::accepted(const StepOutcome& outcome, QWidget* toCorrect) {
    if (outcome.done()) return true;
    if (outcome.message.empty()) return false;
    context_.messages.show(warningMessage(QString::fromStdString(outcome.message)));
    if (!toCorrect) return false;
    toCorrect->setFocus();
    if (auto* edit = qobject_cast<QLineEdit*>(toCorrect)) edit->selectAll();
    return false;
}

void Screen::printReport(const Report& report) {
    if (context_.printer.print(report) != PrintResult::Printed)
        context_.messages.show(noticeMessage(QStringLiteral("Postoji problem sa štampacem.")));
}

void Screen::saveReportAsPdf(const Report& report, const QString& fileName) {
    QString path = context_.dialogs.pdfPath(this, QDir(reportFolder()).filePath(fileName));
    if (path.isEmpty()) return;
    if (QFileInfo(path).suffix().compare(QStringLiteral("pdf"), Qt::CaseInsensitive) != 0)
        path += QStringLiteral(".pdf");
    PdfPrinter pdf(path);
    if (pdf.print(report) != PrintResult::Printed)
        context_.messages.show(
            warningMessage(QStringLiteral("Izveštaj nije sačuvan: datoteka %1 ne može da se upiše: %2.")
                               .arg(QDir::toNativeSeparators(path), QString::fromStdString(pdf.error()))));
}

void Screen::previewReport(const Report& report) {
    if (context_.dialogs.preview(this, report) == PreviewOutcome::PrintFailed)
        context_.messages.show(noticeMessage(QStringLiteral("Postoji problem sa štampacem.")));
}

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
    connect(print, &QPushButton::clicked, this, [this, build] { printReport(build()); });
    connect(pdf, &QPushButton::clicked, this,
            [this, kind, build] { saveReportAsPdf(build(), reportFileName(kind)); });
    connect(preview, &QPushButton::clicked, this, [this, build] { previewReport(build()); });
    return {print, pdf, preview};
}

void Screen::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    if (!closingByNavigator_) emit closedByUser();
}

void Screen::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (centred_) {
        if (QScreen* s = screen()) {
            QRect area = s->availableGeometry();
            QRect frame = frameGeometry();
            move(area.center() - QPoint(frame.width() / 2, frame.height() / 2) + (pos() - frame.topLeft()));
        }
    }
}

} // namespace korvalis
