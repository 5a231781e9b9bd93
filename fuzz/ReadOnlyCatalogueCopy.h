// A private, read-only copy of the shipped catalogue in a temporary directory,
// made once per fuzzing process, so that no run can touch the build's file.
// The copy is checked byte for byte against the shipped file, and its
// directory must hold nothing else (no journal or lock files).
#pragma once

#include "catalogue/CatalogueLocation.h"

#include <filesystem>
#include <string>

namespace korvalis::fuzz {

class ReadOnlyCatalogueCopy {
  public:
    // The process-wide copy, made on first use; checked and removed at exit.
    static ReadOnlyCatalogueCopy& instance();

    const CatalogueLocation& location() const { return location_; }
    const std::string& bytes() const { return bytes_; }

    // Fails the run when the copy differs from the shipped bytes or its
    // directory holds any other file.
    void requireUnchanged() const;

  private:
    ReadOnlyCatalogueCopy();
    std::filesystem::path directory_;
    CatalogueLocation location_;
    std::string bytes_;
};

// The catalogue built beside the programs, or beside this executable when the
// build directory has moved.
std::filesystem::path shippedCataloguePath();

std::string readFileBytes(const std::filesystem::path& file);

// A fresh directory under the system's temporary directory.
std::filesystem::path makeFuzzDirectory();

} // namespace korvalis::fuzz
