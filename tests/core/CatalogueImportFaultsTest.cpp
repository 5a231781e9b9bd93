// The catalogue's import under faults: rows in any order, problems told once
// at their cause, entries that are no readable CSV files, targets that may
// not take a catalogue, SQLite side files of the old catalogue, a disk that
// fills up and a folder the user may not write.
#include "catalogue/CatalogueNames.h"
#include "catalogue/tool/CatalogueExport.h"
#include "catalogue/tool/CatalogueImport.h"

#include "support/CatalogueFiles.h"
#include "support/FileSizeLimit.h"
#include "support/FixtureCatalogue.h"
#include "support/Unprivileged.h"

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace korvalis {
namespace {

namespace fs = std::filesystem;
using namespace korvalis::testing;

// Turns each problem into its describe() text, so that whole lists of problems compare with a
// single EXPECT_EQ and print readably when they differ.
std::vector<std::string> described(const std::vector<CatalogueProblem>& problems) {
    std::vector<std::string> lines;
    for (const auto& p : problems)
        lines.push_back(describe(p));
    return lines;
}

// The names are sorted, so comparisons do not depend on the order in which the directory lists its
// entries; an empty folder gives an empty vector.
std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The rows of every table of the CSV files, in another order: the header
// stays first.
void permuteRows(const fs::path& csv, const std::function<void(std::vector<std::string>&)>& permute) {
    // Each table's file is found by the table's name plus ".csv", in the spelling tables::all
    // gives it.
    for (const tables::TableSpec& tableSpec : tables::all) {
        const fs::path file = csv / (std::string(tableSpec.name) + ".csv");
        const std::string bytes = readFile(file);
        std::vector<std::string> lines;
        // Splits at each '\n', and a trailing '\n' ends the loop without adding an empty line: for
        // "a\nb\n" (size 4), start 0 finds end 1 and takes "a", start 2 finds end 3 and takes "b",
        // and start 4 stops.
        for (std::size_t start = 0, end; start < bytes.size(); start = end + 1) {
            end = bytes.find('\n', start);
            lines.push_back(bytes.substr(start, end - start));
        }
        // lines[0] is the header, and only the lines after it are handed to permute, so the header
        // stays in its place whatever the permutation does.
        std::vector<std::string> rows(lines.begin() + 1, lines.end());
        permute(rows);
        // Every line, the last included, is written back with its own '\n'.
        std::string out = lines.front() + "\n";
        for (const std::string& row : rows)
            out += row + "\n";
        writeFile(file, out);
    }
}

// A plain read-write SQLite open, as any SQLite tool makes it: it applies a
// -journal or a -wal it finds beside the file.
int countRows(const fs::path& file, const std::string& table) {
    // The table name is pasted into the query text as it is; callers pass only the catalogue's own
    // table names.
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_stmt* stmt = nullptr;
    // The count stays -1 when the statement cannot be prepared or gives no row, for example when
    // the table is missing, so a broken catalogue never matches a real row count.
    int count = -1;
    if (sqlite3_prepare_v2(db, ("SELECT count(*) FROM " + table).c_str(), -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW)
        count = sqlite3_column_int(stmt, 0);
    // sqlite3_finalize on a statement that was never prepared (still null) does nothing, so the
    // cleanup runs on every path.
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return count;
}

// Runs SQL on its own connection and closes it. The ASSERT only returns from this helper, so a
// caller that needs the change must not go on if the open failed.
void execute(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    char* error = nullptr;
    // SQLite's error message, if any, is printed with the failure; sqlite3_free accepts the null
    // that is left when there was none.
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

// Fixture for the import tests: each test gets a fresh temporary root, a CSV folder path that the
// test fills itself, and a target inside its own "out" folder, so that listing that folder shows
// only the catalogue and whatever was left beside it.
class ImportFaultsTest : public ::testing::Test {
  protected:
    // csv_ is only named here; exportShipped or the test creates it.
    void SetUp() override {
        root_ = makeTempDirectory();
        csv_ = root_ / "csv";
        target_ = root_ / "out" / kCatalogueFileName;
        fs::create_directories(target_.parent_path());
    }
    // Tests take rights away from files and folders (krajv.csv with none, "out" with only read and
    // exec), and remove_all would fail on them. Symlinks are skipped because fs::permissions
    // follows links, and the links made here lead to /dev/null, /proc/self/mem or nowhere.
    void TearDown() override {
        for (const auto& entry : fs::recursive_directory_iterator(root_))
            if (!entry.is_symlink())
                fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(root_);
    }

    // Compares the rows of every table in target_ with those of the shipped catalogue, in order
    // and equal keys included, so the import must give back exactly what was exported.
    void expectShippedRowForRow() {
        for (const tables::TableSpec& tableSpec : tables::all) {
            const CatalogueTable shipped = openCatalogueTable(shippedCatalogue(), tableSpec.name, ".");
            const CatalogueTable imported = openCatalogueTable({target_}, tableSpec.name, ".");
            EXPECT_EQ(imported.rows(), shipped.rows()) << tableSpec.name;
        }
    }

    fs::path root_, csv_, target_;
};

// However the rows of the files are ordered, the catalogue is the same: the
// shipped one, row for row (equal keys included: screws of one dj, bearings
// of one bore).
TEST_F(ImportFaultsTest, AnyOrderOfTheRowsGivesTheShippedCatalogue) {
    const struct {
        const char* name;
        std::function<void(std::vector<std::string>&)> permute;
    } orders[] = {
        {"reversed", [](std::vector<std::string>& rows) { std::reverse(rows.begin(), rows.end()); }},
        {"shuffled",
         [](std::vector<std::string>& rows) { std::shuffle(rows.begin(), rows.end(), std::mt19937(27)); }},
        {"rotated",
         [](std::vector<std::string>& rows) { std::rotate(rows.begin(), rows.begin() + 1, rows.end()); }},
    };
    // Each order starts from a fresh export, so no permutation is applied on top of the one before
    // it, and each import writes target_ again over the catalogue of the previous pass.
    for (const auto& order : orders) {
        SCOPED_TRACE(order.name);
        fs::remove_all(csv_);
        exportShipped(csv_);
        permuteRows(csv_, order.permute);
        const ImportResult result = importCatalogue(csv_, target_);
        // On failure, the problems are printed so that the cause shows in the test output.
        ASSERT_TRUE(result.written) << ::testing::PrintToString(described(result.problems));
        expectShippedRowForRow();
    }
}

// One damaged set of CSV files and the complete list of problems it must give; a problem that is
// told twice, or at a consequence rather than at its cause, fails the comparison.
struct ToldOnceCase {
    const char* name;
    std::function<void(const fs::path& csv)> damage;
    std::vector<std::string> problems; // every one listed, "{csv}" for the folder
};

// gtest prints a parameter through PrintTo; only the name is printed, as the std::function members
// have no printed form.
void PrintTo(const ToldOnceCase& c, std::ostream* os) {
    *os << c.name;
}

// Runs each case with the import fixture, so every case gets its own temporary folders.
class ToldOnceTest : public ImportFaultsTest, public ::testing::WithParamInterface<ToldOnceCase> {};

// The import must refuse, and must not leave even a partial target file behind.
TEST_P(ToldOnceTest, ListsEachProblemAtItsCauseOnly) {
    exportShipped(csv_);
    GetParam().damage(csv_);
    const ImportResult result = importCatalogue(csv_, target_);
    EXPECT_FALSE(result.written);
    std::vector<std::string> expected;
    for (std::string line : GetParam().problems) {
        // Only the first "{csv}" in a line is replaced, and 5 is the length of "{csv}".
        if (const auto at = line.find("{csv}"); at != std::string::npos) line.replace(at, 5, csv_.string());
        expected.push_back(line);
    }
    EXPECT_EQ(described(result.problems), expected);
    EXPECT_FALSE(fs::exists(target_));
}

// The case's name becomes the test's name, so a failing case is named in the output.
INSTANTIATE_TEST_SUITE_P(
    Cases, ToldOnceTest,
    ::testing::Values(
        // A screw's file that cannot be read: no nut is told to lack its screw.
        ToldOnceCase{
            "ScrewsWithSemicolons",
            [](const fs::path& d) {
                replaceText(d / "vretena.csv", "d0,hzv,dj,C,i,ki,d", "d0;hzv;dj;C;i;ki;d");
            },
            {"vretena.csv, linija 1: polja su odvojena znakom »;«; sačuvati CSV sa zarezom između polja i "
             "tačkom kao decimalnim znakom"}},
        // Two stray quotes join two lines into one record of the right length.
        ToldOnceCase{
            "StrayQuotesJoinTwoRows",
            [](const fs::path& d) {
                replaceLine(d / "krajv.csv", 4,
                            "25,20,17,15.4,17,14,30,14,77,3,5,4,22,30,17,16.2,16,19.1,\"3.1");
                replaceLine(d / "krajv.csv", 5,
                            "25,25,17,15.4,17,14,30,14,77,3,5,4,22,30,17,16.2,16,19.1,3.1\"");
            },
            {"krajv.csv, linija 4: navodnici otvoreni u ovoj liniji zatvoreni su tek u liniji 5, pa su te "
             "linije pročitane kao jedan red; polje kataloga nema prelom reda, a navodnik unutar teksta "
             "piše se dvaput (\"\")"}},
        ToldOnceCase{
            "QuotesClosedLinesLater",
            [](const fs::path& d) {
                replaceLine(
                    d / "Navrtke.csv", 4,
                    "7600,17.32,20,20,\"FDN 20x20-2,43,36,34,47,6.6,58,44,57,42,5,10,10,36,3,3,1,70000");
                replaceLine(
                    d / "Navrtke.csv", 5,
                    "8400,22.32,25,25,FDN 25x25-2\"x,47,40,38,51,6.6,62,48,69,53,6,10,11,45,4,4,\"1\",70000");
            },
            {"Navrtke.csv, linija 4: navodnici otvoreni u ovoj liniji zatvoreni su tek u liniji 5, a polje "
             "se posle njih nastavlja; navodnik unutar teksta piše se dvaput (\"\")"}},
        ToldOnceCase{"NoBearings",
                     [](const fs::path& d) {
                         // A header and no rows.
                         writeFile(d / "NIPPON.csv", "d,De,B,d1,d2,De1,De2,oznaka,ngu,ngm,CB2,CB3,CB4\n");
                     },
                     {"NIPPON.csv: tabela nema nijedan red"}},
        ToldOnceCase{"NoScrews",
                     [](const fs::path& d) { writeFile(d / "vretena.csv", "d0,hzv,dj,C,i,ki,d\n"); },
                     {"vretena.csv: tabela nema nijedan red"}},
        ToldOnceCase{"ScrewsWithoutTheirDiameterField",
                     [](const fs::path& d) { replaceText(d / "vretena.csv", "d0,hzv", "nazivni,hzv"); },
                     {"vretena.csv, polje d0: polje nedostaje"}},
        ToldOnceCase{
            "AScrewWithoutItsLead",
            [](const fs::path& d) { replaceLine(d / "vretena.csv", 4, "20,,17.32,14900,4,11.38,15"); },
            {"vretena.csv, linija 4, polje hzv: prazno polje"}},
        ToldOnceCase{"ABoreOfNoNumber",
                     [](const fs::path& d) { replaceText(d / "NIPPON.csv", "60,120,20", "šezdeset,120,20"); },
                     {"NIPPON.csv, linija 15, polje d: tekst »šezdeset« umesto broja"}},
        // What a cell holds is shown, not acted on: no escape sequence reaches the terminal.
        ToldOnceCase{"ControlCharactersInACell",
                     [](const fs::path& d) {
                         // Puts an ESC sequence and a BEL into a cell. The expected message holds
                         // them as the escape texts \x1B and \x07, not as the raw characters.
                         replaceText(d / "Navrtke.csv", "FDN 16x16-2", "FDN \x1B[2J16x16-2\x07");
                     },
                     {"Navrtke.csv, linija 2 (d0 16, hzv 16), polje model: tekst »FDN \\x1B[2J16x16-2\\x07« "
                      "sadrži prelom reda ili kontrolni znak"}},
        ToldOnceCase{"ALongCellShortened",
                     [](const fs::path& d) {
                         // A cell of 500 nines and an 'x' is not a number. The message shows only
                         // its first 40 characters and an ellipsis.
                         replaceLine(d / "vretena.csv", 4,
                                     "20,5,17.32," + std::string(500, '9') + "x,4,11.38,15");
                     },
                     {"vretena.csv, linija 4 (d0 20, hzv 5), polje C: tekst »" + std::string(40, '9') +
                      "…« umesto broja"}},
        ToldOnceCase{
            "ALoadRatingBeyondReason",
            [](const fs::path& d) {
                // The same value in two files is told once in each file, at its own line and
                // field.
                replaceLine(d / "vretena.csv", 4, "20,5,17.32,1e308,4,11.38,15");
                replaceText(d / "Navrtke.csv", "14900,17.32,20,5", "1e308,17.32,20,5");
            },
            {"vretena.csv, linija 4 (d0 20, hzv 5), polje C: vrednost 1E+308 nije moguća; najviše je "
             "10000000 N",
             "Navrtke.csv, linija 8 (d0 20, hzv 5), polje Ca: vrednost 1E+308 nije moguća; najviše je "
             "10000000 N"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A case of something placed at the name vretena.csv that is not a readable regular file, and the
// one problem it must give.
struct EntryCase {
    const char* name;
    std::function<void(const fs::path& file)> make; // in place of vretena.csv
    std::string problem;
};

// Prints the case by name, as the std::function member cannot be printed.
void PrintTo(const EntryCase& c, std::ostream* os) {
    *os << c.name;
}

class CsvEntryTest : public ImportFaultsTest, public ::testing::WithParamInterface<EntryCase> {};

// Something named vretena.csv that is no readable file is told as what it
// is, once, and nothing blocks or aborts.
TEST_P(CsvEntryTest, IsToldAsWhatItIs) {
    exportShipped(csv_);
    // The exported file is removed first, so that make can put a folder, a FIFO or a link at its
    // name.
    fs::remove(csv_ / "vretena.csv");
    GetParam().make(csv_ / "vretena.csv");
    const ImportResult result = importCatalogue(csv_, target_);
    EXPECT_FALSE(result.written);
    // Exactly one problem, about vretena.csv, which means the other files are read without further
    // complaint.
    EXPECT_EQ(described(result.problems), std::vector<std::string>{"vretena.csv: " + GetParam().problem});
}

INSTANTIATE_TEST_SUITE_P(
    Entries, CsvEntryTest,
    ::testing::Values(EntryCase{"Folder", [](const fs::path& f) { fs::create_directory(f); },
                                "nije obična datoteka, nego direktorijum"},
                      EntryCase{"Fifo", [](const fs::path& f) { ::mkfifo(f.c_str(), 0600); },
                                "nije obična datoteka, nego imenovana cev (FIFO)"},
                      EntryCase{"DanglingLink", [](const fs::path& f) { fs::create_symlink("nema.csv", f); },
                                "veza ne vodi do postojeće datoteke"},
                      // Reading the process's own memory from address 0 fails: a read error.
                      EntryCase{"ReadError",
                                [](const fs::path& f) { fs::create_symlink("/proc/self/mem", f); },
                                "datoteka ne može da se pročita: Input/output error"}),
    [](const auto& info) { return std::string(info.param.name); });

// Permissions stop no superuser: run as root, the import is made as nobody.
TEST_F(ImportFaultsTest, FilesAndFoldersTheUserMayNotUse) {
    exportShipped(csv_);
    // krajv.csv loses all rights, so only its reading can fail in the first import.
    fs::permissions(csv_ / "krajv.csv", fs::perms::none);
    AsUnprivilegedUser::handOver(root_);
    {
        // The import inside this block runs as the unprivileged user, and the user is switched
        // back when the block ends.
        AsUnprivilegedUser user;
        EXPECT_EQ(described(importCatalogue(csv_, target_).problems),
                  std::vector<std::string>{"krajv.csv: datoteka ne može da se pročita: Permission denied"});
    }
    // Read rights come back, so in the second import only the target's folder, read and exec only,
    // can stop the writing.
    fs::permissions(csv_ / "krajv.csv", fs::perms::owner_read | fs::perms::owner_write);
    fs::permissions(target_.parent_path(), fs::perms::owner_read | fs::perms::owner_exec);
    {
        AsUnprivilegedUser user;
        EXPECT_EQ(described(importCatalogue(csv_, target_).problems),
                  std::vector<std::string>{target_.string() +
                                           ": privremena datoteka ne može da se napravi u direktorijumu " +
                                           target_.parent_path().string() + ": Permission denied"});
    }
    // No temporary file is left in the target's folder by either import.
    EXPECT_TRUE(namesIn(target_.parent_path()).empty());
}

// A case of a target the import must refuse: make builds it under root or in the CSV folder and
// returns its path.
struct TargetCase {
    const char* name;
    std::function<fs::path(const fs::path& root, const fs::path& csv)> make;
    std::string problem;
};

// Prints the case by name, as the std::function member cannot be printed.
void PrintTo(const TargetCase& c, std::ostream* os) {
    *os << c.name;
}

class ImportTargetTest : public ImportFaultsTest, public ::testing::WithParamInterface<TargetCase> {};

// -o names a regular file or a new name in an existing folder, never one of
// the files read; anything else is refused before anything is read.
TEST_P(ImportTargetTest, IsRefusedAndLeftAsItWas) {
    exportShipped(csv_);
    const fs::path target = GetParam().make(root_, csv_);
    // lstat does not follow links, so it records the link itself: whether the target existed and
    // its type and permissions.
    struct stat was {};
    const bool existed = ::lstat(target.c_str(), &was) == 0;
    const std::vector<std::string> csvBefore = namesIn(csv_);
    const std::string navrtke = readFile(csv_ / "Navrtke.csv");
    // For a link to a regular file, the content it leads to is kept, to show afterwards that
    // nothing was written through the link.
    const bool linkToAFile = fs::is_symlink(target) && fs::is_regular_file(target);
    const std::string ledTo = linkToAFile ? readFile(target) : "";

    const ImportResult result = importCatalogue(csv_, target);
    EXPECT_FALSE(result.written);
    EXPECT_EQ(described(result.problems),
              std::vector<std::string>{target.string() + ": " + GetParam().problem});
    struct stat is {};
    // The target must exist afterwards exactly when it existed before; st_mode holds both the
    // file's type and its permissions.
    EXPECT_EQ(::lstat(target.c_str(), &is) == 0, existed);
    if (existed) {
        EXPECT_EQ(is.st_mode, was.st_mode);
    }
    if (linkToAFile) {
        EXPECT_EQ(readFile(target), ledTo) << "written through the link";
    }
    // The CSV folder keeps its entries, and Navrtke.csv, the file the first case names as the
    // target, keeps its content.
    EXPECT_EQ(namesIn(csv_), csvBefore);
    EXPECT_EQ(readFile(csv_ / "Navrtke.csv"), navrtke);
}

// Told for a target that is one of the CSV files the import reads, whether it is named as that
// file, spelled in other letters, or reached through a hard link.
const std::string kInput =
    "to je CSV datoteka koju uvezi čita; katalog se zapisuje u drugu datoteku (npr. vretena.sqlite)";
// Told for any symbolic link as the target, wherever it leads.
const std::string kLink =
    "je simbolička veza; upisuje se samo u običnu datoteku ili pod novim imenom, pa treba "
    "zadati datoteku do koje veza vodi";

INSTANTIATE_TEST_SUITE_P(
    Targets, ImportTargetTest,
    ::testing::Values(
        TargetCase{"AnInputFile", [](const fs::path&, const fs::path& csv) { return csv / "Navrtke.csv"; },
                   kInput},
        TargetCase{"AnInputFileInOtherLetters",
                   [](const fs::path&, const fs::path& csv) { return csv / "NAVRTKE.csv"; }, kInput},
        TargetCase{"AHardLinkToAnInputFile",
                   [](const fs::path& root, const fs::path& csv) {
                       // The hard link gives the input file another name and extension, so it can
                       // only be found as an input by what file it is, not by its name.
                       fs::create_hard_link(csv / "krajv.csv", root / "krajv.sqlite");
                       return root / "krajv.sqlite";
                   },
                   kInput},
        TargetCase{"AFolder", [](const fs::path& root, const fs::path&) { return root / "out"; },
                   "je direktorijum, a ne datoteka"},
        TargetCase{"AFifo",
                   [](const fs::path& root, const fs::path&) {
                       ::mkfifo((root / "fifo").c_str(), 0600);
                       return root / "fifo";
                   },
                   "nije obična datoteka, nego imenovana cev (FIFO)"},
        TargetCase{"ALinkToADevice",
                   [](const fs::path& root, const fs::path&) {
                       // The link leads to a device, not to a regular file.
                       fs::create_symlink("/dev/null", root / "null.sqlite");
                       return root / "null.sqlite";
                   },
                   kLink},
        TargetCase{"ADanglingLink",
                   [](const fs::path& root, const fs::path&) {
                       // The link leads to a name that does not exist.
                       fs::create_symlink("nema.sqlite", root / "veza.sqlite");
                       return root / "veza.sqlite";
                   },
                   kLink},
        // A link to a regular file is not written through either: in a
        // folder another user may write, it may lead anywhere.
        TargetCase{"ALinkToAFile",
                   [](const fs::path& root, const fs::path&) {
                       // A real catalogue behind the link; writing through the link would change
                       // katalog.sqlite, and the ledTo check would catch that.
                       fs::copy_file(shippedCatalogue().file, root / "katalog.sqlite");
                       fs::create_symlink("katalog.sqlite", root / "veza.sqlite");
                       return root / "veza.sqlite";
                   },
                   kLink}),
    [](const auto& info) { return std::string(info.param.name); });

// The old catalogue's side files: a hot journal of a change it never
// finished, a WAL of changes not written into it. Left beside the new one,
// the next ordinary SQLite open would apply them to it and undo the import.
TEST_F(ImportFaultsTest, TheOldCataloguesSideFilesGoWithIt) {
    exportShipped(csv_);
    // The shipped catalogue stands in as the old catalogue at the target.
    fs::copy_file(shippedCatalogue().file, target_);
    const fs::path saved = root_ / "saved";
    fs::create_directory(saved);
    {
        // A change caught in the middle: its journal holds the old pages.
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open_v2(target_.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
        // With a cache of one page, the deletions spill into the database file before commit, and
        // the journal holds the original pages: a hot journal, as after a crash.
        sqlite3_exec(db, "PRAGMA cache_size = 1; BEGIN; DELETE FROM vretena; DELETE FROM Navrtke;", nullptr,
                     nullptr, nullptr);
        // The journal is copied while the transaction is still open; the ROLLBACK that follows
        // removes it, so this copy is all that keeps it.
        fs::copy_file(target_.string() + "-journal", saved / "journal");
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    // WAL mode is stored in the file, so the connection opened below is in WAL mode too; automatic
    // checkpoints are turned off so changes stay in the -wal.
    execute(target_, "PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0; DELETE FROM NIPPON;");
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open_v2(target_.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
        sqlite3_exec(db, "PRAGMA wal_autocheckpoint = 0; DELETE FROM krajv;", nullptr, nullptr, nullptr);
        // The copy is taken before closing, because closing the last connection checkpoints and
        // removes the -wal. The copy keeps the deletion of krajv that was never written into the
        // file.
        fs::copy_file(target_.string() + "-wal", saved / "wal");
        sqlite3_close(db);
    }
    // Both side files are put back beside the old catalogue, as they would be left after a crash.
    fs::copy_file(saved / "journal", target_.string() + "-journal");
    fs::copy_file(saved / "wal", target_.string() + "-wal");
    // The side files must hold something, or the test would prove nothing.
    ASSERT_GT(fs::file_size(target_.string() + "-journal"), 0u);
    ASSERT_GT(fs::file_size(target_.string() + "-wal"), 0u);

    const ImportResult result = importCatalogue(csv_, target_);
    ASSERT_TRUE(result.written) << ::testing::PrintToString(described(result.problems));
    // After the import, only the catalogue is in the folder: the old side files did not stay
    // beside the new one.
    EXPECT_EQ(namesIn(target_.parent_path()), std::vector<std::string>{kCatalogueFileName});
    // countRows opens the file plainly, which would apply a leftover -journal or -wal. Row counts
    // equal to the shipped ones show there was nothing to apply.
    for (const char* table : {"vretena", "Navrtke", "krajv", "NIPPON"})
        EXPECT_EQ(countRows(target_, table),
                  int(openCatalogueTable(shippedCatalogue(), table, ".").rowCount()))
            << table;
    // Checked again after the plain opens, which must not have found or left any side file.
    EXPECT_EQ(namesIn(target_.parent_path()), std::vector<std::string>{kCatalogueFileName});
    expectShippedRowForRow();
}

// A disk that fills up while the catalogue is written: the old one stays,
// and nothing is left beside it.
TEST_F(ImportFaultsTest, ADiskThatFillsUpLeavesTheOldCatalogue) {
    exportShipped(csv_);
    // Any bytes will do as the old catalogue; the test checks only that they stay byte for byte.
    const std::string before = "an earlier catalogue, kept byte for byte";
    writeFile(target_, before);
    ImportResult result;
    {
        // The import runs while the FileSizeLimit of 8192 exists within this block; the checks
        // after the block read and list files with it gone.
        FileSizeLimit limit(8192);
        result = importCatalogue(csv_, target_);
    }
    EXPECT_FALSE(result.written);
    ASSERT_EQ(result.problems.size(), 1u);
    // A single problem, of kind WriteFailed, and no separate complaint for each table.
    EXPECT_EQ(result.problems[0].kind, ProblemKind::WriteFailed);
    EXPECT_EQ(readFile(target_), before);
    // No temporary file is left beside the old catalogue.
    EXPECT_EQ(namesIn(target_.parent_path()), std::vector<std::string>{kCatalogueFileName});
}

} // namespace
} // namespace korvalis
