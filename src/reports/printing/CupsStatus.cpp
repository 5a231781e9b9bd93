// The CUPS scheduler's answer to this thread's last request.
#include "reports/printing/CupsStatus.h"

#include <cups/cups.h>

namespace korvalis {

bool CupsStatus::lastRequestFailed() { return cupsLastError() > IPP_STATUS_OK_CONFLICTING; }

} // namespace korvalis
