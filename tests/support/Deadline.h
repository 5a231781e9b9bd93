// A step of a test that would hang on a fault (a FIFO opened for reading
// waits for a writer for ever) ends the test's process after a time, so
// that the test fails instead of blocking the suite. It measures nothing:
// the time is far above what the step takes.
#pragma once

#include <unistd.h>

namespace korvalis::testing {

class Deadline {
  public:
    explicit Deadline(unsigned seconds = 60) { ::alarm(seconds); }
    ~Deadline() { ::alarm(0); }
    Deadline(const Deadline&) = delete;
    Deadline& operator=(const Deadline&) = delete;
};

} // namespace korvalis::testing
