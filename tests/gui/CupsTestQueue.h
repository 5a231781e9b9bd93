// The private CUPS scheduler that scripts/cups-test-env runs for the tests:
// its default queue, a queue that refuses jobs, and the spool that keeps the
// document of every job. Holding it serialises the tests that print there, so
// each can tell its own jobs by the documents that appear while it holds it.
#pragma once

#include <QLockFile>
#include <QString>
#include <QStringList>

#include <memory>

namespace korvalis::testing {

class CupsTestQueue {
  public:
    // Takes the queue; false, with the reason, when the environment has none.
    bool acquire(QString& whyNot);

    const QString& queue() const { return queue_; }
    const QString& rejectingQueue() const { return rejectingQueue_; }
    // The paths of the stored job documents, oldest first.
    QStringList documents() const;

  private:
    QString queue_, rejectingQueue_, spool_;
    std::unique_ptr<QLockFile> lock_;
};

} // namespace korvalis::testing
