// Draws a report onto a QPrinter as one document: the lines top to bottom in a
// monospaced face, so that the columns made of blanks line up on paper.
#pragma once

#include "printing/ReportPrinter.h"

#include <QFont>

class QPrinter;

namespace korvalis {

class ReportPainter {
  public:
    // The face of every report. Monospaced: the reports build their columns from blanks.
    static constexpr const char* kFace = "DejaVu Sans Mono";
    // The size of lines that carry none: the size the printer font has before
    // a report sets one.
    static constexpr double kDefaultPointSize = 10.0;
    // Margins on all four sides, in millimetres.
    static constexpr double kMarginMm = 10.0;
    // A chart's height to its width: two of them on a landscape page.
    static constexpr double kChartAspect = 0.32;

    explicit ReportPainter(QPrinter& printer);

    // The report font at the given size.
    static QFont font(double pointSize);

    // Lays the page out for reports: A4, landscape (the widest lines, about
    // 125 characters at 10 points, do not fit across a portrait A4 page in a
    // monospaced face), the report margins.
    void preparePage();

    // Begins a document, draws every line and ends the document. A line or
    // a chart that does not fit below the previous one starts a new page. On a failure the
    // document is aborted, so nothing half-printed is left behind.
    PrintResult print(const Report& report);

  private:
    QPrinter& printer_;
};

} // namespace korvalis
