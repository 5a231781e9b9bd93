// Prints reports on the system's default printer (placeholder).
#include "reports/printing/DefaultPrinter.h"

namespace korvalis {

PrintResult DefaultPrinter::print(const Report&) { return PrintResult::NoPrinter; }

} // namespace korvalis
