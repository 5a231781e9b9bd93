// Where the catalogue file lies and how its numbers are turned into text.
#pragma once

#include <filesystem>
#include <string>

namespace korvalis {

inline constexpr const char* kCatalogueFileName = "vretena.sqlite";

struct CatalogueLocation {
    std::filesystem::path file;        // full path of the catalogue file
    std::string decimalSeparator = "."; // used when a stored number is read as text

    // The catalogue file in the directory of the running executable.
    static CatalogueLocation besideExecutable(std::string decimalSeparator = ".");
};

} // namespace korvalis
