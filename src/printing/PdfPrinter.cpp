// Prints reports into a PDF file.
#include "printing/PdfPrinter.h"

#include "common/AtomicFile.h"
#include "printing/ReportPainter.h"

#include <QFile>
#include <QPageSize>
#include <QPrinter>

#include <utility>

namespace korvalis {

PdfPrinter::PdfPrinter(QString path) : path_(std::move(path)) {}

PrintResult PdfPrinter::print(const Report& report) {
    // Qt's PDF engine writes only to a named file: it is given the
    // temporary file of an AtomicFile beside the target by its descriptor,
    // so the draft is that very file (not one another user may put in its
    // place), nothing is written in $TMPDIR, and what a killed run leaves
    // is removed by the next write to the target. The AtomicFile renames it
    // over the target once it is whole and synced. (QSaveFile buffers the
    // bytes and does not tell a flush that fails in its commit: on a full
    // disk it put a fragment in place.)
    error_.clear();
    AtomicFile file(QFile::encodeName(path_).toStdString());
    if (file.failed()) {
        error_ = file.error();
        return PrintResult::Failed;
    }
    const QString draft = QFile::decodeName(file.descriptorPath().c_str());
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFileName(draft);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setDocName(QStringLiteral("KORVALIS"));
        ReportPainter painter(printer);
        painter.preparePage();
        const PrintResult result = painter.print(report);
        if (result != PrintResult::Printed) {
            error_ = "izveštaj ne može da se nacrta";
            return result;
        }
    }

    QFile document(draft);
    const QByteArray bytes = document.open(QIODevice::ReadOnly) ? document.readAll() : QByteArray();
    // Qt's PDF engine does not report a write that fell short (a full disk):
    // a whole document ends with its end-of-file marker.
    if (document.error() != QFileDevice::NoError || !bytes.trimmed().endsWith("%%EOF")) {
        error_ = "zapis nije uspeo (dokument nije zapisan do kraja)";
        return PrintResult::Failed;
    }
    if (!file.commit()) {
        error_ = file.error();
        return PrintResult::Failed;
    }
    return PrintResult::Printed;
}

} // namespace korvalis
