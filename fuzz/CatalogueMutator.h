// Damages a catalogue file the ways a user's copy can be damaged: tables or
// columns dropped or renamed, cells emptied or holding text, blobs or
// out-of-range numbers where numbers belong, rows removed or added (all done
// with SQL on an in-memory copy), then raw bytes flipped, overwritten,
// truncated or appended, or header fields set to small values. Every choice
// is taken from the fuzz input.
#pragma once

#include <fuzzer/FuzzedDataProvider.h>

#include <string>

namespace korvalis::fuzz {

class CatalogueMutator {
  public:
    explicit CatalogueMutator(FuzzedDataProvider& input) : input_(input) {}

    // The catalogue's bytes after up to four SQL changes.
    std::string changeWithSql(const std::string& bytes);
    // The bytes after up to four raw changes.
    std::string changeBytes(std::string bytes);

  private:
    FuzzedDataProvider& input_;
};

} // namespace korvalis::fuzz
