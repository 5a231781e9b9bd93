// Prints reports on the system's default printer.
#include "printing/DefaultPrinter.h"

#include "printing/CupsStatus.h"
#include "printing/ReportPainter.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace korvalis {

PrintResult DefaultPrinter::print(const Report& report) {
    // Asked afresh for every report: a printer set up while the program runs counts.
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) return PrintResult::NoPrinter;
    printerName_ = info.printerName();
    QPrinter printer(info, QPrinter::HighResolution);
    if (!printer.isValid()) return PrintResult::Failed;
    printer.setDocName(QStringLiteral("KORVALIS"));
    ReportPainter painter(printer);
    painter.preparePage();
    const PrintResult result = painter.print(report);
    // The document goes to the scheduler as the painter ends; a queue that
    // refuses it is known only from the scheduler's answer.
    if (result == PrintResult::Printed && CupsStatus::lastRequestFailed()) return PrintResult::Failed;
    return result;
}

} // namespace korvalis
