// Writing a catalogue file: numbers as REAL, the program's text fields as
// TEXT, other columns as they come. The file is written beside the target
// under a temporary name, read back and checked, and only then renamed over
// the target, so a reader sees the old catalogue or the new one, never a part.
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

// Throws CatalogueWriteError (with a Serbian message); the target is then untouched.
void writeCatalogueFile(const std::vector<CatalogueTable>& tables, const std::filesystem::path& target);

} // namespace korvalis
