// The catalogue reader and its forward scans, on small fixture catalogues.
#include "catalogue/CatalogueTable.h"
#include "catalogue/tool/CatalogueRules.h"
#include "support/CatalogueFiles.h"

#include "support/FixtureCatalogue.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace korvalis {
namespace {

using testing::FixtureCatalogue;

// Rows keep this stored order, with dj 13.32, 17.32, 17.32, 21.74 and 99. The pair d0 20, hzv 10
// stands on the third and fifth rows, so each scan below can show whether it stops at the earlier
// of two matches.
const char* kScrews = R"sql(
CREATE TABLE vretena (d0 REAL, hzv REAL, dj REAL, C REAL, i REAL, ki REAL, d REAL);
INSERT INTO vretena VALUES (16, 5, 13.32, 7310, 3, 10, 12);
INSERT INTO vretena VALUES (20, 5, 17.32, 14900, 4, 11, 15);
INSERT INTO vretena VALUES (20, 10, 17.32, 11300, 3, 12, 15);
INSERT INTO vretena VALUES (25, 10, 21.74, 22100, 4, 13, 17);
INSERT INTO vretena VALUES (20, 10, 99, 1, 1, 1, 1);
)sql";

// Lists the table with listToLast on the given key. It returns the dj of each visited row in visit
// order, whatever the key is, read through the table reference the callback is handed.
std::vector<double> visitedDj(CatalogueTable& t, const char* key = "dj") {
    std::vector<double> seen;
    t.listToLast(key, [&](CatalogueTable& row) { seen.push_back(row.readNumber("dj")); });
    return seen;
}

TEST(CatalogueTableTest, FindAtLeastTakesEqualFirstAndNothingAbove) {
    FixtureCatalogue cat(kScrews);
    auto t = openCatalogueTable(cat.location(), "vretena", ".");
    // Two rows carry dj 17.32. The scan stops at the earlier one, which has hzv 5, and not at the
    // later one with hzv 10.
    ASSERT_TRUE(t.findAtLeast("dj", 17.32));
    EXPECT_EQ(t.readNumber("hzv"), 5); // the first of the two rows with dj 17.32
    // The cursor is on the second row here, yet a search for at least 1 lands on the first row (d0
    // 16). Each find starts over from the top, not from the cursor.
    ASSERT_TRUE(t.findAtLeast("dj", 1));
    EXPECT_EQ(t.readNumber("d0"), 16);
    // No dj reaches 100, so the find fails and leaves the cursor past the last row, which atEnd
    // reports.
    EXPECT_FALSE(t.findAtLeast("dj", 100));
    EXPECT_TRUE(t.atEnd());
}

TEST(CatalogueTableTest, FindAbovePassesOverAnEqualRow) {
    FixtureCatalogue cat(kScrews);
    auto t = openCatalogueTable(cat.location(), "vretena", ".");
    // The comparison is strictly greater: 13.32 itself is passed over and the first 17.32 row is
    // taken.
    ASSERT_TRUE(t.findAbove("dj", 13.32));
    EXPECT_EQ(t.readNumber("dj"), 17.32);
    // The scan goes past both 17.32 rows to 21.74, so an equal value never counts, even when two
    // equal rows follow each other.
    ASSERT_TRUE(t.findAbove("dj", 17.32));
    EXPECT_EQ(t.readNumber("dj"), 21.74);
    // 99 is the greatest dj, so nothing lies above it.
    EXPECT_FALSE(t.findAbove("dj", 99));
}

TEST(CatalogueTableTest, FindD0HzvTakesTheEarlierOfTwoEqualPairs) {
    FixtureCatalogue cat(kScrews);
    auto t = openCatalogueTable(cat.location(), "vretena", ".");
    // Rows three and five both hold d0 20 with hzv 10. C 11300 belongs to the third, which is the
    // earlier one.
    ASSERT_TRUE(t.findD0Hzv(20, 10));
    EXPECT_EQ(t.readNumber("C"), 11300);
    // The pair must match exactly: an hzv that differs from 10 by 1e-7 matches no row.
    EXPECT_FALSE(t.findD0Hzv(20, 10.0000001));
}

TEST(CatalogueTableTest, FindTextCountsLetterCase) {
    FixtureCatalogue cat(R"sql(
        CREATE TABLE tiposlon (oslonci TEXT, lambdaf REAL, lambdan REAL);
        INSERT INTO tiposlon VALUES ('uu', 4, 4.73), ('uo', 2, 3.927);)sql");
    auto t = openCatalogueTable(cat.location(), "tiposlon", ".");
    // Text matching counts letter case, so 'UU' does not find the stored 'uu'.
    EXPECT_FALSE(t.findText("oslonci", "UU"));
    ASSERT_TRUE(t.findText("oslonci", "uo"));
    EXPECT_EQ(t.readNumber("lambdaf"), 2);
}

TEST(CatalogueTableTest, TableAndFieldNamesIgnoreLetterCase) {
    FixtureCatalogue cat("CREATE TABLE Navrtke (Ca REAL, dj REAL); INSERT INTO Navrtke VALUES (5, 6);");
    // The table is asked for in lower case and still found. name() gives back the spelling stored
    // in the catalogue.
    auto t = openCatalogueTable(cat.location(), "navrtke", ".");
    EXPECT_EQ(t.name(), "Navrtke");
    // Field names are matched regardless of letter case as well.
    EXPECT_EQ(t.readNumber("CA"), 5);
    EXPECT_EQ(t.readNumber("DJ"), 6);
}

TEST(CatalogueTableTest, ReadTextGivesNumbersInTheGeneralFormat) {
    FixtureCatalogue cat("CREATE TABLE krajv (d0 REAL, L TEXT, n INTEGER);"
                         "INSERT INTO krajv VALUES (40.0, '  12 ', 7), (25.5, 'x', 0);");
    // The third argument is the decimal separator used when numbers are written out as text, here
    // a comma.
    auto t = openCatalogueTable(cat.location(), "krajv", ",");
    // 40.0 is written without a fractional part. The 25.5 row below shows the comma used in place
    // of the point.
    EXPECT_EQ(t.readText("d0"), "40");
    // Text cells come back exactly as stored, leading and trailing spaces included.
    EXPECT_EQ(t.readText("L"), "  12 ");
    EXPECT_EQ(t.readText("n"), "7");
    t.moveNext();
    EXPECT_EQ(t.readText("d0"), "25,5");
}

// A rating a catalogue may lack: none without the column, in an empty or
// blank cell and for a value not above zero; a text that is no number is
// still an error of the catalogue.
TEST(CatalogueTableTest, AnOptionalNumberIsNoneWhereTheCatalogueLacksIt) {
    FixtureCatalogue cat(
        "CREATE TABLE NIPPON (d REAL, Ca REAL);"
        "INSERT INTO NIPPON VALUES (15, 21900), (17, NULL), (20, '  '), (25, 0), (30, 'visok');");
    // In order, the five Ca cells hold a number, NULL, a blank text, zero, and a text that is not
    // a number.
    auto t = openCatalogueTable(cat.location(), "NIPPON", ".");
    // There are only four expectations, so the loop ends with the cursor on the fifth row, the
    // 'visok' one, for the throw below.
    const std::optional<double> expected[] = {21900, std::nullopt, std::nullopt, std::nullopt};
    for (const std::optional<double>& e : expected) {
        // Streams the row's d into any failure message, so a mismatch names its row.
        EXPECT_EQ(t.readOptionalNumber("ca"), e) << t.readNumber("d");
        // A column the table lacks gives none on every row rather than an error.
        EXPECT_EQ(t.readOptionalNumber("C0a"), std::nullopt);
        t.moveNext();
    }
    // Unlike the blank and zero cells, a text that is not a number raises CatalogueError.
    EXPECT_THROW(t.readOptionalNumber("Ca"), CatalogueError);
}

TEST(CatalogueTableTest, ListToLastVisitsEveryRowOnceInStoredOrder) {
    struct Case {
        const char* name;
        std::vector<double> dj;
    };
    // Each case lists dj values in stored order, and the expected visit order is that same list.
    // The cases cover a repeated greatest key, a greatest key in the middle, and a descending
    // table.
    const std::vector<Case> cases = {
        {"Ascending", {1, 2, 3}},
        {"OneRow", {7}},
        {"LastTwoShareTheGreatestKey", {1, 2, 3, 3}},
        {"ThirdOfFiveHoldsTheGreatestKey", {1, 2, 9, 4, 9}},
        {"Descending", {5, 4, 3}},
    };
    for (const auto& c : cases) {
        std::string sql = "CREATE TABLE vretena (dj REAL);";
        for (double v : c.dj)
            sql += "INSERT INTO vretena VALUES (" + std::to_string(v) + ");";
        FixtureCatalogue cat(sql);
        auto t = openCatalogueTable(cat.location(), "vretena", ".");
        // The case name is printed with any mismatch.
        EXPECT_EQ(visitedDj(t), c.dj) << c.name;
    }
}

TEST(CatalogueTableTest, ListToLastRefusesAnEmptyTable) {
    // The table exists but has no rows.
    FixtureCatalogue cat("CREATE TABLE vretena (dj REAL);");
    auto t = openCatalogueTable(cat.location(), "vretena", ".");
    try {
        // listToLast must throw before any row is visited; reaching the next line fails the test.
        visitedDj(t);
        FAIL() << "an empty table was listed";
    } catch (const CatalogueError& e) {
        EXPECT_EQ(e.fault(), CatalogueFault::EmptyTable);
        // The message names the table as it was passed to openCatalogueTable.
        EXPECT_STREQ(e.what(), "Tabela vretena u katalogu je prazna.");
    }
}

struct FailureCase {
    const char* name;
    const char* sql; // nullptr: no file at all; "!": a file that is not SQLite
    const char* table;
    const char* field; // read as a number on the first row, when not null
    CatalogueFault fault;
    // The exact what() text expected, compared with EXPECT_STREQ.
    const char* message;
};

class CatalogueFailureTest : public ::testing::TestWithParam<FailureCase> {};

TEST_P(CatalogueFailureTest, ReportsATypedErrorWithItsMessage) {
    const FailureCase& c = GetParam();
    // A fresh directory gives the location for the cases without a fixture. With no file written,
    // the open finds nothing; with "!", plain text is placed under the catalogue's file name.
    auto dir = testing::makeTempDirectory();
    CatalogueLocation location{dir / kCatalogueFileName};
    std::unique_ptr<FixtureCatalogue> fixture;
    if (c.sql && std::string(c.sql) == "!") {
        std::ofstream(location.file) << "this is not a database, just some text that is long enough";
    } else if (c.sql) {
        // Any other SQL, the empty string included, is built into a real catalogue whose location
        // replaces the temporary one. An empty script gives a file with no tables, which is
        // refused as not a catalogue.
        fixture = std::make_unique<FixtureCatalogue>(c.sql);
        location = fixture->location();
    }
    try {
        auto t = openCatalogueTable(location, c.table, ".");
        // Reading a field brings out the per-cell faults: a NULL cell, a text where a number is
        // expected, or an empty table with no current row.
        if (c.field) (void)t.readNumber(c.field);
        FAIL() << "no error";
    } catch (const CatalogueError& e) {
        EXPECT_EQ(e.fault(), c.fault);
        EXPECT_STREQ(e.what(), c.message);
    }
    // Removes the temporary directory; only the "!" case writes into it.
    std::filesystem::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, CatalogueFailureTest,
    ::testing::Values(
        FailureCase{"MissingFile", nullptr, "vretena", nullptr, CatalogueFault::FileMissing,
                    "Katalog vretena.sqlite nije pronađen u direktorijumu programa."},
        FailureCase{"NotSqlite", "!", "vretena", nullptr, CatalogueFault::NotACatalogue,
                    "Datoteka vretena.sqlite nije ispravan katalog vretena."},
        FailureCase{"NoTablesAtAll", "", "vretena", nullptr, CatalogueFault::NotACatalogue,
                    "Datoteka vretena.sqlite nije ispravan katalog vretena."},
        FailureCase{"MissingTable", "CREATE TABLE krajv (d0 REAL);", "NIPPON", nullptr,
                    CatalogueFault::TableMissing, "U katalogu vretena.sqlite nema tabele NIPPON."},
        FailureCase{"MissingField", "CREATE TABLE NIPPON (d REAL); INSERT INTO NIPPON VALUES (1);", "NIPPON",
                    "CB2", CatalogueFault::FieldMissing, "U tabeli NIPPON kataloga nema polja CB2."},
        FailureCase{"NullCell", "CREATE TABLE NIPPON (CB2 REAL); INSERT INTO NIPPON VALUES (NULL);", "NIPPON",
                    "CB2", CatalogueFault::EmptyCell, "U tabeli NIPPON kataloga polje CB2 je prazno."},
        FailureCase{"TextForNumber", "CREATE TABLE NIPPON (CB2); INSERT INTO NIPPON VALUES ('abc');",
                    "NIPPON", "CB2", CatalogueFault::NotANumber,
                    "U tabeli NIPPON kataloga polje CB2 ne sadrži broj."},
        FailureCase{"NoRowUnderCursor", "CREATE TABLE NIPPON (CB2 REAL);", "NIPPON", "CB2",
                    CatalogueFault::NoCurrentRow, "U tabeli NIPPON kataloga nema tekućeg reda."}),
    [](const auto& info) { return std::string(info.param.name); });

// Reading leaves the catalogue's bytes and its directory exactly as they were.
struct UntouchedCase {
    const char* name;
    // SQL for the fixture catalogue, which is then copied into the directory under test.
    const char* sql;
    const char* directory; // the catalogue's directory, inside a temporary one
};

class CatalogueUntouchedTest : public ::testing::TestWithParam<UntouchedCase> {};

// Reads the whole file as raw bytes, so any change to the database shows up as a difference.
std::string fileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_P(CatalogueUntouchedTest, ReadingWritesNothing) {
    const UntouchedCase& c = GetParam();
    // The fixture is built elsewhere and only copied in, so the directory under test starts with
    // just the catalogue file.
    FixtureCatalogue made(c.sql);
    const auto root = testing::makeTempDirectory();
    const auto directory = root / c.directory;
    std::filesystem::create_directories(directory);
    const CatalogueLocation location{directory / kCatalogueFileName};
    std::filesystem::copy_file(made.location().file, location.file);
    // A snapshot taken before opening, compared with the bytes after reading.
    const std::string before = fileBytes(location.file);

    // One open and one row count make up the whole read under test.
    EXPECT_EQ(openCatalogueTable(location, "vretena", ".").rowCount(), 1u);

    EXPECT_EQ(fileBytes(location.file), before);
    std::vector<std::string> names;
    // Lists what the directory holds after the read. A journal, -wal or -shm file left beside the
    // catalogue would show up as an extra name.
    for (const auto& entry : std::filesystem::directory_iterator(directory))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{kCatalogueFileName});
    std::filesystem::remove_all(root);
}

// The last case's directory holds characters that carry meaning in SQLite URIs (?, #, %, & and an
// immutable parameter), so the path must reach the file unchanged for the row count to be 1.
INSTANTIATE_TEST_SUITE_P(
    Rows, CatalogueUntouchedTest,
    ::testing::Values(
        UntouchedCase{"Plain", "CREATE TABLE vretena (dj REAL); INSERT INTO vretena VALUES (1);", "program"},
        // A header that says WAL mode made a read-only open create -wal and -shm beside the file.
        UntouchedCase{
            "WalModeHeader",
            "PRAGMA journal_mode = WAL; CREATE TABLE vretena (dj REAL); INSERT INTO vretena VALUES (1);",
            "program"},
        UntouchedCase{"DirectoryWithUriCharacters",
                      "CREATE TABLE vretena (dj REAL); INSERT INTO vretena VALUES (1);",
                      "a dir?x=1#y%20%z&immutable=0"}),
    [](const auto& info) { return std::string(info.param.name); });

// Each openCatalogueTable reads the file as it stands. After the file is overwritten with a
// two-row copy, the second open counts 2, so nothing from the first open is kept.
TEST(CatalogueTableTest, EveryOpeningReadsTheFileAfresh) {
    FixtureCatalogue cat("CREATE TABLE vretena (dj REAL); INSERT INTO vretena VALUES (1);");
    EXPECT_EQ(openCatalogueTable(cat.location(), "vretena", ".").rowCount(), 1u);
    FixtureCatalogue other("CREATE TABLE vretena (dj REAL); INSERT INTO vretena VALUES (1), (2);");
    std::filesystem::copy_file(other.location().file, cat.location().file,
                               std::filesystem::copy_options::overwrite_existing);
    EXPECT_EQ(openCatalogueTable(cat.location(), "vretena", ".").rowCount(), 2u);
}

// A -journal or a -wal beside the file holds a change that is not in the
// file: reading the file alone (immutable, as the program reads) would give
// another catalogue than any SQLite tool sees. Such a file is refused,
// naming both; empty side files, and -shm, are no change.
struct SideFileCase {
    const char* name;
    const char* suffix;
    // Contents written to the side file; an empty string makes an empty side file.
    std::string bytes;
    const char*
        refusal; // the text after "Katalog F ne može da se koristi: pored njega stoji F"; null when read
};

class CatalogueSideFileTest : public ::testing::TestWithParam<SideFileCase> {};

TEST_P(CatalogueSideFileTest, RefusesAChangeThatIsNotInTheFile) {
    const SideFileCase& c = GetParam();
    FixtureCatalogue cat("CREATE TABLE vretena (dj REAL); INSERT INTO vretena VALUES (1);");
    // The full path as a string. Refusal messages name both the catalogue and its side file by
    // this path.
    const std::string file = cat.location().file.string();
    // Creates the side file beside the catalogue before any open.
    testing::writeFile(file + c.suffix, c.bytes);
    // Cases without a refusal text must read normally and show the one row.
    if (!c.refusal) {
        EXPECT_EQ(openCatalogueTable(cat.location(), "vretena", ".").rowCount(), 1u);
        return;
    }
    try {
        (void)openCatalogueTable(cat.location(), "vretena", ".");
        FAIL() << "read";
    } catch (const CatalogueError& e) {
        EXPECT_EQ(e.fault(), CatalogueFault::Unfinished);
        EXPECT_EQ(e.what(), "Katalog " + file + " ne može da se koristi: pored njega stoji " + file +
                                c.suffix + c.refusal +
                                ". Katalog treba ponovo zapisati alatom korvalis-katalog (uvezi).");
    }
    // The file check reports the same side file, and it must be the only problem found.
    const std::vector<CatalogueProblem> problems = checkCatalogueFile(cat.location());
    ASSERT_EQ(problems.size(), 1u);
    // The problem text leaves out the opening 'Katalog' and the closing advice, and puts the path
    // before a colon.
    EXPECT_EQ(describe(problems[0]),
              file + ": ne može da se koristi: pored njega stoji " + file + c.suffix + c.refusal);
}

// Only a non-empty -journal or -wal is refused. The bytes are a run of one repeated value, so only
// their presence matters.
INSTANTIATE_TEST_SUITE_P(Files, CatalogueSideFileTest,
                         ::testing::Values(SideFileCase{"HotJournal", "-journal", std::string(512, '\xD9'),
                                                        ", izmena kataloga koja nije dovršena"},
                                           SideFileCase{"Wal", "-wal", std::string(32, '\x37'),
                                                        ", izmene koje nisu upisane u sam katalog"},
                                           SideFileCase{"EmptyJournal", "-journal", "", nullptr},
                                           SideFileCase{"EmptyWal", "-wal", "", nullptr},
                                           SideFileCase{"SharedMemoryIndex", "-shm", std::string(64, 'x'),
                                                        nullptr}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace korvalis
