// Scoped CUPS client variables.
#include "CupsClientEnvironment.h"

#include <QtGlobal>

#include <cups/cups.h>

namespace korvalis::testing {

CupsClientEnvironment::CupsClientEnvironment(const char* name, const QByteArray& value) : name_(name) {
    // The old value is kept only when the variable was set, so the destructor can tell unset from
    // empty and restore either.
    if (qEnvironmentVariableIsSet(name_)) previous_ = qgetenv(name_);
    qputenv(name_, value);
    cupsSetServer(nullptr); // read CUPS_SERVER afresh, reconnect
}

CupsClientEnvironment::~CupsClientEnvironment() {
    if (previous_)
        qputenv(name_, *previous_);
    else
        qunsetenv(name_);
    cupsSetServer(nullptr);
}

} // namespace korvalis::testing
