// Where the catalogue is read from: KORVALIS_KATALOG, the user's catalogue,
// the site's, the shipped one, first found wins; a place that is there but
// cannot be read or is no catalogue is read all the same, and its warning
// names it.
#include "catalogue/CatalogueLocation.h"
#include "catalogue/CatalogueTable.h"
#include "catalogue/tool/CatalogueRules.h"

#include "support/CatalogueFiles.h"
#include "support/FixtureCatalogue.h"
#include "support/Unprivileged.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

namespace korvalis {
namespace {

namespace fs = std::filesystem;
using namespace korvalis::testing;

// The kinds of thing make can put at a place; Absent leaves the place empty, and only Catalogue is
// a readable catalogue for every user.
enum class Kind { Absent, Catalogue, Unreadable, NoCatalogue, Folder, DanglingLink };

// One lookup case: what lies at each of the four places, whether the variable is set, and which
// source findCatalogue must pick.
struct LookupCase {
    const char* name;
    // The variable names the file even when named is Absent, so the VariableNamingNothing case
    // still expects the Environment source.
    bool variable;                   // KORVALIS_KATALOG names {dir}/named.sqlite
    Kind named, user, site, shipped; // what lies at each place
    bool dataHome = true;            // XDG_DATA_HOME set; else only HOME
    CatalogueSource expected;
};

// GoogleTest prints a parameter through this overload, so a failing case is reported by its name
// instead of by its raw bytes.
void PrintTo(const LookupCase& c, std::ostream* os) {
    *os << c.name;
}

// Builds the given kind at file, first creating its parent folders, so every place's folder exists
// even when the place itself is Absent.
void make(const fs::path& file, Kind kind) {
    fs::create_directories(file.parent_path());
    switch (kind) {
    case Kind::Absent:
        break;
    case Kind::Catalogue:
        fs::copy_file(shippedCatalogue().file, file);
        break;
    case Kind::Unreadable:
        fs::copy_file(shippedCatalogue().file, file);
        // With no permissions an ordinary user cannot open the copy; root still can, which is why
        // the test's idea of readable depends on geteuid.
        fs::permissions(file, fs::perms::none);
        break;
    case Kind::NoCatalogue:
        // Plain text that is not a database, so the file is present but is no catalogue.
        writeFile(file, "no catalogue, only text long enough for a header");
        break;
    case Kind::Folder:
        // A folder stands where the file should be, so the path exists but is not a file.
        fs::create_directory(file);
        break;
    case Kind::DanglingLink:
        // The link target is relative and is never created, so the link resolves to nothing inside
        // the link's own folder.
        fs::create_symlink("nowhere.sqlite", file);
        break;
    }
}

// Each case gets its own temporary folder, made in SetUp and removed whole in TearDown, so no
// place leaks from one case into the next.
class CatalogueLookupTest : public ::testing::TestWithParam<LookupCase> {
  protected:
    void SetUp() override { dir_ = makeTempDirectory(); }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};

// Builds all four places under the temporary folder, runs the lookup, and checks both which place
// was chosen and how reading it turns out.
TEST_P(CatalogueLookupTest, TakesTheFirstPlaceThatIsThere) {
    const LookupCase& c = GetParam();
    CatalogueSearch search;
    // The variable is left unset unless the case asks for it; it is a string, not a path, matching
    // what the environment would give.
    if (c.variable) search.variable = (dir_ / "named.sqlite").string();
    // Without dataHome the lookup must fall back to home, which the UserWithoutXdgDataHome case
    // covers.
    if (c.dataHome) search.dataHome = dir_ / "data";
    search.home = dir_ / "home";
    search.siteFile = dir_ / "etc" / "korvalis" / kCatalogueFileName;
    search.programDirectory = dir_ / "program";
    // The user's catalogue lies under dataHome/korvalis when dataHome is set, and under
    // home/.local/share/korvalis otherwise.
    const fs::path user = c.dataHome ? dir_ / "data" / "korvalis" / kCatalogueFileName
                                     : dir_ / "home" / ".local" / "share" / "korvalis" / kCatalogueFileName;
    make(dir_ / "named.sqlite", c.named);
    make(user, c.user);
    make(search.siteFile, c.site);
    make(search.programDirectory / kCatalogueFileName, c.shipped);
    fs::create_directories(search.programDirectory);

    // Only the lookup is done here; opening the chosen file happens further down.
    const CatalogueChoice choice = findCatalogue(search);
    EXPECT_EQ(choice.location.source, c.expected);
    // Maps the expected source to its file; any source other than the first three falls to the
    // shipped file in the program directory.
    const fs::path expectedFile = c.expected == CatalogueSource::Environment ? dir_ / "named.sqlite"
                                  : c.expected == CatalogueSource::User      ? user
                                  : c.expected == CatalogueSource::Site
                                      ? search.siteFile
                                      : search.programDirectory / kCatalogueFileName;
    EXPECT_EQ(choice.location.file, expectedFile);
    // Every one of the four places is reported, whether it was chosen or not, and exactly one is
    // marked chosen.
    ASSERT_EQ(choice.places.size(), 4u);
    int chosen = 0;
    for (const CataloguePlace& place : choice.places)
        chosen += place.chosen;
    EXPECT_EQ(chosen, 1);
    // The user's file path is worked out from the search alone, the same whether or not that place
    // was chosen.
    EXPECT_EQ(userCatalogueFile(search), user);

    // The catalogue taken is read, or its warning names it.
    const Kind kind = c.expected == CatalogueSource::Environment ? c.named
                      : c.expected == CatalogueSource::User      ? c.user
                      : c.expected == CatalogueSource::Site      ? c.site
                                                                 : c.shipped;
    // A file left without permissions still counts as readable when the effective user is root,
    // since root ignores those bits.
    const bool readable = kind == Kind::Catalogue || (kind == Kind::Unreadable && ::geteuid() == 0);
    try {
        // Opening the vretena table and finding rows means the read succeeded, which must only
        // happen when the chosen kind is readable.
        EXPECT_GT(openCatalogueTable(choice.location, "vretena", ".").rowCount(), 0u);
        EXPECT_TRUE(readable);
    } catch (const CatalogueError& e) {
        // A failed read must match an unreadable kind; the message is streamed so a wrong failure
        // shows its text.
        EXPECT_FALSE(readable) << e.what();
        // The shipped catalogue's message is not checked for its description; every other source
        // must be named in the warning.
        if (c.expected != CatalogueSource::Shipped) {
            EXPECT_NE(std::string(e.what()).find(catalogueDescription(choice.location)), std::string::npos)
                << e.what();
        }
    }
}

using K = Kind;
using S = CatalogueSource;

// Run as root, the unreadable file is read all the same: that changes
// whether it is read, not which file is.
INSTANTIATE_TEST_SUITE_P(
    Places, CatalogueLookupTest,
    ::testing::Values(
        LookupCase{"OnlyShipped", false, K::Absent, K::Absent, K::Absent, K::Catalogue, true, S::Shipped},
        LookupCase{"ShippedMissing", false, K::Absent, K::Absent, K::Absent, K::Absent, true, S::Shipped},
        LookupCase{"Site", false, K::Absent, K::Absent, K::Catalogue, K::Catalogue, true, S::Site},
        LookupCase{"User", false, K::Absent, K::Catalogue, K::Catalogue, K::Catalogue, true, S::User},
        LookupCase{"UserWithoutXdgDataHome", false, K::Absent, K::Catalogue, K::Catalogue, K::Catalogue,
                   false, S::User},
        LookupCase{"Variable", true, K::Catalogue, K::Catalogue, K::Catalogue, K::Catalogue, true,
                   S::Environment},
        LookupCase{"VariableNamingNothing", true, K::Absent, K::Catalogue, K::Catalogue, K::Catalogue, true,
                   S::Environment},
        LookupCase{"UserNoCatalogue", false, K::Absent, K::NoCatalogue, K::Catalogue, K::Catalogue, true,
                   S::User},
        LookupCase{"UserUnreadable", false, K::Absent, K::Unreadable, K::Catalogue, K::Catalogue, true,
                   S::User},
        LookupCase{"UserAFolder", false, K::Absent, K::Folder, K::Catalogue, K::Catalogue, true, S::User},
        LookupCase{"UserADanglingLink", false, K::Absent, K::DanglingLink, K::Catalogue, K::Catalogue, true,
                   S::User},
        LookupCase{"SiteNoCatalogue", false, K::Absent, K::Absent, K::NoCatalogue, K::Catalogue, true,
                   S::Site}),
    [](const auto& info) { return std::string(info.param.name); });

// Sets environment variables for the life of the object (nullptr: unset).
class Environment {
  public:
    // Each variable's earlier value is saved before it is changed, and a nullptr value unsets the
    // variable instead of setting it.
    Environment(std::initializer_list<std::pair<const char*, const char*>> values) {
        for (const auto& [name, value] : values) {
            const char* before = std::getenv(name);
            // An unset variable is saved as nullopt, so the destructor unsets it again instead of
            // leaving an empty value behind.
            saved_.push_back({name, before ? std::optional<std::string>(before) : std::nullopt});
            if (value)
                ::setenv(name, value, 1);
            else
                ::unsetenv(name);
        }
    }
    // Restores the saved values in the order they were set.
    ~Environment() {
        for (const auto& [name, value] : saved_)
            if (value)
                ::setenv(name.c_str(), value->c_str(), 1);
            else
                ::unsetenv(name.c_str());
    }

  private:
    // Names are copied into strings so restoring does not depend on the lifetime of the caller's
    // literals.
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

// The places as the environment gives them: an empty KORVALIS_KATALOG and a
// relative XDG_DATA_HOME or HOME count as unset.
TEST(CatalogueLocationTest, ThePlacesComeFromTheEnvironment) {
    {
        // An absolute XDG_DATA_HOME wins over HOME, and a relative variable value is kept as
        // given.
        Environment env{
            {"KORVALIS_KATALOG", "k.sqlite"}, {"XDG_DATA_HOME", "/tmp/podaci"}, {"HOME", "/tmp/ana"}};
        const CatalogueSearch search = CatalogueSearch::fromEnvironment();
        EXPECT_EQ(search.variable, "k.sqlite");
        EXPECT_EQ(userCatalogueFile(search), fs::path("/tmp/podaci/korvalis/vretena.sqlite"));
        EXPECT_EQ(search.siteFile, fs::path("/etc/korvalis/vretena.sqlite"));
        // The relative variable is resolved against the current folder when the catalogue is
        // looked up.
        EXPECT_EQ(findCatalogue(search).location.file, fs::current_path() / "k.sqlite");
        EXPECT_EQ(search.programDirectory, shippedCatalogue().file.parent_path())
            << "the test's own executable lies beside the built catalogue";
    }
    {
        // An empty variable counts as unset, and a relative XDG_DATA_HOME is passed over in favour
        // of an absolute HOME.
        Environment env{{"KORVALIS_KATALOG", ""}, {"XDG_DATA_HOME", "podaci"}, {"HOME", "/tmp/ana"}};
        const CatalogueSearch search = CatalogueSearch::fromEnvironment();
        EXPECT_FALSE(search.variable);
        EXPECT_EQ(userCatalogueFile(search), fs::path("/tmp/ana/.local/share/korvalis/vretena.sqlite"));
    }
    // With XDG_DATA_HOME relative and HOME unset, bare or dot-relative, no user catalogue path can
    // be formed at all.
    for (const char* home : {static_cast<const char*>(nullptr), "ana", "./ana"}) {
        Environment env{{"KORVALIS_KATALOG", nullptr}, {"XDG_DATA_HOME", "podaci"}, {"HOME", home}};
        EXPECT_FALSE(userCatalogueFile(CatalogueSearch::fromEnvironment())) << (home ? home : "unset");
    }
}

// A user's catalogue behind a folder the user may not search is there all
// the same, and the reading names what keeps it: no permission, not a
// missing file. Run as root, this is done as nobody.
TEST(CatalogueLocationTest, AFolderThatMayNotBeSearchedIsToldAsSuch) {
    // A fresh root stands in for the data home, with the catalogue placed in its korvalis folder.
    const fs::path root = testing::makeTempDirectory();
    const fs::path folder = root / "korvalis";
    fs::create_directory(folder);
    fs::copy_file(shippedCatalogue().file, folder / kCatalogueFileName);
    testing::AsUnprivilegedUser::handOver(root);
    // As root the folder is given back to root, whom nobody is not; else it is closed to its owner.
    if (::geteuid() == 0) {
        // Root ignores permission bits for its own files, so the folder is given to root and the
        // test then runs as a different user who is not its owner.
        ASSERT_EQ(::chown(folder.c_str(), 0, 0), 0);
    }
    // owner_all leaves the folder closed to everyone but its owner; when not root, it is closed to
    // the owner as well.
    fs::permissions(folder, fs::perms::owner_all);
    if (::geteuid() != 0) fs::permissions(folder, fs::perms::none);
    {
        // Only inside this scope does the code run as the unprivileged user; the permissions are
        // restored once the scope ends.
        testing::AsUnprivilegedUser user;
        CatalogueSearch search;
        search.dataHome = root;
        search.programDirectory = shippedCatalogue().file.parent_path();
        const CatalogueChoice choice = findCatalogue(search);
        EXPECT_EQ(choice.location.source, CatalogueSource::User);
        // The second place, the user's, records EACCES, so the file is taken as present but not
        // permitted rather than missing.
        EXPECT_EQ(choice.places[1].error, EACCES);
        try {
            (void)openCatalogueTable(choice.location, "vretena", ".");
            ADD_FAILURE() << "read";
        } catch (const CatalogueError& e) {
            // The fault must be FileUnreadable, and the message must carry the system's
            // permission-denied text, not a not-found message.
            EXPECT_EQ(e.fault(), CatalogueFault::FileUnreadable);
            EXPECT_EQ(std::string(e.what()), "Katalog " + catalogueDescription(choice.location) +
                                                 " ne može da se pročita: Permission denied.");
        }
        // The catalogue check reports the same cause as its one and only problem.
        const std::vector<CatalogueProblem> problems = checkCatalogueFile(choice.location);
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_EQ(describe(problems[0]),
                  choice.location.file.string() + ": datoteka ne može da se pročita: Permission denied");
    }
    // Search permission is given back first, or remove_all could not descend into the folder to
    // delete it.
    fs::permissions(folder, fs::perms::owner_all);
    fs::remove_all(root);
}

// Each source adds its own label after the path; a location with no source given gets the path
// alone.
TEST(CatalogueLocationTest, NamesTheCatalogueAndWhereItCameFrom) {
    EXPECT_EQ(catalogueDescription({"/usr/lib/korvalis/vretena.sqlite", CatalogueSource::Shipped}),
              "/usr/lib/korvalis/vretena.sqlite (isporučeni katalog)");
    EXPECT_EQ(catalogueDescription({"/home/a/.local/share/korvalis/vretena.sqlite", CatalogueSource::User}),
              "/home/a/.local/share/korvalis/vretena.sqlite (katalog korisnika)");
    EXPECT_EQ(catalogueDescription({"/etc/korvalis/vretena.sqlite", CatalogueSource::Site}),
              "/etc/korvalis/vretena.sqlite (katalog sistema)");
    EXPECT_EQ(catalogueDescription({"/tmp/k.sqlite", CatalogueSource::Environment}),
              "/tmp/k.sqlite (katalog iz promenljive KORVALIS_KATALOG)");
    EXPECT_EQ(catalogueDescription({"/tmp/k.sqlite"}), "/tmp/k.sqlite");
    CatalogueSearch nowhere;
    // A default search has neither dataHome nor home, so there is no user catalogue file.
    EXPECT_FALSE(userCatalogueFile(nowhere));
}

// A catalogue of the user's is named in every warning, the table's included.
TEST(CatalogueLocationTest, WarningsNameTheUsersCatalogue) {
    // A single NULL row in CB2 makes reading that number fail with the empty-field warning.
    FixtureCatalogue cat("CREATE TABLE NIPPON (CB2 REAL); INSERT INTO NIPPON VALUES (NULL);");
    CatalogueLocation user = cat.location();
    user.source = CatalogueSource::User;
    const std::string named = cat.location().file.string() + " (katalog korisnika)";
    // The read fails on the NULL value, and the warning names the catalogue with the user label.
    try {
        (void)openCatalogueTable(user, "NIPPON", ".").readNumber("CB2");
        FAIL() << "read";
    } catch (const CatalogueError& e) {
        EXPECT_EQ(std::string(e.what()), "U tabeli NIPPON kataloga " + named + " polje CB2 je prazno.");
    }
    try {
        (void)openCatalogueTable(user, "vretena", ".");
        FAIL() << "read";
    } catch (const CatalogueError& e) {
        EXPECT_EQ(std::string(e.what()), "U katalogu " + named + " nema tabele vretena.");
    }
    // The file named here is never created, so the open fails with the not-found warning, which
    // still carries the user label.
    user.file = cat.directory() / "nema.sqlite";
    try {
        (void)openCatalogueTable(user, "vretena", ".");
        FAIL() << "read";
    } catch (const CatalogueError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Katalog " + user.file.string() + " (katalog korisnika) nije pronađen.");
    }
}

} // namespace
} // namespace korvalis
