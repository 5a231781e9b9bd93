// The CUPS scheduler's answer to this thread's last request. Qt's CUPS print
// engine hands a finished document to the scheduler when the painter ends but
// drops the answer; it is read back from here.
#pragma once

namespace korvalis {

class CupsStatus {
  public:
    // True when the scheduler refused the last request (for example a job
    // sent to a queue that does not accept jobs) or could not be reached.
    static bool lastRequestFailed();
};

} // namespace korvalis
