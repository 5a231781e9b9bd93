// The calculation object on the shipped catalogue: the order of its steps,
// refusals that leave it as it was, and what a finished road keeps.
#include "calculation/Calculation.h"
#include "reports/ResultsReport.h"

#include "support/FixtureCatalogue.h"
#include "support/ShippedDesigns.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace korvalis {
namespace {

const CatalogueLocation kCatalogue = testing::shippedCatalogue();

// The hand-checked design as typed on frmulaz, frmkrit and frmlezaj.
NewDesignEntries handChecked() {
    return {{"1500", "10000", "1500", "1200", "1400", "20000", "3"},
            "Uobicajeni uslovi rada",
            "uklještenje-oslonac",
            "oba"};
}
const DutyCycle kDuty = testing::kHandCheckedDesign.duty;
constexpr const char* kOil = "Podmazivanje uljem";
constexpr const char* kThree = "Tri lezaja u paketu";

// The drive screen's entries with the defaults and a milling table's axis.
DriveEntryTexts driveTexts() {
    DriveEntryTexts texts = defaultDriveEntryTexts(1400, ".");
    texts[0] = "400";  // m
    texts[1] = "0";    // θ
    texts[2] = "0.01"; // μ
    texts[10] = "0.1"; // ta
    texts[11] = "4";   // N
    return texts;
}

// Every step, by name, as its screen calls it.
struct Step {
    const char* name;
    std::function<StepOutcome(Calculation&)> run;
};

const std::vector<Step>& steps() {
    static const std::vector<Step> all = {
        {"enterNewDesign",
         [](Calculation& c) -> StepOutcome { return c.enterNewDesign(handChecked(), kCatalogue); }},
        {"enterDutyCycle", [](Calculation& c) -> StepOutcome { return c.enterDutyCycle(kDuty, kCatalogue); }},
        {"enterExistingScrew",
         [](Calculation& c) -> StepOutcome {
             return c.enterExistingScrew({{"40", "10", "1500", "1000"}, "oba"}, kCatalogue);
         }},
        {"enterBearings",
         [](Calculation& c) -> StepOutcome { return c.enterBearings(kOil, kThree, kCatalogue); }},
        {"lookUpDimensions", [](Calculation& c) -> StepOutcome { return c.lookUpDimensions(kCatalogue); }},
        {"enterDrive", [](Calculation& c) -> StepOutcome { return c.enterDrive(driveTexts()); }},
        // The screw in force put in force again; any screw where there is none.
        {"chooseScrew",
         [](Calculation& c) -> StepOutcome {
             return c.chooseScrew(c.trace().duty ? c.trace().duty->chosen : ScrewRow{}, kCatalogue);
         }},
    };
    return all;
}

const Step& step(const std::string& name) {
    for (const Step& s : steps())
        if (name == s.name) return s;
    throw std::logic_error("no step " + name);
}

// A calculation after the named steps, each of which must be done.
Calculation after(const std::vector<std::string>& done) {
    Calculation c;
    for (const std::string& name : done) {
        const StepOutcome outcome = step(name).run(c);
        EXPECT_TRUE(outcome.done()) << name << ": " << outcome.message;
    }
    return c;
}

struct OrderCase {
    const char* name;
    std::vector<std::string> before; // the steps done so far
    std::vector<std::string> inTurn; // the steps that may follow; the others are refused
};

class StepOrderTest : public ::testing::TestWithParam<OrderCase> {};

TEST_P(StepOrderTest, OnlyTheStepsInTurnRunTheOthersChangeNothing) {
    const OrderCase& c = GetParam();
    for (const Step& s : steps()) {
        SCOPED_TRACE(s.name);
        Calculation calculation = after(c.before);
        const DesignRecord record = calculation.record();
        const Stage stage = calculation.stage();
        const bool drive = calculation.trace().drive.has_value();
        const StepOutcome outcome = s.run(calculation);
        const bool inTurn = std::find(c.inTurn.begin(), c.inTurn.end(), s.name) != c.inTurn.end();
        EXPECT_EQ(outcome.outOfTurn, !inTurn);
        if (inTurn) {
            EXPECT_TRUE(outcome.done()) << outcome.message;
            continue;
        }
        EXPECT_FALSE(outcome.done());
        EXPECT_EQ(outcome.message, kStepOutOfTurnMessage);
        EXPECT_EQ(calculation.record(), record);
        EXPECT_EQ(calculation.stage(), stage);
        EXPECT_EQ(calculation.trace().drive.has_value(), drive);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Roads, StepOrderTest,
    ::testing::Values(
        OrderCase{"NothingYet", {}, {"enterNewDesign", "enterExistingScrew"}},
        OrderCase{"Sized", {"enterNewDesign"}, {"enterNewDesign", "enterDutyCycle", "enterExistingScrew"}},
        OrderCase{"DutyCycle",
                  {"enterNewDesign", "enterDutyCycle"},
                  {"enterNewDesign", "enterExistingScrew", "enterBearings"}},
        OrderCase{"NewDesignFinished",
                  {"enterNewDesign", "enterDutyCycle", "enterBearings"},
                  {"enterNewDesign", "enterExistingScrew", "lookUpDimensions", "enterDrive", "chooseScrew"}},
        OrderCase{"ExistingScrew",
                  {"enterExistingScrew"},
                  {"enterNewDesign", "enterExistingScrew", "enterBearings"}},
        // No drive for an existing screw: the drive needs a new design's duty cycle.
        OrderCase{"ExistingScrewFinished",
                  {"enterExistingScrew", "enterBearings"},
                  {"enterNewDesign", "enterExistingScrew", "lookUpDimensions"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CalculationTest, AFinishedNewDesignKeepsItsStepsChecksAndTexts) {
    Calculation c = after({"enterNewDesign", "enterDutyCycle", "enterBearings", "enterDrive"});
    EXPECT_EQ(c.stage(), Stage::Finished);
    EXPECT_TRUE(c.trace().newDesign());
    EXPECT_EQ(c.checks().checks.size(), 12u);
    // Only the bearings' life (10088 h of 20000, AKL 30-62-15) and the stroke
    // (1500 mm and the nut's 83 mm between supports 1400 mm apart) are not met.
    EXPECT_EQ(c.checks().count(Verdict::NotMet), 2);
    ASSERT_TRUE(c.trace().drive);
    EXPECT_EQ(c.trace().driveTexts, driveTexts());

    const ResultsTexts shown = resultsTextsOf(c, ",");
    EXPECT_EQ(shown.stroke, "1500");
    EXPECT_EQ(shown.mountingType, "uklještenje-oslonac");
    EXPECT_EQ(shown.axialFixing, "oba");
    EXPECT_EQ(shown.share[1], "50");
    EXPECT_EQ(shown.nominalDiameter, "40");
    EXPECT_EQ(shown.systemStiffness, "258,16");
    EXPECT_EQ(shown.lubrication, "ulje");
    EXPECT_EQ(shown.package, kThree);
}

TEST(CalculationTest, ANewCalculationDropsTheLastOnesTraceAndChecks) {
    Calculation c = after({"enterNewDesign", "enterDutyCycle", "enterBearings", "enterDrive"});
    ASSERT_TRUE(c.enterExistingScrew({{"40", "10", "1500", "1000"}, ""}, kCatalogue).done());
    EXPECT_EQ(c.stage(), Stage::ExistingScrew);
    EXPECT_FALSE(c.trace().sizing || c.trace().duty || c.trace().bearing || c.trace().drive);
    EXPECT_TRUE(c.checks().checks.empty());
    EXPECT_TRUE(c.motorChecks().empty());
    // The record lives on: the fixing left empty keeps the new design's "oba".
    EXPECT_EQ(c.record().kFiks, 4);
    const ResultsTexts shown = resultsTextsOf(c, ".");
    EXPECT_EQ(shown.axialForce, "") << "the existing screw's road shows no input data";
    EXPECT_EQ(shown.load[0], "");
    EXPECT_EQ(shown.nominalDiameter, "40");
    EXPECT_EQ(shown.systemStiffness, "");
}

// A refused step leaves the calculation as it was; only the input screen's
// field check keeps what it stored before its refusal.
TEST(CalculationTest, ARefusedStepChangesNothing) {
    Calculation c = after({"enterNewDesign", "enterDutyCycle", "enterBearings"});
    const DesignRecord finished = c.record();

    // The sizing refuses a force no screw of the catalogue carries; the entries stay stored.
    NewDesignEntries tooHeavy = handChecked();
    tooHeavy.numbers[2] = "1e6";
    const NewDesignOutcome sizing = c.enterNewDesign(tooHeavy, kCatalogue);
    EXPECT_EQ(sizing.sizing, SizingResult::NoScrewForBuckling);
    EXPECT_FALSE(sizing.message.empty());
    DesignRecord entered = finished;
    entered.Qmax = 1e6;
    EXPECT_EQ(c.record(), entered);
    EXPECT_EQ(c.stage(), Stage::Finished);
    EXPECT_EQ(c.checks().checks.size(), 12u);

    // The field check keeps the entries before the one it refuses.
    NewDesignEntries zeroLife = handChecked();
    zeroLife.numbers[0] = "1600";
    zeroLife.numbers[5] = "0";
    const NewDesignOutcome field = c.enterNewDesign(zeroLife, kCatalogue);
    EXPECT_EQ(field.entries, NumberEntriesResult::NotPositive);
    EXPECT_EQ(field.entry, InputEntry::Life);
    EXPECT_EQ(c.record().Hmax, 1600);
    EXPECT_EQ(c.record().Qmax, 1500);
    EXPECT_EQ(c.record().Lh, 20000);
    EXPECT_EQ(c.stage(), Stage::Finished);

    // A duty cycle refused by its shares names the first share and changes nothing.
    Calculation sized = after({"enterNewDesign"});
    const DesignRecord before = sized.record();
    DutyCycle shares = kDuty;
    shares[0].share = "21";
    const DutyCycleStepOutcome duty = sized.enterDutyCycle(shares, kCatalogue);
    EXPECT_EQ(duty.reason, DutyCycleResult::SharesNot100);
    EXPECT_EQ(duty.cell, kFirstShare);
    EXPECT_EQ(sized.record(), before);
    EXPECT_EQ(sized.stage(), Stage::Sized);
    EXPECT_FALSE(sized.trace().duty);

    // A drive refused for its entries keeps the drive computed before.
    Calculation driven = after({"enterNewDesign", "enterDutyCycle", "enterBearings", "enterDrive"});
    DriveEntryTexts noMass = driveTexts();
    noMass[0] = "";
    const DriveStepOutcome drive = driven.enterDrive(noMass);
    EXPECT_EQ(drive.entries, DriveEntriesResult::Missing);
    EXPECT_EQ(drive.entry, InputEntry::MovedMass);
    ASSERT_TRUE(driven.trace().drive);
    EXPECT_EQ(driven.trace().driveTexts, driveTexts());
}

TEST(CalculationTest, AnEmptyEntryEndsTheStepSilently) {
    Calculation c;
    NewDesignEntries entries = handChecked();
    entries.numbers[1] = "";
    const NewDesignOutcome outcome = c.enterNewDesign(entries, kCatalogue);
    EXPECT_FALSE(outcome.done());
    EXPECT_EQ(outcome.entries, NumberEntriesResult::Empty);
    EXPECT_TRUE(outcome.message.empty());
    EXPECT_EQ(c.record().Hmax, 1500);
    EXPECT_EQ(c.stage(), Stage::None);
}

TEST(CalculationTest, DimensionsOfTheScrewInForce) {
    Calculation c = after({"enterExistingScrew", "enterBearings"});
    c.useDecimalSeparator(",");
    EXPECT_FALSE(c.dimensions());
    const DimensionsStepOutcome found = c.lookUpDimensions(testing::shippedCatalogue());
    ASSERT_TRUE(found.done()) << found.message;
    EXPECT_EQ(found.nutCaption, "preporucene mere navrtke za vreteno nazivnog precnika d0 40");
    EXPECT_FALSE(found.nut.model.empty());
    ASSERT_TRUE(c.dimensions()) << "kept for the dimension screens' reports";
    EXPECT_EQ(c.dimensions()->ends, found.ends);
    // A new calculation drops them.
    ASSERT_TRUE(c.enterExistingScrew({{"40", "10", "1500", "1000"}, ""}, kCatalogue).done());
    EXPECT_FALSE(c.dimensions());
}

// The candidates are weighed once: a copy of the catalogue removed after the
// weighing does not matter until the record changes or a step runs (the
// program's own screw put back changes no field of the record).
TEST(CalculationTest, TheCandidatesAreKeptUntilTheRecordChangesOrAStepRuns) {
    const std::filesystem::path directory = testing::makeTempDirectory();
    CatalogueLocation copy = kCatalogue;
    copy.file = directory / "vretena.sqlite";
    std::filesystem::copy_file(kCatalogue.file, copy.file);
    Calculation c = after({"enterNewDesign", "enterDutyCycle", "enterBearings"});
    const CandidatesOutcome first = c.weighCandidates(copy);
    ASSERT_TRUE(first.done()) << first.message;
    std::filesystem::remove(copy.file);

    const CandidatesOutcome kept = c.weighCandidates(copy);
    ASSERT_TRUE(kept.done()) << kept.message;
    EXPECT_EQ(kept.trace.rows.size(), first.trace.rows.size());
    EXPECT_EQ(kept.trace.inForce, first.trace.inForce);

    Calculation changed = c;
    changed.recordForSetUp().Qmax += 1;
    EXPECT_EQ(changed.weighCandidates(copy).reason, CandidatesResult::CatalogueFault);

    const DesignRecord before = c.record();
    ASSERT_TRUE(step("chooseScrew").run(c).done());
    ASSERT_EQ(c.record(), before);
    EXPECT_EQ(c.weighCandidates(copy).reason, CandidatesResult::CatalogueFault);
    std::filesystem::remove_all(directory);
}

} // namespace
} // namespace korvalis
