// The read-only copy of the shipped catalogue.
#include "ReadOnlyCatalogueCopy.h"

#include "FuzzCheck.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>

namespace korvalis::fuzz {

// Uses the path built in as KORVALIS_SHIPPED_CATALOGUE when that file exists; otherwise it takes
// the catalogue file name in the directory of the running executable, found through the
// /proc/self/exe link.
std::filesystem::path shippedCataloguePath() {
    std::error_code ec;
    std::filesystem::path built = KORVALIS_SHIPPED_CATALOGUE;
    if (std::filesystem::exists(built, ec)) return built;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return exe.parent_path() / kCatalogueFileName;
}

// Reads the whole file as raw bytes by streaming its buffer; a file that cannot be opened fails
// the run through require instead of giving an empty string.
std::string readFileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    require(bool(in), "cannot read " + file.string());
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// mkdtemp replaces the six X's of the pattern in place and creates the directory, so the returned
// path is the directory actually made.
std::filesystem::path makeFuzzDirectory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "korvalis-fuzz-XXXXXX").string();
    require(::mkdtemp(pattern.data()) != nullptr, "cannot create a temporary directory");
    return pattern;
}

ReadOnlyCatalogueCopy& ReadOnlyCatalogueCopy::instance() {
    // Never destroyed: the check at exit still needs it.
    static ReadOnlyCatalogueCopy* copy = new ReadOnlyCatalogueCopy;
    return *copy;
}

// directory_ is initialised first, so the directory exists before the copy is written into it.
ReadOnlyCatalogueCopy::ReadOnlyCatalogueCopy() : directory_(makeFuzzDirectory()) {
    bytes_ = readFileBytes(shippedCataloguePath());
    require(!bytes_.empty(), "the shipped catalogue is empty");
    location_.file = directory_ / kCatalogueFileName;
    {
        // The stream closes at the end of this block, so every byte is flushed before the write
        // bits are removed and before the exit check reads the file.
        std::ofstream out(location_.file, std::ios::binary);
        out.write(bytes_.data(), std::streamsize(bytes_.size()));
        require(bool(out), "cannot write " + location_.file.string());
    }
    // Only read bits remain, so a run that tries to write the catalogue is stopped by the file
    // system and leaves the copy unchanged.
    std::filesystem::permissions(location_.file, std::filesystem::perms::owner_read |
                                                     std::filesystem::perms::group_read |
                                                     std::filesystem::perms::others_read);
    // The handler is a lambda without captures, so it reaches the object through instance(); it
    // checks the copy before removing the directory and ignores removal errors.
    std::atexit([] {
        const ReadOnlyCatalogueCopy& copy = instance();
        copy.requireUnchanged();
        std::error_code ec;
        std::filesystem::remove_all(copy.directory_, ec);
    });
}

void ReadOnlyCatalogueCopy::requireUnchanged() const {
    require(readFileBytes(location_.file) == bytes_, "the catalogue copy was changed");
    // Any entry other than the catalogue itself, such as a journal or lock file left beside it,
    // fails the run.
    for (const auto& entry : std::filesystem::directory_iterator(directory_))
        require(entry.path() == location_.file,
                "a file appeared beside the catalogue: " + entry.path().string());
}

} // namespace korvalis::fuzz
