// Reading a regular file without blocking on anything else.
#include "common/RegularFile.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace korvalis {
namespace {

FileRead refused(ReadFault fault, std::string problem) {
    return {{}, fault, std::move(problem)};
}

FileRead openFailed(const std::filesystem::path& file, int error) {
    struct stat link {};
    if (error == ENOENT && ::lstat(file.c_str(), &link) == 0 && S_ISLNK(link.st_mode))
        return refused(ReadFault::Missing, "veza ne vodi do postojeće datoteke");
    if (error == ENOENT || error == ENOTDIR) return refused(ReadFault::Missing, "datoteka ne postoji");
    const std::string text = std::string("datoteka ne može da se pročita: ") + std::strerror(error);
    return refused(error == EACCES || error == EPERM ? ReadFault::Denied : ReadFault::Unreadable, text);
}

std::string tooLarge(std::uint64_t maxBytes) {
    return "datoteka je veća od " + sizeText(maxBytes) + ", koliko se najviše čita";
}

} // namespace

std::string notARegularFile(unsigned mode) {
    if (S_ISDIR(mode)) return "nije obična datoteka, nego direktorijum";
    if (S_ISFIFO(mode)) return "nije obična datoteka, nego imenovana cev (FIFO)";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "nije obična datoteka, nego uređaj";
    if (S_ISSOCK(mode)) return "nije obična datoteka, nego soket";
    if (S_ISLNK(mode)) return "nije obična datoteka, nego simbolička veza";
    return "nije obična datoteka";
}

std::string sizeText(std::uint64_t bytes) {
    constexpr std::uint64_t kMiB = 1024 * 1024;
    if (bytes >= kMiB && bytes % kMiB == 0) return std::to_string(bytes / kMiB) + " MiB";
    return std::to_string(bytes) + " bajtova";
}

FileRead readRegularFile(const std::filesystem::path& file, std::uint64_t maxBytes) {
    // What is no regular file by its name is not even opened (opening a
    // device may act on it); the type is checked again on what is opened.
    struct stat named {};
    if (::stat(file.c_str(), &named) == 0 && !S_ISREG(named.st_mode))
        return refused(ReadFault::NotRegular, notARegularFile(named.st_mode));
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return openFailed(file, errno);
    FileRead read;
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        read = refused(ReadFault::Unreadable,
                       std::string("datoteka ne može da se pročita: ") + std::strerror(errno));
    } else if (!S_ISREG(st.st_mode)) {
        read = refused(ReadFault::NotRegular, notARegularFile(st.st_mode));
    } else if (std::uint64_t(st.st_size) > maxBytes) {
        read = refused(ReadFault::TooLarge, tooLarge(maxBytes));
    } else {
        // The size is only a first answer: a file may grow while it is read,
        // and some (in /proc) tell no size at all.
        char buffer[65536];
        while (true) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n == 0) break;
            if (n < 0) {
                if (errno == EINTR) continue;
                read = refused(ReadFault::Unreadable,
                               std::string("datoteka ne može da se pročita: ") + std::strerror(errno));
                break;
            }
            if (read.bytes.size() + std::size_t(n) > maxBytes) {
                read = refused(ReadFault::TooLarge, tooLarge(maxBytes));
                break;
            }
            read.bytes.append(buffer, std::size_t(n));
        }
    }
    ::close(fd);
    return read;
}

} // namespace korvalis
