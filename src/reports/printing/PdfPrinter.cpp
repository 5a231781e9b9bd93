// Prints reports into a PDF file.
#include "reports/printing/PdfPrinter.h"

#include "reports/printing/ReportPainter.h"

#include <QPageSize>
#include <QPrinter>

#include <utility>

namespace korvalis {

PdfPrinter::PdfPrinter(QString path) : path_(std::move(path)) {}

PrintResult PdfPrinter::print(const Report& report) {
    // The output format, file name and page size are set before ReportPainter is built on the
    // printer, since QPrinter takes such settings before painting starts.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path_);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setDocName(QStringLiteral("KORVALIS"));
    ReportPainter painter(printer);
    painter.preparePage();
    return painter.print(report);
}

} // namespace korvalis
