// The stiffness check of an existing screw on screen: the field check, the
// refusals, the hand-over to the bearing and results screens, and Cancel.
#include "ExistingScrewRoad.h"

#include "design/SelectSupportBearing.h"
#include "existing/CheckExistingScrew.h"

#include <QApplication>
#include <QLineEdit>

#include <map>

namespace korvalis::testing {
namespace {

// The single warning expected for any numeric entry that is empty of meaning, zero, negative or
// followed by other text.
const Message kRefusedEntry = warningMessage(QStringLiteral("Nepravilno unet podatak. Ponoviti upis !"));

class ExistingScrewTest : public ExistingScrewRoad {
  protected:
    // The record the core gives for the same entries, bearing step included.
    DesignRecord coreResult(double d0, double hzv, double force, double distance, std::int16_t kFiks,
                            const std::string& fiksniTekst) {
        // Builds the record from the same numbers and runs the existing-screw check and then the
        // bearing selection, using the catalogue and bearing choices the screens use. The test can
        // then compare the screen's record with what the core computes directly.
        DesignRecord expected;
        expected.d0 = d0;
        expected.hzv = hzv;
        expected.Qmax = force;
        expected.Ln = distance;
        expected.kFiks = kFiks;
        expected.fiksniTekst = fiksniTekst;
        const CatalogueLocation& catalogue = nav().context().catalogue;
        // Uses EXPECT rather than ASSERT, so a failing core step is still reported while the
        // record is returned for comparison.
        EXPECT_TRUE(checkExistingScrew(expected, catalogue, ".").done());
        EXPECT_TRUE(
            selectSupportBearing(expected, kLubrication.toStdString(), kPackage.toStdString(), catalogue, ".")
                .done());
        return expected;
    }

    QWidget* focused() const { return QApplication::focusWidget(); }
};

// Pairs the combo text with the kFiks it must produce: "oba" gives 4 and "jedan" gives 1.
struct FixingCase {
    const char* name;
    const char* choice;
    std::int16_t kFiks;
};

class ExistingScrewFixingTest : public ExistingScrewTest, public ::testing::WithParamInterface<FixingCase> {};

TEST_P(ExistingScrewFixingTest, ReachesTheResultsWithTheScrewAndNoDesignInputs) {
    const FixingCase& c = GetParam();
    toResults({"40", "10", "1500", "1000", c.choice});

    const DesignRecord expected = coreResult(40, 10, 1500, 1000, c.kFiks, c.choice);
    EXPECT_EQ(record.Rs, expected.Rs);
    EXPECT_EQ(record.kFiks, c.kFiks);
    const ResultsTexts shown = resultsTexts();
    // The design road's inputs have no counterpart on this road, so every one of them must be left
    // blank.
    for (const std::string* input :
         {&shown.stroke, &shown.rapidTraverseSpeed, &shown.axialForce, &shown.supportDistance, &shown.life,
          &shown.operatingConditions, &shown.mountingType})
        EXPECT_EQ(*input, "");
    // All six rows of the load, speed and share columns stay empty.
    for (std::size_t row = 0; row < 6; ++row) {
        EXPECT_EQ(shown.load[row], "") << row;
        EXPECT_EQ(shown.speed[row], "") << row;
        EXPECT_EQ(shown.share[row], "") << row;
    }
    EXPECT_EQ(labelText("Label43"), QStringLiteral("Broj aksijalno fiksnih ležajeva"));
    EXPECT_EQ(shown.axialFixing, c.choice);
    EXPECT_EQ(shown.nominalDiameter, "40");
    EXPECT_EQ(shown.lead, "10");
    // Compared through the context's own number formatting, so the test does not depend on how the
    // value is printed.
    EXPECT_EQ(QString::fromStdString(shown.systemStiffness), nav().context().number(expected.Rsis));
    EXPECT_EQ(shown.designation, expected.oznaka);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(visibleScreenCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(Fixing, ExistingScrewFixingTest,
                         ::testing::Values(FixingCase{"Both", "oba", 4}, FixingCase{"One", "jedan", 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ExistingScrewTest, OpensEmptyWithTheFirstFieldFocused) {
    openExistingScrew();
    for (const char* name : {"Text1", "Text2", "Text3", "Text4", "Combo1"})
        EXPECT_EQ(fieldText(name), "") << name;
    auto* combo = child<QComboBox>("Combo1");
    ASSERT_NE(combo, nullptr);
    // The combo must hold exactly two items in this order; the fixing cases rely on these texts.
    ASSERT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->itemText(0), "jedan");
    EXPECT_EQ(combo->itemText(1), "oba");
    EXPECT_EQ(focused(), child<QLineEdit>("Text1"));
    EXPECT_EQ(current()->windowTitle(), "KORVALIS - Parametri postojeceg vretena");
}

// With no entries, Command1 shows no message, leaves the record default and never creates the
// results screen.
TEST_F(ExistingScrewTest, AllFieldsEmptyDoesNothing) {
    openExistingScrew();
    click("Command1");
    EXPECT_EQ(currentName(), "frmdrugi");
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(record, DesignRecord{});
    EXPECT_FALSE(screenExists("frmizlaz1"));
}

// The fields are read in screen order and reading stops at the first empty one. d0 and hzv are
// therefore stored, while Ln and kFiks, which come after the empty force field, stay 0.
TEST_F(ExistingScrewTest, AnEmptyFieldStopsSilentlyKeepingTheFieldsBeforeIt) {
    openExistingScrew();
    enter({"40", "10", "", "1000", "oba"});
    click("Command1");
    EXPECT_EQ(currentName(), "frmdrugi");
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(record.d0, 40);
    EXPECT_EQ(record.hzv, 10);
    EXPECT_EQ(record.Ln, 0);
    EXPECT_EQ(record.kFiks, 0);
    EXPECT_FALSE(screenExists("frmizlaz1"));
}

struct ZeroCase {
    const char* name;
    const char* field;
    ExistingScrewRoad::Entries entries;
};

class ExistingScrewZeroTest : public ExistingScrewTest, public ::testing::WithParamInterface<ZeroCase> {};

// A refused field gives exactly one warning, keeps every typed text, and leaves the offending
// field focused with its whole text selected.
TEST_P(ExistingScrewZeroTest, IsRefusedOnceTheFieldKeptSelectedAndFocused) {
    const ZeroCase& c = GetParam();
    openExistingScrew();
    enter(c.entries);
    click("Command1");

    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0], kRefusedEntry);
    EXPECT_EQ(currentName(), "frmdrugi");
    const std::map<QString, QString> typed = {{"Text1", c.entries.d0},
                                              {"Text2", c.entries.hzv},
                                              {"Text3", c.entries.force},
                                              {"Text4", c.entries.distance}};
    for (const auto& [name, text] : typed)
        EXPECT_EQ(fieldText(name), text) << name.toStdString();
    EXPECT_EQ(child<QLineEdit>(c.field)->selectedText(), typed.at(c.field));
    EXPECT_EQ(focused(), child<QLineEdit>(c.field));
    // Nothing looked up in the catalogue, no results screen.
    EXPECT_EQ(record.dj, 0);
    EXPECT_EQ(record.Rs, 0);
    EXPECT_FALSE(screenExists("frmizlaz1"));
}

// Shows which texts count as no number: "mm10", ",5", "1,500" and "1E" are all refused, just as 0
// and negative values are.
INSTANTIATE_TEST_SUITE_P(
    Fields, ExistingScrewZeroTest,
    ::testing::Values(ZeroCase{"DiameterZero", "Text1", {"0", "10", "1500", "1000", "oba"}},
                      ZeroCase{"LeadLetters", "Text2", {"40", "mm10", "1500", "1000", "oba"}},
                      ZeroCase{"ForceCommaFirst", "Text3", {"40", "10", ",5", "1000", "oba"}},
                      ZeroCase{"DistanceZeroPointZero", "Text4", {"40", "10", "1500", "0.0", "oba"}},
                      // Negative entries are refused exactly as 0 is.
                      ZeroCase{"DiameterNegative", "Text1", {"-40", "10", "1500", "1000", "oba"}},
                      ZeroCase{"LeadNegative", "Text2", {"40", "-10 mm", "1500", "1000", "oba"}},
                      ZeroCase{"ForceNegative", "Text3", {"40", "10", "-1500", "1000", "oba"}},
                      ZeroCase{"DistanceNegative", "Text4", {"40", "10", "1500", "-1000", "oba"}},
                      // A number with anything after it is no number: refused exactly as 0 is.
                      ZeroCase{"DiameterWithItsUnit", "Text1", {"40 mm", "10", "1500", "1000", "oba"}},
                      ZeroCase{"LeadWithLetterOForZero", "Text2", {"40", "1o", "1500", "1000", "oba"}},
                      ZeroCase{"ForceWithDigitGroups", "Text3", {"40", "10", "1,500", "1000", "oba"}},
                      ZeroCase{"DistanceExponentWithoutDigits", "Text4", {"40", "10", "1500", "1E", "oba"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The refusal of "abc" in Text3 leaves d0 and hzv in the record and Qmax at 0; no field text is
// cleared.
TEST_F(ExistingScrewTest, ARefusedFieldKeepsTheFieldsAcceptedBeforeIt) {
    openExistingScrew();
    enter({"40", "10", "abc", "1000", "oba"});
    click("Command1");
    EXPECT_EQ(record.d0, 40);
    EXPECT_EQ(record.hzv, 10);
    EXPECT_EQ(record.Qmax, 0);
    EXPECT_EQ(fieldText("Text1"), "40");
    EXPECT_EQ(fieldText("Text2"), "10");
    EXPECT_EQ(fieldText("Text4"), "1000");
}

// Every field carries a unit, yet only one warning appears and Text1 gets the focus, because
// checking stops at the first refusal. Since that refusal is the first field, the record stays
// default.
TEST_F(ExistingScrewTest, NumbersFollowedByTheirUnitsAreRefused) {
    openExistingScrew();
    enter({"40 mm", "10mm", " 1500 daN", "1000 mm", "oba"});
    click("Command1");
    EXPECT_EQ(messages.shown, std::vector<Message>{kRefusedEntry});
    EXPECT_EQ(currentName(), "frmdrugi");
    EXPECT_EQ(focused(), child<QLineEdit>("Text1"));
    EXPECT_EQ(fieldText("Text1"), "40 mm");
    EXPECT_EQ(record, DesignRecord{});
}

// Blanks around a number, a leading plus, a trailing point and an exponent are all accepted; "1E1"
// is read as 10. Compare " 1500 daN" in the previous test, where the blanks were accepted but the
// trailing text was not.
TEST_F(ExistingScrewTest, NumbersWithBlanksSignsAndExponentsAreAccepted) {
    openExistingScrew();
    enter({" 40 ", "1E1", "+1500.", "1000.0", "oba"});
    click("Command1");
    EXPECT_TRUE(messages.shown.empty());
    // Valid entries move the run to the bearing screen before any results exist.
    EXPECT_EQ(currentName(), "frmlezaj");
    EXPECT_EQ(record.d0, 40);
    EXPECT_EQ(record.Qmax, 1500);
    chooseBearings();
    // The results show the screw's numbers, not the typed texts.
    EXPECT_EQ(resultsTexts().nominalDiameter, "40");
    EXPECT_EQ(resultsTexts().lead, "10");
}

// Holds entries that pass the number check but are refused later, along with text fragments the
// warning must contain.
struct RefusalCase {
    const char* name;
    ExistingScrewRoad::Entries entries;
    std::vector<const char*> messageHas; // parts the warning must name
};

class ExistingScrewRefusalTest : public ExistingScrewTest,
                                 public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(ExistingScrewRefusalTest, WarnsAndStaysWithTheEntriesKept) {
    const RefusalCase& c = GetParam();
    openExistingScrew();
    enter(c.entries);
    click("Command1");

    ASSERT_EQ(messages.shown.size(), 1u);
    const Message& shown = messages.shown[0];
    // These refusals use the title Upozorenje and the exclamation icon, unlike the Cancel message
    // below.
    EXPECT_EQ(shown.title, "Upozorenje");
    EXPECT_EQ(shown.icon, MessageIcon::Exclamation);
    for (const char* part : c.messageHas)
        EXPECT_TRUE(shown.text.contains(QString::fromUtf8(part))) << part;
    EXPECT_EQ(currentName(), "frmdrugi");
    EXPECT_EQ(fieldText("Text1"), c.entries.d0);
    EXPECT_EQ(fieldText("Text2"), c.entries.hzv);
    EXPECT_EQ(fieldText("Text3"), c.entries.force);
    EXPECT_EQ(fieldText("Text4"), c.entries.distance);
    EXPECT_EQ(fieldText("Combo1"), c.entries.fixing);
    EXPECT_EQ(record.Rs, 0);
    EXPECT_FALSE(screenExists("frmizlaz1"));
    // A refusal does not end the program; the run stays on frmdrugi.
    EXPECT_FALSE(nav().hasEnded());
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, ExistingScrewRefusalTest,
    ::testing::Values(RefusalCase{"NotInCatalogue", {"41", "7", "1500", "1000", "oba"}, {"41", "7"}},
                      RefusalCase{"NoAxialFixingAtTheFirstCalculation", {"40", "10", "1500", "1000", ""}, {}},
                      RefusalCase{"FixingTypedInAnotherCase", {"40", "10", "1500", "1000", "Oba"}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// An empty fixing is accepted when an earlier calculation of the run left kFiks set. The earlier
// value 1 and its text are then reused, and the result matches the core run with kFiks 1.
TEST_F(ExistingScrewTest, AFixingLeftEmptyKeepsTheEarlierChoice) {
    // As left by an earlier calculation of the same run.
    record.kFiks = 1;
    record.fiksniTekst = "jedan";
    toResults({"40", "10", "1500", "1000", ""});
    EXPECT_EQ(record.kFiks, 1);
    EXPECT_EQ(resultsTexts().axialFixing, "jedan");
    EXPECT_EQ(record.Rs, coreResult(40, 10, 1500, 1000, 1, "jedan").Rs);
}

// Cancel (Command2) shows one plain message, ends the navigation and hides every screen. The
// record stays default even though all fields were filled.
TEST_F(ExistingScrewTest, CancelTellsTheUserAndEndsTheProgram) {
    openExistingScrew();
    enter({"40", "10", "1500", "1000", "oba"});
    click("Command2");
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Korisnicki prekid rada programa");
    EXPECT_EQ(messages.shown[0].title, "KORVALIS");
    EXPECT_EQ(messages.shown[0].icon, MessageIcon::None);
    EXPECT_TRUE(nav().hasEnded());
    EXPECT_EQ(visibleScreenCount(), 0);
    EXPECT_EQ(record, DesignRecord{});
}

} // namespace
} // namespace korvalis::testing
