// Sets one of the variables through which CUPS clients find their scheduler
// (CUPS_SERVER) or their default printer (LPDEST) for the life of the object.
// libcups keeps the server it found and its connection for the rest of the
// thread, so both are dropped when the variable is set and when it is restored.
#pragma once

#include <QByteArray>

#include <optional>

namespace korvalis::testing {

class CupsClientEnvironment {
  public:
    CupsClientEnvironment(const char* name, const QByteArray& value);
    ~CupsClientEnvironment();
    CupsClientEnvironment(const CupsClientEnvironment&) = delete;
    CupsClientEnvironment& operator=(const CupsClientEnvironment&) = delete;

  private:
    const char* name_;
    std::optional<QByteArray> previous_;
};

} // namespace korvalis::testing
