// The real report dialogs: Qt's file dialog and print preview, both modal.
#pragma once

#include "screens/dialogs/ReportDialogs.h"

namespace korvalis {

class QtReportDialogs : public ReportDialogs {
  public:
    // The standard save dialog with the filter "PDF (*.pdf)"; a name typed
    // without a suffix gets ".pdf" before the dialog asks about replacing a file.
    // Its type column names the types in Latin script (LatinFileTypes).
    QString pdfPath(QWidget* parent, const QString& proposed) override;
    // QPrintPreviewDialog on the default printer (a PDF file when there is
    // none), laid out as the Print button prints; its own print dialog lets
    // the user print on any printer.
    PreviewOutcome preview(QWidget* parent, const Report& report) override;
    // The standard save and open dialogs with the filter
    // "KORVALIS proračun (*.korvalis)"; a name typed without a suffix gets
    // ".korvalis" when saved.
    QString designSavePath(QWidget* parent, const QString& proposed) override;
    QString designOpenPath(QWidget* parent, const QString& folder) override;
    // The standard save dialog with the filter "DXF crtež (*.dxf)"; a name
    // typed without a suffix gets ".dxf".
    QString drawingPath(QWidget* parent, const QString& proposed) override;
};

} // namespace korvalis
