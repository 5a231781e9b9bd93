// Design files and the calculation: a finished road saved and taken through
// its steps again gives the same record and the same results report; entries
// of a file that a step refuses are told by screen and key; a file saved
// against another catalogue is computed with the current one.
#include "designfile/DesignReplay.h"

#include "calculation/Candidates.h"
#include "designfile/DesignFileJson.h"
#include "designfile/DesignFileStorage.h"
#include "designfile/SavedSummary.h"
#include "reports/ResultsReport.h"

#include "support/CatalogueFiles.h"
#include "support/FixtureCatalogue.h"
#include "support/ShippedDesigns.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace korvalis {
namespace {

const CatalogueLocation kCatalogue = testing::shippedCatalogue();
const CatalogueIdentity kIdentity{"vretena.sqlite", std::string(64, 'a')};
constexpr const char* kOil = "Podmazivanje uljem";
constexpr const char* kThree = "Tri lezaja u paketu";

// A failed ASSERT inside this void helper ends only the helper, not the calling test, so the test
// goes on to its later checks. The refused step's message is streamed with the failure so it shows
// in the log.
void expectDone(const StepOutcome& outcome) {
    ASSERT_TRUE(outcome.done()) << outcome.message;
}

// The hand-checked design through its three screens.
void handChecked(Calculation& c, const CatalogueLocation& catalogue) {
    // The entries are built with the calculation's own decimal separator, so the same road works
    // for both the "." and the "," runs. The three steps must come in this order: new design, then
    // duty cycle, then bearings.
    expectDone(
        c.enterNewDesign(testing::entriesOf(testing::kHandCheckedDesign, c.decimalSeparator()), catalogue));
    expectDone(c.enterDutyCycle(testing::kHandCheckedDesign.duty, catalogue));
    expectDone(c.enterBearings(kOil, kThree, catalogue));
}

// The drive screen's entries for a milling table's axis and a motor.
DriveEntryTexts driveTexts(const std::string& separator) {
    // Starts from the screen's defaults and overwrites only indexes 0, 1, 2 and 10 to 15; every
    // other entry keeps its default. Index 0 is the moved mass, as the refused "drive.movedMass"
    // case shows. Decimal entries are assembled with the separator, so a "," run types "0,01"
    // where a "." run types "0.01".
    DriveEntryTexts texts = defaultDriveEntryTexts(1400, separator);
    texts[0] = "400";
    texts[1] = "0";
    texts[2] = "0" + separator + "01";
    texts[10] = "0" + separator + "1";
    texts[11] = "4";
    texts[12] = "12";
    texts[13] = "30";
    texts[14] = "3000";
    texts[15] = "0" + separator + "0012";
    return texts;
}

// The accuracy screen's entries: its defaults with a moved mass and a
// required accuracy.
AccuracyEntryTexts accuracyTexts(const Calculation& c) {
    // The defaults come already formatted with the calculation's separator. Only the mass and the
    // required accuracy are changed from them.
    AccuracyEntryTexts texts = c.accuracyDefaults(c.decimalSeparator());
    texts.mass = "1200";
    texts.requiredAccuracy = "150";
    return texts;
}

// The catalogue's row of that screw among the candidates of a finished design.
ScrewRow screwOf(const Calculation& c, const CatalogueLocation& catalogue, double d0, double hzv) {
    // Only a finished design can be weighed here, so the candidates are the ones the calculation
    // offers after its steps. Rows are matched by exact equality of d0 and hzv. When no row
    // matches, ADD_FAILURE records a failure that does not stop the test, and an empty row is
    // returned; the following chooseScrew then gets that empty row.
    const CandidatesOutcome candidates = c.weighCandidates(catalogue);
    EXPECT_TRUE(candidates.done()) << candidates.message;
    for (const ScrewDesign& row : candidates.trace.rows)
        if (row.screw.d0 == d0 && row.screw.hzv == hzv) return row.screw;
    ADD_FAILURE() << "no screw " << d0 << "x" << hzv;
    return {};
}

// One case of the save-and-open round trip. name labels the test, road drives a fresh calculation
// to the finished stage, and separator is used for the calculation, the saved file and the results
// report alike.
struct RoundTrip {
    const char* name;
    std::function<void(Calculation&, const CatalogueLocation&)> road;
    std::string separator;
};

// Lets gtest print a case by its name instead of dumping the bytes of a struct that holds a
// std::function.
void PrintTo(const RoundTrip& c, std::ostream* out) {
    *out << c.name;
}

class RoundTripTest : public ::testing::TestWithParam<RoundTrip> {};

TEST_P(RoundTripTest, SavedAndOpenedGivesTheSameRecordReportAndFile) {
    const RoundTrip& c = GetParam();
    const CatalogueLocation& catalogue = kCatalogue;
    // The calculation takes its decimal separator at construction, so every text it formats or
    // parses follows that separator.
    Calculation typed(c.separator);
    c.road(typed, catalogue);
    // Without a finished calculation there is nothing to save, so the test stops here.
    ASSERT_EQ(typed.stage(), Stage::Finished);

    // The file goes through its JSON text and back through readDesignFile, so the writer and the
    // parser are both exercised, not just the in-memory DesignFile. kIdentity is the same here and
    // in the second save below, so the two texts can match exactly.
    const std::string text = designFileJson(designFileOf(typed, programName(), kIdentity, c.separator));
    const DesignFileOutcome read = readDesignFile(text);
    ASSERT_TRUE(read.done()) << read.message << "\n" << text;
    // Replays against the same catalogue the design was typed with, so any difference comes from
    // the file, not from the catalogue.
    const ReplayOutcome opened = replayDesignFile(read.file, catalogue);
    ASSERT_TRUE(opened.done()) << opened.message << "\n" << text;

    EXPECT_EQ(opened.calculation.stage(), Stage::Finished);
    // The record and the full report text are compared outright. The drive and accuracy parts are
    // compared only by their presence, their entry texts and the count of motor checks.
    EXPECT_EQ(opened.calculation.record(), typed.record());
    EXPECT_EQ(buildResultsReport(resultsTextsOf(opened.calculation, c.separator)),
              buildResultsReport(resultsTextsOf(typed, c.separator)));
    EXPECT_EQ(opened.calculation.trace().drive.has_value(), typed.trace().drive.has_value());
    EXPECT_EQ(opened.calculation.trace().driveTexts, typed.trace().driveTexts);
    EXPECT_EQ(opened.calculation.motorChecks().size(), typed.motorChecks().size());
    EXPECT_EQ(opened.calculation.trace().accuracy.has_value(), typed.trace().accuracy.has_value());
    EXPECT_EQ(opened.calculation.trace().accuracyTexts, typed.trace().accuracyTexts);
    // Only a file with what version 1 lacks is written as version 2.
    const bool second = text.find("\"version\": 2") != std::string::npos;
    // Of the cases, only WithTheDriveAndTheAccuracy and ExistingScrewWithTheAccuracy reach the
    // accuracy screen, so only those two expect version 2.
    EXPECT_EQ(second, typed.trace().accuracy.has_value()) << text;
    // Saving the opened calculation again must give the same text, so replay keeps everything the
    // writer stores.
    EXPECT_EQ(designFileJson(designFileOf(opened.calculation, programName(), kIdentity, c.separator)), text)
        << "saved again, the same file";
}

// The last lambda names each instantiated test after its case's name field.
INSTANTIATE_TEST_SUITE_P(
    Roads, RoundTripTest,
    ::testing::Values(
        RoundTrip{"HandChecked", handChecked, "."}, RoundTrip{"HandCheckedInACommaLocale", handChecked, ","},
        RoundTrip{"WithTheDrive",
                  [](Calculation& c, const CatalogueLocation& catalogue) {
                      handChecked(c, catalogue);
                      // The drive is entered only after the three screens of handChecked have
                      // finished.
                      expectDone(c.enterDrive(driveTexts(c.decimalSeparator())));
                  },
                  ","},
        // The engineer's own screw, chosen before the drive and after it.
        RoundTrip{"WithTheEngineersScrewAndTheDrive",
                  [](Calculation& c, const CatalogueLocation& catalogue) {
                      handChecked(c, catalogue);
                      expectDone(c.enterDrive(driveTexts(c.decimalSeparator())));
                      // The screw 25x20 is picked from the finished design's own candidates, after
                      // the drive was entered.
                      expectDone(c.chooseScrew(screwOf(c, catalogue, 25, 20), catalogue));
                  },
                  ","},
        RoundTrip{"WithTheEngineersScrew",
                  [](Calculation& c, const CatalogueLocation& catalogue) {
                      handChecked(c, catalogue);
                      // Picks the 50x10 screw with no drive entered, in a "." run.
                      expectDone(c.chooseScrew(screwOf(c, catalogue, 50, 10), catalogue));
                  },
                  "."},
        RoundTrip{"WithTheDriveAndTheAccuracy",
                  [](Calculation& c, const CatalogueLocation& catalogue) {
                      handChecked(c, catalogue);
                      expectDone(c.enterDrive(driveTexts(c.decimalSeparator())));
                      // The accuracy screen comes after the drive, so its defaults are taken from
                      // a calculation that already has the drive.
                      expectDone(c.enterAccuracy(accuracyTexts(c)));
                  },
                  ","},
        RoundTrip{"ExistingScrewWithTheAccuracy",
                  [](Calculation& c, const CatalogueLocation& catalogue) {
                      // This road skips the new-design and duty-cycle screens and goes straight to
                      // the bearings. The second text of the screw entries is the lead, as the
                      // refused ExistingScrew case shows.
                      expectDone(c.enterExistingScrew({{"40", "10", "1500", "1000"}, "oba"}, catalogue));
                      expectDone(c.enterBearings("Podmazivanje mascu", "Dva lezaja u paketu", catalogue));
                      AccuracyEntryTexts texts = accuracyTexts(c);
                      texts.travel = "800"; // no stroke on this road
                      expectDone(c.enterAccuracy(texts));
                  },
                  "."},
        RoundTrip{"ExistingScrew",
                  [](Calculation& c, const CatalogueLocation& catalogue) {
                      expectDone(c.enterExistingScrew({{"40", "10", "1500", "1000"}, "oba"}, catalogue));
                      expectDone(c.enterBearings("Podmazivanje mascu", "Dva lezaja u paketu", catalogue));
                  },
                  "."},
        // The second design of a run with the input screen's drop-downs typed
        // over: each keeps the first design's choice, and so does the opened file.
        RoundTrip{"DropDownsTypedOverKeepTheEarlierChoices",
                  [](Calculation& c, const CatalogueLocation& catalogue) {
                      // The same calculation runs a second design after the first one has
                      // finished.
                      handChecked(c, catalogue);
                      // entriesOf is called without a separator argument here; this case runs with
                      // ".".
                      NewDesignEntries e = testing::entriesOf(testing::kHandCheckedDesign);
                      // The drop-down texts are typed over with a different case, an empty text
                      // and mixed letters. numbers[5] is changed so the second design really
                      // differs from the first.
                      e.conditions = "uobicajeni";
                      e.mounting = "";
                      e.fixing = "obA";
                      e.numbers[5] = "25000";
                      expectDone(c.enterNewDesign(e, catalogue));
                      expectDone(c.enterDutyCycle(testing::kHandCheckedDesign.duty, catalogue));
                      expectDone(c.enterBearings("Podmazivanje mascu", "Tri lezaja u paketu", catalogue));
                  },
                  "."}),
    [](const auto& info) { return std::string(info.param.name); });

// The file of the hand-checked design, as saved.
DesignFile handCheckedFile() {
    // Built with the default separator and saved with ".". It has the drive but no accuracy, so
    // the file is a version 1 file, and the Accuracy case below has to add that part itself.
    Calculation typed;
    handChecked(typed, kCatalogue);
    expectDone(typed.enterDrive(driveTexts(".")));
    return designFileOf(typed, programName(), kIdentity, ".");
}

// change damages one entry of the saved file. message is the expected text that follows kCannot.
struct Refused {
    const char* name;
    std::function<void(DesignFile&)> change;
    const char* message;
};

void PrintTo(const Refused& c, std::ostream* out) {
    *out << c.name;
}

// Prefix of every refusal message; the rest names the screen, the key and what is wrong.
constexpr const char* kCannot = "Sačuvani proračun ne može da se ponovi: ";

class RefusedEntryTest : public ::testing::TestWithParam<Refused> {};

TEST_P(RefusedEntryTest, NamesTheScreenAndTheKeyAndComputesNothing) {
    // Each case damages a fresh copy of the file, so no case sees another case's change.
    DesignFile file = handCheckedFile();
    GetParam().change(file);
    // A refused replay reports ReplayResult::Refused and leaves done() false.
    const ReplayOutcome opened = replayDesignFile(file, kCatalogue);
    EXPECT_FALSE(opened.done());
    EXPECT_EQ(opened.reason, ReplayResult::Refused);
    EXPECT_EQ(opened.message, kCannot + std::string(GetParam().message));
}

INSTANTIATE_TEST_SUITE_P(
    BadEntries, RefusedEntryTest,
    ::testing::Values(
        Refused{
            "NotANumber", [](DesignFile& f) { f.newDesign.numbers[0] = "1500 mm"; },
            "ekran \"ulazni podaci\", ključ \"newDesign.stroke\": Nepravilno unet podatak. Ponoviti upis !"},
        Refused{"Empty", [](DesignFile& f) { f.newDesign.numbers[6] = ""; },
                "ekran \"ulazni podaci\", ključ \"newDesign.safetyFactor\": vrednost nije upisana. Datoteka "
                "je nepotpuna !"},
        Refused{"NoChoiceInForce",
                [](DesignFile& f) {
                    // The abbreviated mounting text is kept, but the choices in force are dropped,
                    // so the typed text has no earlier choice to fall back to and is refused as
                    // not chosen.
                    f.newDesign.mounting = "uo";
                    f.choicesInForce.reset();
                },
                "ekran \"ulazni podaci\", ključ \"newDesign.mountingType\": Nije izabran tip uležištenja "
                "zavojnog vretena. Izabrati ga sa liste !"},
        Refused{"DutyCell", [](DesignFile& f) { f.dutyCycle[1].share = "pola"; },
                "ekran \"režim rada mašine\", ključ \"share\" u 2. redu niza \"dutyCycle\": Nepravilno unet "
                "podatak u redu 2, kolona q [%]. "
                "Upisati broj ili ostaviti polje prazno !"},
        Refused{
            "Bearing",
            [](DesignFile& f) {
                // Only the lubrication in force is cleared, so the refusal is about the bearings
                // screen alone.
                f.bearings.lubrication = "ulje";
                f.choicesInForce->lubrication.clear();
            },
            "ekran \"izbor uležištenja\", ključ \"bearings.lubrication\": Nije izabran način podmazivanja "
            "ležaja. Izabrati ga sa liste !"},
        Refused{
            "Drive", [](DesignFile& f) { (*f.drive)[0] = "-400"; },
            "ekran \"pogon i motor\", ključ \"drive.movedMass\": Masa pokretnih delova m [kg]: vrednost ne "
            "sme biti negativna. Ponoviti upis !"},
        Refused{"Accuracy",
                [](DesignFile& f) {
                    // The third text, "-3", is the temperature rise that the message names. The
                    // other texts of the screen are valid, so that entry alone is refused.
                    f.accuracy = AccuracyEntryTexts{"5 (pozicioniranje)",
                                                    "1000",
                                                    "-3",
                                                    "1400",
                                                    "dvostruka (prednapregnuti par)",
                                                    "5301",
                                                    "",
                                                    "ne",
                                                    ""};
                },
                "ekran \"tačnost i toplota ose\", ključ \"accuracy.temperatureRise\": Porast temperature "
                "vretena ΔT [K]: vrednost ne sme biti negativna. Ponoviti upis !"},
        Refused{"ExistingScrew",
                [](DesignFile& f) {
                    // Switching the road makes the replay read the existing-screw entries. A lead
                    // of "0" is refused with the message for a bad entry, not the one for a
                    // negative value.
                    f.road = DesignRoad::ExistingScrew;
                    f.existingScrew = {{"40", "0", "1500", "1000"}, "oba"};
                },
                "ekran \"parametri postojećeg vretena\", ključ \"existingScrew.lead\": Nepravilno unet "
                "podatak. Ponoviti upis !"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DesignReplayTest, TheOwnScrewIsPutInForceAndAScrewNotInTheCatalogueRefused) {
    DesignFile file = handCheckedFile();
    // 32x10 must be a screw in the catalogue, since the replay puts it in force and the record
    // then carries it.
    file.ownScrew = ScrewSize{32, 10};
    const ReplayOutcome opened = replayDesignFile(file, kCatalogue);
    ASSERT_TRUE(opened.done()) << opened.message;
    EXPECT_EQ(opened.calculation.record().d0, 32);
    EXPECT_EQ(opened.calculation.record().hzv, 10);
    // The suggested screw is printed from the file's summary, cast to int so that 40 prints as
    // "40", not "40.000000".
    EXPECT_EQ(engineersChoiceLine(opened.calculation.trace(), "."),
              "Vreteno izabrao konstruktor; program je predložio " +
                  std::to_string(int(file.summary.screw.d0)) + "x" +
                  std::to_string(int(file.summary.screw.hzv)));

    // The same file with only ownScrew changed; a size missing from the catalogue refuses the
    // whole replay under the key "ownScrew".
    file.ownScrew = ScrewSize{33, 7};
    const ReplayOutcome refused = replayDesignFile(file, kCatalogue);
    ASSERT_FALSE(refused.done());
    EXPECT_EQ(refused.message,
              "Sačuvani proračun ne može da se ponovi: ekran \"izbor vretena\", ključ \"ownScrew\": "
              "vreteno 33x7 nije u katalogu. Izabrati drugo vreteno !");
}

// Saved with the shipped catalogue, opened where the three-bearing package
// of the chosen bearing is twice as stiff: computed with the current one.
TEST(DesignReplayTest, AFileSavedAgainstAnotherCatalogueIsWarnedOf) {
    const DesignFile file = handCheckedFile();
    // The saved summary holds the screw, the bearing and the Rsis computed when the file was
    // saved.
    EXPECT_EQ(file.summary, (DesignSummary{{40, 10}, "AKL 30-62-15", 258.16}));

    // The catalogue is rebuilt from its SQL source with one value of that bearing's row changed
    // from 1520 to 3040.
    std::string sql = testing::readFile(std::filesystem::path(KORVALIS_SOURCE_DIR) / "data/vretena.sql");
    const std::string row = "'AKL 30-62-15', 5600, 4300, 1030, 1520, 2010,";
    // If the row text ever changes in the SQL, find returns npos, and replace would then throw;
    // this check fails the test with a plain message instead.
    ASSERT_NE(sql.find(row), std::string::npos);
    sql.replace(sql.find(row), row.size(), "'AKL 30-62-15', 5600, 4300, 1030, 3040, 2010,");
    const testing::FixtureCatalogue changed(sql);

    const ReplayOutcome opened = replayDesignFile(file, changed.location());
    ASSERT_TRUE(opened.done()) << opened.message;
    const DesignSummary now = summaryOf(opened.calculation);
    // The same screw with a different Rsis shows that the result was computed with the changed
    // catalogue, not copied from the file.
    EXPECT_EQ(now.screw, file.summary.screw);
    EXPECT_NE(now.Rsis, file.summary.Rsis);
    // The warning is given the file's summary, the fresh summary and the digest of the catalogue
    // actually opened. rfind(..., 0) == 0 checks that the text starts with the phrase, and the
    // saved value is quoted with the "." separator.
    const std::string warning = savedSummaryWarning(file, now, fileSha256(changed.location().file), ".");
    EXPECT_EQ(warning.rfind("Katalog se promenio od kada je proračun sačuvan", 0), 0u) << warning;
    EXPECT_NE(warning.find("statička krutost sistema"), std::string::npos) << warning;
    EXPECT_NE(warning.find("(sačuvana 258.16)"), std::string::npos) << warning;
}

// "Izmeni podatke": the accuracy screen's entries are carried to the design
// computed again, and a carried entry the new design refuses is said so.
TEST(DesignReplayTest, TheAccuracyIsCarriedToTheDesignComputedAgain) {
    Calculation first;
    handChecked(first, kCatalogue);
    expectDone(first.enterAccuracy(accuracyTexts(first)));
    // The carried choices hold the accuracy only because the first calculation reached that
    // screen.
    const CarriedChoices carried = carriedChoicesOf(first);
    ASSERT_TRUE(carried.accuracy);

    Calculation again;
    handChecked(again, kCatalogue);
    // An empty list of notes means every carried entry was taken over without refusal.
    EXPECT_TRUE(takeOver(again, carried, kCatalogue).empty());
    ASSERT_TRUE(again.trace().accuracy);
    EXPECT_EQ(again.trace().accuracyTexts, first.trace().accuracyTexts);

    CarriedChoices wrong = carried;
    // One unparsable carried entry gives exactly one note. The accuracy is then left uncomputed
    // rather than half computed.
    wrong.accuracy->temperatureRise = "x";
    Calculation refused;
    handChecked(refused, kCatalogue);
    const std::vector<std::string> notes = takeOver(refused, wrong, kCatalogue);
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0].rfind("Tačnost i toplota nisu ponovo izračunate: ", 0), 0u) << notes[0];
    EXPECT_FALSE(refused.trace().accuracy);
}

// The drive screen's Tp starts as the nut's preload drag torque of the
// accuracy screen once that was computed.
TEST(DesignReplayTest, TheDrivesPreloadTorqueDefaultsToTheAccuracysDragTorque) {
    Calculation c(",");
    handChecked(c, kCatalogue);
    // driveEntryIndex maps the named entry to its place in the drive texts, so the test does not
    // depend on a fixed index.
    const std::size_t tp = driveEntryIndex(InputEntry::PreloadTorque);
    EXPECT_EQ(c.driveDefaults()[tp], "0");
    expectDone(c.enterAccuracy(accuracyTexts(c)));
    // Before the accuracy screen the default is "0". After it, the default is the computed torque
    // formatted with the "," separator.
    EXPECT_EQ(c.driveDefaults()[tp], "1,495");
    DriveEntryTexts texts = driveTexts(",");
    texts[tp] = c.driveDefaults()[tp];
    expectDone(c.enterDrive(texts));
    // Typing the default text back gives the same number, so the formatted value can be parsed
    // again.
    EXPECT_DOUBLE_EQ(c.trace().drive->entries.preloadTorque, 1.495);
}

} // namespace
} // namespace korvalis
