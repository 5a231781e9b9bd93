// The dialogs around a report that the user answers: where to save it as a PDF
// file, and its print preview; where to save a design file and which to
// open; where to save a drawing as a DXF file. They go through this
// interface, so that the tests can answer them without windows.
#pragma once

#include "reports/ReportLine.h"

#include <QString>

class QWidget;

namespace korvalis {

enum class PreviewOutcome {
    Closed,      // closed without printing
    Printed,     // printed from the preview on the printer the user chose there
    PrintFailed, // printing from the preview did not reach the printer whole
};

class ReportDialogs {
  public:
    virtual ~ReportDialogs() = default;
    // Asks where to save a PDF file, starting at the proposed path (folder and
    // file name). Returns the path chosen, or an empty text when the user cancels.
    virtual QString pdfPath(QWidget* parent, const QString& proposed) = 0;
    // Shows the report in a print preview; returns when the preview is closed.
    virtual PreviewOutcome preview(QWidget* parent, const Report& report) = 0;
    // Asks where to save a design file, starting at the proposed path; the
    // path chosen, or an empty text when the user cancels.
    virtual QString designSavePath(QWidget* parent, const QString& proposed) = 0;
    // Asks which design file to open, starting in the folder given; the path
    // chosen, or an empty text when the user cancels.
    virtual QString designOpenPath(QWidget* parent, const QString& folder) = 0;
    // Asks where to save a DXF drawing, starting at the proposed path; the
    // path chosen, or an empty text when the user cancels.
    virtual QString drawingPath(QWidget* parent, const QString& proposed) = 0;
};

// The file name a report's PDF is proposed under: "KORVALIS-<kind>-<d0>x<hzv>.pdf",
// or "KORVALIS-<kind>.pdf" while there is no screw (a size not above 0).
QString reportFileName(const QString& kind, double d0, double hzv);
// The same name of a DXF drawing: "KORVALIS-<kind>-<d0>x<hzv>.dxf".
QString drawingFileName(const QString& kind, double d0, double hzv);

// The folder PDF files are proposed in: the user's documents folder, or the
// home folder when the documents folder does not exist. Nothing is created.
QString reportFolder();

} // namespace korvalis
