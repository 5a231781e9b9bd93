// Prints reports on the system's default printer.
#pragma once

#include "reports/printing/ReportPrinter.h"

namespace korvalis {

class DefaultPrinter : public ReportPrinter {
public:
    PrintResult print(const Report& report) override;
};

} // namespace korvalis
