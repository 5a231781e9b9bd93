// Writing a catalogue file: numbers as REAL, the program's text fields as
// TEXT, other columns as they come. The catalogue is made in memory, read
// back and checked, written beside the target under a temporary name
// (common/AtomicFile.h) and only then renamed over the target, so a reader
// sees the old catalogue or the new one, never a part. The old catalogue's SQLite side files (-journal,
// -wal, -shm) are removed first: no later open can apply them to the new one.
#pragma once

#include "catalogue/CatalogueTable.h"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace korvalis {

class CatalogueWriteError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Throws CatalogueWriteError (with a Serbian message, to follow the target's
// name); the target is then untouched. The target must be a regular file or
// a new name in an existing folder. notice, when given, gets what the
// writer could not keep of the replaced file (AtomicFile::notice).
void writeCatalogueFile(const std::vector<CatalogueTable>& tables, const std::filesystem::path& target,
                        std::string* notice = nullptr);

} // namespace korvalis
