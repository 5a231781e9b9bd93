// A home folder of the test's own: HOME points into a temporary folder and
// XDG_CONFIG_HOME to its .config (absent until a test makes it), so that the
// documents folder is the test's and nothing reaches the user's own.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QtGlobal>

#include <optional>

namespace korvalis::testing {

// Sets an environment variable for the life of the object.
class ScopedVariable {
  public:
    ScopedVariable(const char* name, const QByteArray& value) : name_(name) {
        if (qEnvironmentVariableIsSet(name_)) previous_ = qgetenv(name_);
        qputenv(name_, value);
    }
    ~ScopedVariable() {
        if (previous_)
            qputenv(name_, *previous_);
        else
            qunsetenv(name_);
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

  private:
    const char* name_;
    std::optional<QByteArray> previous_;
};

class TemporaryHome {
  public:
    QString path() const { return dir_.path(); }
    QString filePath(const QString& name) const { return dir_.filePath(name); }
    // Makes a folder below the home folder and returns its path.
    QString makeFolder(const QString& name) const {
        QDir(dir_.path()).mkpath(name);
        return dir_.filePath(name);
    }

  private:
    QTemporaryDir dir_;
    ScopedVariable home_{"HOME", QFile::encodeName(dir_.path())};
    ScopedVariable config_{"XDG_CONFIG_HOME", QFile::encodeName(dir_.filePath(QStringLiteral(".config")))};
};

} // namespace korvalis::testing
