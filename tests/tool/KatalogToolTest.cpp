// The built korvalis-katalog run as a user runs it: exit status, what it
// writes on standard output and error, and the files it leaves.
#include "catalogue/CatalogueLocation.h"
#include "common/Version.h"

#include "support/CatalogueFiles.h"
#include "support/FixtureCatalogue.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <sys/stat.h>

namespace korvalis {
namespace {

namespace fs = std::filesystem;
using namespace korvalis::testing;

struct ToolRun {
    int status;
    std::string out, err;
};

class KatalogToolTest : public ::testing::Test {
  protected:
    void SetUp() override { dir_ = makeTempDirectory(); }
    void TearDown() override { fs::remove_all(dir_); }

    // "{dir}" in an argument stands for the test's own directory. The user's
    // data and home folders are the test's; KORVALIS_KATALOG is as `variable`
    // says; `environment` sets further variables ("HOME=a XDG_DATA_HOME=").
    // A run that hangs is ended after a minute and fails with status 124.
    ToolRun tool(std::vector<std::string> args, const std::string& variable = {},
                 const std::string& environment = {}) {
        std::string line = "timeout 60 env -u KORVALIS_KATALOG XDG_DATA_HOME='" + (dir_ / "podaci").string() +
                           "' HOME='" + (dir_ / "home").string() + "' " + environment + " ";
        if (!variable.empty()) line += "KORVALIS_KATALOG='" + variable + "' ";
        line += "'" KORVALIS_KATALOG_TOOL "'";
        for (std::string& a : args) {
            for (std::size_t at; (at = a.find("{dir}")) != std::string::npos;)
                a.replace(at, 5, dir_.string());
            line += " '" + a + "'";
        }
        line += " >'" + (dir_ / "out").string() + "' 2>'" + (dir_ / "err").string() + "' </dev/null";
        const int status = run(line);
        return {status, readFile(dir_ / "out"), readFile(dir_ / "err")};
    }

    fs::path dir_;
};

struct UsageCase {
    const char* name;
    std::vector<std::string> args;
    int status;
    bool onOut; // the text expected on standard output, else on standard error
    std::string text;
};

void PrintTo(const UsageCase& c, std::ostream* os) {
    *os << c.name;
}

class KatalogToolUsageTest : public KatalogToolTest, public ::testing::WithParamInterface<UsageCase> {};

TEST_P(KatalogToolUsageTest, AnswersWithItsExitStatus) {
    const UsageCase& c = GetParam();
    const ToolRun r = tool(c.args);
    EXPECT_EQ(r.status, c.status) << r.out << r.err;
    const std::string& stream = c.onOut ? r.out : r.err;
    EXPECT_NE(stream.find(c.text), std::string::npos) << "out: " << r.out << "\nerr: " << r.err;
    if (c.status == 2) {
        EXPECT_TRUE(r.out.empty()) << r.out;
    }
}

const std::string kVersionLine = "korvalis-katalog " + std::to_string(kVersionMajor) + "." +
                                 std::to_string(kVersionMinor) + "." + std::to_string(kVersionRevision) +
                                 "\n";

INSTANTIATE_TEST_SUITE_P(
    Cases, KatalogToolUsageTest,
    ::testing::Values(
        UsageCase{"Help", {"--help"}, 0, true, "Upotreba: korvalis-katalog KOMANDA [ARGUMENTI]"},
        UsageCase{"HelpOfACommand", {"uvezi", "-h"}, 0, true, "uvezi DIR [-o KATALOG]"},
        UsageCase{"Version", {"--version"}, 0, true, kVersionLine},
        UsageCase{"NoCommand", {}, 2, false, "nije zadata komanda"},
        UsageCase{"UnknownCommand", {"obrisi"}, 2, false, "nepoznata komanda obrisi"},
        UsageCase{"UnknownOption", {"proveri", "--force"}, 2, false, "nepoznata opcija --force"},
        UsageCase{"ImportWithoutDirectory", {"uvezi"}, 2, false, "uvezi traži tačno jedan DIR"},
        UsageCase{"WhereWithAnArgument", {"gde", "x"}, 2, false, "gde ne traži argumente"},
        UsageCase{"TargetWithoutName", {"uvezi", "{dir}", "-o"}, 2, false, "opcija -o traži ime kataloga"},
        UsageCase{
            "TargetWithAnEmptyName", {"uvezi", "{dir}", "-o", ""}, 2, false, "opcija -o traži ime kataloga"},
        UsageCase{"AnEmptyDirectory", {"izvezi", ""}, 2, false, "prazan argument"},
        UsageCase{"TargetForExport", {"izvezi", "{dir}", "-o", "{dir}/x.sqlite"}, 2, false, "samo za uvezi"},
        UsageCase{"TwoCataloguesToCheck", {"proveri", "a", "b"}, 2, false, "najviše jedan KATALOG"},
        UsageCase{"ReplaceForImport",
                  {"uvezi", "{dir}", "-o", "{dir}/x.sqlite", "--zameni"},
                  2,
                  false,
                  "opcija --zameni važi samo za izvezi"},
        UsageCase{"CheckTheCatalogueBesideIt", {"proveri"}, 0, true, "vretena.sqlite je ispravan."},
        UsageCase{"CheckAMissingFile",
                  {"proveri", "{dir}/nema.sqlite"},
                  1,
                  true,
                  "nema.sqlite: datoteka ne postoji"},
        UsageCase{"ExportAMissingFile",
                  {"izvezi", "{dir}/csv", "{dir}/nema.sqlite"},
                  1,
                  false,
                  "datoteka ne postoji"},
        UsageCase{"ImportAMissingDirectory",
                  {"uvezi", "{dir}/nema", "-o", "{dir}/x.sqlite"},
                  1,
                  false,
                  "direktorijum ne postoji"}),
    [](const auto& info) { return std::string(info.param.name); });

// Export, a screw and its nut added at the end, import, check; then a broken
// file, which leaves the catalogue written before as it was.
TEST_F(KatalogToolTest, ExportAddImportCheck) {
    const ToolRun exported = tool({"izvezi", "{dir}/csv"});
    ASSERT_EQ(exported.status, 0) << exported.err;
    for (const char* name : {"tiposlon.csv", "vretena.csv", "Navrtke.csv", "krajv.csv", "NIPPON.csv"})
        EXPECT_TRUE(fs::exists(dir_ / "csv" / name)) << name;
    appendLine(dir_ / "csv" / "vretena.csv", "16,10,13.32,5800,2,7.79,12");
    appendLine(
        dir_ / "csv" / "Navrtke.csv",
        "5800,13.32,16,10,\"FDN 16x10-2\",35,28,26,38,5.5,48,40,45,30,5,10,10,24,3,3,\"1\",70000,8900");

    const ToolRun imported = tool({"uvezi", "{dir}/csv", "-o", "{dir}/novi.sqlite"});
    ASSERT_EQ(imported.status, 0) << imported.err;
    EXPECT_NE(imported.out.find("vretena 23 reda, Navrtke 23 reda"), std::string::npos) << imported.out;
    const ToolRun checked = tool({"proveri", "{dir}/novi.sqlite"});
    EXPECT_EQ(checked.status, 0) << checked.out;

    const std::string written = readFile(dir_ / "novi.sqlite");
    replaceLine(dir_ / "csv" / "vretena.csv", 4, "20,5,17.32,,4,11.38,15");
    const ToolRun refused = tool({"uvezi", "{dir}/csv", "-o", "{dir}/novi.sqlite"});
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.err, "vretena.csv, linija 4 (d0 20, hzv 5), polje C: prazno polje\n"
                           "Katalog " +
                               (dir_ / "novi.sqlite").string() + " nije zapisan: 1 problem.\n");
    EXPECT_EQ(readFile(dir_ / "novi.sqlite"), written);
}

// Without -o, uvezi writes the user's catalogue, which the program then reads
// before the shipped one; gde tells which catalogue the program reads and why.
TEST_F(KatalogToolTest, ImportsIntoTheUsersCatalogue) {
    const std::string shipped = fs::path(KORVALIS_KATALOG_TOOL).parent_path() / kCatalogueFileName;
    const ToolRun before = tool({"gde"});
    EXPECT_EQ(before.status, 0) << before.err;
    const fs::path user = dir_ / "podaci" / "korvalis" / kCatalogueFileName;
    EXPECT_EQ(before.out, "Program čita katalog " + shipped +
                              " (isporučeni katalog).\n"
                              "Mesta kataloga, redom:\n"
                              "  1. katalog iz promenljive KORVALIS_KATALOG: promenljiva nije postavljena\n"
                              "  2. " +
                              user.string() +
                              " (katalog korisnika): ne postoji\n"
                              "  3. /etc/korvalis/vretena.sqlite (katalog sistema): ne postoji\n"
                              "  4. " +
                              shipped +
                              " (isporučeni katalog): postoji, program čita ovaj katalog\n"
                              "Katalog je ispravan.\n");

    ASSERT_EQ(tool({"izvezi", "{dir}/csv"}).status, 0);
    appendLine(dir_ / "csv" / "vretena.csv", "16,10,13.32,5800,2,7.79,12");
    appendLine(
        dir_ / "csv" / "Navrtke.csv",
        "5800,13.32,16,10,\"FDN 16x10-2\",35,28,26,38,5.5,48,40,45,30,5,10,10,24,3,3,\"1\",70000,8900");
    const ToolRun imported = tool({"uvezi", "{dir}/csv"});
    ASSERT_EQ(imported.status, 0) << imported.err;
    EXPECT_EQ(imported.out.rfind("Zapisan katalog " + user.string() + " iz ", 0), 0u) << imported.out;
    EXPECT_EQ(fs::status(user.parent_path()).permissions(), fs::perms::owner_all);

    const ToolRun after = tool({"gde"});
    EXPECT_EQ(after.out.substr(0, after.out.find('\n')),
              "Program čita katalog " + user.string() + " (katalog korisnika).");
    const ToolRun checked = tool({"proveri"});
    EXPECT_EQ(checked.out, "Katalog " + user.string() + " je ispravan.\n");

    // A catalogue that KORVALIS_KATALOG names comes first: uvezi says so.
    const ToolRun named = tool({"uvezi", "{dir}/csv"}, shipped);
    EXPECT_EQ(named.status, 0);
    EXPECT_NE(named.out.find("Napomena: program ne čita ovaj katalog, nego " + shipped +
                             " (katalog iz promenljive KORVALIS_KATALOG)"),
              std::string::npos)
        << named.out;
}

// The example of the manual page korvalis-katalog(1), run as written (its
// folder and the tool's path put in), does what the README's example does:
// the user's catalogue with the new screw and nut, which the program then reads.
TEST_F(KatalogToolTest, TheManualPagesExampleRunsAsWritten) {
    const std::string page = readFile(KORVALIS_MANUAL_DIR "/korvalis-katalog.1.scd");
    const std::size_t examples = page.find("# EXAMPLES");
    ASSERT_NE(examples, std::string::npos);
    const std::size_t open = page.find("```\n", examples);
    ASSERT_NE(open, std::string::npos);
    const std::size_t close = page.find("```", open + 4);
    ASSERT_NE(close, std::string::npos);
    std::string script = page.substr(open + 4, close - open - 4);
    // A line the page continues with a backslash is one command.
    for (std::size_t at; (at = script.find("\\\n\t")) != std::string::npos;)
        script.replace(at, 3, "");
    const auto replaceAll = [&script](const std::string& from, const std::string& to) {
        for (std::size_t at = 0; (at = script.find(from, at)) != std::string::npos; at += to.size())
            script.replace(at, from.size(), to);
    };
    replaceAll("/tmp/katalog", (dir_ / "katalog").string());
    replaceAll("korvalis-katalog ", "'" KORVALIS_KATALOG_TOOL "' ");
    writeFile(dir_ / "primer.sh", script);

    const int status =
        run("timeout 120 env -u KORVALIS_KATALOG XDG_DATA_HOME='" + (dir_ / "podaci").string() + "' HOME='" +
            (dir_ / "home").string() + "' sh -e '" + (dir_ / "primer.sh").string() + "' >'" +
            (dir_ / "out").string() + "' 2>'" + (dir_ / "err").string() + "' </dev/null");
    const ToolRun ran{status, readFile(dir_ / "out"), readFile(dir_ / "err")};
    ASSERT_EQ(ran.status, 0) << script << ran.err;
    const fs::path user = dir_ / "podaci" / "korvalis" / kCatalogueFileName;
    EXPECT_NE(ran.out.find("Zapisan katalog " + user.string() + " iz "), std::string::npos) << ran.out;
    EXPECT_NE(ran.out.find("vretena 23 reda, Navrtke 23 reda"), std::string::npos) << ran.out;
    EXPECT_NE(ran.out.find("Program čita katalog " + user.string() + " (katalog korisnika)."),
              std::string::npos)
        << ran.out;
}

// izvezi into a folder that holds the tables' files already: nothing is
// replaced without --zameni, and the files it would replace are named.
TEST_F(KatalogToolTest, ExportReplacesEditedFilesOnlyWhenAsked) {
    ASSERT_EQ(tool({"izvezi", "{dir}/csv"}).status, 0);
    replaceLine(dir_ / "csv" / "vretena.csv", 4, "20,5,17.32,15000,4,11.38,15");
    const std::string edited = readFile(dir_ / "csv" / "vretena.csv");

    const ToolRun again = tool({"izvezi", "{dir}/csv"});
    EXPECT_EQ(again.status, 1);
    EXPECT_TRUE(again.out.empty()) << again.out;
    EXPECT_EQ(again.err, (dir_ / "csv").string() +
                             ": već postoje tiposlon.csv, vretena.csv, Navrtke.csv, krajv.csv, NIPPON.csv; "
                             "izvezi ih zamenjuje samo uz opciju --zameni\n"
                             "Ništa nije izvezeno: 1 problem.\n");
    EXPECT_EQ(readFile(dir_ / "csv" / "vretena.csv"), edited);

    const ToolRun replaced = tool({"izvezi", "--zameni", "{dir}/csv"});
    EXPECT_EQ(replaced.status, 0) << replaced.err;
    EXPECT_NE(readFile(dir_ / "csv" / "vretena.csv"), edited);
}

// What cannot be read or written ends the run with status 1 and a message,
// never with an abort.
TEST_F(KatalogToolTest, FaultsOfFilesAreProblemsNotAborts) {
    ASSERT_EQ(tool({"izvezi", "{dir}/csv"}).status, 0);
    const std::string navrtke = readFile(dir_ / "csv" / "Navrtke.csv");
    const ToolRun intoAnInput = tool({"uvezi", "{dir}/csv", "-o", "{dir}/csv/Navrtke.csv"});
    EXPECT_EQ(intoAnInput.status, 1);
    EXPECT_NE(intoAnInput.err.find("Navrtke.csv: to je CSV datoteka koju uvezi čita"), std::string::npos)
        << intoAnInput.err;
    EXPECT_EQ(readFile(dir_ / "csv" / "Navrtke.csv"), navrtke);

    // The tool's own memory from address 0: a read that fails.
    fs::remove(dir_ / "csv" / "vretena.csv");
    fs::create_symlink("/proc/self/mem", dir_ / "csv" / "vretena.csv");
    const ToolRun readError = tool({"uvezi", "{dir}/csv", "-o", "{dir}/novi.sqlite"});
    EXPECT_EQ(readError.status, 1);
    EXPECT_EQ(readError.err, "vretena.csv: datoteka ne može da se pročita: Input/output error\n"
                             "Katalog " +
                                 (dir_ / "novi.sqlite").string() + " nije zapisan: 1 problem.\n");
    EXPECT_FALSE(fs::exists(dir_ / "novi.sqlite"));
}

// A FIFO where the catalogue should be, named by KORVALIS_KATALOG or at the
// user's place: every command that reads it says so at once instead of
// waiting for a writer.
TEST_F(KatalogToolTest, AFifoAsTheCatalogueIsToldAtOnce) {
    const fs::path named = dir_ / "cev.sqlite";
    const fs::path user = dir_ / "podaci" / "korvalis" / kCatalogueFileName;
    fs::create_directories(user.parent_path());
    ASSERT_EQ(::mkfifo(named.c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo(user.c_str(), 0600), 0);
    for (const auto& [fifo, variable] : {std::pair{named, named.string()}, std::pair{user, std::string()}}) {
        const std::string told = fifo.string() + ": nije obična datoteka, nego imenovana cev (FIFO)";
        for (const std::vector<std::string>& args :
             {std::vector<std::string>{"gde"}, {"proveri"}, {"izvezi", "{dir}/csv"}}) {
            SCOPED_TRACE(args[0] + " " + fifo.string());
            const ToolRun r = tool(args, variable);
            EXPECT_EQ(r.status, 1) << r.out << r.err;
            EXPECT_NE((r.out + r.err).find(told), std::string::npos) << r.out << r.err;
        }
    }
    EXPECT_FALSE(fs::exists(dir_ / "csv" / "vretena.csv"));
}

// A relative HOME gives no user's catalogue (the XDG rules ignore relative
// paths): it would lie wherever the tool was started.
TEST_F(KatalogToolTest, ARelativeHomeGivesNoUsersCatalogue) {
    ASSERT_EQ(tool({"izvezi", "{dir}/csv"}).status, 0);
    const ToolRun imported = tool({"uvezi", "{dir}/csv"}, {}, "XDG_DATA_HOME= HOME=home");
    EXPECT_EQ(imported.status, 1);
    EXPECT_EQ(imported.err,
              "korvalis-katalog: katalog korisnika nema mesto: nije postavljena ni XDG_DATA_HOME "
              "ni HOME kao apsolutna putanja (zadati -o KATALOG)\n");
    const ToolRun where = tool({"gde"}, {}, "XDG_DATA_HOME= HOME=home");
    EXPECT_NE(where.out.find("  2. katalog korisnika: nije određen, jer nije postavljena ni XDG_DATA_HOME ni "
                             "HOME kao apsolutna putanja\n"),
              std::string::npos)
        << where.out;
}

// izvezi --zameni over a table's file that is a link (one another user
// planted in a shared folder): the link is not written through, the other
// tables are written, and the run says what was not.
TEST_F(KatalogToolTest, ExportNeverWritesThroughALink) {
    ASSERT_EQ(tool({"izvezi", "{dir}/csv"}).status, 0);
    writeFile(dir_ / "tajna", "tajna");
    fs::remove(dir_ / "csv" / "vretena.csv");
    fs::create_symlink(dir_ / "tajna", dir_ / "csv" / "vretena.csv");
    const ToolRun r = tool({"izvezi", "--zameni", "{dir}/csv"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find((dir_ / "csv" / "vretena.csv").string() + ": je simbolička veza"), std::string::npos)
        << r.err;
    EXPECT_EQ(readFile(dir_ / "tajna"), "tajna");
    EXPECT_TRUE(fs::is_symlink(dir_ / "csv" / "vretena.csv"));
}

} // namespace
} // namespace korvalis
