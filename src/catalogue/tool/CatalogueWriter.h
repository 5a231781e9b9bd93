// Writing a catalogue file: numbers as REAL, the program's text fields as
// TEXT, other columns as they come. The file is written beside the target
// under a temporary name (common/AtomicFile.h), read back and checked, and
// only then renamed over the target, so a reader sees the old catalogue or
// the new one, never a part. The old catalogue's SQLite side files (-journal,
// -wal, -shm) are removed first: no later open can apply them to the new one.
#pragma once

#include "catalogue/CatalogueTable.h"

#include <filesystem>
#include <stdexcept>
#include <vector>

namespace korvalis {

class CatalogueWriteError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Throws CatalogueWriteError (with a Serbian message, to follow the target's
// name); the target is then untouched. The target must be a regular file or
// a new name in an existing folder.
void writeCatalogueFile(const std::vector<CatalogueTable>& tables, const std::filesystem::path& target);

} // namespace korvalis
