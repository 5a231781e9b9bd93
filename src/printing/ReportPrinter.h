// Where the printed reports go. The program prints on the system's default
// printer; the tests print into PDF files or into a recorder.
#pragma once

#include "reports/ReportLine.h"

#include <QString>

namespace korvalis {

enum class PrintResult {
    Printed,   // the document went to the printer whole
    NoPrinter, // no default printer is set up
    Failed,    // the printer could not begin or finish the document
};

class ReportPrinter {
  public:
    virtual ~ReportPrinter() = default;
    // Prints the report as one document.
    virtual PrintResult print(const Report& report) = 0;
    // Where the last report printed went, as the user knows it (the
    // printer's name); empty when unknown.
    virtual QString destination() const { return {}; }
};

} // namespace korvalis
