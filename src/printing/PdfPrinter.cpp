// Prints reports into a PDF file.
#include "printing/PdfPrinter.h"

#include "common/AtomicFile.h"
#include "printing/ReportPainter.h"

#include <QDir>
#include <QFile>
#include <QPageSize>
#include <QPrinter>
#include <QTemporaryFile>

#include <string_view>
#include <utility>

namespace korvalis {

PdfPrinter::PdfPrinter(QString path) : path_(std::move(path)) {}

PrintResult PdfPrinter::print(const Report& report) {
    // Qt's PDF engine writes only to a named file: the draft is a temporary
    // file, copied into the target through an AtomicFile, which renames its
    // own temporary file over the target once everything is written and
    // synced. (QSaveFile buffers the bytes and does not tell a flush that
    // fails in its commit: on a full disk it put a fragment in place.)
    QTemporaryFile draft(QDir::temp().filePath(QStringLiteral("korvalis-XXXXXX.pdf")));
    if (!draft.open()) return PrintResult::Failed;
    draft.close(); // the name stays reserved until draft is destroyed
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(draft.fileName());
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setDocName(QStringLiteral("KORVALIS"));
        ReportPainter painter(printer);
        painter.preparePage();
        const PrintResult result = painter.print(report);
        if (result != PrintResult::Printed) return result;
    }

    QFile document(draft.fileName());
    if (!document.open(QIODevice::ReadOnly)) return PrintResult::Failed;
    const QByteArray bytes = document.readAll();
    // Qt's PDF engine does not report a write that fell short (a full disk):
    // a whole document ends with its end-of-file marker.
    if (!bytes.trimmed().endsWith("%%EOF")) return PrintResult::Failed;
    AtomicFile file(QFile::encodeName(path_).toStdString());
    file.write(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    return file.commit() ? PrintResult::Printed : PrintResult::Failed;
}

} // namespace korvalis
