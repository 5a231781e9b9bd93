// Design files: every part of a design written and read back unchanged, every
// fault of a file refused with the message that names it, files saved whole
// or not at all, and the catalogue's SHA-256.
#include "designfile/DesignFileStorage.h"

#include "support/CatalogueFiles.h"
#include "support/Deadline.h"
#include "support/FileSizeLimit.h"
#include "support/Unprivileged.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <map>
#include <string>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace korvalis {
namespace {

namespace fs = std::filesystem;
using testing::readFile;
using testing::writeFile;

// The hand-checked design with every optional part, typed in a comma locale.
DesignFile everyPart() {
    // Builds a new-design file with every optional section filled, typed as in a comma locale.
    // Entry texts such as "1,5E3" and " 1500 " keep their commas, exponents and blanks, and the
    // round-trip test expects them back exactly, so entries travel as the user's texts and are
    // never parsed into numbers.
    DesignFile f;
    f.program = "KORVALIS 1.0.0";
    // The hash is 64 hex digits, the length the reader demands. Its run of 'a' digits gives the
    // HashCut case a piece to cut short.
    f.catalogue = {"vretena.sqlite", std::string(64, 'a')};
    // The comma is one of the two separators the reader accepts; the SeparatorSemicolon case
    // replaces this exact written text.
    f.decimalSeparator = ",";
    f.road = DesignRoad::NewDesign;
    // The empty last text must survive the round trip as an empty string, not be dropped or read
    // as missing.
    f.newDesign = {{"1,5E3", "10000", " 1500 ", "1200", "1400", "20000", "3"},
                   "Uobicajeni uslovi rada",
                   "uklještenje-oslonac",
                   ""};
    // Exactly six rows are written, the three empty ones included, since adding one more row makes
    // the reader report seven. The bad-file cases find the first row written as load 400, share
    // 20, speed 5000, the second row's "load": "800" and the third row's "share": "30".
    f.dutyCycle = {{{"400", "5000", "20"}, {"800", "1000", "50,0"}, {"1500", "200", "30"}, {}, {}, {}}};
    f.bearings = {"Podmazivanje uljem", "Tri lezaja u paketu"};
    // Each choice must be an item of its list; the ChoiceNoItem case swaps the lubrication text
    // here for one that is not.
    f.choicesInForce = ChoicesInForce{"Uobicajeni uslovi rada", "uklještenje-oslonac", "oba",
                                      "Podmazivanje uljem", "Tri lezaja u paketu"};
    // The "250" text is written under the key movedMass, where the DriveEntryAsBoolean case finds
    // it.
    f.drive = DriveEntryTexts{"250", "0",   "0,05", "0",  "0,9", "0",    "0",      "1400", "0",
                              "1",   "0,1", "10",   "12", "30",  "3000", "0,0012", "3"};
    // The screw's d0 must be a size above zero; the OwnScrewZero case turns the written 32 into 0.
    f.ownScrew = ScrewSize{32, 10};
    // Rsis 258.16 must be written as the shortest text of that double, and d0 40 as a whole number
    // without decimals.
    f.summary = {{40, 10}, "AKL 30-62-15", 258.16};
    return f;
}

// The other road: no decimal separator, new design, duty cycle or drive is set, so an
// existing-screw file also round-trips with those parts at their defaults.
DesignFile existingScrew() {
    DesignFile f;
    f.program = "KORVALIS 1.0.0";
    f.catalogue = {"vretena.sqlite", std::string(64, '0')};
    f.road = DesignRoad::ExistingScrew;
    f.existingScrew = {{"40", "10", "1500", "1000"}, "oba"};
    f.bearings = {"Podmazivanje mascu", "Dva lezaja u paketu"};
    // The double 0.1 + 0.2 is not the same as 0.3, so reading it back as equal shows that the
    // writer's number text keeps every bit.
    f.summary = {{40, 10}, "AKL 30-62-15", 0.1 + 0.2};
    return f;
}

// Each file is written, read and compared. It is then written again and must match byte for byte,
// so both reading and writing are checked to be lossless and deterministic.
TEST(DesignFileTest, EveryPartReadsBackAsWritten) {
    for (const DesignFile& file : {everyPart(), existingScrew()}) {
        const std::string text = designFileJson(file);
        const DesignFileOutcome read = readDesignFile(text);
        ASSERT_TRUE(read.done()) << read.message << "\n" << text;
        EXPECT_EQ(read.file, file) << text;
        EXPECT_EQ(designFileJson(read.file), text) << "the same file is written again";
    }
}

// Looks for exact fragments of the written text, so the key names, spacing and number forms are
// part of the file format being tested.
TEST(DesignFileTest, TextsAreUtf8AndTheFormatLeadsNothingAstray) {
    const std::string text = designFileJson(everyPart());
    EXPECT_NE(text.find("\"format\": \"korvalis-proracun\""), std::string::npos) << text;
    // The version is the last key, followed straight by the closing brace; the NoVersion case
    // relies on this layout.
    EXPECT_NE(text.find("\"version\": 1\n}"), std::string::npos) << text;
    EXPECT_NE(text.find("\"mountingType\": \"uklještenje-oslonac\""), std::string::npos)
        << "UTF-8, not escaped";
    EXPECT_NE(text.find("\"Rsis\": 258.16"), std::string::npos) << "the shortest text of the double";
    EXPECT_NE(text.find("\"d0\": 40,"), std::string::npos) << "a whole number without decimals";
    EXPECT_EQ(text.back(), '\n');
}

// Sections of the road not taken are neither written nor read. Unknown keys are ignored instead of
// refusing the file.
TEST(DesignFileTest, SectionsOfTheOtherRoadAreNotRead) {
    DesignFile file = existingScrew();
    std::string text = designFileJson(file);
    EXPECT_EQ(text.find("newDesign\":"), std::string::npos);
    EXPECT_EQ(text.find("dutyCycle"), std::string::npos);
    EXPECT_EQ(text.find("drive"), std::string::npos);
    // A drive written by hand into an existing-screw file is passed over.
    text.insert(text.find('{') + 1, "\n    \"drive\": 12,\n    \"unknownKey\": [],");
    const DesignFileOutcome read = readDesignFile(text);
    ASSERT_TRUE(read.done()) << read.message;
    EXPECT_EQ(read.file, file);
}

// The byte order mark is passed over before the JSON is parsed, so the file reads the same as
// without it.
TEST(DesignFileTest, AByteOrderMarkIsPassedOver) {
    const DesignFileOutcome read = readDesignFile("\xEF\xBB\xBF" + designFileJson(everyPart()));
    ASSERT_TRUE(read.done()) << read.message;
    EXPECT_EQ(read.file, everyPart());
}

// 32 upper-case and 32 lower-case digits make the 64 the reader needs; the whole hash comes back
// in lower case.
TEST(DesignFileTest, UpperCaseDigitsOfTheCatalogueHashReadInLowerCase) {
    DesignFile file = everyPart();
    file.catalogue.sha256 = std::string(32, 'A') + std::string(32, 'f');
    const DesignFileOutcome read = readDesignFile(designFileJson(file));
    ASSERT_TRUE(read.done()) << read.message;
    EXPECT_EQ(read.file.catalogue.sha256, std::string(32, 'a') + std::string(32, 'f'));
}

// ---- bad files -----------------------------------------------------------------

struct BadFile {
    // The case name becomes the gtest parameter name, so it must be a valid identifier.
    const char* name;
    // Only the first occurrence of `from` is replaced, so each piece must pick out the intended
    // spot on its first match.
    const char* from; // a piece of the written file of everyPart(), replaced by `to`;
    const char* to;   // with `from` empty, `to` is the whole file
    // The result category the reader must report, checked together with the exact message.
    DesignFileResult reason;
    const char* message;
};

// Prints only the case name, keeping failure output short instead of dumping the struct's bytes.
void PrintTo(const BadFile& c, std::ostream* out) {
    *out << c.name;
}

// Each case is one fault. The file is broken as JSON, or has the wrong format, a newer version, a
// missing key, the wrong type or a bad value, and each must give its exact message with the key's
// full path and the row number for duty-cycle rows.
const BadFile kBadFiles[] = {
    {"Empty", "", " \n", DesignFileResult::NotJson, "Datoteka nije sačuvan proračun: prazna je."},
    {"PlainText", "", "KORVALIS\nproračun 40x10\n", DesignFileResult::NotJson,
     "Datoteka nije sačuvan proračun: nije ispravan JSON tekst (vrednost nije dozvoljena, red 1)."},
    {"CutShort", "", "{\n    \"format\": \"korvalis-proracun\",\n    \"version\": 1",
     DesignFileResult::NotJson,
     "Datoteka nije sačuvan proračun: nije ispravan JSON tekst (tekst se završava usred broja, red 3)."},
    {"CommaMissing", "\"road\": \"newDesign\",", "\"road\": \"newDesign\"", DesignFileResult::NotJson,
     "Datoteka nije sačuvan proračun: nije ispravan JSON tekst (objekat nije zatvoren ili između ključeva "
     "nedostaje zarez, red 88)."},
    {"NotUtf8", "Uobicajeni",
     "Uobi\xE8"
     "ajeni",
     DesignFileResult::NotJson,
     "Datoteka nije sačuvan proračun: nije ispravan JSON tekst (tekst nije ispravan UTF-8, red 14)."},
    {"AnArray", "", "[\"korvalis-proracun\", 1]", DesignFileResult::NotJson,
     "Datoteka nije sačuvan proračun: JSON tekst nije objekat."},
    {"NoFormat", "\"format\": \"korvalis-proracun\",", "", DesignFileResult::OtherFormat,
     "Datoteka nije sačuvan proračun programa KORVALIS: nema ključ \"format\"."},
    {"OtherFormat", "\"korvalis-proracun\"", "\"FeatureCollection\"", DesignFileResult::OtherFormat,
     "Datoteka nije sačuvan proračun programa KORVALIS: \"format\" treba da bude \"korvalis-proracun\", a u "
     "datoteci je \"FeatureCollection\"."},
    {"FormatNotText", "\"korvalis-proracun\"", "1", DesignFileResult::OtherFormat,
     "Datoteka nije sačuvan proračun programa KORVALIS: \"format\" treba da bude \"korvalis-proracun\", a u "
     "datoteci je broj."},
    {"NewerVersion", "\"version\": 1\n", "\"version\": 3\n", DesignFileResult::NewerVersion,
     "Proračun je sačuvan u novijem obliku (verzija 3) od onog koji ova verzija programa čita (verzija 2). "
     "Otvoriti ga novijom verzijom programa KORVALIS."},
    {"VersionAsText", "\"version\": 1\n", "\"version\": \"1\"\n", DesignFileResult::WrongType,
     "Ključ \"version\" treba da bude broj, a u datoteci je tekst."},
    {"VersionNotWhole", "\"version\": 1\n", "\"version\": 1.5\n", DesignFileResult::BadValue,
     "Ključ \"version\" treba da bude ceo broj od 1 naviše."},
    {"NoVersion", ",\n    \"version\": 1\n", "\n", DesignFileResult::MissingKey,
     "U datoteci nedostaje ključ \"version\"."},
    {"EntryMissing", "\"stroke\": \"1,5E3\",", "", DesignFileResult::MissingKey,
     "U datoteci nedostaje ključ \"newDesign.stroke\"."},
    {"EntryAsNumber", "\"life\": \"20000\"", "\"life\": 20000", DesignFileResult::WrongType,
     "Ključ \"newDesign.life\" treba da bude tekst, a u datoteci je broj."},
    {"EntryNull", "\"axialFixing\": \"\"", "\"axialFixing\": null", DesignFileResult::WrongType,
     "Ključ \"newDesign.axialFixing\" treba da bude tekst, a u datoteci je null."},
    {"DriveEntryAsBoolean", "\"movedMass\": \"250\"", "\"movedMass\": true", DesignFileResult::WrongType,
     "Ključ \"drive.movedMass\" treba da bude tekst, a u datoteci je logička vrednost."},
    {"SectionAsText", "\"bearings\": {", "\"bearings\": \"ulje\", \"x\": {", DesignFileResult::WrongType,
     "Ključ \"bearings\" treba da bude objekat, a u datoteci je tekst."},
    {"NoSummary", "\"summary\":", "\"sazetak\":", DesignFileResult::MissingKey,
     "U datoteci nedostaje ključ \"summary\"."},
    {"ShareAsNumber", "\"share\": \"30\"", "\"share\": 30", DesignFileResult::WrongType,
     "Ključ \"share\" u 3. redu niza \"dutyCycle\" treba da bude tekst, a u datoteci je broj."},
    {"LoadMissing", "\"load\": \"800\",", "", DesignFileResult::MissingKey,
     "U datoteci nedostaje ključ \"load\" u 2. redu niza \"dutyCycle\"."},
    {"RowAdded", "\"dutyCycle\": [\n", "\"dutyCycle\": [\n\"400\", ", DesignFileResult::BadValue,
     "Ključ \"dutyCycle\" treba da ima 6 redova, a ima 7."},
    {"RowAsText",
     "{\n            \"load\": \"400\",\n            \"share\": \"20\",\n            \"speed\": \"5000\"\n   "
     "     }",
     "\"400\"", DesignFileResult::WrongType,
     "Ključ \"dutyCycle\" treba da ima objekat u 1. redu, a u datoteci je tu tekst."},
    {"DutyCycleAsObject", "\"dutyCycle\": [", "\"dutyCycle\": {}, \"x\": [", DesignFileResult::WrongType,
     "Ključ \"dutyCycle\" treba da bude niz, a u datoteci je objekat."},
    {"UnknownRoad", "\"road\": \"newDesign\"", "\"road\": \"novo\"", DesignFileResult::BadValue,
     "Ključ \"road\" ima vrednost \"novo\"; treba da bude \"newDesign\" ili \"existingScrew\"."},
    {"RoadSectionMissing", "\"road\": \"newDesign\"", "\"road\": \"existingScrew\"",
     DesignFileResult::MissingKey, "U datoteci nedostaje ključ \"existingScrew\"."},
    {"SeparatorSemicolon", "\"decimalSeparator\": \",\"", "\"decimalSeparator\": \";\"",
     DesignFileResult::BadValue, "Ključ \"decimalSeparator\" treba da bude \".\" ili \",\"."},
    {"HashCut", "aaaaaaaa\"", "\"", DesignFileResult::BadValue,
     "Ključ \"catalogue.sha256\" treba da bude SHA-256 kataloga, 64 heksadecimalne cifre."},
    {"ChoiceNoItem", "\"lubrication\": \"Podmazivanje uljem\",\n        \"mountingType\"",
     "\"lubrication\": \"ulje\",\n        \"mountingType\"", DesignFileResult::BadValue,
     "Ključ \"choicesInForce.lubrication\" ima vrednost \"ulje\", koja nije stavka svoje liste."},
    {"OwnScrewZero", "\"d0\": 32,", "\"d0\": 0,", DesignFileResult::BadValue,
     "Ključ \"ownScrew.d0\" treba da bude mera veća od nule u mm."},
    {"SummaryRsisAsText", "\"Rsis\": 258.16", "\"Rsis\": \"258,16\"", DesignFileResult::WrongType,
     "Ključ \"summary.Rsis\" treba da bude broj, a u datoteci je tekst."},
};

class BadFileTest : public ::testing::TestWithParam<BadFile> {};

// Starts from the valid written file and applies one change, so any refusal can only come from
// that change.
TEST_P(BadFileTest, IsRefusedNamingTheProblem) {
    const BadFile& c = GetParam();
    std::string text = designFileJson(everyPart());
    if (*c.from) {
        const std::size_t at = text.find(c.from);
        // Fails loudly if the writer's layout changes and the piece is no longer found, instead of
        // quietly testing a valid file.
        ASSERT_NE(at, std::string::npos) << c.from << " not in\n" << text;
        text.replace(at, std::string_view(c.from).size(), c.to);
    } else {
        text = c.to;
    }
    const DesignFileOutcome read = readDesignFile(text);
    EXPECT_EQ(read.reason, c.reason) << read.message;
    EXPECT_EQ(read.message, c.message);
    // A refused file yields an empty DesignFile, never one that is partly filled from the keys
    // read before the fault.
    EXPECT_EQ(read.file, DesignFile{}) << "nothing is taken from a refused file";
}

INSTANTIATE_TEST_SUITE_P(Files, BadFileTest, ::testing::ValuesIn(kBadFiles),
                         [](const auto& info) { return std::string(info.param.name); });

// The limit is inclusive. A file of exactly kDesignFileMaxBytes bytes is read, and one more byte
// is refused; the message gives the limit as 1 MiB, 1048576 bytes.
TEST(DesignFileTest, AFileAboveTheLimitIsRefusedAndOneAtItIsRead) {
    std::string text = designFileJson(everyPart());
    // The padding spaces come after the final line break, and JSON allows trailing whitespace, so
    // the padded text is still a valid file.
    text.resize(kDesignFileMaxBytes, ' ');
    EXPECT_TRUE(readDesignFile(text).done());
    text.push_back(' ');
    const DesignFileOutcome read = readDesignFile(text);
    EXPECT_EQ(read.reason, DesignFileResult::TooLarge);
    EXPECT_EQ(read.message,
              "Datoteka nije sačuvan proračun: veća je od 1 MiB (1048576 bajtova), koliko najviše "
              "ima sačuvan proračun.");
}

// ---- on disk -------------------------------------------------------------------

class DesignFileOnDiskTest : public ::testing::Test {
  protected:
    // The folder name carries the process id, so test binaries running at the same time keep
    // apart. Clearing it first removes anything left by a crashed earlier run.
    void SetUp() override {
        dir = fs::temp_directory_path() / ("korvalis-designfile-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Every entry below the folder with its bytes.
    std::map<std::string, std::string> contents() const {
        // Snapshot of the folder used to prove that a save left nothing behind and changed
        // nothing.
        std::map<std::string, std::string> found;
        for (const auto& entry : fs::recursive_directory_iterator(dir))
            found[entry.path().string()] = entry.is_regular_file() ? readFile(entry.path()) : "/";
        return found;
    }

    fs::path dir;
};

// Saves, compares the bytes on disk with designFileJson, then opens the file through the
// path-based reader.
TEST_F(DesignFileOnDiskTest, SavedFileOpensAsSaved) {
    const fs::path path = dir / "ruka.korvalis";
    ASSERT_TRUE(saveDesignFile(path, everyPart()).done());
    EXPECT_EQ(readFile(path), designFileJson(everyPart()));
    const DesignFileOutcome opened = openDesignFile(path);
    ASSERT_TRUE(opened.done()) << opened.message;
    EXPECT_EQ(opened.file, everyPart());

    // Saving again replaces the file whole.
    ASSERT_TRUE(saveDesignFile(path, existingScrew()).done());
    EXPECT_EQ(openDesignFile(path).file, existingScrew());
    // Only the saved file is left, so the temporary file the save writes through is renamed or
    // removed each time.
    EXPECT_EQ(contents().size(), 1u) << "nothing is left beside the file";
}

// A file that cannot be read is named with the cause; a FIFO is refused at
// once, not waited on for a writer.
TEST_F(DesignFileOnDiskTest, AFileThatCannotBeReadIsNamedWithTheCause) {
    ::mkfifo((dir / "cev.korvalis").c_str(), 0600);
    // A link to a name that is never created, so it points at nothing.
    fs::create_symlink("nema.korvalis", dir / "veza.korvalis");
    const struct {
        fs::path path;
        std::string cause;
    } cases[] = {
        {dir / "nema.korvalis", "ne postoji"},
        {dir, "nije obična datoteka, nego direktorijum"},
        {dir / "cev.korvalis", "nije obična datoteka, nego imenovana cev (FIFO)"},
        {dir / "veza.korvalis", "veza ne vodi do postojeće datoteke"},
        {"/dev/null", "nije obična datoteka, nego uređaj"},
    };
    // Each path must be refused as Unreadable, with a message that quotes the path and the cause.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        testing::Deadline deadline;
        const DesignFileOutcome opened = openDesignFile(c.path);
        EXPECT_EQ(opened.reason, DesignFileResult::Unreadable);
        EXPECT_EQ(opened.message, "Datoteka " + c.path.string() + " ne može da se pročita: " + c.cause + ".");
    }
}

// The file is three times the limit and holds only blanks. Read in full it would be refused as
// empty, so the TooLarge result shows that size is checked first.
TEST_F(DesignFileOnDiskTest, ALargeFileIsRefusedWithoutReadingItAll) {
    const fs::path path = dir / "veliki.korvalis";
    writeFile(path, std::string(3 * kDesignFileMaxBytes, ' '));
    EXPECT_EQ(openDesignFile(path).reason, DesignFileResult::TooLarge);
}

using testing::FileSizeLimit;

// Sets up entries of every kind a save must refuse, plus an older file that a failed save must
// leave whole.
TEST_F(DesignFileOnDiskTest, AFileThatCannotBeWrittenIsNamedAndNothingChanges) {
    const fs::path older = dir / "stari.korvalis";
    writeFile(older, "stari proračun");
    fs::create_directory(dir / "fascikla.korvalis");
    writeFile(dir / "spisak.txt", "40x10\n");
    ::mkfifo((dir / "cev.korvalis").c_str(), 0600);
    fs::create_symlink("nema.korvalis", dir / "veza.korvalis");
    fs::create_symlink("stari.korvalis", dir / "stari-veza.korvalis");
    // A device node of the test's own as root; else the system's, which no one replaces.
    fs::path device = "/dev/null";
    // Without root, or if mknod fails, the case falls back to /dev/null.
    if (::geteuid() == 0 && ::mknod((dir / "null.korvalis").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0)
        device = dir / "null.korvalis";
    // The same cause is expected for a dangling link and for a link to an existing file: no link
    // is written through.
    const std::string link = "je simbolička veza; upisuje se samo u običnu datoteku ili pod novim imenom, pa "
                             "treba zadati datoteku do koje veza vodi";
    const struct {
        const char* name;
        fs::path path;
        std::string cause;
        // RLIM_INFINITY leaves file size unlimited; only the WriteCutShort case sets a cap, of 512
        // bytes.
        rlim_t sizeLimit = RLIM_INFINITY;
    } cases[] = {
        {"MissingFolder", dir / "nema" / "a.korvalis",
         "direktorijum " + (dir / "nema").string() + " ne postoji"},
        {"FolderOfThatName", dir / "fascikla.korvalis", "je direktorijum, a ne datoteka"},
        {"FileAsFolder", dir / "spisak.txt" / "a.korvalis",
         (dir / "spisak.txt").string() + " nije direktorijum"},
        // Not even the superuser creates files there.
        {"FolderNobodyWrites", "/proc/a.korvalis",
         "privremena datoteka ne može da se napravi u direktorijumu /proc: No such file or directory"},
        // The text is cut short after 512 bytes: the older file stays whole.
        {"WriteCutShort", older, "zapis nije uspeo: File too large", 512},
        {"Fifo", dir / "cev.korvalis", "nije obična datoteka, nego imenovana cev (FIFO)"},
        {"Device", device, "nije obična datoteka, nego uređaj"},
        {"DanglingLink", dir / "veza.korvalis", link},
        {"LinkToAFile", dir / "stari-veza.korvalis", link},
    };
    // Every case is compared with this one snapshot, so no case may leave a temporary file behind
    // or change the older file.
    const auto before = contents();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Outcome<SaveDesignResult> saved;
        {
            testing::Deadline deadline;
            FileSizeLimit limit(c.sizeLimit);
            saved = saveDesignFile(c.path, everyPart());
        }
        EXPECT_EQ(saved.reason, SaveDesignResult::NotWritten);
        EXPECT_EQ(saved.message, "Proračun nije sačuvan: datoteka " + c.path.string() +
                                     " ne može da se upiše: " + c.cause + ".");
        EXPECT_EQ(contents(), before);
    }
    // lstat does not follow links, so it checks the FIFO and device entries themselves.
    struct stat st {};
    EXPECT_EQ(::lstat(device.c_str(), &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode)) << "the device node stays one";
    EXPECT_EQ(::lstat((dir / "cev.korvalis").c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode)) << "the FIFO stays one";
}

// Saving goes through the one writer: a write-protected file is respected
// (only root may replace it, and then it stays write-protected), a killed
// save's temporary file is removed by the next save, and nothing is left.
TEST_F(DesignFileOnDiskTest, SavingKeepsTheFilesModeAndCleansUp) {
    const fs::path path = dir / "zasticen.korvalis";
    writeFile(path, "stari");
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // A leftover named like a save's temporary file, as an interrupted save would leave it; the
    // next save must remove it.
    writeFile(dir / ".zasticen.korvalis.korvalis-ABCDEF", "ostatak prekinutog zapisa");
    testing::AsUnprivilegedUser::handOver(dir);
    {
        // As an unprivileged user the read-only file is refused with its own cause, and its bytes
        // stay as they were.
        testing::AsUnprivilegedUser user;
        const auto saved = saveDesignFile(path, everyPart());
        EXPECT_EQ(saved.message, "Proračun nije sačuvan: datoteka " + path.string() +
                                     " ne može da se upiše: datoteka je zaštićena od upisa.");
        EXPECT_EQ(readFile(path), "stari");
    }
    // Root may replace a read-only file, and the new file keeps the read-only mode. Other users
    // first get owner write access so that the save can go ahead.
    if (::geteuid() == 0) {
        ASSERT_TRUE(saveDesignFile(path, everyPart()).done());
        EXPECT_EQ(fs::status(path).permissions(),
                  fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        EXPECT_EQ(readFile(path), designFileJson(everyPart()));
    } else {
        fs::permissions(path, fs::perms::owner_write, fs::perm_options::add);
        ASSERT_TRUE(saveDesignFile(path, everyPart()).done());
    }
    // Only the saved file remains: the leftover from the interrupted save has been removed.
    EXPECT_EQ(contents().size(), 1u) << "the leftover is gone";
}

// The digest is written as 64 lower-case hex digits. A file that does not exist gives nullopt
// instead of a digest.
TEST_F(DesignFileOnDiskTest, Sha256OfTheCatalogueFile) {
    writeFile(dir / "abc", "abc");
    EXPECT_EQ(fileSha256(dir / "abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    writeFile(dir / "prazan", "");
    EXPECT_EQ(fileSha256(dir / "prazan"), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(fileSha256(dir / "nema"), std::nullopt);
}

} // namespace
} // namespace korvalis
