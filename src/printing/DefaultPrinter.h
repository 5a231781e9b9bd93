// Prints reports on the system's default printer, laid out by ReportPainter.
// No default printer: NoPrinter. A document that cannot begin or end, or that
// the printing system refuses: Failed.
#pragma once

#include "printing/ReportPrinter.h"

#include <QString>

namespace korvalis {

class DefaultPrinter : public ReportPrinter {
  public:
    PrintResult print(const Report& report) override;
    // The name of the default printer the last report was printed on.
    QString destination() const override { return printerName_; }

  private:
    QString printerName_;
};

} // namespace korvalis
