// Files written whole or not at all: the targets that may be written, a
// write that falls short, a folder the user may not write, and what a write
// killed before its commit leaves behind.
#include "common/AtomicFile.h"

#include "support/CatalogueFiles.h"
#include "support/FileSizeLimit.h"
#include "support/FixtureCatalogue.h"
#include "support/Unprivileged.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

namespace korvalis {
namespace {

namespace fs = std::filesystem;
using namespace korvalis::testing;

std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class AtomicFileTest : public ::testing::Test {
  protected:
    void SetUp() override { dir_ = makeTempDirectory(); }
    void TearDown() override {
        for (const auto& entry : fs::recursive_directory_iterator(dir_))
            if (!entry.is_symlink())
                fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(dir_);
    }

    fs::path dir_;
};

TEST_F(AtomicFileTest, ReplacesAFileKeepingItsPermissions) {
    writeFile(dir_ / "a.txt", "old");
    fs::permissions(dir_ / "a.txt", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    AtomicFile file(dir_ / "a.txt");
    EXPECT_TRUE(file.write("new"));
    ASSERT_TRUE(file.commit()) << file.error();
    EXPECT_EQ(readFile(dir_ / "a.txt"), "new");
    EXPECT_EQ(fs::status(dir_ / "a.txt").permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(namesIn(dir_), (std::vector<std::string>{"a.txt"}));
}

// A replaced program file, or one root replaces for another user: the new
// file is no set-user-ID or set-group-ID program of the writer's, and root
// gives it back to its owner.
TEST_F(AtomicFileTest, AReplacedFileKeepsItsOwnerButNoSetIdBits) {
    writeFile(dir_ / "a.txt", "old");
    const bool root = ::geteuid() == 0;
    // As root the file is given to nobody first; else it is the user's own.
    if (root) {
        ASSERT_EQ(::chown((dir_ / "a.txt").c_str(), 65534, 65534), 0);
    }
    ASSERT_EQ(::chmod((dir_ / "a.txt").c_str(), 07755), 0);
    struct stat was {};
    ASSERT_EQ(::stat((dir_ / "a.txt").c_str(), &was), 0);

    AtomicFile file(dir_ / "a.txt");
    EXPECT_TRUE(file.write("new"));
    ASSERT_TRUE(file.commit()) << file.error();
    struct stat is {};
    ASSERT_EQ(::stat((dir_ / "a.txt").c_str(), &is), 0);
    EXPECT_EQ(is.st_mode & 07777, 0755u);
    EXPECT_EQ(is.st_uid, was.st_uid);
    EXPECT_EQ(is.st_gid, was.st_gid);
    EXPECT_EQ(file.notice(), "");
    EXPECT_EQ(readFile(dir_ / "a.txt"), "new");
}

// Without Replace, only a new file is made: a file that was there, or one
// that appeared between the look at the folder and the commit (a link
// another user planted to a file the writer may write), stays as it was.
TEST_F(AtomicFileTest, ANewFileNeverReplacesOneThatAppeared) {
    writeFile(dir_ / "tajna.txt", "tajna");
    writeFile(dir_ / "stari.txt", "stari");
    AtomicFile there(dir_ / "stari.txt", AtomicFile::Existing::Keep);
    EXPECT_FALSE(there.commit());
    EXPECT_EQ(there.error(), "datoteka već postoji");

    const struct {
        const char* name;
        std::function<void(const fs::path&)> plant;
    } planted[] = {
        {"link", [&](const fs::path& at) { fs::create_symlink(dir_ / "tajna.txt", at); }},
        {"file", [](const fs::path& at) { writeFile(at, "tudji"); }},
    };
    for (const auto& p : planted) {
        SCOPED_TRACE(p.name);
        const fs::path target = dir_ / (std::string("novi-") + p.name + ".txt");
        AtomicFile file(target, AtomicFile::Existing::Keep);
        ASSERT_TRUE(file.write("novi")) << file.error();
        p.plant(target);
        EXPECT_FALSE(file.commit());
        EXPECT_EQ(file.error(), "datoteka istog imena pojavila se u međuvremenu i nije zamenjena");
    }
    EXPECT_EQ(readFile(dir_ / "tajna.txt"), "tajna");
    EXPECT_EQ(readFile(dir_ / "novi-file.txt"), "tudji");
    EXPECT_TRUE(fs::is_symlink(dir_ / "novi-link.txt"));
    EXPECT_EQ(namesIn(dir_),
              (std::vector<std::string>{"novi-file.txt", "novi-link.txt", "stari.txt", "tajna.txt"}));
}

// What stands at the target is looked at again just before the rename: a
// link or a FIFO put there while the file was written is not replaced.
TEST_F(AtomicFileTest, ATargetChangedWhileWritingIsLookedAtAgain) {
    writeFile(dir_ / "a.txt", "old");
    writeFile(dir_ / "tajna.txt", "tajna");
    AtomicFile file(dir_ / "a.txt");
    ASSERT_TRUE(file.write("new")) << file.error();
    fs::remove(dir_ / "a.txt");
    fs::create_symlink(dir_ / "tajna.txt", dir_ / "a.txt");
    EXPECT_FALSE(file.commit());
    EXPECT_EQ(file.error().rfind("je simbolička veza", 0), 0u) << file.error();
    EXPECT_TRUE(fs::is_symlink(dir_ / "a.txt"));
    EXPECT_EQ(readFile(dir_ / "tajna.txt"), "tajna");
}

// Qt's PDF engine writes by name: it is given the descriptor's, which leads
// to the temporary file itself.
TEST_F(AtomicFileTest, AWriterByNameWritesTheTemporaryFileThroughItsDescriptor) {
    AtomicFile file(dir_ / "a.pdf");
    writeFile(file.descriptorPath(), "%PDF");
    ASSERT_TRUE(file.commit()) << file.error();
    EXPECT_EQ(readFile(dir_ / "a.pdf"), "%PDF");
    EXPECT_EQ(namesIn(dir_), std::vector<std::string>{"a.pdf"});
}

struct TargetCase {
    const char* name;
    std::function<fs::path(const fs::path& dir)> make;
    const char* problem; // the start of targetProblem's answer; empty for a target that may be written
};

void PrintTo(const TargetCase& c, std::ostream* os) {
    *os << c.name;
}

class AtomicFileTargetTest : public AtomicFileTest, public ::testing::WithParamInterface<TargetCase> {};

TEST_P(AtomicFileTargetTest, WritesOnlyARegularFileOrANewName) {
    const fs::path target = GetParam().make(dir_);
    const std::string problem = GetParam().problem;
    EXPECT_EQ(targetProblem(target).substr(0, problem.size()), problem) << targetProblem(target);
    if (problem.empty()) return;
    const std::vector<std::string> before = namesIn(dir_);
    struct stat was {};
    const bool existed = ::lstat(target.c_str(), &was) == 0;
    AtomicFile file(target);
    EXPECT_FALSE(file.write("x"));
    EXPECT_FALSE(file.commit());
    EXPECT_EQ(file.error().substr(0, problem.size()), problem);
    EXPECT_EQ(namesIn(dir_), before);
    struct stat is {};
    EXPECT_EQ(::lstat(target.c_str(), &is) == 0, existed);
    if (existed) {
        EXPECT_EQ(is.st_mode, was.st_mode) << "the same kind of entry";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Targets, AtomicFileTargetTest,
    ::testing::Values(
        TargetCase{"NewName", [](const fs::path& d) { return d / "novi.txt"; }, ""},
        TargetCase{"RegularFile",
                   [](const fs::path& d) {
                       writeFile(d / "a.txt", "a");
                       return d / "a.txt";
                   },
                   ""},
        TargetCase{"Folder",
                   [](const fs::path& d) {
                       fs::create_directory(d / "f");
                       return d / "f";
                   },
                   "je direktorijum"},
        TargetCase{"Fifo",
                   [](const fs::path& d) {
                       ::mkfifo((d / "fifo").c_str(), 0600);
                       return d / "fifo";
                   },
                   "nije obična datoteka, nego imenovana cev (FIFO)"},
        // A device node of its own as root (which /dev/null would not stop);
        // else /dev/null itself, which no other user may replace anyway.
        TargetCase{"Device",
                   [](const fs::path& d) {
                       if (::geteuid() != 0 ||
                           ::mknod((d / "null").c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0)
                           return fs::path("/dev/null");
                       return d / "null";
                   },
                   "nije obična datoteka, nego uređaj"},
        TargetCase{"DanglingLink",
                   [](const fs::path& d) {
                       fs::create_symlink("nema.txt", d / "veza.txt");
                       return d / "veza.txt";
                   },
                   "je simbolička veza"},
        // Never written through: a link in a folder that another
        // user may write may lead to any file the writer may write.
        TargetCase{"LinkToAFile",
                   [](const fs::path& d) {
                       writeFile(d / "a.txt", "a");
                       fs::create_symlink("a.txt", d / "veza.txt");
                       return d / "veza.txt";
                   },
                   "je simbolička veza"},
        TargetCase{"EmptyName", [](const fs::path&) { return fs::path(); }, "ime datoteke je prazno"},
        TargetCase{"MissingFolder", [](const fs::path& d) { return d / "nema" / "a.txt"; }, "direktorijum "}),
    [](const auto& info) { return std::string(info.param.name); });

// A file given as a folder is named in the answer, which the table above cannot say.
TEST_F(AtomicFileTest, NamesAFileGivenAsAFolder) {
    writeFile(dir_ / "a.txt", "a");
    EXPECT_EQ(targetProblem(dir_ / "a.txt" / "b.txt"), (dir_ / "a.txt").string() + " nije direktorijum");
}

// Permissions stop no superuser: run as root, these are done as nobody.
TEST_F(AtomicFileTest, RefusesWhatTheUserMayNotWrite) {
    writeFile(dir_ / "zasticena.txt", "stara");
    fs::permissions(dir_ / "zasticena.txt", fs::perms::owner_read);
    fs::create_directory(dir_ / "zakljucano");
    AsUnprivilegedUser::handOver(dir_);
    fs::permissions(dir_ / "zakljucano", fs::perms::owner_read | fs::perms::owner_exec);
    const std::vector<std::string> before = namesIn(dir_);

    AsUnprivilegedUser user;
    EXPECT_EQ(targetProblem(dir_ / "zasticena.txt"), "datoteka je zaštićena od upisa");
    AtomicFile locked(dir_ / "zakljucano" / "a.txt");
    EXPECT_FALSE(locked.commit());
    EXPECT_EQ(locked.error(), "privremena datoteka ne može da se napravi u direktorijumu " +
                                  (dir_ / "zakljucano").string() + ": Permission denied");
    EXPECT_EQ(readFile(dir_ / "zasticena.txt"), "stara");
    EXPECT_EQ(namesIn(dir_), before);
    EXPECT_TRUE(namesIn(dir_ / "zakljucano").empty());
}

// A disk that fills up while writing: the write says so, the target stays.
TEST_F(AtomicFileTest, AWriteThatFallsShortLeavesTheTargetAsItWas) {
    writeFile(dir_ / "a.txt", "stari sadrzaj");
    {
        FileSizeLimit limit(4096);
        AtomicFile file(dir_ / "a.txt");
        EXPECT_FALSE(file.write(std::string(10000, 'x')));
        EXPECT_FALSE(file.commit());
        EXPECT_EQ(file.error(), "zapis nije uspeo: File too large");
    }
    EXPECT_EQ(readFile(dir_ / "a.txt"), "stari sadrzaj");
    EXPECT_EQ(namesIn(dir_), std::vector<std::string>{"a.txt"});
}

// A write killed before its commit leaves its temporary file (and SQLite's
// journal of it); the next write to that target removes them, but not those
// of a write still running.
TEST_F(AtomicFileTest, TheNextWriteRemovesWhatAKilledOneLeft) {
    const fs::path target = dir_ / "vretena.sqlite";
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        AtomicFile file(target);
        writeFile(file.temporaryPath().string() + "-journal", "journal");
        file.write("half");
        ::raise(SIGKILL);
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_EQ(namesIn(dir_).size(), 2u) << "the killed write's file and its journal";
    // A journal whose file is gone, and a write that still holds its lock.
    writeFile(dir_ / ".vretena.sqlite.korvalis-orphan-journal", "journal");
    writeFile(dir_ / ".vretena.sqlite.korvalis-running", "running");
    const int running = ::open((dir_ / ".vretena.sqlite.korvalis-running").c_str(), O_RDONLY);
    ASSERT_EQ(::flock(running, LOCK_EX), 0);
    writeFile(dir_ / ".drugi.txt.korvalis-abcdef", "another target's");

    AtomicFile file(target);
    ASSERT_TRUE(file.write("whole"));
    ASSERT_TRUE(file.commit()) << file.error();
    ::close(running);
    EXPECT_EQ(namesIn(dir_),
              (std::vector<std::string>{".drugi.txt.korvalis-abcdef", ".vretena.sqlite.korvalis-running",
                                        "vretena.sqlite"}));
}

} // namespace
} // namespace korvalis
