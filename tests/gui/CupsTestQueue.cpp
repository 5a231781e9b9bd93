// The private CUPS scheduler of the printing tests.
#include "CupsTestQueue.h"

#include <QDir>
#include <QFileInfo>

namespace korvalis::testing {

bool CupsTestQueue::acquire(QString& whyNot) {
    queue_ = qEnvironmentVariable("KORVALIS_CUPS_QUEUE");
    rejectingQueue_ = qEnvironmentVariable("KORVALIS_CUPS_REJECTING_QUEUE");
    spool_ = qEnvironmentVariable("KORVALIS_CUPS_SPOOL");
    // All three variables are needed; any one empty means no test scheduler is running.
    if (queue_.isEmpty() || rejectingQueue_.isEmpty() || spool_.isEmpty()) {
        whyNot = QStringLiteral("no CUPS test queue: KORVALIS_CUPS_QUEUE, KORVALIS_CUPS_REJECTING_QUEUE and "
                                "KORVALIS_CUPS_SPOOL are set by scripts/cups-test-env (run the tests through "
                                "scripts/test or scripts/cups-test-env ctest ...)");
        return false;
    }
    if (!QFileInfo(spool_).isDir()) {
        whyNot = QStringLiteral("the CUPS test spool %1 is not there").arg(spool_);
        return false;
    }
    // The lock file sits beside the spool folder, shared by every test process using that spool,
    // so their printing tests run one at a time.
    lock_ =
        std::make_unique<QLockFile>(QDir(spool_).absoluteFilePath(QStringLiteral("../printing-tests.lock")));
    // Age alone never makes the lock stale, so a long test keeps its hold.
    lock_->setStaleLockTime(0);
    // lock() waits while another process holds the lock and gives false only when it cannot be
    // taken at all.
    if (!lock_->lock()) {
        whyNot = QStringLiteral("the CUPS test queue's lock cannot be taken");
        return false;
    }
    return true;
}

QStringList CupsTestQueue::documents() const {
    QStringList paths;
    const QDir dir(spool_);
    // Job documents are the spool's files whose names begin with d, listed sorted by name.
    for (const QString& name : dir.entryList({QStringLiteral("d*")}, QDir::Files, QDir::Name))
        paths << dir.absoluteFilePath(name);
    return paths;
}

} // namespace korvalis::testing
