// Prints reports on the system's default printer, laid out by ReportPainter.
// No default printer: NoPrinter. A document that cannot begin or end, or that
// the printing system refuses: Failed.
#pragma once

#include "printing/ReportPrinter.h"

namespace korvalis {

class DefaultPrinter : public ReportPrinter {
  public:
    PrintResult print(const Report& report) override;
};

} // namespace korvalis
