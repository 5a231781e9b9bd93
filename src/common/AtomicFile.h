// A file written whole or not at all: the one writer of every file the
// programs write (catalogue, CSV, PDF, design file). The bytes go into a
// temporary file beside the target; commit() gives it the permissions (and,
// where it may, the owner) of the file it replaces, or those of a new file,
// syncs it, renames it over the target and syncs the folder. Every step's
// error is checked: a write that falls short (a full disk), a failed chmod,
// sync or rename leaves the target as it was, or absent, and the temporary
// file is removed.
//
// The target must be a regular file that the user may write, or a new name
// in an existing folder. Anything else is refused: a folder, a FIFO, a
// device, a write-protected file, and a symbolic link, dangling or not. A
// link is never written through: in a folder that another user may write,
// a link planted at the target's name would lead the write to any file the
// writer may write (as root, any file at all). The rename replaces the name
// itself, so a link planted after the check is replaced, not followed; and
// just before the rename the target is checked once more.
//
// The replaced file keeps its permission bits, without set-user-ID,
// set-group-ID and sticky bits, and its owner and group where the writer
// may give them (root may; notice() says when that failed).
//
// The temporary file ".NAME.korvalis-XXXXXX" is created exclusively (a name
// that exists, a link included, is never opened) and holds a lock (flock)
// while in use: the next write to that target removes what a killed one
// left, with the -journal, -wal and -shm files that SQLite may have left
// beside it.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace korvalis {

class AtomicFile {
  public:
    enum class Existing {
        Replace, // a regular file at the target is replaced
        Keep,    // only a new file is made: a file there, or one that appears before commit(), stays
    };

    explicit AtomicFile(const std::filesystem::path& target, Existing existing = Existing::Replace);
    ~AtomicFile(); // removes the temporary file unless committed
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Set once a step failed; every later step then does nothing.
    bool failed() const { return !error_.empty(); }
    // What went wrong, in Serbian, for a message that names the target
    // first: "zapis nije uspeo: No space left on device".
    const std::string& error() const { return error_; }
    // After a commit that replaced another user's file: that its owner or
    // group could not be kept, and why; else empty.
    const std::string& notice() const { return notice_; }

    const std::filesystem::path& target() const { return target_; }
    const std::filesystem::path& temporaryPath() const { return temporary_; }
    // The temporary file by its descriptor ("/proc/self/fd/N"), for a writer
    // that takes only a file name (Qt's PDF engine): it leads to this very
    // file, whatever another user does with the names in the folder.
    std::filesystem::path descriptorPath() const;

    bool write(std::string_view bytes);
    bool commit();

  private:
    bool fail(std::string text);

    std::filesystem::path target_;
    Existing existing_;
    std::filesystem::path temporary_;
    std::string error_;
    std::string notice_;
    int fd_ = -1;
    bool committed_ = false;
};

// Why the path cannot be written as a file (empty when it can): it must be
// a regular file that the user may write or a new name in an existing
// folder, and no symbolic link.
std::string targetProblem(const std::filesystem::path& target);

// Removes the temporary files beside the target that writes killed before
// their commit left behind, with their SQLite side files. Those of a write
// still running (its lock held) stay.
void removeLeftovers(const std::filesystem::path& target);

// The names that SQLite gives the side files of a database.
inline constexpr const char* kSqliteSideSuffixes[] = {"-journal", "-wal", "-shm"};

} // namespace korvalis
