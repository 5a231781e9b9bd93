// Qt's file dialog and print preview for the reports.
#include "screens/dialogs/QtReportDialogs.h"

#include "printing/CupsStatus.h"
#include "printing/ReportPainter.h"
#include "screens/dialogs/LatinFileTypes.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>

namespace korvalis {

namespace {

const QString kDesignFilter = QStringLiteral("KORVALIS proračun (*.korvalis)");

// The file dialog, modal; the path chosen or an empty text. A save dialog
// starts at the proposed file, an open dialog in the proposed folder.
QString chooseFile(QWidget* parent, const QString& title, QFileDialog::AcceptMode mode, const QString& filter,
                   const QString& suffix, const QString& proposed) {
    // Outlives the dialog, which only refers to it.
    LatinFileTypes types;
    QFileDialog dialog(parent, title);
    dialog.setIconProvider(&types);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilter(filter);
    if (mode == QFileDialog::AcceptSave) {
        dialog.setDefaultSuffix(suffix);
        const QFileInfo start(proposed);
        dialog.setDirectory(start.absolutePath());
        dialog.selectFile(start.fileName());
    } else {
        dialog.setDirectory(proposed);
    }
    if (dialog.exec() != QDialog::Accepted) return {};
    const QStringList chosen = dialog.selectedFiles();
    return chosen.isEmpty() ? QString() : chosen.first();
}

} // namespace

QString QtReportDialogs::pdfPath(QWidget* parent, const QString& proposed) {
    return chooseFile(parent, QStringLiteral("Sačuvaj izveštaj kao PDF"), QFileDialog::AcceptSave,
                      QStringLiteral("PDF (*.pdf)"), QStringLiteral("pdf"), proposed);
}

QString QtReportDialogs::designSavePath(QWidget* parent, const QString& proposed) {
    return chooseFile(parent, QStringLiteral("Sačuvaj proračun"), QFileDialog::AcceptSave, kDesignFilter,
                      QStringLiteral("korvalis"), proposed);
}

QString QtReportDialogs::designOpenPath(QWidget* parent, const QString& folder) {
    return chooseFile(parent, QStringLiteral("Otvori sačuvani proračun"), QFileDialog::AcceptOpen,
                      kDesignFilter, {}, folder);
}

QString QtReportDialogs::drawingPath(QWidget* parent, const QString& proposed) {
    return chooseFile(parent, QStringLiteral("Sačuvaj crtež kao DXF"), QFileDialog::AcceptSave,
                      QStringLiteral("DXF crtež (*.dxf)"), QStringLiteral("dxf"), proposed);
}

PreviewOutcome QtReportDialogs::preview(QWidget* parent, const Report& report) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("KORVALIS"));
    // Laid out once: a page set-up the user changes in the preview stays.
    ReportPainter(printer).preparePage();

    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("KORVALIS - pregled izveštaja"));
    // Qt's own size shows a landscape page at about half its printed size.
    if (const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
        dialog.resize(screen->availableGeometry().size() * 0.8);
    // The preview draws its pages through this, and so does its Print action,
    // on the printer chosen in its print dialog.
    PrintResult drawn = PrintResult::Printed;
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&](QPrinter* target) { drawn = ReportPainter(*target).print(report); });
    if (dialog.exec() != QDialog::Accepted) return PreviewOutcome::Closed;

    // The dialog is accepted only after its Print action has drawn the
    // document on the chosen printer, so the last drawing is that print.
    if (drawn != PrintResult::Printed) return PreviewOutcome::PrintFailed;
    if (printer.outputFormat() == QPrinter::NativeFormat && CupsStatus::lastRequestFailed())
        return PreviewOutcome::PrintFailed;
    return PreviewOutcome::Printed;
}

} // namespace korvalis
