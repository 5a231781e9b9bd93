// The catalogue's rules on catalogue files, as the tool's check reads them:
// a catalogue edited directly, and files that cannot be checked at all.
#include "catalogue/tool/CatalogueRules.h"
#include "catalogue/CatalogueNames.h"
#include "design/InputRules.h"

#include "support/CatalogueFiles.h"
#include "support/FixtureCatalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace korvalis {
namespace {

using testing::FixtureCatalogue;

// Builds the shipped catalogue from its SQL source and runs the extra statements after it, all
// inside one transaction.
std::string shippedWith(const std::string& sql) {
    // One transaction: a statement each would wait for the disk every time.
    return "BEGIN;" + testing::readFile(std::string(KORVALIS_SOURCE_DIR) + "/data/vretena.sql") + sql +
           "COMMIT;";
}

// Turns problems into their text so that whole lists can be compared and printed.
std::vector<std::string> described(const std::vector<CatalogueProblem>& problems) {
    std::vector<std::string> lines;
    for (const auto& p : problems)
        lines.push_back(describe(p));
    return lines;
}

TEST(CatalogueRulesTest, ListEveryProblemOfACatalogueEditedDirectly) {
    // Each appended statement breaks exactly one rule: a row out of dj order that also lacks a
    // nut, a nut length that is no longer the sum of its parts, and an empty field.
    FixtureCatalogue cat(shippedWith(R"sql(
        INSERT INTO vretena VALUES (16, 10, 13.32, 5800, 2, 7.79, 12);
        UPDATE Navrtke SET L = 48 WHERE model = 'FDN 16x16-2';
        UPDATE NIPPON SET ngu = NULL WHERE d = 20;)sql"));
    // The expected list gives all four problems in the order the check reports them, so a missing,
    // extra or reordered problem fails.
    EXPECT_EQ(
        described(checkCatalogueFile(cat.location())),
        (std::vector<std::string>{
            "vretena, red 23 (d0 16, hzv 10), polje dj: dj 13.32 manji je od dj 74.91 iz reda 22; tabela "
            "mora "
            "biti uređena po rastućim vrednostima polja dj, jer program uzima prvi odgovarajući red",
            "vretena, red 23 (d0 16, hzv 10): vreteno 16x10 nema svoju navrtku u tabeli Navrtke",
            "Navrtke, red 1 (d0 16, hzv 16), polje L: ne važi: dužina navrtke je zbir venca, prirubnice i "
            "tela "
            "(L = L2 + L7 + L1); L 48, L2 5, L7 10, L1 32",
            "NIPPON, red 3, polje ngu: prazno polje",
        }));
}

// One file case: the SQL of a fixture catalogue, and the one problem, given as its kind and its
// text, that must be among those found.
struct FileCase {
    const char* name;
    const char* sql;
    ProblemKind kind;
    const char* described;
};

void PrintTo(const FileCase& c, std::ostream* os) {
    *os << c.name;
}

class CatalogueFileRulesTest : public ::testing::TestWithParam<FileCase> {};

// The fixtures are minimal and give many other problems, so the case only asks that its one
// problem is among them.
TEST_P(CatalogueFileRulesTest, NamesWhatIsWrong) {
    const FileCase& c = GetParam();
    FixtureCatalogue cat(c.sql);
    const auto problems = checkCatalogueFile(cat.location());
    const auto found = std::find_if(problems.begin(), problems.end(), [&](const CatalogueProblem& p) {
        return p.kind == c.kind && describe(p) == c.described;
    });
    // On failure every problem found is printed, which shows what was reported instead.
    EXPECT_NE(found, problems.end()) << ::testing::PrintToString(described(problems));
}

// Several cases share the same krajv fixture, each checking a different problem it gives: a
// missing table, a missing field, and an empty table.
INSTANTIATE_TEST_SUITE_P(
    Files, CatalogueFileRulesTest,
    ::testing::Values(
        FileCase{"TableMissing", "CREATE TABLE krajv (d0 REAL);", ProblemKind::TableMissing,
                 "NIPPON: tabela nedostaje u katalogu"},
        FileCase{"FieldMissing", "CREATE TABLE krajv (d0 REAL);", ProblemKind::FieldMissing,
                 "krajv, polje L15: polje nedostaje"},
        FileCase{"TextForNumber",
                 "CREATE TABLE tiposlon (oslonci TEXT, lambdaf REAL, lambdan REAL);"
                 "INSERT INTO tiposlon VALUES ('uu', 'četiri', 4.73);",
                 ProblemKind::NotANumber, "tiposlon, red 1, polje lambdaf: tekst »četiri« umesto broja"},
        FileCase{"BinaryForText",
                 "CREATE TABLE tiposlon (oslonci TEXT, lambdaf REAL, lambdan REAL);"
                 "INSERT INTO tiposlon VALUES (x'7575', 4, 4.73);",
                 ProblemKind::NotAText, "tiposlon, red 1, polje oslonci: binarni podatak umesto teksta"},
        FileCase{"EmptyTable", "CREATE TABLE krajv (d0 REAL);", ProblemKind::EmptyTable,
                 "krajv: tabela nema nijedan red"},
        FileCase{"NumberBeyondReason",
                 "CREATE TABLE tiposlon (oslonci TEXT, lambdaf REAL, lambdan REAL);"
                 "INSERT INTO tiposlon VALUES ('uu', 4, 1e308);",
                 ProblemKind::OutOfRange,
                 "tiposlon, red 1, polje lambdan: vrednost 1E+308 nije moguća; najviše je 100"},
        FileCase{"LineBreakInAText",
                 "CREATE TABLE tiposlon (oslonci TEXT, lambdaf REAL, lambdan REAL);"
                 "INSERT INTO tiposlon VALUES ('u' || char(10) || 'u', 4, 4.73);",
                 ProblemKind::ControlCharacter,
                 "tiposlon, red 1, polje oslonci: tekst »u\\nu« sadrži prelom reda ili kontrolni znak"},
        // A column the program does not read is shown all the same: no control characters either.
        FileCase{"ControlCharacterInAnotherColumn",
                 "CREATE TABLE tiposlon (oslonci TEXT, lambdaf REAL, lambdan REAL, napomena);"
                 "INSERT INTO tiposlon VALUES ('uu', 4, 4.73, 'a' || char(27) || '[2J');",
                 ProblemKind::ControlCharacter,
                 "tiposlon, red 1, polje napomena: tekst »a\\x1B[2J« sadrži prelom reda ili kontrolni znak"},
        FileCase{"ControlCharacterInAColumnName",
                 "CREATE TABLE tiposlon (oslonci TEXT, lambdaf REAL, lambdan REAL, \"nap\x07\");",
                 ProblemKind::ControlCharacter,
                 "tiposlon, polje nap\\x07: ime polja sadrži prelom reda ili kontrolni znak"}),
    [](const auto& info) { return std::string(info.param.name); });

// A missing file and a file that is no database each give exactly one problem, reported in place
// of any table checks.
TEST(CatalogueRulesTest, AFileThatIsNoCatalogueGivesItsOneProblem) {
    const auto dir = testing::makeTempDirectory();
    const CatalogueLocation missing{dir / kCatalogueFileName};
    EXPECT_EQ(described(checkCatalogueFile(missing)),
              std::vector<std::string>{missing.file.string() + ": datoteka ne postoji"});
    testing::writeFile(missing.file, "this is not a database, just some text that is long enough");
    EXPECT_EQ(described(checkCatalogueFile(missing)),
              std::vector<std::string>{missing.file.string() +
                                       ": nije katalog (SQLite baza sa tabelama kataloga)"});
    std::filesystem::remove_all(dir);
}

// A table without rows is told once: no screw is told to lack its bearing.
TEST(CatalogueRulesTest, AnEmptyTableIsToldOnce) {
    // Emptying both tables must give two problems only, with no row-level problems following from
    // the missing rows.
    FixtureCatalogue cat(shippedWith("DELETE FROM NIPPON; DELETE FROM tiposlon;"));
    EXPECT_EQ(
        described(checkCatalogueFile(cat.location())),
        (std::vector<std::string>{"tiposlon: tabela nema nijedan red", "NIPPON: tabela nema nijedan red"}));
}

// Every number the program reads has its plausible range, and the shipped
// catalogue keeps within them.
TEST(CatalogueRulesTest, EveryNumberFieldHasItsPlausibleRange) {
    // For every field the program reads, required or optional, a plausible range exists exactly
    // when the field is not text.
    for (const tables::TableSpec& tableSpec : tables::all)
        for (auto list : {tableSpec.fields, tableSpec.optional})
            for (std::string_view field : list)
                EXPECT_EQ(plausibleRange(tableSpec.name, field).has_value(), !tableSpec.isText(field))
                    << tableSpec.name << "." << field;
    // The shipped catalogue must pass the whole check with no problem at all.
    EXPECT_TRUE(checkCatalogueFile(testing::shippedCatalogue()).empty());
}

// shownText escapes control characters, DEL, C1 controls and bytes that are not valid UTF-8 as
// \xNN or as backslash letters, and cuts text after 40 characters; the limit counts characters,
// not bytes, as five č and 35 c make 40.
TEST(CatalogueRulesTest, CellTextIsShownWithoutControlCharacters) {
    const struct {
        std::string text;
        std::string shown;
    } cases[] = {
        {"FDN 16x5", "FDN 16x5"},
        {"šćčžđ ŠĆČŽĐ µ", "šćčžđ ŠĆČŽĐ µ"},
        {"a\x1B[2Jb\x07", "a\\x1B[2Jb\\x07"},
        {"red\r\nred\tx", "red\\r\\nred\\tx"},
        {std::string("a\0b", 3), "a\\x00b"},
        {"\x7F \xC2\x9B", "\\x7F \\xC2\\x9B"},                     // DEL and the C1 control CSI
        {"\xE8 \xC0\xAF \xE2\x82", "\\xE8 \\xC0\\xAF \\xE2\\x82"}, // not UTF-8
        {std::string(41, 'x'), std::string(40, 'x') + "…"},
        {std::string(40, 'x'), std::string(40, 'x')},
        {"ččččč" + std::string(40, 'c'), "ččččč" + std::string(35, 'c') + "…"},
    };
    // The shown text is streamed with each failure, so the failing case can be told apart.
    for (const auto& c : cases)
        EXPECT_EQ(shownText(c.text), c.shown) << c.shown;
}

// The codes the rules ask of tiposlon are the ones the input screen sets.
TEST(CatalogueRulesTest, MountingCodesAreThoseOfTheInputScreen) {
    // Sets each mounting type on a fresh record and collects the code it produces, in the order of
    // kMountingTypes.
    std::vector<std::string> set;
    for (const char* type : kMountingTypes) {
        DesignRecord r;
        ASSERT_TRUE(chooseMountingType(r, type));
        set.push_back(r.tipOslonca);
    }
    // The codes must equal the tiposlon codes in the same order, not merely contain the same ones.
    EXPECT_EQ(set, std::vector<std::string>(tables::tiposlon::codes.begin(), tables::tiposlon::codes.end()));
}

} // namespace
} // namespace korvalis
