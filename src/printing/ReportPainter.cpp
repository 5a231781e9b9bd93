// Draws report lines onto a printer.
#include "printing/ReportPainter.h"

#include "printing/ChartModule.h"

#include <QFontMetricsF>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QString>

#include <algorithm>

namespace korvalis {

ReportPainter::ReportPainter(QPrinter& printer) : printer_(printer) {}

QFont ReportPainter::font(double pointSize) {
    QFont f(QString::fromLatin1(kFace));
    f.setStyleHint(QFont::Monospace, QFont::PreferDefault);
    f.setFixedPitch(true);
    f.setKerning(false);
    f.setPointSizeF(pointSize);
    return f;
}

void ReportPainter::preparePage() {
    // A4 whatever paper the printer takes by default (Letter on many queues).
    printer_.setPageSize(QPageSize(QPageSize::A4));
    printer_.setPageOrientation(QPageLayout::Landscape);
    printer_.setPageMargins(QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm), QPageLayout::Millimeter);
}

PrintResult ReportPainter::print(const Report& report) {
    if (printer_.printerState() == QPrinter::Error) return PrintResult::Failed;
    QPainter painter;
    if (!painter.begin(&printer_)) return PrintResult::Failed;

    // The painter's origin is the top left corner of the printable area.
    const double pageHeight = printer_.pageRect(QPrinter::DevicePixel).height();
    double y = 0; // top of the next line
    bool failed = false;
    for (const ReportLine& line : report) {
        const QFont f = font(line.pointSize.value_or(kDefaultPointSize));
        const QFontMetricsF metrics(f, &printer_);
        if (line.chart) {
            // A chart across the page's width, on a new page where it does not fit below.
            const double width = printer_.pageRect(QPrinter::DevicePixel).width();
            const double height = std::min(pageHeight, width * kChartAspect);
            if (y > 0 && y + height > pageHeight) {
                if (!printer_.newPage()) {
                    failed = true;
                    break;
                }
                y = 0;
            }
            ChartDrawer* drawer = chartDrawer();
            if (!drawer || !drawer->paint(*line.chart, painter, QRectF(0, y, width, height))) {
                painter.setFont(f);
                painter.drawText(QPointF(0, y + metrics.ascent()),
                                 QStringLiteral("Dijagram „%1“ ne može da se nacrta.")
                                     .arg(QString::fromStdString(line.chart->title)));
            }
            y += height + metrics.lineSpacing();
            continue;
        }
        if (!line.text.empty()) {
            // Empty lines only advance; a page break waits for the next text,
            // so that no page ends up holding nothing but blank lines.
            if (y > 0 && y + metrics.height() > pageHeight) {
                if (!printer_.newPage()) {
                    failed = true;
                    break;
                }
                y = 0;
            }
            painter.setFont(f);
            painter.drawText(QPointF(0, y + metrics.ascent()), QString::fromStdString(line.text));
        }
        y += metrics.lineSpacing();
    }
    if (failed || printer_.printerState() == QPrinter::Error) {
        printer_.abort();
        painter.end();
        return PrintResult::Failed;
    }
    if (!painter.end() || printer_.printerState() == QPrinter::Error) return PrintResult::Failed;
    return PrintResult::Printed;
}

} // namespace korvalis
