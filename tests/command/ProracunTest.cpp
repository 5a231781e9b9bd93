// The built korvalis-proracun run as a user runs it: its exit statuses, what
// it writes on standard output and error, a study against single runs, the
// README's examples, the locale's decimal separator, its CSV table and its
// PDF files.
#include "command/CommandOptions.h"
#include "designfile/DesignFileJson.h"
#include "designfile/DesignFileStorage.h"

#include "support/CatalogueFiles.h"
#include "support/FixtureCatalogue.h"
#include "support/ReadmeExamples.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace korvalis {
namespace {

namespace fs = std::filesystem;
using namespace korvalis::testing;

// The exit status of one run of the command, with everything it wrote on standard output and
// standard error.
struct CommandRun {
    int status;
    std::string out, err;
};

// A text that does not parse records a test failure with the parser's error and the whole text,
// and the test goes on. The object returned is then empty, as it is when the text holds an array
// instead of an object.
QJsonObject jsonOf(const std::string& text) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(text), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString() << "\n" << text;
    return document.object();
}

// Splits at newlines with getline. A final newline adds no empty line, and "a\n\nb" gives three
// lines, the middle one empty.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The design files the tests compute, all from the README's: the hand-checked
// design with the drive (the motor's checks not met) and the engineer's 50x10.
enum class Design {
    MotorFails, // the README's file
    AllMet,     // without the drive, the engineer's 50x20: every check met
    Programs,   // without the engineer's screw
    Existing,   // the existing screw's road, 40x10: no checks
    BadStroke,  // a stroke of -5 mm, which the input screen refuses
    NotADesign, // an empty JSON object
};

// Reads the design file shown in the README and expects the read to succeed. The catalogue hash
// becomes the hash of the shipped catalogue, or an empty string where that file cannot be hashed.
DesignFile readmeDesign() {
    DesignFileOutcome read = readDesignFile(readmeDesignFile());
    EXPECT_TRUE(read.done()) << read.message;
    // Saved with the catalogue the tests read: no warning of a changed one.
    read.file.catalogue.sha256 = fileSha256(shippedCatalogue().file).value_or("");
    return read.file;
}

// Starts each design from the README's file and changes only what the case needs. It returns the
// file written out as JSON, except NotADesign, which skips the file and returns the bare text
// "{}".
std::string designText(Design design) {
    DesignFile file = readmeDesign();
    switch (design) {
    case Design::MotorFails:
        break;
    case Design::AllMet:
        // The README's 50x10 turns its bearings too fast for the life asked
        // for; at the lead 20 they last it.
        file.drive.reset();
        file.ownScrew = ScrewSize{50, 20};
        // The file's summary names the same screw as ownScrew, 50x20, with a bearing and a figure
        // of its own.
        file.summary = {{50, 20}, "AKL 40-72-15", 294.46};
        break;
    case Design::Programs:
        file.ownScrew.reset();
        break;
    case Design::Existing:
        // Switched to the existing screw's road, with that road's entries filled in and both the
        // drive and the engineer's screw taken out.
        file.road = DesignRoad::ExistingScrew;
        file.existingScrew = {{"40", "10", "1500", "1400"}, "oba"};
        file.drive.reset();
        file.ownScrew.reset();
        break;
    case Design::BadStroke:
        // The first number of the new design is the stroke; the status case
        // ARefusedEntryNamesFileScreenAndKey expects the refusal to name the key
        // "newDesign.stroke".
        file.newDesign.numbers[0] = "-5";
        break;
    case Design::NotADesign:
        return "{}";
    }
    return designFileJson(file);
}

// Each test gets a temporary directory of its own, which its files and the command's output files
// go into and which TearDown removes with everything in it.
class ProracunTest : public ::testing::Test {
  protected:
    void SetUp() override { dir_ = makeTempDirectory(); }
    void TearDown() override { fs::remove_all(dir_); }

    void write(const std::string& name, const std::string& text) { writeFile(dir_ / name, text); }
    // Writes the JSON text of a design under a name in the test's directory.
    void write(const std::string& name, Design design) { write(name, designText(design)); }

    // Runs in the test's directory with the shipped catalogue (unless the
    // arguments name one) and the locale given; no user catalogue is found.
    CommandRun proracun(std::vector<std::string> args, const std::string& locale = "C.UTF-8") {
        // The command runs from inside the test's directory, so file names in the arguments are
        // relative to it. KORVALIS_KATALOG and LC_NUMERIC are unset and LC_ALL alone sets the
        // locale. XDG_DATA_HOME and HOME point into the directory, so no catalogue of the user's
        // is found.
        std::string line = "cd '" + dir_.string() +
                           "' && env -u KORVALIS_KATALOG -u LC_NUMERIC LC_ALL=" + locale +
                           " XDG_DATA_HOME='" + (dir_ / "podaci").string() + "' HOME='" +
                           (dir_ / "home").string() + "' '" KORVALIS_PRORACUN "'";
        // Any argument starting with "--katalog" counts, in both the "--katalog X" and
        // "--katalog=X" forms. OptionTwice passes "--katalog=a" and "--katalog b", so no shipped
        // catalogue is added and the error is the repeated option.
        bool catalogue = false;
        for (const std::string& a : args)
            catalogue = catalogue || a.starts_with("--katalog");
        if (!catalogue) line += " --katalog '" + shippedCatalogue().file.string() + "'";
        for (const std::string& a : args)
            line += " '" + a + "'";
        // Standard input comes from /dev/null, so a run that reads input gets end of file instead
        // of waiting.
        line += " >'" + (dir_ / "out").string() + "' 2>'" + (dir_ / "err").string() + "' </dev/null";
        // The files the command's output went to are read back after it ends.
        const int status = run(line);
        return {status, readFile(dir_ / "out"), readFile(dir_ / "err")};
    }

    fs::path dir_;
};

// ---- exit statuses ---------------------------------------------------------------

struct StatusCase {
    const char* name;
    std::vector<std::pair<std::string, Design>> files;
    std::vector<std::string> args;
    int status;
    bool onOut; // the text expected on standard output, else on standard error
    std::string text;
};

// Google Test prints a case as its name alone in test output.
void PrintTo(const StatusCase& c, std::ostream* os) {
    *os << c.name;
}

class ProracunStatusTest : public ProracunTest, public ::testing::WithParamInterface<StatusCase> {};

// Writes the case's design files, runs the command and looks for the expected text as a substring
// of the chosen stream. A usage error (status 3) must print nothing on standard output. Statuses 0
// and 1 must print nothing on standard error. Status 2 may print on both: AStudyValueRefused has
// its text on standard output.
TEST_P(ProracunStatusTest, AnswersWithItsExitStatus) {
    const StatusCase& c = GetParam();
    for (const auto& [name, design] : c.files)
        write(name, design);
    const CommandRun r = proracun(c.args);
    EXPECT_EQ(r.status, c.status) << r.out << r.err;
    const std::string& stream = c.onOut ? r.out : r.err;
    EXPECT_NE(stream.find(c.text), std::string::npos) << "out: " << r.out << "\nerr: " << r.err;
    if (c.status == 3) {
        EXPECT_TRUE(r.out.empty()) << r.out;
    }
    if (c.status < 2) {
        EXPECT_TRUE(r.err.empty()) << r.err;
    }
}

// Each pair is the file name a case writes and the design it holds.
const std::pair<std::string, Design> kAllMet{"osa-a.korvalis", Design::AllMet};
const std::pair<std::string, Design> kMotorFails{"osa-x.korvalis", Design::MotorFails};
const std::pair<std::string, Design> kExisting{"postojece.korvalis", Design::Existing};
const std::pair<std::string, Design> kBadStroke{"los.korvalis", Design::BadStroke};
const std::pair<std::string, Design> kNotADesign{"prazan.korvalis", Design::NotADesign};

// Status 0 means every file was computed with every check met or with no checks. Status 1 means
// some check was not met. Status 2 means a file was refused or could not be read. Status 3 means
// the command line is wrong. In AStudyValueRefused, Qmax=1500:-1500:-3000 gives 1500 and -1500,
// and only -1500 is refused. In StudyOfTooManyValues, 500:2000:0.1 gives 15001 values. In
// PdfOfTwoFilesOfOneName, both arguments have the stem osa-a. The lambda names each instance after
// its case.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProracunStatusTest,
    ::testing::Values(
        StatusCase{
            "EveryCheckMet", {kAllMet}, {"osa-a.korvalis"}, 0, true, "Provere: ✔ Sve provere ispunjene"},
        StatusCase{"AnExistingScrewWithoutChecks",
                   {kExisting},
                   {"postojece.korvalis"},
                   0,
                   true,
                   "Vreteno u proračunu: 40x10, postojeće vreteno"},
        StatusCase{"ACheckNotMet",
                   {kAllMet, kMotorFails},
                   {"osa-a.korvalis", "osa-x.korvalis"},
                   1,
                   true,
                   "  ✘ Nazivni moment motora: Tn ≥ Tn,min; vrednost 12 N·m"},
        StatusCase{"ARefusedEntryNamesFileScreenAndKey",
                   {kAllMet, kBadStroke},
                   {"los.korvalis", "osa-a.korvalis"},
                   2,
                   false,
                   "korvalis-proracun: los.korvalis: Sačuvani proračun ne može da se ponovi: ekran \"ulazni "
                   "podaci\", ključ \"newDesign.stroke\": Nepravilno unet podatak."},
        StatusCase{
            "AFileThatIsNoDesign",
            {kNotADesign, kMotorFails},
            {"prazan.korvalis", "osa-x.korvalis"},
            2,
            false,
            "korvalis-proracun: prazan.korvalis: Datoteka nije sačuvan proračun programa KORVALIS: nema "
            "ključ \"format\"."},
        StatusCase{"AMissingFile",
                   {},
                   {"nema.korvalis"},
                   2,
                   false,
                   "nema.korvalis ne može da se pročita: ne postoji."},
        StatusCase{"AnUnreadableCatalogue",
                   {kAllMet},
                   {"--katalog", "nema.sqlite", "osa-a.korvalis"},
                   2,
                   false,
                   "korvalis-proracun: katalog nema.sqlite ne može da se pročita.\nkorvalis-proracun: "
                   "osa-a.korvalis: "
                   "Sačuvani proračun ne može da se ponovi: ekran \"ulazni podaci\""},
        StatusCase{
            "AStudyOfAnEntryTheFileLacks",
            {kAllMet},
            {"--menjaj", "movedMass=100:200:50", "osa-a.korvalis"},
            2,
            false,
            "osa-a.korvalis: datoteka nema brojni unos movedMass (ni unose pogona: pogon nije izračunat)"},
        StatusCase{
            "AStudyValueRefused",
            {kAllMet},
            {"--menjaj", "Qmax=1500:-1500:-3000", "osa-a.korvalis"},
            2,
            true,
            "osa-a.korvalis, Qmax = -1500 daN: odbijeno: Sačuvani proračun ne može da se ponovi: ekran "
            "\"ulazni podaci\", ključ \"newDesign.axialForce\""},
        StatusCase{
            "Help", {}, {"--help"}, 0, true, "Upotreba: korvalis-proracun [OPCIJE] DATOTEKA.korvalis..."},
        StatusCase{"NoFile", {}, {}, 3, false, "nije zadata nijedna datoteka proračuna"},
        StatusCase{
            "UnknownOption", {kAllMet}, {"--xml", "osa-a.korvalis"}, 3, false, "nepoznata opcija --xml"},
        StatusCase{"JsonAndCsv",
                   {kAllMet},
                   {"--json", "--csv", "osa-a.korvalis"},
                   3,
                   false,
                   "opcije --json i --csv ne idu zajedno"},
        StatusCase{
            "OptionWithoutValue", {}, {"osa-a.korvalis", "--pdf"}, 3, false, "opcija --pdf traži vrednost"},
        StatusCase{"OptionTwice",
                   {kAllMet},
                   {"--katalog=a", "--katalog", "b", "osa-a.korvalis"},
                   3,
                   false,
                   "opcija --katalog je zadata dvaput"},
        StatusCase{"StudyWithoutRange",
                   {kAllMet},
                   {"--menjaj", "Lf=500", "osa-a.korvalis"},
                   3,
                   false,
                   "--menjaj traži KLJUČ=OD:DO:KORAK"},
        StatusCase{"StudyWithAZeroStep",
                   {kAllMet},
                   {"--menjaj=Lf=500:2000:0", "osa-a.korvalis"},
                   3,
                   false,
                   "KORAK ne sme biti nula"},
        StatusCase{"StudyWithAWrongSignedStep",
                   {kAllMet},
                   {"--menjaj", "Lf=2000:500:100", "osa-a.korvalis"},
                   3,
                   false,
                   "KORAK 100 ne vodi od OD ka DO (2000:500:100)"},
        StatusCase{"StudyOfTooManyValues",
                   {kAllMet},
                   {"--menjaj", "Lf=500:2000:0.1", "osa-a.korvalis"},
                   3,
                   false,
                   "500:2000:0.1 daje više od 1000 vrednosti"},
        StatusCase{"PdfIntoNoFolder",
                   {kAllMet},
                   {"--pdf", "nema", "osa-a.korvalis"},
                   3,
                   false,
                   "--pdf: nema nije postojeći direktorijum"},
        StatusCase{"PdfOfTwoFilesOfOneName",
                   {kAllMet},
                   {"--pdf", ".", "osa-a.korvalis", "./osa-a.korvalis"},
                   3,
                   false,
                   "dve datoteke proračuna imaju isto ime osa-a"}),
    [](const auto& info) { return std::string(info.param.name); });

// A refused file leaves the others computed, and the JSON document lists it.
TEST_F(ProracunTest, ARefusedFileIsInTheDocumentBesideTheOthers) {
    // The refused file comes first on the command line, so the check that it does not stop the run
    // is a real one.
    write("los.korvalis", Design::BadStroke);
    write("osa-a.korvalis", Design::AllMet);
    const CommandRun r = proracun({"--json", "los.korvalis", "osa-a.korvalis"});
    EXPECT_EQ(r.status, 2);
    const QJsonArray designs = jsonOf(r.out)["designs"].toArray();
    // The document lists the designs in the order of the arguments, the refused one included.
    ASSERT_EQ(designs.size(), 2);
    const QJsonObject refused = designs[0].toObject();
    EXPECT_EQ(refused["file"].toString(), "los.korvalis");
    EXPECT_EQ(refused["status"].toString(), "refused");
    // The refusal's message in the document is also printed on standard error.
    EXPECT_NE(r.err.find(refused["message"].toString().toStdString()), std::string::npos) << r.err;
    // A refused design keeps its entries as the file holds them, here the stroke "-5", and has no
    // results.
    EXPECT_EQ(refused["entries"].toObject()["newDesign"].toObject()["stroke"].toString(), "-5");
    EXPECT_FALSE(refused.contains("results"));
    EXPECT_EQ(designs[1].toObject()["status"].toString(), "computed");
    EXPECT_EQ(designs[1].toObject()["checksStatus"].toString(), "✔ Sve provere ispunjene");
}

// ---- a parametric study ----------------------------------------------------------

// Each value of a study over Lf gives what a file with that Lf typed in gives
// alone: its proposal (not the same for every length), results and checks.
TEST_F(ProracunTest, AStudyOverLfGivesTheSameAsSingleRuns) {
    write("osa-p.korvalis", Design::Programs);
    // Lf=600:2400:300 gives 600, 900, 1200, 1500, 1800, 2100 and 2400: seven designs. Status 1
    // follows from the drive this design keeps, whose motor check is not met.
    const CommandRun study = proracun({"--json", "--menjaj", "Lf=600:2400:300", "osa-p.korvalis"});
    ASSERT_EQ(study.status, 1) << study.err;
    const QJsonArray designs = jsonOf(study.out)["designs"].toArray();
    ASSERT_EQ(designs.size(), 7);

    std::set<QString> proposals;
    for (int k = 0; k < designs.size(); ++k) {
        const QJsonObject varied = designs[k].toObject();
        // The integer Lf of the k-th value as text, for example "1200" for k = 2; it also names
        // that value's single file.
        const std::string Lf = std::to_string(600 + 300 * k);
        EXPECT_EQ(varied["varied"].toObject()["entry"].toString(), "newDesign.unsupportedLength");
        EXPECT_EQ(varied["varied"].toObject()["value"].toDouble(), 600 + 300 * k);

        // The same design with this Lf typed in as its fourth number, the entry that the study
        // reports as "newDesign.unsupportedLength".
        DesignFile single = readDesignFile(designText(Design::Programs)).file;
        single.newDesign.numbers[3] = Lf;
        write("Lf-" + Lf + ".korvalis", designFileJson(single));
        const CommandRun alone = proracun({"--json", "Lf-" + Lf + ".korvalis"});
        ASSERT_EQ(alone.status, 1) << alone.err;
        const QJsonObject expected = jsonOf(alone.out)["designs"].toArray()[0].toObject();
        // Only these keys are compared; the file name and the "varied" record differ between the
        // study and the single run.
        for (const char* key : {"results", "checks", "checksStatus", "entries"})
            EXPECT_EQ(varied[key], expected[key]) << "Lf " << Lf << ": " << key;
        const QJsonObject proposal = varied["results"].toObject()["proposal"].toObject();
        // Each proposal's d0 and hzv are joined into one text, for example "40x10", so that the
        // set counts distinct proposals.
        proposals.insert(QString::number(proposal["d0"].toDouble()) + "x" +
                         QString::number(proposal["hzv"].toDouble()));
    }
    EXPECT_GT(proposals.size(), 1u) << "the study covers lengths of more than one proposal";

    // The text gives one line per value.
    const CommandRun lines = proracun({"--menjaj", "unsupportedLength=600:2400:300", "osa-p.korvalis"});
    EXPECT_EQ(linesOf(lines.out).size(), 7u) << lines.out;
}

// ---- the README's examples ---------------------------------------------------------

std::string compact(const QJsonValue& v) {
    // The value is wrapped in an array because a QJsonDocument holds only an array or an object;
    // the number 12 prints as "[12]".
    return QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact).toStdString();
}

// Every key and value of the example is in the document, and every element
// of an array in the example is one of the document's, in the same order.
void expectShownIn(const QJsonValue& shown, const QJsonValue& printed, const std::string& where) {
    // Objects: every key of the example must be in the printed object and match there, and the
    // printed object may hold more. A failed ASSERT ends only the current call, so the callers
    // above it go on checking their other keys.
    if (shown.isObject()) {
        ASSERT_TRUE(printed.isObject()) << where;
        const QJsonObject s = shown.toObject(), p = printed.toObject();
        for (auto it = s.begin(); it != s.end(); ++it) {
            ASSERT_TRUE(p.contains(it.key())) << where << "." << it.key().toStdString();
            expectShownIn(it.value(), p[it.key()], where + "." + it.key().toStdString());
        }
    } else if (shown.isArray()) {
        ASSERT_TRUE(printed.isArray()) << where;
        const QJsonArray s = shown.toArray(), p = printed.toArray();
        int at = 0;
        for (int k = 0; k < s.size(); ++k) {
            // Skips printed elements until one equals the example's element, or until both are
            // objects with the same "name", which are then compared key by key. Example [{name a},
            // {name c}] against [{name a, x}, {name b}, {name c}] matches the elements at indices
            // 0 and 2.
            while (at < p.size() && p[at] != s[k] &&
                   !(s[k].isObject() && p[at].isObject() && s[k]["name"] == p[at]["name"]))
                ++at;
            ASSERT_LT(at, p.size()) << where << "[" << k << "] is none of the document's, in order";
            expectShownIn(s[k], p[at], where + "[" + std::to_string(k) + "]");
            ++at;
        }
    } else {
        // Scalars must be equal; the message shows each one in compact JSON.
        EXPECT_TRUE(shown == printed)
            << where << ": " << compact(shown) << " in the example, " << compact(printed) << " printed";
    }
}

// The lines of the example, in order, among the lines printed.
void expectLinesShownIn(const std::string& shown, const std::string& printed) {
    // Each line of the example must equal a whole printed line. The search for the next line
    // starts after the previous match, so the lines must appear in order, with other lines allowed
    // between them.
    const std::vector<std::string> s = linesOf(shown), p = linesOf(printed);
    auto at = p.begin();
    for (const std::string& line : s) {
        at = std::find(at, p.end(), line);
        ASSERT_TRUE(at != p.end()) << "not printed (in this order): " << line << "\nprinted:\n" << printed;
        ++at;
    }
}

// The README's command-line section holds two text blocks, a single run and a study, and one JSON
// block.
TEST_F(ProracunTest, TheReadmeExamplesAreWhatItPrints) {
    write("osa-x.korvalis", Design::MotorFails);
    const std::vector<std::string> texts = readmeBlocks("Proračun iz komandne linije", "text");
    const std::vector<std::string> jsons = readmeBlocks("Proračun iz komandne linije", "json");
    ASSERT_EQ(texts.size(), 2u);
    ASSERT_EQ(jsons.size(), 1u);

    const CommandRun text = proracun({"osa-x.korvalis"});
    EXPECT_EQ(text.status, 1) << text.err;
    expectLinesShownIn(texts[0], text.out);
    const CommandRun study = proracun({"--menjaj", "Lf=600:1800:300", "osa-x.korvalis"});
    EXPECT_EQ(study.status, 1) << study.err;
    // Lf=600:1800:300 gives five values, and the study's example must show every line printed, not
    // just some of them.
    EXPECT_EQ(linesOf(study.out).size(), linesOf(texts[1]).size());
    expectLinesShownIn(texts[1], study.out);

    const CommandRun json = proracun({"--json", "osa-x.korvalis"});
    EXPECT_EQ(json.status, 1) << json.err;
    QJsonObject shown = jsonOf(jsons[0]);
    const QJsonObject printed = jsonOf(json.out);
    // Where the catalogue lies differs from the installed program's; its hash
    // is that of the catalogue of the day.
    QJsonObject catalogue = shown["catalogue"].toObject();
    // The example's catalogue shows the installed path and a hash of 64 hexadecimal characters.
    // Only this form is checked before the printed path and hash replace them for the comparison.
    EXPECT_EQ(catalogue["path"].toString(), "/usr/lib/korvalis/vretena.sqlite");
    EXPECT_EQ(catalogue["sha256"].toString().size(), 64);
    for (const char* key : {"path", "sha256"})
        catalogue[key] = printed["catalogue"].toObject()[key];
    shown["catalogue"] = catalogue;
    expectShownIn(shown, printed, "document");
}

// ---- the locale and the CSV table --------------------------------------------------

// Splits a CSV row at the separator, taking quoted fields whole.
std::vector<std::string> csvFields(const std::string& row, char separator) {
    // Starts with one empty field, so an empty row gives one empty field. A doubled quote inside
    // quotes adds one quote, a single quote opens or closes quoting, and the separator starts a
    // new field only outside quotes. The row a,"b,c","d""e" gives a, b,c and d"e.
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (std::size_t k = 0; k < row.size(); ++k) {
        const char c = row[k];
        if (quoted && c == '"' && k + 1 < row.size() && row[k + 1] == '"') {
            fields.back() += '"';
            ++k;
        } else if (c == '"') {
            quoted = !quoted;
        } else if (!quoted && c == separator) {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

// A locale with a decimal comma: text and CSV take it (the CSV's fields then
// a semicolon), JSON keeps its point.
TEST_F(ProracunTest, NumbersTakeTheLocalesDecimalSeparator) {
    // In sr_RS.UTF-8 the text output writes 334,41 where JSON writes 334.41.
    write("osa-x.korvalis", Design::MotorFails);
    const CommandRun text = proracun({"osa-x.korvalis"}, "sr_RS.UTF-8");
    EXPECT_NE(text.out.find("  Statička krutost sistema Rsis: 334,41 N/micro m\n"), std::string::npos)
        << text.out;
    EXPECT_NE(text.out.find("odnos 0,07724; ispunjeno"), std::string::npos) << text.out;

    const CommandRun csv = proracun({"--csv", "osa-x.korvalis"}, "sr_RS.UTF-8");
    const std::vector<std::string> rows = linesOf(csv.out);
    // One heading row and one row for the single file.
    ASSERT_EQ(rows.size(), 2u) << csv.out;
    // With a decimal comma the CSV separates its fields with semicolons.
    const std::vector<std::string> headings = csvFields(rows[0], ';'), values = csvFields(rows[1], ';');
    ASSERT_EQ(headings.size(), values.size());
    const auto rsis = std::find(headings.begin(), headings.end(), "Rsis [N/micro m]");
    ASSERT_NE(rsis, headings.end());
    EXPECT_EQ(values[std::size_t(rsis - headings.begin())], "334,41");

    const CommandRun json = proracun({"--json", "osa-x.korvalis"}, "sr_RS.UTF-8");
    EXPECT_NE(json.out.find("\"Rsis\": 334.41"), std::string::npos);
}

// One row per file; designs of both roads, with and without a drive, share
// the columns of every check any of them holds.
TEST_F(ProracunTest, TheCsvTableHasARowPerFileAndAColumnPerCheckFigure) {
    write("osa-x.korvalis", Design::MotorFails);
    write("postojece.korvalis", Design::Existing);
    write("los.korvalis", Design::BadStroke);
    // The refused file makes the status 2, and it still gets its row.
    const CommandRun r = proracun({"--csv", "postojece.korvalis", "osa-x.korvalis", "los.korvalis"});
    EXPECT_EQ(r.status, 2);
    const std::vector<std::string> rows = linesOf(r.out);
    // The heading row and one row per file, in the order of the arguments.
    ASSERT_EQ(rows.size(), 4u) << r.out;
    std::vector<std::vector<std::string>> table;
    for (const std::string& row : rows)
        table.push_back(csvFields(row, ','));
    for (const auto& row : table)
        EXPECT_EQ(row.size(), table[0].size());
    // Gives the index of a heading in the first row and records a failure when there is no such
    // heading.
    const auto column = [&](const std::string& heading) {
        const auto at = std::find(table[0].begin(), table[0].end(), heading);
        EXPECT_NE(at, table[0].end()) << heading;
        return std::size_t(at - table[0].begin());
    };
    EXPECT_EQ(table[1][0], "postojece.korvalis");
    // The existing screw's design has no checks, so its buckling column is empty, and the
    // program's proposal gives way to the existing screw.
    EXPECT_EQ(table[1][column("Izvijanje: ocena")], "");
    EXPECT_EQ(table[1][column("Izbor vretena")], "postojeće vreteno");
    EXPECT_EQ(table[2][column("Izvijanje: ocena")], "ispunjeno");
    EXPECT_EQ(table[2][column("Nazivni moment motora: ocena")], "nije ispunjeno");
    EXPECT_EQ(table[2][column("Nazivni moment motora: vrednost [N·m]")], "12");
    EXPECT_EQ(table[2][column("Predlog programa")], "40x10");
    // The refused file's row says so in the state column and names the refused key in the message
    // column.
    EXPECT_EQ(table[3][column("Stanje")], "odbijen");
    EXPECT_NE(table[3][column("Poruka")].find("ključ \"newDesign.stroke\""), std::string::npos);
}

// ---- PDF files ----------------------------------------------------------------------

TEST_F(ProracunTest, WritesTheReportsOfEachFileAsPdf) {
    // The MotorFails design gives status 1, and writing the reports adds nothing on standard
    // error.
    write("osa-x.korvalis", Design::MotorFails);
    write("osa-a.korvalis", Design::AllMet);
    fs::create_directory(dir_ / "pdf");
    const CommandRun r = proracun({"--pdf", "pdf", "osa-x.korvalis", "osa-a.korvalis"});
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_TRUE(r.err.empty()) << r.err;
    // Each file's reports are named by its stem and the report's kind. Only a design with a drive
    // gets the "pogon" report.
    for (const char* name : {"osa-x-rezultati.pdf", "osa-x-proracun.pdf", "osa-x-pogon.pdf",
                             "osa-a-rezultati.pdf", "osa-a-proracun.pdf"})
        EXPECT_TRUE(readFile(dir_ / "pdf" / name).starts_with("%PDF-")) << name;
    EXPECT_FALSE(fs::exists(dir_ / "pdf" / "osa-a-pogon.pdf")) << "no drive, no drive report";

    // A study names each value's files; a report that cannot be written
    // (a folder of its name) is told and the run ends with status 2.
    fs::create_directory(dir_ / "pdf" / "osa-a-unsupportedLength-900-proracun.pdf");
    const CommandRun study = proracun({"--pdf", "pdf", "--menjaj", "Lf=600:900:300", "osa-a.korvalis"});
    // A report that cannot be written makes the status 2, and it is named on standard error.
    EXPECT_EQ(study.status, 2);
    EXPECT_NE(study.err.find("korvalis-proracun: osa-a.korvalis: Izveštaj nije sačuvan: datoteka "
                             "pdf/osa-a-unsupportedLength-900-proracun.pdf ne može da se upiše: je "
                             "direktorijum, a ne datoteka."),
              std::string::npos)
        << study.err;
    // Lf=600:900:300 gives 600 and 900, and the reports of both values are still written.
    EXPECT_TRUE(readFile(dir_ / "pdf" / "osa-a-unsupportedLength-600-rezultati.pdf").starts_with("%PDF-"));
    EXPECT_TRUE(readFile(dir_ / "pdf" / "osa-a-unsupportedLength-900-rezultati.pdf").starts_with("%PDF-"));
}

// ---- help and manual page --------------------------------------------------------------

TEST_F(ProracunTest, TheHelpAndTheManualPageDescribeEveryOption) {
    // Every name in kCommandOptionNames must appear in the help text and, between asterisks, in
    // the manual page's source.
    const std::string help = proracun({"--help"}).out;
    const std::string manual =
        readFile(std::string(KORVALIS_SOURCE_DIR) + "/packaging/man/korvalis-proracun.1.scd");
    for (const char* option : kCommandOptionNames) {
        EXPECT_NE(help.find(option), std::string::npos) << option;
        EXPECT_NE(manual.find("*" + std::string(option) + "*"), std::string::npos) << option;
        // Every name listed is one the command line takes.
        const CommandLineOutcome read = readCommandLine({option, "x", "y"});
        EXPECT_EQ(read.usageError.find("nepoznata opcija"), std::string::npos) << option;
    }
}

} // namespace
} // namespace korvalis
