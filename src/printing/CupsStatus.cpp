// The CUPS scheduler's answer to this thread's last request.
#include "printing/CupsStatus.h"

#include <QLibrary>

#include <cups/cups.h>

namespace korvalis {

bool CupsStatus::lastRequestFailed() {
    // libcups is looked up rather than linked: linked, it and its own
    // libraries (TLS, Kerberos, Avahi) would load with every start of the
    // program, though only printing needs them. By the time a document has
    // been printed, Qt's CUPS support has loaded it, and this is that copy.
    using LastError = decltype(&cupsLastError);
    static const auto lastError =
        reinterpret_cast<LastError>(QLibrary::resolve(QStringLiteral("cups"), 2, "cupsLastError"));
    // Without libcups no document reached a CUPS scheduler.
    if (!lastError) return false;
    return lastError() > IPP_STATUS_OK_CONFLICTING;
}

} // namespace korvalis
