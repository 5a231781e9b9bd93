// Writing a file whole or not at all.
#include "common/AtomicFile.h"

#include "common/RegularFile.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <system_error>

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace korvalis {
namespace {

namespace fs = std::filesystem;

// A file name may be up to 255 bytes; the temporary name adds 17 to it.
constexpr std::size_t kLongestNamePart = 200;
constexpr const char* kTemporaryMark = ".korvalis-";

fs::path folderOf(const fs::path& file) {
    return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

// ".NAME.korvalis-": what every temporary file of a target starts with.
std::string temporaryPrefix(const fs::path& target) {
    return "." + target.filename().string().substr(0, kLongestNamePart) + kTemporaryMark;
}

std::string reason(int error) {
    return std::strerror(error);
}

// The file-creation mask, read without changing it (umask() would, for a moment).
mode_t currentUmask() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "Umask:") {
            std::string octal;
            status >> octal;
            char* end = nullptr;
            const unsigned long mask = std::strtoul(octal.c_str(), &end, 8);
            return end && *end == '\0' && !octal.empty() ? mode_t(mask & 0777) : mode_t(022);
        }
        status.ignore(4096, '\n');
    }
    return 022;
}

bool startsWith(std::string_view s, std::string_view prefix) {
    return s.substr(0, prefix.size()) == prefix;
}

void removeWithSideFiles(const fs::path& file) {
    ::unlink(file.c_str());
    for (const char* suffix : kSqliteSideSuffixes)
        ::unlink((file.string() + suffix).c_str());
}

// What keeps an entry that is there from being replaced, or nothing.
std::string existingProblem(const fs::path& target, const struct stat& st) {
    if (S_ISLNK(st.st_mode))
        return "je simbolička veza; upisuje se samo u običnu datoteku ili pod novim imenom, pa treba "
               "zadati datoteku do koje veza vodi";
    if (S_ISDIR(st.st_mode)) return "je direktorijum, a ne datoteka";
    if (!S_ISREG(st.st_mode)) return notARegularFile(st.st_mode);
    // The folder's permission would let the rename replace it: a file
    // protected from writing is respected, as the user's own choice.
    if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) {
        if (errno == EACCES) return "datoteka je zaštićena od upisa";
        if (errno == EROFS) return "datoteka je na disku samo za čitanje";
    }
    return {};
}

// "ana (1000)", or the number alone for a user without a name.
std::string userName(uid_t uid) {
    struct passwd entry {};
    struct passwd* found = nullptr;
    char buffer[4096];
    if (::getpwuid_r(uid, &entry, buffer, sizeof buffer, &found) == 0 && found)
        return std::string(found->pw_name) + " (" + std::to_string(uid) + ")";
    return std::to_string(uid);
}

// Gives the new file the owner and group of the file it replaces: root
// may, a user may at most give a group of its own. What could not be kept
// is told in notice, not hidden.
void keepOwner(int fd, const struct stat& replaced, std::string& notice) {
    struct stat own {};
    if (::fstat(fd, &own) != 0 || (own.st_uid == replaced.st_uid && own.st_gid == replaced.st_gid)) return;
    if (::fchown(fd, replaced.st_uid, replaced.st_gid) == 0) return;
    const int error = errno;
    (void)::fchown(fd, uid_t(-1), replaced.st_gid);
    ::fstat(fd, &own);
    if (own.st_uid != replaced.st_uid)
        notice = "vlasnik nije zadržan: datoteka je bila korisnika " + userName(replaced.st_uid) +
                 ", a sada je korisnika " + userName(own.st_uid) + " (" + reason(error) + ")";
    else if (own.st_gid != replaced.st_gid)
        notice = "grupa nije zadržana: datoteka je bila grupe " + std::to_string(replaced.st_gid) +
                 ", a sada je grupe " + std::to_string(own.st_gid) + " (" + reason(error) + ")";
}

// Renames without replacing anything: fails with EEXIST when the name is taken.
int renameNew(const fs::path& from, const fs::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return -1;
    // A file system without that flag: a hard link is made only under a free name.
    if (::link(from.c_str(), to.c_str()) != 0) return -1;
    ::unlink(from.c_str());
    return 0;
}

} // namespace

std::string targetProblem(const fs::path& target) {
    if (target.empty()) return "ime datoteke je prazno";
    struct stat st {};
    if (::lstat(target.c_str(), &st) == 0) return existingProblem(target, st);
    const int lstatError = errno;
    const fs::path folder = folderOf(target);
    if (::stat(folder.c_str(), &st) != 0) {
        if (errno == ENOENT) return "direktorijum " + folder.string() + " ne postoji";
        if (errno == ENOTDIR) return folder.string() + " nije direktorijum";
        return "direktorijum " + folder.string() + " ne može da se pročita: " + reason(errno);
    }
    if (!S_ISDIR(st.st_mode)) return folder.string() + " nije direktorijum";
    if (lstatError != ENOENT) return "datoteka ne može da se ispita: " + reason(lstatError);
    return {};
}

void removeLeftovers(const fs::path& target) {
    const fs::path folder = folderOf(target);
    const std::string prefix = temporaryPrefix(target);
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (!startsWith(name, prefix)) continue;
        std::string base = name;
        for (std::string_view suffix : kSqliteSideSuffixes)
            if (base.size() > suffix.size() &&
                base.compare(base.size() - suffix.size(), suffix.size(), suffix) == 0)
                base.resize(base.size() - suffix.size());
        if (base != name) {
            // A side file goes with its temporary file, or alone when that is gone.
            struct stat st {};
            if (::lstat((folder / base).c_str(), &st) != 0 && errno == ENOENT)
                ::unlink((folder / name).c_str());
            continue;
        }
        const int fd = ::open((folder / name).c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat st {};
        // The lock is free only when the write that made the file has ended.
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            removeWithSideFiles(folder / name);
        ::close(fd);
    }
    ::closedir(dir);
}

AtomicFile::AtomicFile(const fs::path& target, Existing existing) : target_(target), existing_(existing) {
    // Whatever stands there (a link included) is left alone when only a new file may be made.
    struct stat st {};
    if (existing == Existing::Keep && ::lstat(target.c_str(), &st) == 0) {
        fail("datoteka već postoji");
        return;
    }
    if (std::string problem = targetProblem(target); !problem.empty()) {
        fail(std::move(problem));
        return;
    }
    removeLeftovers(target_);
    const fs::path folder = folderOf(target_);
    // A cleaner of another write may take a file between its creation and
    // its lock, and remove it: then the name no longer leads to it.
    for (int attempt = 0; attempt < 3; ++attempt) {
        std::string pattern = (folder / (temporaryPrefix(target_) + "XXXXXX")).string();
        fd_ = ::mkostemp(pattern.data(), O_CLOEXEC);
        if (fd_ < 0) {
            fail("privremena datoteka ne može da se napravi u direktorijumu " + folder.string() + ": " +
                 reason(errno));
            return;
        }
        struct stat own {
        }, named{};
        if (::flock(fd_, LOCK_EX) == 0 && ::fstat(fd_, &own) == 0 && ::lstat(pattern.c_str(), &named) == 0 &&
            own.st_ino == named.st_ino && own.st_dev == named.st_dev) {
            temporary_ = pattern;
            return;
        }
        ::close(fd_);
        fd_ = -1;
    }
    fail("privremena datoteka ne može da se napravi u direktorijumu " + folder.string());
}

AtomicFile::~AtomicFile() {
    if (!committed_ && !temporary_.empty()) removeWithSideFiles(temporary_);
    if (fd_ >= 0) ::close(fd_);
}

bool AtomicFile::fail(std::string text) {
    if (error_.empty()) error_ = std::move(text);
    return false;
}

bool AtomicFile::write(std::string_view bytes) {
    if (failed()) return false;
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return fail("zapis nije uspeo: " + reason(errno));
        }
        bytes.remove_prefix(std::size_t(written));
    }
    return true;
}

std::filesystem::path AtomicFile::descriptorPath() const {
    return fd_ < 0 ? fs::path() : fs::path("/proc/self/fd") / std::to_string(fd_);
}

bool AtomicFile::commit() {
    if (failed()) return false;
    // Checked again just before the rename: what stands at the target now
    // is what would be replaced.
    struct stat existing {};
    const bool replaces = ::lstat(target_.c_str(), &existing) == 0;
    if (replaces && existing_ == Existing::Keep)
        return fail("datoteka istog imena pojavila se u međuvremenu i nije zamenjena");
    if (replaces)
        if (std::string problem = existingProblem(target_, existing); !problem.empty()) return fail(problem);
    if (replaces) keepOwner(fd_, existing, notice_);
    // The file replaced keeps its permissions, without set-user-ID,
    // set-group-ID and sticky bits; a new one gets those of any new file.
    const mode_t mode = replaces ? existing.st_mode & 0777 : 0666 & ~currentUmask();
    if (::fchmod(fd_, mode) != 0) return fail("dozvole datoteke ne mogu da se postave: " + reason(errno));
    if (::fsync(fd_) != 0) return fail("zapis na disk nije uspeo: " + reason(errno));
    // Renamed while the lock is still held, so that no cleaner takes it first.
    if (existing_ == Existing::Keep) {
        if (renameNew(temporary_, target_) != 0)
            return fail(errno == EEXIST ? "datoteka istog imena pojavila se u međuvremenu i nije zamenjena"
                                        : "datoteka ne može da se zapiše: " + reason(errno));
    } else if (::rename(temporary_.c_str(), target_.c_str()) != 0) {
        return fail("datoteka ne može da se zameni: " + reason(errno));
    }
    committed_ = true;
    const fs::path folder = folderOf(target_);
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A file system that cannot sync a folder says EINVAL: nothing to wait for there.
    if (dir < 0 || (::fsync(dir) != 0 && errno != EINVAL)) {
        const int error = errno;
        if (dir >= 0) ::close(dir);
        return fail("datoteka je zamenjena, ali direktorijum " + folder.string() +
                    " ne može da se zapiše na disk: " + reason(error));
    }
    ::close(dir);
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) return fail("zapis na disk nije uspeo: " + reason(errno));
    return true;
}

} // namespace korvalis
