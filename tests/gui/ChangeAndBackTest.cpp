// A finished design changed and computed again through "Izmeni podatke", the
// "Nazad" buttons that keep what was typed, the drive screen's typed fields,
// and the question before a finished design that was not saved is lost.
#include "NewDesignRoad.h"
#include "TemporaryHome.h"

#include "designfile/DesignReplay.h"
#include "reports/ResultsReport.h"
#include "screens/navigation/Screen.h"

#include <QFile>
#include <QFileInfo>

namespace korvalis::testing {
namespace {

// Extends NewDesignRoad's route through the screens. home holds the design files saved by the save
// tests.
class ChangeAndBackTest : public NewDesignRoad {
  protected:
    // The results report as the Print button prints it.
    Report printedResults() {
        // Prints through the results screen's own button. If nothing was printed it returns an
        // empty Report, so the comparison fails instead of reading from an empty vector.
        click(QStringLiteral("cmdprint"));
        return printer.printed.empty() ? Report{} : printer.printed.back();
    }
    // The same entries computed on a calculation of its own, from the
    // record the screens started on.
    Calculation fresh(const Entries& input, DesignRecord start) {
        Calculation c;
        // Seeding with the record the screens started on makes both calculations begin from the
        // same state.
        c.recordForSetUp() = start;
        NewDesignEntries e;
        // Entries keys are the screen's field names: k = 0 reads "Text1" into numbers[0], and so
        // on. at() throws if a field is missing from input.
        for (std::size_t k = 0; k < e.numbers.size(); ++k)
            e.numbers[k] = input.at(QStringLiteral("Text%1").arg(k + 1)).toStdString();
        e.conditions = input.at(QStringLiteral("Combo1")).toStdString();
        e.mounting = input.at(QStringLiteral("Combo2")).toStdString();
        e.fixing = input.at(QStringLiteral("Combo3")).toStdString();
        const CatalogueLocation& catalogue = nav().context().catalogue;
        EXPECT_TRUE(c.enterNewDesign(e, catalogue).done());
        // Duty cycle and bearings use the same defaults the screens bring back unchanged, so only
        // the typed entries can differ.
        EXPECT_TRUE(c.enterDutyCycle(defaultDutyCycle(), catalogue).done());
        EXPECT_TRUE(c.enterBearings(kLubrication.toStdString(), kPackage.toStdString(), catalogue).done());
        return c;
    }
    void expectEntries(const Entries& entries) {
        for (const auto& [name, text] : entries)
            EXPECT_EQ(fieldText(name), text) << currentName().toStdString() << " " << name.toStdString();
    }
    // Row j sits in three fields: load in Text j, speed in Text 6+j, share in Text 12+j. Row 2,
    // for example, is Text2, Text8 and Text14.
    void expectDutyCycle(const DutyCycle& rows) {
        for (int j = 1; j <= 6; ++j) {
            const DutyRow& row = rows[std::size_t(j - 1)];
            EXPECT_EQ(fieldText(QStringLiteral("Text%1").arg(j)).toStdString(), row.load) << j;
            EXPECT_EQ(fieldText(QStringLiteral("Text%1").arg(6 + j)).toStdString(), row.speed) << j;
            EXPECT_EQ(fieldText(QStringLiteral("Text%1").arg(12 + j)).toStdString(), row.share) << j;
        }
    }

    TemporaryHome home;
};

// ---- Izmeni podatke ----------------------------------------------------------

TEST_F(ChangeAndBackTest, ChangingLfComputesAgainAsAFreshCalculationOfTheSameEntries) {
    // Copied before toResults changes record.
    const DesignRecord start = record;
    toResults();
    click(QStringLiteral("cmdizmeni"));
    ASSERT_EQ(currentName(), "frmulaz");
    // cmdizmeni reopens frmulaz with the entries typed before.
    expectEntries(defaultEntries());

    Entries changed = defaultEntries();
    changed[QStringLiteral("Text4")] = QStringLiteral("1900");
    setField(QStringLiteral("Text4"), changed[QStringLiteral("Text4")]);
    click(QStringLiteral("cmdok"));
    ASSERT_EQ(currentName(), "frmkrit");
    // The duty cycle and the bearings come back as entered, so Text4 is the only change.
    expectDutyCycle(defaultDutyCycle());
    click(QStringLiteral("cmdok"));
    ASSERT_EQ(currentName(), "frmlezaj");
    EXPECT_EQ(fieldText(QStringLiteral("Combo1")), kLubrication);
    EXPECT_EQ(fieldText(QStringLiteral("Combo2")), kPackage);
    click(QStringLiteral("cmdok"));
    ASSERT_EQ(currentName(), "frmizlaz1");

    const Calculation expected = fresh(changed, start);
    // The recomputed record and report must match a calculation made from scratch, so nothing from
    // the first run may remain.
    EXPECT_EQ(record, expected.record());
    EXPECT_EQ(printedResults(), buildResultsReport(resultsTextsOf(expected, ".")));
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(ChangeAndBackTest, TheExistingScrewsEntriesComeBackOnItsOwnScreen) {
    startToChooser();
    choose(QStringLiteral("PRORAČUN KRUTOSTI POSTOJEĆEG VRETENA"));
    const Entries existing = {
        {"Text1", "40"}, {"Text2", "10"}, {"Text3", "1500"}, {"Text4", "1000"}, {"Combo1", "oba"}};
    enter(existing);
    click(QStringLiteral("Command1"));
    setField(QStringLiteral("Combo1"), kLubrication);
    setField(QStringLiteral("Combo2"), kPackage);
    click(QStringLiteral("cmdok"));
    ASSERT_EQ(currentName(), "frmizlaz1");

    click(QStringLiteral("cmdizmeni"));
    // For an existing screw, cmdizmeni leads back to frmdrugi, not to frmulaz.
    ASSERT_EQ(currentName(), "frmdrugi");
    expectEntries(existing);
    setField(QStringLiteral("Text4"), QStringLiteral("1400"));
    click(QStringLiteral("Command1"));
    ASSERT_EQ(currentName(), "frmlezaj");
    EXPECT_EQ(fieldText(QStringLiteral("Combo2")), kPackage);
    click(QStringLiteral("cmdok"));
    ASSERT_EQ(currentName(), "frmizlaz1");

    Calculation expected;
    const CatalogueLocation& catalogue = nav().context().catalogue;
    // The expected result uses the changed Text4 of 1400.
    ASSERT_TRUE(expected.enterExistingScrew({{"40", "10", "1500", "1400"}, "oba"}, catalogue).done());
    ASSERT_TRUE(expected.enterBearings(kLubrication.toStdString(), kPackage.toStdString(), catalogue).done());
    EXPECT_EQ(printedResults(), buildResultsReport(resultsTextsOf(expected, ".")));
}

// The engineer's own screw is kept for the changed entries, and said so.
TEST_F(ChangeAndBackTest, TheEngineersScrewIsKeptAndSaidSo) {
    toResults();
    const CatalogueLocation& catalogue = nav().context().catalogue;
    CarriedChoices own;
    own.ownScrew = ScrewSize{50, 10};
    // Takes over an own 50x10 screw; exactly one item comes back, and record shows the new d0.
    ASSERT_EQ(takeOver(calculation, own, catalogue).size(), 1u);
    ASSERT_EQ(record.d0, 50);
    click(QStringLiteral("cmdizmeni"));
    setField(QStringLiteral("Text6"), QStringLiteral("15000"));
    click(QStringLiteral("cmdok"));
    click(QStringLiteral("cmdok"));
    click(QStringLiteral("cmdok"));
    ASSERT_EQ(currentName(), "frmizlaz1");
    EXPECT_EQ(record.d0, 50);
    EXPECT_EQ(record.hzv, 10);
    // After the change, the screw chosen by the engineer is still 50x10 and the status line says
    // it was kept.
    EXPECT_EQ(labelText(QStringLiteral("lblStatus")),
              QStringLiteral("Zadržano je vreteno 50x10 koje je izabrao konstruktor."));
}

TEST_F(ChangeAndBackTest, NewDataStillOpensEmptyScreens) {
    toResults();
    // CMDcancel starts over: frmulaz opens with every number field empty.
    click(QStringLiteral("CMDcancel"));
    ASSERT_EQ(currentName(), "frmulaz");
    for (int k = 1; k <= 6; ++k)
        EXPECT_EQ(fieldText(QStringLiteral("Text%1").arg(k)), "") << k;
    enter(defaultEntries());
    click(QStringLiteral("cmdok"));
    ASSERT_EQ(currentName(), "frmkrit");
    // The duty cycle screen also opens empty rather than with the earlier values.
    expectDutyCycle(DutyCycle{});
}

// ---- Nazad ---------------------------------------------------------------------

TEST_F(ChangeAndBackTest, BackFromTheDutyCycleAndTheBearingsKeepsWhatWasTyped) {
    openInput();
    enter(defaultEntries());
    click(QStringLiteral("cmdok"));
    enterDutyCycle(defaultDutyCycle());
    click(QStringLiteral("cmdnazad"));
    ASSERT_EQ(currentName(), "frmulaz");
    expectEntries(defaultEntries());
    // Going back hides frmkrit, so only frmulaz is visible.
    EXPECT_EQ(visibleScreenCount(), 1);
    click(QStringLiteral("cmdok"));
    ASSERT_EQ(currentName(), "frmkrit");
    expectDutyCycle(defaultDutyCycle());
    click(QStringLiteral("cmdok"));
    ASSERT_EQ(currentName(), "frmlezaj");
    setField(QStringLiteral("Combo1"), kLubrication);
    // A non-default package checks that going back keeps what was chosen, not just the defaults.
    setField(QStringLiteral("Combo2"), QStringLiteral("Dva"));
    click(QStringLiteral("cmdnazad"));
    ASSERT_EQ(currentName(), "frmkrit");
    expectDutyCycle(defaultDutyCycle());
    click(QStringLiteral("cmdok"));
    ASSERT_EQ(currentName(), "frmlezaj");
    EXPECT_EQ(fieldText(QStringLiteral("Combo1")), kLubrication);
    EXPECT_EQ(fieldText(QStringLiteral("Combo2")), QStringLiteral("Dva"));
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(ChangeAndBackTest, BackFromTheBearingsOfAnExistingScrew) {
    startToChooser();
    choose(QStringLiteral("PRORAČUN KRUTOSTI POSTOJEĆEG VRETENA"));
    const Entries existing = {
        {"Text1", "40"}, {"Text2", "10"}, {"Text3", "1500"}, {"Text4", "1000"}, {"Combo1", "oba"}};
    enter(existing);
    click(QStringLiteral("Command1"));
    ASSERT_EQ(currentName(), "frmlezaj");
    click(QStringLiteral("cmdnazad"));
    ASSERT_EQ(currentName(), "frmdrugi");
    expectEntries(existing);
}

TEST_F(ChangeAndBackTest, BackFromTheDimensionScreensShowsTheResults) {
    toResults();
    const Report shown = printedResults();
    // Two ways out of the results: cmdmere alone, and cmdmere then Command1. Each ends with
    // cmdnazad on frmizlaz1, so the next way starts from the results again.
    for (const std::vector<const char*>& way :
         {std::vector<const char*>{"cmdmere"}, {"cmdmere", "Command1"}}) {
        for (const char* button : way)
            click(QString::fromLatin1(button));
        click(QStringLiteral("cmdnazad"));
        ASSERT_EQ(currentName(), "frmizlaz1");
        // Going back must not change the results: the report matches the one printed before.
        EXPECT_EQ(printedResults(), shown);
        EXPECT_EQ(visibleScreenCount(), 1);
    }
}

// ---- the drive screen's typed fields ------------------------------------------

TEST_F(ChangeAndBackTest, TheDriveScreenKeepsItsFieldsUntilTheCalculationChanges) {
    toResults();
    click(QStringLiteral("cmdpogon"));
    const QString defaultMass = fieldText(QStringLiteral("Text1"));
    setField(QStringLiteral("Text1"), QStringLiteral("123"));
    click(QStringLiteral("cmdzatvori"));
    click(QStringLiteral("cmdpogon"));
    EXPECT_EQ(fieldText(QStringLiteral("Text1")), "123") << "closed with its button";
    // Closing the window itself keeps the fields, just as cmdzatvori does.
    current()->close();
    settle();
    ASSERT_EQ(currentName(), "frmizlaz1");
    click(QStringLiteral("cmdpogon"));
    EXPECT_EQ(fieldText(QStringLiteral("Text1")), "123") << "closed with the window's close button";

    click(QStringLiteral("cmdzatvori"));
    click(QStringLiteral("cmdizmeni"));
    setField(QStringLiteral("Text6"), QStringLiteral("15000"));
    click(QStringLiteral("cmdok"));
    click(QStringLiteral("cmdok"));
    click(QStringLiteral("cmdok"));
    click(QStringLiteral("cmdpogon"));
    // A recomputed calculation brings the drive screen's default values back.
    EXPECT_EQ(fieldText(QStringLiteral("Text1")), defaultMass) << "a changed calculation";
}

// ---- never lose a finished design ---------------------------------------------

const Message kUnsaved = questionMessage(QStringLiteral("Proračun nije sačuvan. Sačuvati ga pre izlaska?"));

// saveChosen decides whether the save dialog returns a path or is cancelled. ends is whether the
// program must stop.
struct EndCase {
    const char* name;
    Answer answer;
    bool saveChosen; // the save dialog given a file, else cancelled
    bool ends;
};
// Lets gtest print a parameter by its name alone.
void PrintTo(const EndCase& c, std::ostream* os) {
    *os << c.name;
}

class UnsavedDesignTest : public ChangeAndBackTest, public ::testing::WithParamInterface<EndCase> {};

// No ends without saving; Cancel stays; Yes with a file saves and ends; Yes with the save
// cancelled neither saves nor ends.
TEST_P(UnsavedDesignTest, KrajAsksAndEachAnswerDoesWhatItSays) {
    const EndCase& c = GetParam();
    toResults();
    messages.threeWay = c.answer;
    const QString path = home.filePath(QStringLiteral("osa-x.korvalis"));
    reportDialogs.designAnswer = c.saveChosen ? path : QString();

    click(QStringLiteral("cmdkraj"));

    // The question is asked exactly once, with the unsaved-design text.
    EXPECT_EQ(messages.asked, std::vector<Message>{kUnsaved});
    EXPECT_EQ(nav().hasEnded(), c.ends);
    // The file exists only after Yes with a chosen path.
    EXPECT_EQ(QFile::exists(path), c.answer == Answer::Yes && c.saveChosen);
    if (!c.ends) {
        EXPECT_EQ(currentName(), "frmizlaz1");
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, UnsavedDesignTest,
                         ::testing::Values(EndCase{"No", Answer::No, false, true},
                                           EndCase{"Cancel", Answer::Cancel, false, false},
                                           EndCase{"YesAndSaved", Answer::Yes, true, true},
                                           EndCase{"YesButTheSaveCancelled", Answer::Yes, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChangeAndBackTest, TheCloseButtonAndCancelAskToo) {
    toResults();
    messages.threeWay = Answer::Cancel;
    // With Cancel answered, closing the window keeps the results open.
    current()->close();
    settle();
    EXPECT_EQ(messages.asked.size(), 1u);
    ASSERT_EQ(currentName(), "frmizlaz1");
    EXPECT_TRUE(current()->isVisible());

    click(QStringLiteral("cmdizmeni"));
    // Cancelling on frmulaz asks again, because the finished design is still unsaved. After
    // Cancel, frmulaz stays.
    click(QStringLiteral("cndcancel"));
    EXPECT_EQ(messages.asked.size(), 2u) << "the finished design is still there";
    EXPECT_EQ(currentName(), "frmulaz");
    EXPECT_TRUE(messages.shown.empty()) << "no end message before the answer";
}

TEST_F(ChangeAndBackTest, ASavedDesignEndsAtOnceAndItsFileIsNamedInTheTitles) {
    toResults();
    const QString path = home.filePath(QStringLiteral("osa-x.korvalis"));
    reportDialogs.designAnswer = path;
    click(QStringLiteral("cmdsacuvaj"));
    ASSERT_TRUE(QFile::exists(path));
    // The title names the saved file and ends in Qt's "[*]" placeholder, which shows only while
    // the window is marked modified.
    EXPECT_EQ(current()->windowTitle(), QStringLiteral("KORVALIS - izlazni podaci — osa-x.korvalis[*]"));
    EXPECT_FALSE(current()->isWindowModified());

    // Changed and computed again: the same file, marked.
    click(QStringLiteral("cmdizmeni"));
    setField(QStringLiteral("Text6"), QStringLiteral("15000"));
    click(QStringLiteral("cmdok"));
    click(QStringLiteral("cmdok"));
    click(QStringLiteral("cmdok"));
    // Recomputing marks the window modified again, so cmdkraj asks.
    EXPECT_TRUE(current()->isWindowModified());
    messages.threeWay = Answer::Cancel;
    click(QStringLiteral("cmdkraj"));
    EXPECT_EQ(messages.asked.size(), 1u);

    reportDialogs.designAnswer = path;
    click(QStringLiteral("cmdsacuvaj"));
    EXPECT_FALSE(current()->isWindowModified());
    click(QStringLiteral("cmdkraj"));
    // After saving again, cmdkraj ends at once without another question.
    EXPECT_EQ(messages.asked.size(), 1u) << "saved: no question";
    EXPECT_TRUE(nav().hasEnded());
}

} // namespace
} // namespace korvalis::testing
