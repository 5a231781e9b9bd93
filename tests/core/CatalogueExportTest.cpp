// The catalogue's export into a folder that may hold CSV files already: the
// user's edited files are replaced only when asked to, each file whole or not
// at all.
#include "catalogue/tool/CatalogueExport.h"
#include "catalogue/CatalogueNames.h"

#include "support/CatalogueFiles.h"
#include "support/FileSizeLimit.h"
#include "support/FixtureCatalogue.h"
#include "support/Unprivileged.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace korvalis {
namespace {

namespace fs = std::filesystem;
using namespace korvalis::testing;

// Every entry of the folder with its content ("/" for a folder).
std::map<std::string, std::string> contents(const fs::path& folder) {
    std::map<std::string, std::string> found;
    for (const auto& entry : fs::directory_iterator(folder))
        found[entry.path().filename().string()] = entry.is_directory() ? "/" : readFile(entry.path());
    return found;
}

std::vector<std::string> described(const std::vector<CatalogueProblem>& problems) {
    std::vector<std::string> lines;
    for (const auto& p : problems)
        lines.push_back(describe(p));
    return lines;
}

const char* const kFiles[] = {"tiposlon.csv", "vretena.csv", "Navrtke.csv", "krajv.csv", "NIPPON.csv"};

class ExportTest : public ::testing::Test {
  protected:
    void SetUp() override {
        root_ = makeTempDirectory();
        shipped_ = root_ / "shipped";
        exportShipped(shipped_);
        dir_ = root_ / "csv";
        fs::create_directory(dir_);
    }
    void TearDown() override {
        fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(root_);
    }

    fs::path root_, shipped_, dir_;
};

struct ExistingCase {
    const char* name;
    std::function<void(const fs::path& dir)> before; // what the folder holds
    bool replace;
    std::vector<std::string> problems; // "{dir}" for the folder
    std::vector<std::string> written;  // file names, in table order
};

void PrintTo(const ExistingCase& c, std::ostream* os) {
    *os << c.name;
}

class ExportOntoExistingTest : public ExportTest, public ::testing::WithParamInterface<ExistingCase> {};

TEST_P(ExportOntoExistingTest, ReplacesOnlyWhenAsked) {
    const ExistingCase& c = GetParam();
    c.before(dir_);
    const auto before = contents(dir_);
    const ExportResult result = exportCatalogue(shippedCatalogue(), dir_, c.replace);

    std::vector<std::string> expected;
    for (std::string line : c.problems) {
        if (const auto at = line.find("{dir}"); at != std::string::npos) line.replace(at, 5, dir_.string());
        expected.push_back(line);
    }
    EXPECT_EQ(described(result.problems), expected);
    std::vector<std::string> written;
    for (const fs::path& file : result.written)
        written.push_back(file.filename().string());
    EXPECT_EQ(written, c.written);
    auto after = contents(dir_);
    for (const std::string& name : c.written) {
        std::string shippedName = name;
        for (const char* file : kFiles)
            if (tables::sameName(file, name)) shippedName = file;
        EXPECT_EQ(after[name], readFile(shipped_ / shippedName)) << name;
        after.erase(name);
    }
    for (const auto& [name, content] : after)
        EXPECT_EQ(content, before.at(name)) << name << " is as it was";
    std::set<std::string> names, expectedNames;
    for (const auto& entry : contents(dir_))
        names.insert(entry.first);
    for (const auto& entry : before)
        expectedNames.insert(entry.first);
    expectedNames.insert(c.written.begin(), c.written.end());
    EXPECT_EQ(names, expectedNames) << "no other file, no temporary file";
}

const std::vector<std::string> kAll(std::begin(kFiles), std::end(kFiles));

INSTANTIATE_TEST_SUITE_P(
    Cases, ExportOntoExistingTest,
    ::testing::Values(
        ExistingCase{"EmptyFolder", [](const fs::path&) {}, false, {}, kAll},
        ExistingCase{"OtherFilesStay",
                     [](const fs::path& d) { writeFile(d / "beleske.txt", "moje beleske"); },
                     false,
                     {},
                     kAll},
        ExistingCase{
            "EditedFilesKept",
            [](const fs::path& d) {
                writeFile(d / "vretena.csv", "izmenjeno");
                writeFile(d / "NIPPON.csv", "izmenjeno");
            },
            false,
            {"{dir}: već postoje vretena.csv, NIPPON.csv; izvezi ih zamenjuje samo uz opciju --zameni"},
            {}},
        ExistingCase{"EditedFilesReplacedWhenAsked",
                     [](const fs::path& d) {
                         writeFile(d / "vretena.csv", "izmenjeno");
                         writeFile(d / "NIPPON.csv", "izmenjeno");
                     },
                     true,
                     {},
                     kAll},
        // Replaced under the spelling the folder has, so that no second file of the table appears.
        ExistingCase{"AFileInOtherLettersReplacedUnderItsName",
                     [](const fs::path& d) { writeFile(d / "NAVRTKE.CSV", "izmenjeno"); },
                     true,
                     {},
                     {"tiposlon.csv", "vretena.csv", "NAVRTKE.CSV", "krajv.csv", "NIPPON.csv"}},
        ExistingCase{"TwoFilesOfOneTable",
                     [](const fs::path& d) {
                         writeFile(d / "krajv.csv", "jedna");
                         writeFile(d / "KRAJV.csv", "druga");
                     },
                     true,
                     {"{dir}: više datoteka za istu tabelu: KRAJV.csv, krajv.csv"},
                     {}},
        ExistingCase{"AFolderOfATablesName",
                     [](const fs::path& d) { fs::create_directory(d / "krajv.csv"); },
                     true,
                     {"{dir}/krajv.csv: je direktorijum, a ne datoteka"},
                     {"tiposlon.csv", "vretena.csv", "Navrtke.csv", "NIPPON.csv"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A disk that fills up: every file that cannot be written whole stays as it was.
TEST_F(ExportTest, ADiskThatFillsUpLeavesTheEditedFiles) {
    for (const char* file : kFiles)
        writeFile(dir_ / file, std::string("izmenjeno ") + file);
    const auto before = contents(dir_);
    ExportResult result;
    {
        FileSizeLimit limit(512);
        result = exportCatalogue(shippedCatalogue(), dir_, true);
    }
    EXPECT_FALSE(result.problems.empty());
    for (const CatalogueProblem& p : result.problems)
        EXPECT_EQ(p.text, "zapis nije uspeo: File too large") << describe(p);
    auto after = contents(dir_);
    for (const fs::path& file : result.written) // the small ones fit
        after[file.filename().string()] = before.at(file.filename().string());
    EXPECT_EQ(after, before);
}

// Permissions stop no superuser: run as root, the export is made as nobody.
TEST_F(ExportTest, AFolderTheUserMayNotWrite) {
    // A copy of the catalogue, which nobody may read wherever the build tree lies.
    const CatalogueLocation catalogue{root_ / kCatalogueFileName};
    fs::copy_file(shippedCatalogue().file, catalogue.file);
    AsUnprivilegedUser::handOver(root_);
    fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
    ExportResult result;
    {
        AsUnprivilegedUser user;
        result = exportCatalogue(catalogue, dir_);
    }
    ASSERT_EQ(result.problems.size(), 5u);
    EXPECT_EQ(describe(result.problems[0]),
              (dir_ / "tiposlon.csv").string() +
                  ": privremena datoteka ne može da se napravi u direktorijumu " + dir_.string() +
                  ": Permission denied");
    EXPECT_TRUE(result.written.empty());
    EXPECT_TRUE(contents(dir_).empty());
}

// Between izvezi's look at the folder and its writing, another user who
// owns the folder plants a link at a table's name, to a file the exporter
// may write, or a file of its own. Without --zameni nothing that appeared is
// replaced, and the link is not written through.
TEST_F(ExportTest, AFileThatAppearsBeforeTheWriteIsNeverReplaced) {
    writeFile(root_ / "tajna", "tajna");
    const ExportResult result = exportCatalogue(shippedCatalogue(), dir_, false, [&](const fs::path& file) {
        if (file.filename() == "vretena.csv") fs::create_symlink(root_ / "tajna", file);
        if (file.filename() == "krajv.csv") writeFile(file, "tudji");
    });
    EXPECT_EQ(described(result.problems),
              (std::vector<std::string>{(dir_ / "vretena.csv").string() + ": datoteka već postoji",
                                        (dir_ / "krajv.csv").string() + ": datoteka već postoji"}));
    EXPECT_EQ(readFile(root_ / "tajna"), "tajna");
    EXPECT_TRUE(fs::is_symlink(dir_ / "vretena.csv"));
    EXPECT_EQ(readFile(dir_ / "krajv.csv"), "tudji");
    EXPECT_EQ(result.written.size(), 3u);
    EXPECT_EQ(readFile(dir_ / "NIPPON.csv"), readFile(shipped_ / "NIPPON.csv"));
}

} // namespace
} // namespace korvalis
