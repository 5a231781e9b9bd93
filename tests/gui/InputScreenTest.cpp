// The input screen: its load state, the check of the number fields, the three
// drop-downs and the choices that must have been made once.
#include "NewDesignRoad.h"

#include "design/SizeNewScrew.h"
#include "screens/forms/frmizlaz1.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

namespace korvalis::testing {
namespace {

// Single warning for any number field whose text is refused. Tests compare the whole
// `messages.shown` vector against it, so one extra or missing warning fails the check.
const Message kBadEntry = warningMessage("Nepravilno unet podatak. Ponoviti upis !");
// The drop-down warnings: by the `MissingChoice` cases, this one is for Combo1, `kNoMounting` for
// Combo2 and `kNoFixing` for Combo3.
const Message kNoConditions = warningMessage("Nisu izabrani uslovi rada. Izabrati ih sa liste !");
const Message kNoMounting =
    warningMessage("Nije izabran tip uležištenja zavojnog vretena. Izabrati ga sa liste !");
const Message kNoFixing =
    warningMessage("Nije izabran broj aksijalno fiksiranih ležajeva. Izabrati ga sa liste !");

// A record whose input fields hold values of an earlier design, so that a
// field the check must not touch shows it.
DesignRecord earlierDesign() {
    // Distinct values 11 to 17, matching Text1 to Text7 as the tests read them (Hmax, Vsbh, Qmax,
    // Lf, Ln, Lh, stepenSig). Any field the check overwrites therefore shows up as a changed
    // number.
    DesignRecord r;
    r.Hmax = 11;
    r.Vsbh = 12;
    r.Qmax = 13;
    r.Lf = 14;
    r.Ln = 15;
    r.Lh = 16;
    r.stepenSig = 17;
    return r;
}

class InputScreenTest : public NewDesignRoad {
  protected:
    // The base `SetUp` must run first, because it starts the watchdog and resets the catalogue.
    // `record` refers into `calculation`, so this assignment replaces the calculation's own record
    // before the navigator is built.
    void SetUp() override {
        NewDesignRoad::SetUp();
        record = earlierDesign();
    }
};

TEST_F(InputScreenTest, OpensEmptyWithTheSafetyFactorThreeAndTheFocusOnTheStroke) {
    openInput();
    EXPECT_EQ(current()->windowTitle(), "KORVALIS - ulazni podaci");
    // Text1 to Text6 start empty, while Text7, the safety factor, starts at "3".
    for (int k = 1; k <= 6; ++k)
        EXPECT_EQ(fieldText(QStringLiteral("Text%1").arg(k)), "") << k;
    EXPECT_EQ(fieldText("Text7"), "3");
    // Items are compared in their exact order, since the record fields are set by the exact item
    // text.
    const std::map<QString, QStringList> items = {
        {"Combo1", {"Miran rad bez udara", "Uobicajeni uslovi rada", "Kretanje sa udarima"}},
        {"Combo2",
         {"uklještenje-uklještenje", "uklještenje-oslonac", "oslonac-oslonac", "uklještenje-slobodan kraj"}},
        {"Combo3", {"jedan", "oba"}},
    };
    for (const auto& [name, expected] : items) {
        auto* combo = child<QComboBox>(name);
        ASSERT_NE(combo, nullptr);
        QStringList shown;
        for (int k = 0; k < combo->count(); ++k)
            shown << combo->itemText(k);
        EXPECT_EQ(shown, expected) << name.toStdString();
        // No item is preselected, and the combos are editable, which is what lets a test type a
        // near-miss text into them.
        EXPECT_EQ(combo->currentText(), "") << name.toStdString();
        EXPECT_TRUE(combo->isEditable());
    }
    EXPECT_EQ(focusName(), "Text1");
}

TEST_F(InputScreenTest, TabGoesThroughTheRowsInOrderThenTheButtons) {
    openInput();
    const QStringList order = {"Text1",  "Text2",  "Text3", "Text4",  "Text5", "Text6",
                               "Combo1", "Combo2", "Text7", "Combo3", "cmdok", "cndcancel"};
    // Starts at index 1 because the focus begins on `order[0]`. Each Tab is sent to whatever
    // widget has focus; for a combo that is its inner line edit, which `focusName` maps back to
    // the combo's name.
    for (qsizetype k = 1; k < order.size(); ++k) {
        QTest::keyClick(current()->focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(focusName(), order[k]) << "after " << order[k - 1].toStdString();
    }
}

// The zero in Text1 is warned before the empty Text2 is reached, so nothing is stored on the first
// two Oks. After "1500" is typed, Text1 passes and is stored. The empty Text2 then ends the check
// with no message, so Vsbh keeps 12 and the screen does not change.
TEST_F(InputScreenTest, ZeroStrokeBeforeAnEmptySpeedIsWarnedAndKeptThenTheEmptySpeedStopsSilently) {
    openInput();
    Entries entries = defaultEntries();
    entries["Text1"] = "0";
    entries["Text2"] = "";
    enter(entries);
    click("cmdok");

    EXPECT_EQ(messages.shown, std::vector<Message>{kBadEntry});
    EXPECT_EQ(fieldText("Text1"), "0");
    // The refused text is left selected, which is why the key clicks at the next step replace the
    // "0" instead of appending to it.
    EXPECT_EQ(child<QLineEdit>("Text1")->selectedText(), "0");
    EXPECT_EQ(focusName(), "Text1");
    EXPECT_EQ(currentName(), "frmulaz");
    EXPECT_EQ(record, earlierDesign());

    // Ok again with the zero still there: warned again.
    click("cmdok");
    EXPECT_EQ(messages.shown, (std::vector<Message>{kBadEntry, kBadEntry}));
    EXPECT_EQ(record, earlierDesign());

    // Typing over the selected zero replaces it; the empty speed then stops the check silently.
    QTest::keyClicks(child<QLineEdit>("Text1"), "1500");
    EXPECT_EQ(fieldText("Text1"), "1500");
    click("cmdok");
    EXPECT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(currentName(), "frmulaz");
    DesignRecord expected = earlierDesign();
    expected.Hmax = 1500;
    EXPECT_EQ(record, expected);
}

// The check walks the fields in order and stops at the first refusal. On the first Ok, Text1
// ("1.5E3" becomes 1500) and Text2 are stored and Text3 is warned, while Text6 is never looked at.
// On the second Ok, Text3 to Text5 are stored and Text6 is warned, so Lh and stepenSig keep 16 and
// 17.
TEST_F(InputScreenTest, FirstZeroInTheOrderOfTheCheckIsWarnedTheRestIsNotChecked) {
    openInput();
    Entries entries = defaultEntries();
    entries["Text3"] = "0";
    entries["Text6"] = "0";
    enter(entries);
    click("cmdok");

    EXPECT_EQ(messages.shown, std::vector<Message>{kBadEntry});
    EXPECT_EQ(fieldText("Text3"), "0");
    EXPECT_EQ(focusName(), "Text3");
    EXPECT_EQ(fieldText("Text6"), "0");
    DesignRecord expected = earlierDesign();
    expected.Hmax = 1500;
    expected.Vsbh = 10000;
    EXPECT_EQ(record, expected);
    EXPECT_EQ(currentName(), "frmulaz");

    setField("Text3", "1000");
    click("cmdok");
    EXPECT_EQ(messages.shown, (std::vector<Message>{kBadEntry, kBadEntry}));
    EXPECT_EQ(fieldText("Text3"), "1000");
    EXPECT_EQ(fieldText("Text6"), "0");
    EXPECT_EQ(focusName(), "Text6");
    EXPECT_EQ(record.Qmax, 1000);
    EXPECT_EQ(record.Ln, 1200);
    EXPECT_EQ(record.Lh, 16);
    EXPECT_EQ(record.stepenSig, 17);
}

// A text that is not one complete number, or reads as 0 or as a negative
// number, in a field: warned, kept as typed and selected, focused, not stored.
struct ZeroEntry {
    const char* name;
    const char* field;
    const char* text;
};
// googletest uses this `PrintTo`, found by argument lookup, to print the case by its name in
// failure output instead of dumping the struct's bytes.
void PrintTo(const ZeroEntry& c, std::ostream* os) {
    *os << c.name;
}

class ZeroEntryTest : public InputScreenTest, public ::testing::WithParamInterface<ZeroEntry> {};

TEST_P(ZeroEntryTest, IsWarnedKeptAndFocused) {
    const ZeroEntry& c = GetParam();
    openInput();
    Entries entries = defaultEntries();
    entries[c.field] = QString::fromUtf8(c.text);
    enter(entries);
    click("cmdok");

    EXPECT_EQ(messages.shown, std::vector<Message>{kBadEntry});
    // Every field, the combos included, still shows exactly what was typed.
    for (const auto& [name, text] : entries)
        EXPECT_EQ(fieldText(name), text) << name.toStdString();
    EXPECT_EQ(child<QLineEdit>(c.field)->selectedText(), QString::fromUtf8(c.text));
    EXPECT_EQ(focusName(), c.field);
    EXPECT_EQ(currentName(), "frmulaz");
    // Text1 precedes every other field in the check, so it stays at the earlier design's 11 only
    // when Text1 itself is the bad field. Otherwise "1.5E3" has already been stored as 1500.
    // stepenSig (Text7) is checked last, so it is never stored in any of these cases.
    EXPECT_EQ(record.Hmax, QString(c.field) == "Text1" ? 11 : 1500);
    EXPECT_EQ(record.stepenSig, 17);
}

// The name lambda turns each case's name into the test name, so every name must be unique and a
// valid identifier.
INSTANTIATE_TEST_SUITE_P(
    InputScreen, ZeroEntryTest,
    ::testing::Values(
        ZeroEntry{"Zero", "Text1", "0"}, ZeroEntry{"LettersOnly", "Text1", "mm"},
        ZeroEntry{"BlanksOnly", "Text1", "   "}, ZeroEntry{"ZeroWithDecimals", "Text4", "0.000"},
        ZeroEntry{"CommaBeforeDigits", "Text5", ",5"}, ZeroEntry{"ZeroSafetyFactor", "Text7", "0"},
        ZeroEntry{"NegativeStroke", "Text1", "-1500"}, ZeroEntry{"NegativeSpeed", "Text2", "-10000"},
        ZeroEntry{"NegativeForce", "Text3", "-1000 daN"},
        ZeroEntry{"NegativeUnsupportedLength", "Text4", "-1000"},
        ZeroEntry{"NegativeDistanceBetweenSupports", "Text5", "-1200"},
        ZeroEntry{"NegativeLife", "Text6", "-20000"}, ZeroEntry{"NegativeSafetyFactor", "Text7", "-3"},
        // Typos and trailing text: refused exactly as 0 is.
        ZeroEntry{"LetterOForZeroInTheForce", "Text3", "3o0"},
        ZeroEntry{"LetterAfterTheForce", "Text3", "300x"}, ZeroEntry{"ThousandsWithComma", "Text3", "3,000"},
        ZeroEntry{"TwoNumbersRunTogether", "Text3", "1000,51000.5"},
        ZeroEntry{"DigitGroups", "Text2", "1,2,3"}, ZeroEntry{"ExponentWithoutDigits", "Text6", "1e"},
        ZeroEntry{"LoneSign", "Text4", "-"}, ZeroEntry{"StrokeWithItsUnit", "Text1", "1500 mm"},
        ZeroEntry{"DecimalComma", "Text1", "1,5"}, ZeroEntry{"BlanksInside", "Text1", "  12 5  "},
        ZeroEntry{"PercentSign", "Text7", "3%"}),
    [](const auto& info) { return std::string(info.param.name); });

// One complete positive number passes, written as the program always took it; it is stored.
struct StoredEntry {
    const char* name;
    const char* text; // typed into the stroke, which no calculation reads
    double stored;
};
void PrintTo(const StoredEntry& c, std::ostream* os) {
    *os << c.name;
}

class StoredEntryTest : public InputScreenTest, public ::testing::WithParamInterface<StoredEntry> {};

// With no warning the screen moves on to frmkrit. The hidden results screen then shows the stroke
// exactly as typed (for instance "  125  "), while the record holds the parsed number.
TEST_P(StoredEntryTest, StoresTheNumberAndGoesOn) {
    const StoredEntry& c = GetParam();
    openInput();
    Entries entries = defaultEntries();
    entries["Text1"] = QString::fromUtf8(c.text);
    enter(entries);
    click("cmdok");

    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(record.Hmax, c.stored);
    ASSERT_EQ(currentName(), "frmkrit");
    EXPECT_EQ(resultsTexts().stroke, c.text);
}

// Each case pairs a written form with the value the record must hold; for instance, "1500." and
// the hexadecimal "&H5DC" both become 1500.
INSTANTIATE_TEST_SUITE_P(
    InputScreen, StoredEntryTest,
    ::testing::Values(StoredEntry{"Plain", "1500", 1500}, StoredEntry{"Decimals", "1.5", 1.5},
                      StoredEntry{"BlanksAround", "  125  ", 125}, StoredEntry{"PlusSign", "+1500", 1500},
                      StoredEntry{"Exponent", "1.5E3", 1500}, StoredEntry{"LeadingPoint", ".5e4", 5000},
                      StoredEntry{"TrailingPoint", "1500.", 1500}, StoredEntry{"Hexadecimal", "&H5DC", 1500}),
    [](const auto& info) { return std::string(info.param.name); });

// A user whose locale writes decimals with a comma: the comma is the decimal
// separator, the point refused.
TEST_F(InputScreenTest, TheLocalesCommaIsTheDecimalSeparator) {
    // The separator is set before the screen opens. With a comma, "1,5E3" is stored as 1500 and
    // "20000,0" as 20000, while "2.5" in Text7 is refused, so stepenSig keeps 17. After "2,5" is
    // typed, the count of messages stays at 1 and stepenSig becomes 2.5.
    calculation.useDecimalSeparator(",");
    openInput();
    Entries entries = defaultEntries();
    entries["Text1"] = "1,5E3";
    entries["Text6"] = "20000,0";
    entries["Text7"] = "2.5";
    enter(entries);
    click("cmdok");
    EXPECT_EQ(messages.shown, std::vector<Message>{kBadEntry});
    EXPECT_EQ(focusName(), "Text7");
    EXPECT_EQ(record.Hmax, 1500);
    EXPECT_EQ(record.Lh, 20000);
    EXPECT_EQ(record.stepenSig, 17);

    setField("Text7", "2,5");
    click("cmdok");
    EXPECT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(record.stepenSig, 2.5);
    EXPECT_EQ(currentName(), "frmkrit");
}

TEST_F(InputScreenTest, DropDownsSetTheirRecordFieldsByTheExactItem) {
    openInput();
    Entries entries = defaultEntries();
    entries["Combo1"] = "Kretanje sa udarima";
    entries["Combo2"] = "uklještenje-slobodan kraj";
    entries["Combo3"] = "jedan";
    enter(entries);
    // The probe mirrors the record as it would be after storing the default numbers with the "us"
    // mounting. Sizing it ahead of the click, with "." as the separator, tells whether the screen
    // is expected to move on to frmkrit.
    DesignRecord probe = record;
    probe.Qmax = 1000;
    probe.Lf = 1000;
    probe.Vsbh = 10000;
    probe.Ln = 1200;
    probe.stepenSig = 3;
    probe.tipOslonca = "us";
    const bool sizes = sizeNewScrew(probe, nav().context().catalogue, ".").done();

    click("cmdok");
    // The exact items map to fw 2.0, tipOslonca "us", and kFiks 1 with fiksniTekst "jedan".
    EXPECT_EQ(record.fw, 2.0);
    EXPECT_EQ(record.tipOslonca, "us");
    EXPECT_EQ(record.kFiks, 1);
    EXPECT_EQ(record.fiksniTekst, "jedan");
    if (sizes) {
        EXPECT_EQ(currentName(), "frmkrit");
    }
}

// The first design of a run: a choice never made is asked for, one at a time.
struct MissingChoice {
    // `leftEmpty` lists the combos that receive `nearMiss`, either an empty text or one that
    // differs slightly from a real item. `focused` is the combo expected to hold the focus
    // afterwards.
    const char* name;
    std::vector<const char*> leftEmpty; // or typed over with a near miss
    const char* nearMiss;
    Message warning;
    const char* focused;
};
void PrintTo(const MissingChoice& c, std::ostream* os) {
    *os << c.name;
}

class MissingChoiceTest : public InputScreenTest, public ::testing::WithParamInterface<MissingChoice> {};

TEST_P(MissingChoiceTest, IsWarnedAndFocusedAtTheFirstDesign) {
    const MissingChoice& c = GetParam();
    openInput();
    Entries entries = defaultEntries();
    for (const char* combo : c.leftEmpty)
        entries[combo] = QString::fromUtf8(c.nearMiss);
    enter(entries);
    click("cmdok");

    // Exactly one warning is shown, for the first unchosen combo in the order Combo1, Combo2,
    // Combo3. Because no sizing ran, d0 stays 0 and frmizlaz1 is never created.
    EXPECT_EQ(messages.shown, std::vector<Message>{c.warning});
    EXPECT_EQ(focusName(), c.focused);
    EXPECT_EQ(currentName(), "frmulaz");
    EXPECT_EQ(record.d0, 0);
    EXPECT_FALSE(screenExists("frmizlaz1"));
}

// Only an exact item counts as a choice: a lower-case version or one extra blank is treated like
// an empty combo.
INSTANTIATE_TEST_SUITE_P(
    InputScreen, MissingChoiceTest,
    ::testing::Values(
        MissingChoice{"AllThree", {"Combo1", "Combo2", "Combo3"}, "", kNoConditions, "Combo1"},
        MissingChoice{"Conditions", {"Combo1"}, "", kNoConditions, "Combo1"},
        MissingChoice{"MountingAndFixing", {"Combo2", "Combo3"}, "", kNoMounting, "Combo2"},
        MissingChoice{"Fixing", {"Combo3"}, "", kNoFixing, "Combo3"},
        MissingChoice{"ConditionsInLowerCase", {"Combo1"}, "uobicajeni uslovi rada", kNoConditions, "Combo1"},
        MissingChoice{"MountingWithABlankMore", {"Combo2"}, "uklještenje-oslonac ", kNoMounting, "Combo2"}),
    [](const auto& info) { return std::string(info.param.name); });

// The whole road is driven once, then CMDcancel on frmizlaz1 leads back to the input. With all
// three combos blank, no warning appears, and the record keeps the first design's choices. The
// results show empty texts for conditions and mounting but "oba" for the fixing.
TEST_F(InputScreenTest, SecondDesignReusesTheChoicesOfTheFirst) {
    toResults();
    const DesignRecord first = record;
    click("CMDcancel");
    ASSERT_EQ(currentName(), "frmulaz");
    Entries entries = defaultEntries();
    entries["Combo1"] = entries["Combo2"] = entries["Combo3"] = "";
    enter(entries);
    click("cmdok");

    EXPECT_TRUE(messages.shown.empty());
    ASSERT_EQ(currentName(), "frmkrit");
    EXPECT_EQ(record.fw, first.fw);
    EXPECT_EQ(record.tipOslonca, first.tipOslonca);
    EXPECT_EQ(record.kFiks, first.kFiks);
    EXPECT_EQ(record.fiksniTekst, first.fiksniTekst);
    const ResultsTexts results = resultsTexts();
    EXPECT_EQ(results.operatingConditions, "");
    EXPECT_EQ(results.mountingType, "");
    EXPECT_EQ(results.axialFixing, "oba");
}

TEST_F(InputScreenTest, SizingRefusalIsWarnedAndTheEntriesStay) {
    openInput();
    Entries entries = defaultEntries();
    entries["Text3"] = "1E6"; // no screw of the catalogue withstands buckling
    enter(entries);
    // Same mirror as in the drop-down test, with "uo" as the mounting. `ASSERT_FALSE` makes sure
    // the test's premise holds on this catalogue before the refusal is checked.
    DesignRecord probe = record;
    probe.Qmax = 1e6;
    probe.Lf = 1000;
    probe.tipOslonca = "uo";
    const auto refusal = sizeNewScrew(probe, nav().context().catalogue, ".");
    ASSERT_FALSE(refusal.done());

    click("cmdok");
    // The warning carries the sizing's own message text. Qmax is already stored as 1e6, because
    // the number check passed before sizing refused.
    EXPECT_EQ(messages.shown, std::vector<Message>{warningMessage(QString::fromStdString(refusal.message))});
    EXPECT_EQ(currentName(), "frmulaz");
    EXPECT_EQ(fieldText("Text3"), "1E6");
    EXPECT_EQ(record.Qmax, 1e6);
    EXPECT_EQ(record.d0, 0);
    EXPECT_FALSE(screenExists("frmizlaz1"));
}

// An absurd force is refused by its plausible range before anything is
// computed from it: named with its range, the focus on it, the text kept.
TEST_F(InputScreenTest, AForceBeyondItsRangeIsRefusedByName) {
    // "1e-300" is a complete positive number, so it passes the number check but falls below the
    // range's 0.1. Unlike the 1e6 case, Qmax keeps 13, because the range check comes before
    // storing.
    openInput();
    Entries entries = defaultEntries();
    entries["Text3"] = "1e-300";
    enter(entries);
    click("cmdok");
    EXPECT_EQ(messages.shown, std::vector<Message>{warningMessage(
                                  "Maksimalna aksijalna sila Qmax [daN]: vrednost mora biti od "
                                  "0.1 do 1000000. Ponoviti upis !")});
    EXPECT_EQ(currentName(), "frmulaz");
    EXPECT_EQ(focusName(), "Text3");
    EXPECT_EQ(fieldText("Text3"), "1e-300");
    EXPECT_EQ(record.Qmax, 13);
    EXPECT_FALSE(screenExists("frmizlaz1"));
}

// Below 1 the buckling limit would lie above the Euler force: refused, the
// focus on the safety factor, everything typed stays.
TEST_F(InputScreenTest, ASafetyFactorBelowOneIsRefusedAndFocused) {
    openInput();
    Entries entries = defaultEntries();
    entries["Text7"] = "0.5";
    enter(entries);
    click("cmdok");
    EXPECT_EQ(messages.shown,
              std::vector<Message>{warningMessage(
                  "Željeni stepen sigurnosti S: vrednost mora biti od 1 do 10. Ponoviti upis !")});
    EXPECT_EQ(currentName(), "frmulaz");
    EXPECT_EQ(focusName(), "Text7");
    EXPECT_EQ(fieldText("Text7"), "0.5");
    EXPECT_EQ(fieldText("Text3"), "1000");
    EXPECT_EQ(record.d0, 0);
    EXPECT_FALSE(screenExists("frmizlaz1"));

    // The recorder is cleared so the next check can expect no messages at all. A factor of "1" is
    // the range's lower bound and is accepted.
    messages.shown.clear();
    setField(QStringLiteral("Text7"), QStringLiteral("1"));
    click("cmdok");
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(currentName(), "frmkrit");
    EXPECT_EQ(record.stepenSig, 1);
}

} // namespace
} // namespace korvalis::testing
