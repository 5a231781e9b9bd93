// Finds the directory of the running executable.
#include "catalogue/CatalogueLocation.h"

#include <system_error>

namespace korvalis {

CatalogueLocation CatalogueLocation::besideExecutable(std::string decimalSeparator) {
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    std::filesystem::path dir = ec ? std::filesystem::path(".") : exe.parent_path();
    return CatalogueLocation{dir / kCatalogueFileName, std::move(decimalSeparator)};
}

} // namespace korvalis
