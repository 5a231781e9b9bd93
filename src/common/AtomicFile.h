// A file written whole or not at all. The bytes go into a temporary file
// beside the target; commit() gives it the permissions of the file it
// replaces (or those of a new file), syncs it, renames it over the target and
// syncs the folder. Every step's error is checked: a write that falls short
// (a full disk), a failed chmod, sync or rename leaves the target as it was,
// or absent, and the temporary file is removed.
//
// The target must be a regular file (links followed) that the user may
// write, or a new name in an existing folder; anything else (a folder, a
// FIFO, a device, a write-protected file) is refused.
//
// The temporary file is ".NAME.korvalis-XXXXXX" beside the target NAME and
// holds a lock (flock) while in use: the next write to that target removes
// what a killed one left, with the -journal, -wal and -shm files that SQLite
// may have left beside it.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace korvalis {

class AtomicFile {
  public:
    explicit AtomicFile(const std::filesystem::path& target);
    ~AtomicFile(); // removes the temporary file unless committed
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Set once a step failed; every later step then does nothing.
    bool failed() const { return !error_.empty(); }
    // What went wrong, in Serbian, for a message that names the target
    // first: "zapis nije uspeo: No space left on device".
    const std::string& error() const { return error_; }

    // The file that commit() replaces: the target with its links followed.
    const std::filesystem::path& target() const { return target_; }
    // The temporary file, for a writer that opens it by name (SQLite).
    const std::filesystem::path& temporaryPath() const { return temporary_; }

    bool write(std::string_view bytes);
    bool commit();

  private:
    bool fail(std::string text);

    std::filesystem::path target_; // links followed
    std::filesystem::path temporary_;
    std::string error_;
    int fd_ = -1;
    bool committed_ = false;
};

// Why the path cannot be written as a file (empty when it can): it must be
// a regular file that the user may write, links followed, or a new name in
// an existing folder.
std::string targetProblem(const std::filesystem::path& target);

// Removes the temporary files beside the target that writes killed before
// their commit left behind, with their SQLite side files. Those of a write
// still running (its lock held) stay.
void removeLeftovers(const std::filesystem::path& target);

// The names that SQLite gives the side files of a database.
inline constexpr const char* kSqliteSideSuffixes[] = {"-journal", "-wal", "-shm"};

} // namespace korvalis
