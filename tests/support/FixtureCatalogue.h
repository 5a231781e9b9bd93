// A small catalogue file that a test writes from SQL into a temporary
// directory and removes again when it goes out of scope.
#pragma once

#include "catalogue/CatalogueLocation.h"

#include <filesystem>
#include <string>

namespace korvalis::testing {

class FixtureCatalogue {
  public:
    explicit FixtureCatalogue(const std::string& sql);
    ~FixtureCatalogue();
    FixtureCatalogue(const FixtureCatalogue&) = delete;
    FixtureCatalogue& operator=(const FixtureCatalogue&) = delete;

    const CatalogueLocation& location() const { return location_; }
    const std::filesystem::path& directory() const { return directory_; }

  private:
    std::filesystem::path directory_;
    CatalogueLocation location_;
};

// The catalogue that ships with the program, as built from data/vretena.sql.
CatalogueLocation shippedCatalogue();

// A unique, empty temporary directory.
std::filesystem::path makeTempDirectory();

} // namespace korvalis::testing
