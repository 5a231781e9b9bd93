// Import of a catalogue from CSV: the shipped catalogue's round trip, the
// dialect of mdb-export, the order the import makes, and broken files that
// are listed problem by problem while the target stays as it was.
#include "catalogue/tool/CatalogueImport.h"
#include "catalogue/CatalogueNames.h"
#include "catalogue/tool/CatalogueExport.h"

#include "support/CatalogueFiles.h"
#include "support/FixtureCatalogue.h"

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace korvalis {
namespace {

namespace fs = std::filesystem;
using namespace korvalis::testing;

// Name and declared type of every column, in order.
std::vector<std::pair<std::string, std::string>> declaredColumns(const fs::path& file,
                                                                 std::string_view table) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* stmt = nullptr;
    // The table name is put in double quotes so SQLite reads it as an identifier, whatever its
    // letter case.
    const std::string sql = "PRAGMA table_info(\"" + std::string(table) + "\")";
    sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr);
    std::vector<std::pair<std::string, std::string>> columns;
    // Steps until the statement stops returning rows, so a table with no columns or an unknown
    // table yields an empty list.
    while (sqlite3_step(stmt) == SQLITE_ROW)
        columns.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1)),
                             reinterpret_cast<const char*>(sqlite3_column_text(stmt, 2)));
    // The statement is finalized before the connection it belongs to is closed.
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return columns;
}

// Joins the description of each problem, one per line. It serves as the failure message wherever
// an import is expected to succeed, so a failing test shows what the import complained about.
std::string listed(const std::vector<CatalogueProblem>& problems) {
    std::string text;
    for (const auto& p : problems)
        text += describe(p) + "\n";
    return text;
}

// Each test gets a fresh temporary directory: csv_ is where the CSV files go and target_ is the
// catalogue file inside root_/out. Only out is created here; the dialect test creates csv_ itself.
class CatalogueImportTest : public ::testing::Test {
  protected:
    void SetUp() override {
        root_ = makeTempDirectory();
        csv_ = root_ / "csv";
        target_ = root_ / "out" / kCatalogueFileName;
        // The target's directory must exist so that the import can write there. The test that
        // refuses an unwritable target points at a directory that was never made.
        fs::create_directories(target_.parent_path());
    }
    // Removes the CSV files, the target and anything an import left behind.
    void TearDown() override { fs::remove_all(root_); }

    fs::path root_, csv_, target_;
};

// Exports the shipped catalogue, imports those files and compares every table with the shipped
// one: name, field list, every cell and the SQL types declared for its columns. It then exports
// the import again, so a lossy step in either direction shows up as a byte difference.
TEST_F(CatalogueImportTest, ExportThenImportGivesTheShippedCatalogueCellForCell) {
    exportShipped(csv_);
    const ImportResult result = importCatalogue(csv_, target_);
    // ASSERT rather than EXPECT: the comparisons below would only add noise after a failed import.
    ASSERT_TRUE(result.written) << listed(result.problems);
    const CatalogueLocation imported{target_};
    for (const tables::TableSpec& tableSpec : tables::all) {
        const CatalogueTable before = openCatalogueTable(shippedCatalogue(), tableSpec.name, ".");
        const CatalogueTable after = openCatalogueTable(imported, tableSpec.name, ".");
        EXPECT_EQ(after.name(), before.name());
        EXPECT_EQ(after.fields(), before.fields()) << tableSpec.name;
        // The row counts must agree before the loop indexes rows of both tables by the same
        // number.
        ASSERT_EQ(after.rowCount(), before.rowCount()) << tableSpec.name;
        for (std::size_t row = 0; row < before.rowCount(); ++row)
            for (std::size_t k = 0; k < before.fields().size(); ++k)
                EXPECT_EQ(after.rows()[row][k], before.rows()[row][k])
                    << tableSpec.name << " row " << row + 1 << " field " << before.fields()[k];
        // Equal cells are not enough: the import must also recreate the column types the shipped
        // file declares.
        EXPECT_EQ(declaredColumns(target_, tableSpec.name),
                  declaredColumns(shippedCatalogue().file, tableSpec.name));
    }
    // And back out again, byte for byte.
    const fs::path again = root_ / "again";
    // The imported catalogue must export without a single problem before its files are compared.
    ASSERT_TRUE(exportCatalogue(imported, again).problems.empty());
    for (const tables::TableSpec& tableSpec : tables::all) {
        const std::string name = std::string(tableSpec.name) + ".csv";
        // Each CSV of the second export must equal the first export's file exactly.
        EXPECT_EQ(readFile(again / name), readFile(csv_ / name)) << name;
    }
}

// What mdb-export writes: a header of bare names, quoted texts with doubled
// quotes, CRLF; here also a byte-order mark, names in other letter cases,
// columns in another order, a column of its own and rows out of order.
TEST_F(CatalogueImportTest, ReadsTheDialectOfMdbExport) {
    // csv_ is made by hand here, since nothing is exported into it.
    fs::create_directories(csv_);
    // Table name and header in capitals, with a byte-order mark before the first name. The
    // imported field names at the end of the test come out in lower case.
    writeFile(csv_ / "TIPOSLON.csv",
              "\xEF\xBB\xBFLAMBDAN,OSLONCI,LAMBDAF\r\n"
              "4.73,\"uu\",4\r\n3.927,\"uo\",2\r\n3.142,\"oo\",1\r\n1.875,\"us\",0.25\r\n");
    // ID is a column the shipped screw table lacks. The rows are not sorted by dj: 22.32 comes
    // before 13.32, the latter written in exponent form.
    writeFile(csv_ / "VRETENA.csv", "ID,D0,HZV,DJ,C,I,KI,D\r\n"
                                    "7,25,5,22.32,16500,4,13.63,17\r\n"
                                    "3,16,5,1.3320000000000000e+01,7310,3,2.9,12\r\n");
    // Lower-case file name. Doubled quotes inside a quoted field stand for one quote, and a comma
    // inside quotes stays part of the field.
    writeFile(csv_ / "navrtke.csv",
              "Ca,dj,d0,hzv,model,d4max,D1,d3,d4,D5,d6,d7,l,l1,l2,l7,l8,l10,l11,l12,TIP\r\n"
              "16500,22.32,25,5,\"FDN \"\"25x5\"\"-4\",47,40,38,51,6.6,62,48,43,27,6,10,11,19,4,4,\"1\"\r\n"
              "7310,13.32,16,5,\"FDN 16x5, kratka\",35,28,26,38,5.5,48,40,40,25,5,10,10,19,3,3,\"1\"\r\n");
    writeFile(csv_ / "krajv.csv", "d0,hzv,dm,d1,d11,d12,L,L1,L12,L2,L3,L5,L11,L13,d14,d15,L4,L14,L15\r\n"
                                  "25,5,17,15.4,17,14,30,14,77,3,5,4,22,30,17,16.2,16,19.1,3.1\r\n");
    // The extension in capitals still names the bearing table's file.
    writeFile(csv_ / "nippon.CSV",
              "d,De,B,d1,d2,De1,De2,oznaka,ngu,ngm,CB2,CB3,CB4\r\n"
              "17,47,15,26,29.6,38,34.4,\"AKL 17-47-15\",8000,6000,750,1080,1470\r\n"
              "15,47,15,24.6,28.4,37.4,33.6,\"AKL 15-47-15\",8000,6000,750,1080,1470\r\n");

    const ImportResult result = importCatalogue(csv_, target_);
    ASSERT_TRUE(result.written) << listed(result.problems);
    const CatalogueLocation imported{target_};
    // An empty problem list from the checker means the imported catalogue passes it.
    EXPECT_TRUE(checkCatalogueFile(imported).empty());

    CatalogueTable screws = openCatalogueTable(imported, "vretena", ".");
    // Known fields take the spelling the catalogue uses (d0, hzv, dj, ...), while the extra ID
    // column keeps its own and stays first.
    EXPECT_EQ(screws.fields(), (std::vector<std::string>{"ID", "d0", "hzv", "dj", "C", "i", "ki", "d"}));
    // With the rows sorted by dj, the search for a dj of at least 0 lands on the smallest one.
    ASSERT_TRUE(screws.findAtLeast("dj", 0));
    // ID 3 was on the second data line; it is first now, which shows the ID cell moved with its
    // row.
    EXPECT_EQ(screws.readNumber("ID"), 3); // sorted by dj, the column of its own along
    // 1.3320000000000000e+01 must be read as the same double as 13.32.
    EXPECT_EQ(screws.readNumber("dj"), 13.32);
    CatalogueTable nuts = openCatalogueTable(imported, "Navrtke", ".");
    ASSERT_TRUE(nuts.findD0Hzv(25, 5));
    // The CSV's doubled quotes come back as single quotes in the stored text.
    EXPECT_EQ(nuts.readText("model"), "FDN \"25x5\"-4");
    EXPECT_EQ(nuts.readText("tip"), "1");
    ASSERT_TRUE(nuts.findD0Hzv(16, 5));
    EXPECT_EQ(nuts.readText("model"), "FDN 16x5, kratka");
    EXPECT_EQ(openCatalogueTable(imported, "tiposlon", ".").fields(),
              (std::vector<std::string>{"lambdan", "oslonci", "lambdaf"}));
    EXPECT_EQ(declaredColumns(target_, "Navrtke").back(),
              (std::pair<std::string, std::string>{"tip", "TEXT"}));
    EXPECT_EQ(declaredColumns(target_, "vretena").front(), (std::pair<std::string, std::string>{"ID", ""}));
}

// A screw typed at the end of the spreadsheet, as a user adds one.
TEST_F(CatalogueImportTest, PutsAnAppendedScrewAndItsNutWhereTheLookupsNeedThem) {
    // Appends a 16x10 screw with dj 13.32, the same dj as the shipped 16x5, and a nut with
    // matching d0 and hzv. Each alone would be refused (see the ScrewWithoutNut and
    // NutWithoutScrew cases).
    exportShipped(csv_);
    appendLine(csv_ / "vretena.csv", "16,10,13.32,5800,2,7.79,12");
    appendLine(
        csv_ / "Navrtke.csv",
        "5800,13.32,16,10,\"FDN 16x10-2\",35,28,26,38,5.5,48,40,45,30,5,10,10,24,3,3,\"1\",70000,8900");
    const ImportResult result = importCatalogue(csv_, target_);
    ASSERT_TRUE(result.written) << listed(result.problems);

    const CatalogueLocation imported{target_};
    CatalogueTable screws = openCatalogueTable(imported, "vretena", ".");
    // The shipped table has 22 screws, so the appended one makes 23.
    ASSERT_EQ(screws.rowCount(), 23u);
    std::vector<std::string> firstScrews;
    // Collects the first four screws as d0xhzv, in the order the table is read from its first row.
    for (screws.moveFirst(); firstScrews.size() < 4; screws.moveNext())
        firstScrews.push_back(screws.readText("d0") + "x" + screws.readText("hzv"));
    // Equal dj keep the order given: the new screw follows the 16x5.
    EXPECT_EQ(firstScrews, (std::vector<std::string>{"16x16", "16x5", "16x10", "20x5"}));
    CatalogueTable nuts = openCatalogueTable(imported, "Navrtke", ".");
    // The appended nut is last in the file but must come first in the imported nut table, so the
    // import orders nuts rather than keeping the file's order.
    nuts.moveFirst();
    EXPECT_EQ(nuts.readText("model"), "FDN 16x10-2");
    EXPECT_TRUE(checkCatalogueFile(imported).empty());
}

// An export of a catalogue from before the nuts' static rating: the column
// C0a is missing, and the catalogue still imports and checks clean.
TEST_F(CatalogueImportTest, ANutTableWithoutStaticRatingsImports) {
    // Drops the last field of every line of the nut file, header included, so C0a disappears with
    // all its cells. For example, a line ending ",70000,13850" ends ",70000" afterwards.
    exportShipped(csv_);
    std::string nuts = readFile(csv_ / "Navrtke.csv");
    std::string without;
    for (std::size_t at = 0; at < nuts.size();) {
        // A last line without a newline gives npos here; substr then takes the rest and the loop
        // ends.
        const std::size_t end = nuts.find('\n', at);
        const std::string line = nuts.substr(at, end - at);
        // A line with no comma stays whole, since rfind returns npos and substr then keeps
        // everything.
        without += line.substr(0, line.rfind(',')) + "\n";
        at = end == std::string::npos ? nuts.size() : end + 1;
    }
    // Checks that the header still starts the way the nut file does, so the stripping hit the
    // right file.
    ASSERT_EQ(without.rfind("Ca,dj,", 0), 0u);
    // C0a is gone only if it was the last column; otherwise some other field was dropped and the
    // test would prove nothing.
    ASSERT_EQ(without.find("C0a"), std::string::npos);
    writeFile(csv_ / "Navrtke.csv", without);
    const ImportResult result = importCatalogue(csv_, target_);
    ASSERT_TRUE(result.written) << listed(result.problems);
    const CatalogueLocation imported{target_};
    // The imported nut table has no C0a column at all, rather than an empty one.
    EXPECT_FALSE(openCatalogueTable(imported, "Navrtke", ".").column("C0a"));
    EXPECT_TRUE(checkCatalogueFile(imported).empty());
}

// An export of a catalogue from before the bearings' load ratings: NIPPON
// without Ca and C0a imports and checks clean too.
TEST_F(CatalogueImportTest, ABearingTableWithoutLoadRatingsImports) {
    // As in the nut test, but the last two fields of each line go, Ca and C0a. Each line must hold
    // at least two commas for the two erasures.
    exportShipped(csv_);
    const std::string bearings = readFile(csv_ / "NIPPON.csv");
    std::string without;
    for (std::size_t at = 0; at < bearings.size();) {
        const std::size_t end = bearings.find('\n', at);
        std::string line = bearings.substr(at, end - at);
        for (int column = 0; column < 2; ++column)
            line.erase(line.rfind(','));
        without += line + "\n";
        at = end == std::string::npos ? bearings.size() : end + 1;
    }
    // After stripping, the header must be exactly the older bearing columns, which confirms Ca and
    // C0a were last.
    ASSERT_EQ(without.rfind("d,De,B,d1,d2,De1,De2,oznaka,ngu,ngm,CB2,CB3,CB4\n", 0), 0u);
    writeFile(csv_ / "NIPPON.csv", without);
    const ImportResult result = importCatalogue(csv_, target_);
    ASSERT_TRUE(result.written) << listed(result.problems);
    const CatalogueLocation imported{target_};
    const CatalogueTable nippon = openCatalogueTable(imported, "NIPPON", ".");
    EXPECT_FALSE(nippon.column("Ca"));
    EXPECT_FALSE(nippon.column("C0a"));
    EXPECT_TRUE(checkCatalogueFile(imported).empty());
}

// One damaged-file case. The name is the test's suffix, damage changes the exported CSV directory,
// and kind, where and text pick the problem that must appear. The empty default text matches any
// text, since finding "" always succeeds.
struct BrokenCase {
    const char* name;
    std::function<void(const fs::path& csv)> damage;
    ProblemKind kind;
    const char* where;     // of the problem expected among those listed
    const char* text = ""; // a part of its text
};

// gtest prints a case by its name instead of dumping the struct's bytes.
void PrintTo(const BrokenCase& c, std::ostream* os) {
    *os << c.name;
}

// Same fresh directories as the plain fixture, run once for each BrokenCase.
class BrokenImportTest : public CatalogueImportTest, public ::testing::WithParamInterface<BrokenCase> {};

// For every case the import must refuse to write and list the expected problem. Every listed
// problem must say where and what, the old target must be unchanged and nothing else may be left
// beside it.
TEST_P(BrokenImportTest, ListsTheProblemAndLeavesTheTargetAsItWas) {
    const BrokenCase& c = GetParam();
    exportShipped(csv_);
    c.damage(csv_);
    // The placeholder is not a catalogue at all; the import must still leave it untouched rather
    // than treat it as disposable.
    const std::string before = "an earlier catalogue, kept byte for byte";
    writeFile(target_, before);

    const ImportResult result = importCatalogue(csv_, target_);
    EXPECT_FALSE(result.written);
    const auto found =
        std::find_if(result.problems.begin(), result.problems.end(), [&](const CatalogueProblem& p) {
            // where must match exactly; text need only contain the expected part.
            return p.kind == c.kind && p.where == c.where && p.text.find(c.text) != std::string::npos;
        });
    EXPECT_NE(found, result.problems.end()) << "listed:\n" << listed(result.problems);
    for (const CatalogueProblem& p : result.problems) {
        // Each problem must say both where it is and what it is, not just the expected one.
        EXPECT_FALSE(p.where.empty()) << describe(p);
        EXPECT_FALSE(p.text.empty()) << describe(p);
    }
    EXPECT_EQ(readFile(target_), before);
    std::vector<fs::path> beside;
    for (const auto& entry : fs::directory_iterator(target_.parent_path()))
        beside.push_back(entry.path());
    // The out directory must hold the target and nothing more, so a failed import may leave no
    // partial or temporary file there.
    EXPECT_EQ(beside, std::vector<fs::path>{target_});
}

// Adds a column named `name` at the end of every line, empty but on line `at`.
void addColumn(const fs::path& file, const std::string& name, std::size_t at, const std::string& cell) {
    const std::string bytes = readFile(file);
    std::string changed;
    // Lines are counted from 1, header included, as the problem locations count them.
    std::size_t line = 1;
    for (std::size_t start = 0, end; (end = bytes.find('\n', start)) != std::string::npos;
         start = end + 1, ++line)
        changed += bytes.substr(start, end - start) + "," +
                   (line == 1    ? name
                    : line == at ? cell
                                 : "") +
                   "\n";
    writeFile(file, changed);
}

// The screw and nut appended together in the placement test; alone, each lacks its partner.
const std::string kNewScrew = "16,10,13.32,5800,2,7.79,12";
const std::string kNewNut =
    "5800,13.32,16,10,\"FDN 16x10-2\",35,28,26,38,5.5,48,40,45,30,5,10,10,24,3,3,\"1\",70000,8900";

// Names each instantiated test after its case's name field instead of a running index.
INSTANTIATE_TEST_SUITE_P(
    Files, BrokenImportTest,
    ::testing::Values(
        BrokenCase{"FileMissing", [](const fs::path& d) { fs::remove(d / "krajv.csv"); }, ProblemKind::FileMissing,
                   "krajv.csv", "nedostaje"},
        BrokenCase{"TwoFilesForOneTable",
                   [](const fs::path& d) { fs::copy_file(d / "vretena.csv", d / "VRETENA.csv"); },
                   ProblemKind::FileUnreadable, "vretena.csv", "VRETENA.csv, vretena.csv"},
        BrokenCase{"QuoteMissing",
                   [](const fs::path& d) { replaceText(d / "Navrtke.csv", "\"FDN 25x25-2\"", "\"FDN 25x25-2"); },
                   ProblemKind::CsvSyntax, "Navrtke.csv, linija 5", "posle zatvorenih navodnika"},
        BrokenCase{"QuoteNotClosed",
                   [](const fs::path& d) { replaceText(d / "Navrtke.csv", "100,6,6,\"2\",70000,435300\n", "100,6,6,\"2,70000,435300\n"); },
                   ProblemKind::CsvSyntax, "Navrtke.csv, linija 23", "nisu zatvoreni"},
        BrokenCase{"NotUtf8", [](const fs::path& d) { replaceText(d / "NIPPON.csv", "AKL 17", "AKL \xE8 17"); },
                   ProblemKind::NotUtf8, "NIPPON.csv, linija 3", "UTF-8"},
        BrokenCase{"StrayQuote",
                   [](const fs::path& d) { replaceText(d / "Navrtke.csv", "\"FDN 25x25-2\"", "FD\"N 25x25-2"); },
                   ProblemKind::CsvSyntax, "Navrtke.csv, linija 5", "navodnik usred polja"},
        // A sparse file: its size is told before a byte of it is read.
        BrokenCase{"FileTooLarge", [](const fs::path& d) { fs::resize_file(d / "krajv.csv", kCsvMaxBytes + 1); },
                   ProblemKind::FileUnreadable, "krajv.csv", "datoteka je veća od 8 MiB"},
        BrokenCase{"ControlCharacterInAnUnknownColumn",
                   [](const fs::path& d) { addColumn(d / "vretena.csv", "napomena", 3, "\"zvono\x07\x1B[31m\""); },
                   ProblemKind::ControlCharacter, "vretena.csv, linija 3 (d0 16, hzv 5), polje napomena",
                   "»zvono\\x07\\x1B[31m«"},
        BrokenCase{"ControlCharacterInAColumnName",
                   [](const fs::path& d) { addColumn(d / "vretena.csv", "napomena\x1B[2J", 3, "\"a\""); },
                   ProblemKind::ControlCharacter, "vretena.csv, linija 1", "»napomena\\x1B[2J«"},
        BrokenCase{"Semicolons", [](const fs::path& d) { replaceLine(d / "tiposlon.csv", 1, "oslonci;lambdaf;lambdan"); },
                   ProblemKind::CsvSyntax, "tiposlon.csv, linija 1", "»;«"},
        BrokenCase{"CellTooMany",
                   [](const fs::path& d) { replaceLine(d / "vretena.csv", 5, "20,10,17.32,11300,3,11.59,15,7"); },
                   ProblemKind::CellCount, "vretena.csv, linija 5", "8 polja, a zaglavlje 7"},
        BrokenCase{"FieldTwice", [](const fs::path& d) { replaceLine(d / "vretena.csv", 1, "d0,hzv,dj,C,i,ki,D0"); },
                   ProblemKind::DuplicateField, "vretena.csv, linija 1, polje d0", "kolone 1 i 7"},
        BrokenCase{"FieldMissing", [](const fs::path& d) { replaceLine(d / "vretena.csv", 1, "d0,hzv,dj,C,i,kk,d"); },
                   ProblemKind::FieldMissing, "vretena.csv, polje ki"},
        BrokenCase{"EmptyCell", [](const fs::path& d) { replaceLine(d / "vretena.csv", 4, "20,5,17.32,,4,11.38,15"); },
                   ProblemKind::EmptyCell, "vretena.csv, linija 4 (d0 20, hzv 5), polje C"},
        BrokenCase{"DecimalComma",
                   [](const fs::path& d) { replaceLine(d / "vretena.csv", 4, "20,5,\"17,32\",14900,4,11.38,15"); },
                   ProblemKind::NotANumber, "vretena.csv, linija 4 (d0 20, hzv 5), polje dj", "decimalni znak je tačka"},
        BrokenCase{"ZeroCircuits",
                   [](const fs::path& d) { replaceLine(d / "vretena.csv", 4, "20,5,17.32,14900,0,11.38,15"); },
                   ProblemKind::NotPositive, "vretena.csv, linija 4 (d0 20, hzv 5), polje i"},
        BrokenCase{"ScrewTwice", [](const fs::path& d) { appendLine(d / "vretena.csv", "20,5,17.32,14900,4,11.38,15"); },
                   ProblemKind::DuplicatePair, "vretena.csv, linija 24 (d0 20, hzv 5)", "iz linije 4"},
        BrokenCase{"MountingTypeMissing", [](const fs::path& d) { replaceLine(d / "tiposlon.csv", 5, ""); },
                   ProblemKind::MountingCode, "tiposlon.csv, polje oslonci", "oznakom oslonaca us"},
        BrokenCase{"MountingCodeInCapitals",
                   [](const fs::path& d) { replaceText(d / "tiposlon.csv", "\"uu\"", "\"UU\""); },
                   ProblemKind::MountingCode, "tiposlon.csv, linija 2, polje oslonci", "»UU«"},
        BrokenCase{"FlangeShape", [](const fs::path& d) { replaceText(d / "Navrtke.csv", "3,3,\"1\"", "3,3,\"3\""); },
                   ProblemKind::FlangeShape, "Navrtke.csv, linija 2 (d0 16, hzv 16), polje tip"},
        // The nut's speed-diameter limit may be missing, but not wrong.
        BrokenCase{"SpeedDiameterLimitNotANumber",
                   [](const fs::path& d) { replaceText(d / "Navrtke.csv", "3,3,\"1\",70000", "3,3,\"1\",visok"); },
                   ProblemKind::NotANumber, "Navrtke.csv, linija 2 (d0 16, hzv 16), polje DNmax", "»visok«"},
        // So may the nut's static rating.
        BrokenCase{"StaticRatingNotANumber",
                   [](const fs::path& d) { replaceText(d / "Navrtke.csv", "70000,13850", "70000,13850 N"); },
                   ProblemKind::NotANumber, "Navrtke.csv, linija 2 (d0 16, hzv 16), polje C0a", "»13850 N«"},
        BrokenCase{"StaticRatingZero",
                   [](const fs::path& d) { replaceText(d / "Navrtke.csv", "70000,13850", "70000,0"); },
                   ProblemKind::NotPositive, "Navrtke.csv, linija 2 (d0 16, hzv 16), polje C0a"},
        // And the bearings' load ratings.
        BrokenCase{"BearingRatingNotANumber",
                   [](const fs::path& d) { replaceText(d / "NIPPON.csv", "1470,21900,32000", "1470,21.9 kN,32000"); },
                   ProblemKind::NotANumber, "NIPPON.csv, linija 2, polje Ca", "»21.9 kN«"},
        BrokenCase{"BearingRatingOutOfRange",
                   [](const fs::path& d) { replaceText(d / "NIPPON.csv", "1470,21900,32000", "1470,21900,3.2e7"); },
                   ProblemKind::OutOfRange, "NIPPON.csv, linija 2, polje C0a", "najviše je 10000000 N"},
        BrokenCase{"ScrewWithoutNut", [](const fs::path& d) { appendLine(d / "vretena.csv", kNewScrew); },
                   ProblemKind::ScrewWithoutNut, "vretena.csv, linija 24 (d0 16, hzv 10)"},
        BrokenCase{"NutWithoutScrew", [](const fs::path& d) { appendLine(d / "Navrtke.csv", kNewNut); },
                   ProblemKind::NutWithoutScrew, "Navrtke.csv, linija 24 (d0 16, hzv 10)"},
        BrokenCase{"ScrewWithoutEnds",
                   [](const fs::path& d) {
                       // A 25x4 screw with no matching row in the ends table. Its nut is added
                       // too, so the screw has a nut but no ends.
                       appendLine(d / "vretena.csv", "25,4,22.32,17000,4,13.6,17");
                       appendLine(d / "Navrtke.csv", "17000,22.32,25,4,\"FDN 25x4-4\",47,40,38,51,6.6,62,48,43,"
                                                     "27,6,10,11,19,4,4,\"1\",70000,46000");
                   },
                   ProblemKind::ScrewWithoutEnds, "vretena.csv, linija 24 (d0 25, hzv 4)", "d0 od 25 do 63"},
        BrokenCase{"EndsWithoutScrew",
                   [](const fs::path& d) {
                       appendLine(d / "krajv.csv", "40,40,30,27.7,30,25,30,16,110,4,7,5,50,60,30,28.6,21,24.75,3.75");
                   },
                   ProblemKind::EndsWithoutScrew, "krajv.csv, linija 17 (d0 40, hzv 40)"},
        BrokenCase{"SeatAboveEveryBearing",
                   [](const fs::path& d) { replaceLine(d / "vretena.csv", 22, "80,20,72.47,124000,4,29.33,65"); },
                   ProblemKind::NoBearing, "vretena.csv, linija 22 (d0 80, hzv 20), polje d", "najveći je 60"},
        BrokenCase{"NutLengthNotItsParts",
                   [](const fs::path& d) { replaceText(d / "Navrtke.csv", "48,40,47,32", "48,40,48,32"); },
                   ProblemKind::Contradiction, "Navrtke.csv, linija 2 (d0 16, hzv 16), polje L", "L = L2 + L7 + L1"},
        BrokenCase{"NutOfAnotherRootDiameter",
                   [](const fs::path& d) { replaceText(d / "Navrtke.csv", "6800,13.12,", "6800,13.2,"); },
                   ProblemKind::Contradiction, "Navrtke.csv, linija 2 (d0 16, hzv 16), polje dj", "vretena.csv, linija 2"},
        BrokenCase{"SeatOfAnotherDiameter",
                   [](const fs::path& d) {
                       // Same row as the shipped line except dm, which now disagrees with the
                       // matching screw's d of 30.
                       replaceLine(d / "krajv.csv", 10, "40,10,32,27.7,30,25,30,16,110,4,7,5,50,60,30,28.6,21,24.75,3.75");
                   },
                   ProblemKind::Contradiction, "krajv.csv, linija 10 (d0 40, hzv 10), polje dm", "d 30"},
        BrokenCase{"SeatShorterThanTwoBearings",
                   [](const fs::path& d) {
                       // L and L12 are each two smaller than in the row above, making the seat too
                       // short for the two bearings the message refers to.
                       replaceLine(d / "krajv.csv", 10, "40,10,30,27.7,30,25,28,16,108,4,7,5,50,60,30,28.6,21,24.75,3.75");
                   },
                   ProblemKind::Contradiction, "krajv.csv, linija 10 (d0 40, hzv 10), polje L", "širine B 15"}),
    [](const auto& info) { return std::string(info.param.name); });

// A file that is wrong on every line: the first problems of each table are
// listed and the rest counted, in one line and in the total.
TEST_F(CatalogueImportTest, ListsTheFirstProblemsOfATableAndCountsTheRest) {
    // 300 bad rows in each of two tables. In the screw table every cell fails, 7 per row, giving
    // 2100 problems. In the ends table each row fails once for being short, giving 300.
    exportShipped(csv_);
    for (int k = 0; k < 300; ++k) {
        appendLine(csv_ / "vretena.csv", "x,y,z,a,b,c,d"); // seven numbers that are none
        appendLine(csv_ / "krajv.csv", "1,2");             // a row too short
    }
    // Not UTF-8 on every line: told once, at the first.
    writeFile(csv_ / "NIPPON.csv", std::string(2000, '\xE8') + "\n" + std::string(2000, '\xE8') + "\n");
    const ImportResult result = importCatalogue(csv_, target_);
    EXPECT_FALSE(result.written);
    std::map<std::string, std::vector<const CatalogueProblem*>> byTable;
    for (const CatalogueProblem& p : result.problems)
        byTable[p.table].push_back(&p);
    // Expected count of unlisted problems per table: all minus the 50 listed, so 2050 for the
    // screws and 250 for the ends.
    for (const auto& [table, more] : {std::pair{"vretena", 7 * 300 - 50}, std::pair{"krajv", 300 - 50}}) {
        SCOPED_TRACE(table);
        // The listed problems of the table plus one NotListed line at the end that counts the
        // rest.
        ASSERT_EQ(byTable[table].size(), kProblemsListedPerTable + 1);
        const CatalogueProblem& last = *byTable[table].back();
        EXPECT_EQ(last.kind, ProblemKind::NotListed);
        EXPECT_EQ(describe(last), std::string(table) + ".csv: još " + std::to_string(more) +
                                      " problema nije navedeno (navedeno je prvih 50)");
    }
    ASSERT_EQ(byTable["NIPPON"].size(), 1u) << listed(result.problems);
    EXPECT_EQ(byTable["NIPPON"][0]->kind, ProblemKind::NotUtf8);
    // The total counts every listed problem once and adds the numbers carried by the two NotListed
    // lines. With 103 entries that is 101 + 2050 + 250 = 2401.
    EXPECT_EQ(problemTotal(result.problems), result.problems.size() - 2 + (7 * 300 - 50) + (300 - 50));
}

// Three damages in three tables. All three must be listed in this order, showing that the import
// goes on past its first problem. A target that did not exist must not be created.
TEST_F(CatalogueImportTest, ListsEveryProblemNotOnlyTheFirst) {
    exportShipped(csv_);
    replaceLine(csv_ / "vretena.csv", 4, "20,5,17.32,,4,11.38,15");
    appendLine(csv_ / "Navrtke.csv", kNewNut);
    // Swaps the first two of these values in the bearing file, which the import must report as a
    // contradiction.
    replaceText(csv_ / "NIPPON.csv", "8000,6000,750", "6000,8000,750");
    const ImportResult result = importCatalogue(csv_, target_);
    EXPECT_FALSE(result.written);
    std::vector<ProblemKind> kinds;
    for (const auto& p : result.problems)
        kinds.push_back(p.kind);
    EXPECT_EQ(kinds, (std::vector<ProblemKind>{ProblemKind::EmptyCell, ProblemKind::NutWithoutScrew,
                                               ProblemKind::Contradiction}))
        << listed(result.problems);
    EXPECT_FALSE(fs::exists(target_));
}

// The catalogue replaced keeps its permissions; nothing else is left beside it.
TEST_F(CatalogueImportTest, ReplacesTheTargetInPlaceKeepingItsPermissions) {
    // The old target is replaced, not written beside; its owner-read/write and group-read mode
    // survives and no other file remains.
    exportShipped(csv_);
    writeFile(target_, "an earlier catalogue");
    fs::permissions(target_, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_TRUE(importCatalogue(csv_, target_).written);
    EXPECT_EQ(fs::status(target_).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_TRUE(checkCatalogueFile({target_}).empty());
    std::vector<fs::path> beside;
    for (const auto& entry : fs::directory_iterator(target_.parent_path()))
        beside.push_back(entry.path());
    EXPECT_EQ(beside, std::vector<fs::path>{target_});
}

TEST_F(CatalogueImportTest, RefusesATargetThatCannotBeWritten) {
    exportShipped(csv_);
    // A directory as the target yields a single WriteFailed problem and nothing written.
    const ImportResult intoDirectory = importCatalogue(csv_, target_.parent_path());
    EXPECT_FALSE(intoDirectory.written);
    ASSERT_EQ(intoDirectory.problems.size(), 1u);
    EXPECT_EQ(intoDirectory.problems[0].kind, ProblemKind::WriteFailed);
    const ImportResult noDirectory = importCatalogue(csv_, root_ / "nowhere" / kCatalogueFileName);
    EXPECT_FALSE(noDirectory.written);
    ASSERT_EQ(noDirectory.problems.size(), 1u);
    // The description names the missing directory as well as the target path.
    EXPECT_EQ(describe(noDirectory.problems[0]), (root_ / "nowhere" / kCatalogueFileName).string() +
                                                     ": direktorijum " + (root_ / "nowhere").string() +
                                                     " ne postoji");
}

} // namespace
} // namespace korvalis
