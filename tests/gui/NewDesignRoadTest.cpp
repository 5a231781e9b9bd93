// The new-design road on screen: inputs, duty cycle, bearings, results, and
// what the results screen's buttons do.
#include "NewDesignRoad.h"

#include "common/NumberText.h"
#include "design/SelectSupportBearing.h"
#include "dimensions/FindEndAndNutDimensions.h"
#include "reports/ResultsReport.h"
#include "screens/drawings/PreparedPicture.h"
#include "screens/forms/FRMPRIR.h"
#include "screens/forms/frmizlaz1.h"
#include "screens/forms/frmmere.h"

#include <QLineEdit>
#include <QPointer>
#include <QSvgRenderer>
#include <QSvgWidget>
#include <QTest>

namespace korvalis::testing {
namespace {

class NewDesignRoadTest : public NewDesignRoad {
  protected:
    QString number(double value) {
        return QString::fromStdString(formatNumber(value, nav().context().calculation.decimalSeparator()));
    }

    // The texts the results screen must show after the default road.
    ResultsTexts expectedTexts(const DesignRecord& e) {
        ResultsTexts t;
        t.stroke = "1.5E3";
        t.rapidTraverseSpeed = "10000";
        t.axialForce = "1000";
        t.supportDistance = "1200";
        t.life = "20000";
        t.operatingConditions = "Uobicajeni uslovi rada";
        t.mountingType = "uklještenje-oslonac";
        t.axialFixing = "oba";
        t.load = {"400", "800", "1500", "", "", ""};
        t.speed = {"5000", "1000", "200", "", "", ""};
        t.share = {"20", "50.0", "30", "", "", ""};
        t.nominalDiameter = number(e.d0).toStdString();
        t.lead = number(e.hzv).toStdString();
        t.systemStiffness = number(e.Rsis).toStdString();
        t.designation = e.oznaka;
        t.bore = number(e.d).toStdString();
        t.outerDiameter = number(e.De).toStdString();
        t.width = number(e.B).toStdString();
        t.limitingSpeed = number(e.ngr).toStdString();
        t.lubrication = "ulje";
        t.package = "Tri lezaja u paketu";
        return t;
    }
};

// `expected` is taken before the road runs. `expectedAfterRoad` gets its own copy of the record in
// its state before the road. Computed after `toResults()`, it would start from a record the
// screens have already changed.
TEST_F(NewDesignRoadTest, ResultsShowTheTypedTextsAndTheFiguresOfTheSteps) {
    const DesignRecord expected = expectedAfterRoad(record);
    toResults();

    // The screens must leave the record exactly as the calculation steps leave it when they run
    // alone on the default entries, field for field.
    EXPECT_EQ(record, expected);
    std::map<QString, QString> labels = {
        {"Label9", "1.5E3"},
        {"Label10", "10000"},
        {"Label11", "1000"},
        {"Label12", "1200"},
        {"Label13", "20000"},
        {"Label14", "Uobicajeni uslovi rada"},
        {"Label15", "uklještenje-oslonac"},
        {"Label46", "oba"},
        {"Label8", " Qj [daN]"},
        {"Label16", "Vs [mm/min]"},
        {"Label17", "q [%]"},
        {"Label18", "400"},
        {"Label19", "800"},
        {"Label20", "1500"},
        {"Label24", "5000"},
        {"Label25", "1000"},
        {"Label26", "200"},
        {"Label30", "20"},
        {"Label31", "50.0"},
        {"Label32", "30"},
        {"Label38", number(expected.d0)},
        {"Label39", number(expected.hzv)},
        {"Label64", number(expected.Rsis)},
        {"Label57", QString::fromStdString(expected.oznaka)},
        {"Label48", number(expected.d)},
        {"Label49", number(expected.De)},
        {"Label50", number(expected.B)},
        {"Label45", number(expected.ngr)},
        {"Label60", "ulje"},
        {"Label62", "Tri lezaja u paketu"},
    };
    // Row j uses label 17+j for its load, 23+j for its speed and 29+j for its share, so rows four
    // to six are 21–23, 27–29 and 33–35. Their texts must be empty. `operator[]` adds each of
    // these labels to the map with an empty expected text.
    for (int empty : {21, 22, 23, 27, 28, 29, 33, 34, 35})
        labels[QStringLiteral("Label%1").arg(empty)] = QString();
    // Each label is checked on its own, with its name streamed into the failure. One wrong text
    // therefore does not hide the others.
    for (const auto& [name, text] : labels)
        EXPECT_EQ(labelText(name), text) << name.toStdString();

    EXPECT_EQ(current()->windowTitle(), "KORVALIS - izlazni podaci");
    // The road must end with the results screen as the only visible window. No warning may have
    // been shown at any step along the way.
    EXPECT_EQ(visibleScreenCount(), 1);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(NewDesignRoadTest, DrawingsOfTheRoadAreLoaded) {
    // The lambda looks each named SVG widget up on the current screen. A missing one fails the
    // `ASSERT_NE`, which returns from this call of the lambda and skips the names after it. The
    // test itself goes on.
    auto expectDrawings = [this](const QStringList& names) {
        for (const QString& name : names) {
            auto* drawing = child<QSvgWidget>(name);
            ASSERT_NE(drawing, nullptr) << name.toStdString();
            EXPECT_TRUE(drawing->renderer()->isValid())
                << currentName().toStdString() << " " << name.toStdString();
        }
    };
    nav().start();
    auto* logo = child<PreparedPicture>(QStringLiteral("imgLogo")); // read away from the GUI thread
    ASSERT_NE(logo, nullptr);
    EXPECT_TRUE(logo->hasDrawing());
    // The key press goes to the current screen. `settle()` runs the events it queued before
    // `Command1` is clicked.
    QTest::keyClick(current(), Qt::Key_Space);
    settle();
    click("Command1");
    // Four drawings are checked on the screen that `Command1` opens. After the rest of the road,
    // one drawing is checked on the results screen.
    expectDrawings({"Image1", "Image2", "Image3", "Image4"});
    toResultsFromInput();
    expectDrawings({"Image1"});
}

TEST_F(NewDesignRoadTest, StrokeIsStoredAsItsNumberAndShownAsTyped) {
    toResults();
    // `Hmax` holds the parsed number, while the results label keeps the text as the user typed it.
    // The screen does not reformat the stored figure.
    EXPECT_EQ(record.Hmax, 1500);
    EXPECT_EQ(resultsTexts().stroke, "1.5E3");
}

// The design checked by hand, typed in forms the program always took: the
// figures of the hand check to the digit.
TEST_F(NewDesignRoadTest, HandCheckedDesignGivesItsFiguresToTheDigit) {
    // Surrounding spaces, a leading plus sign, a trailing point and exponent form must all read as
    // plain numbers. For example, "1E4" is 10000 and "1200." is 1200.
    openInput();
    enter({{"Text1", " 1500"},
           {"Text2", "1E4"},
           {"Text3", "+1500"},
           {"Text4", "1200."},
           {"Text5", "1400"},
           {"Text6", "20000 "},
           {"Text7", "3"},
           {"Combo1", "Uobicajeni uslovi rada"},
           {"Combo2", "uklještenje-oslonac"},
           {"Combo3", "oba"}});
    click("cmdok");
    // `ASSERT` rather than `EXPECT`: a screen other than `frmkrit` would make every later step act
    // on the wrong screen.
    ASSERT_EQ(currentName(), "frmkrit");
    // ".3E2" is 30, so the shares give 20 + 50 + 30 = 100. Rows four to six are empty, or blank
    // like row five's lone space, and must be taken as unused.
    enterDutyCycle(
        {{{"400", "5E3", "20"}, {" 800", "1000", "50.0"}, {"1500", "200", ".3E2"}, {}, {" ", "", ""}, {}}});
    click("cmdok");
    ASSERT_EQ(currentName(), "frmlezaj");
    setField("Combo1", "Podmazivanje uljem");
    setField("Combo2", "Tri lezaja u paketu");
    click("cmdok");
    ASSERT_EQ(currentName(), "frmizlaz1");

    EXPECT_TRUE(messages.shown.empty());
    // The tolerances of 1e-8 and 1e-9 keep these hand-checked figures to the stated digits while
    // allowing rounding in the last bits. `djC` is compared exactly.
    EXPECT_NEAR(record.Cp, 59590.967881925666, 1e-8);
    EXPECT_EQ(record.djC, 34.91);
    EXPECT_NEAR(record.Rs, 660.7550787749999, 1e-9);
    EXPECT_NEAR(record.Rn, 587.5031830097653, 1e-9);
    // The share labels show "50.0" and ".3E2" as typed. The computed figures, such as Label64,
    // come formatted by the step.
    const std::map<QString, QString> labels = {
        {"Label38", "40"},   {"Label39", "10"},   {"Label48", "30"},           {"Label49", "62"},
        {"Label50", "15"},   {"Label45", "5600"}, {"Label57", "AKL 30-62-15"}, {"Label64", "258.16"},
        {"Label31", "50.0"}, {"Label32", ".3E2"}};
    for (const auto& [name, text] : labels)
        EXPECT_EQ(labelText(name), text) << name.toStdString();
}

TEST_F(NewDesignRoadTest, ResultsScreenIsFilledHiddenUntilTheBearingStep) {
    // The record's earlier `fiksniTekst` differs from this design's "oba". Seeing "oba" on the
    // results screen proves that screen is filled from the new entries and not from the old
    // record.
    record.fiksniTekst = "jedan"; // left by an earlier design; this one chooses "oba"
    openInput();
    enter(defaultEntries());
    click("cmdok");
    ASSERT_EQ(currentName(), "frmkrit");
    // The input step has already built the results screen. It must still be hidden, hold the input
    // texts, and hold no duty-cycle text, since that step has not run yet.
    auto& results = nav().prepared<frmizlaz1>();
    EXPECT_FALSE(results.isVisible());
    EXPECT_EQ(results.texts().axialFixing, "oba");
    EXPECT_EQ(results.texts().axialForce, "1000");
    EXPECT_EQ(results.texts().load[0], "");
    EXPECT_EQ(visibleScreenCount(), 1);
}

TEST_F(NewDesignRoadTest, SharesShortOf100KeepEveryCellWithTheFocusOnTheFirstShare) {
    openInput();
    enter(defaultEntries());
    click("cmdok");
    ASSERT_EQ(currentName(), "frmkrit");
    const DesignRecord before = record;
    // `QPointer` becomes null if the screen is deleted. The later comparison with `current()`
    // therefore also fails when the screen was destroyed and replaced by a new one.
    QPointer<Screen> first = current();

    // 33.3 + 33.4 + 33.3 in the order of the check falls just short of 100.
    const DutyCycle typed = {{{"400", "5000", "33.4"},
                              {"800", "1000", "33.3"},
                              {"1500", "200", "33.3"},
                              {"1", "2", ""},
                              {"", "3", ""},
                              {"", "", ""}}};
    enterDutyCycle(typed);
    click("cmdok");

    // The refused Ok must show exactly one warning and leave the same screen object on top.
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0],
              warningMessage("Nepravilno unet podatak o procentualnom udelu j-tog rezima. Ponoviti upis !"));
    // The same object, not just a screen of the same name, must stay current after the warning.
    EXPECT_EQ(current(), first.data());
    ASSERT_EQ(currentName(), "frmkrit");
    // Every cell of all six rows must keep the text as typed, including rows four and five that
    // carry a load or speed but no share.
    for (int j = 1; j <= 6; ++j) {
        const DutyRow& row = typed[std::size_t(j - 1)];
        EXPECT_EQ(fieldText(QStringLiteral("Text%1").arg(j)), QString::fromStdString(row.load)) << j;
        EXPECT_EQ(fieldText(QStringLiteral("Text%1").arg(6 + j)), QString::fromStdString(row.speed)) << j;
        EXPECT_EQ(fieldText(QStringLiteral("Text%1").arg(12 + j)), QString::fromStdString(row.share)) << j;
    }
    // Text13 is the share cell of row 1 (12 + 1), where the user starts correcting the shares.
    EXPECT_EQ(focusName(), "Text13");
    EXPECT_EQ(record, before);
    // A refused step passes nothing on, so the results screen still has no share text.
    EXPECT_EQ(resultsTexts().share[0], "");
    EXPECT_EQ(visibleScreenCount(), 1);

    // Only the shares corrected: 33.3 + 33.3 + 33.4 is accepted.
    setField("Text13", "33.3");
    setField("Text15", "33.4");
    click("cmdok");
    EXPECT_EQ(currentName(), "frmlezaj");
    // The count is still 1, so the second Ok raised no new warning.
    EXPECT_EQ(messages.shown.size(), 1u);
}

// A cell that is neither empty nor one complete number: refused by its row
// and column, the focus on it, every cell kept.
struct CellTypo {
    // The name is used for the test name by the instantiation's generator, and for printing the
    // parameter through `PrintTo`.
    const char* name;
    int row, column; // 1-based row; column 0 load, 1 speed, 2 share
    const char* text;
    const char* place; // as the message names it
};
// gtest prints a parameter through this overload instead of dumping its bytes when a case fails.
void PrintTo(const CellTypo& c, std::ostream* os) {
    *os << c.name;
}

class DutyCellTest : public NewDesignRoadTest, public ::testing::WithParamInterface<CellTypo> {};

TEST_P(DutyCellTest, IsRefusedByRowAndColumnKeepingEveryCell) {
    const CellTypo& c = GetParam();
    openInput();
    enter(defaultEntries());
    click("cmdok");
    ASSERT_EQ(currentName(), "frmkrit");
    const DesignRecord before = record;
    DutyCycle rows = defaultDutyCycle();
    // Row numbers are 1-based, so row 1 is index 0 of the copied default duty cycle.
    DutyRow& row = rows[std::size_t(c.row - 1)];
    (c.column == 0 ? row.load : c.column == 1 ? row.speed : row.share) = c.text;
    enterDutyCycle(rows);
    click("cmdok");

    const QString message =
        QStringLiteral("Nepravilno unet podatak u %1. Upisati broj ili ostaviti polje prazno !");
    // Exactly one warning is expected, with `%1` filled in by the case's place text.
    EXPECT_EQ(messages.shown, std::vector<Message>{warningMessage(message.arg(QString::fromUtf8(c.place)))});
    ASSERT_EQ(currentName(), "frmkrit");
    // Cells are named Text(column·6 + row). "DigitGroupsInASpeed" (row 1, column 1) is Text7, and
    // "LetterInAShareOfAnUnusedRow" (row 5, column 2) is Text17.
    const QString cell = QStringLiteral("Text%1").arg(c.column * 6 + c.row);
    EXPECT_EQ(focusName(), cell);
    // The whole faulty text must be selected, so that typing replaces it at once.
    EXPECT_EQ(child<QLineEdit>(cell)->selectedText(), QString::fromUtf8(c.text));
    for (int j = 1; j <= 6; ++j) {
        const DutyRow& typed = rows[std::size_t(j - 1)];
        EXPECT_EQ(fieldText(QStringLiteral("Text%1").arg(j)), QString::fromStdString(typed.load)) << j;
        EXPECT_EQ(fieldText(QStringLiteral("Text%1").arg(6 + j)), QString::fromStdString(typed.speed)) << j;
        EXPECT_EQ(fieldText(QStringLiteral("Text%1").arg(12 + j)), QString::fromStdString(typed.share)) << j;
    }
    // The refused cell must leave the record exactly as it was before Ok.
    EXPECT_EQ(record, before);
}

// Each case names its cell twice: as row and column, to find the field, and as place, for the
// message.
INSTANTIATE_TEST_SUITE_P(
    NewDesignRoad, DutyCellTest,
    ::testing::Values(CellTypo{"LetterOForZeroInALoad", 2, 0, "8o0", "redu 2, kolona Qj [daN]"},
                      CellTypo{"PercentSignInAShare", 2, 2, "50 %", "redu 2, kolona q [%]"},
                      CellTypo{"LetterInAShareOfAnUnusedRow", 5, 2, "x", "redu 5, kolona q [%]"},
                      CellTypo{"DigitGroupsInASpeed", 1, 1, "5,000", "redu 1, kolona Vsj [mm/min]"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NewDesignRoadTest, DutyCycleAndBearingScreensTabRowByRowThenTheButtons) {
    auto walk = [this](const QStringList& order) {
        // Focus must start on the first name. Each Tab, sent to the widget that has the focus,
        // must then move on to the next name in turn.
        EXPECT_EQ(focusName(), order.front()) << currentName().toStdString();
        for (qsizetype k = 1; k < order.size(); ++k) {
            QTest::keyClick(current()->focusWidget(), Qt::Key_Tab);
            EXPECT_EQ(focusName(), order[k]) << "after " << order[k - 1].toStdString();
        }
    };
    openInput();
    enter(defaultEntries());
    click("cmdok");
    ASSERT_EQ(currentName(), "frmkrit");
    // Tab goes across each row before moving down. Row 1 is Text1, Text7, Text13, then row 2 is
    // Text2, Text8, Text14, and so on, ending on the two buttons.
    QStringList duty;
    for (int j = 1; j <= 6; ++j)
        duty << QStringLiteral("Text%1").arg(j) << QStringLiteral("Text%1").arg(6 + j)
             << QStringLiteral("Text%1").arg(12 + j);
    walk(duty << "cmdok"
              << "cmdcancel");

    enterDutyCycle(defaultDutyCycle());
    click("cmdok");
    ASSERT_EQ(currentName(), "frmlezaj");
    walk({"Combo1", "Combo2", "cmdok", "cmdcancel"});
}

// A refused duty cycle warns with the step's message and keeps the screen
// with what was typed.
struct DutyRefusal {
    const char* name;
    std::map<QString, QString> entries; // over the default entries
    DutyCycle rows;
};
void PrintTo(const DutyRefusal& c, std::ostream* os) {
    *os << c.name;
}

class DutyRefusalTest : public NewDesignRoadTest, public ::testing::WithParamInterface<DutyRefusal> {};

TEST_P(DutyRefusalTest, IsWarnedAndKeepsTheEntries) {
    const DutyRefusal& c = GetParam();
    openInput();
    Entries entries = defaultEntries();
    for (const auto& [name, text] : c.entries)
        entries[name] = text;
    enter(entries);
    click("cmdok");
    ASSERT_EQ(currentName(), "frmkrit");
    const DesignRecord before = record;
    QPointer<Screen> screen = current();
    // The step runs on a copy of the record with "." as separator, so the real record stays
    // untouched.
    DesignRecord probe = record;
    const auto refusal = computeDutyCycle(probe, c.rows, nav().context().catalogue, ".");
    // The case must really be refused by `computeDutyCycle` itself. A case the step accepts would
    // otherwise make the screen test meaningless.
    ASSERT_FALSE(refusal.done());

    enterDutyCycle(c.rows);
    click("cmdok");

    ASSERT_EQ(messages.shown.size(), 1u);
    // The warning must carry the step's own message word for word.
    EXPECT_EQ(messages.shown[0], warningMessage(QString::fromStdString(refusal.message)));
    EXPECT_EQ(current(), screen.data());
    // Only row 1 is checked for kept text. `hasEnded` must stay false: a refusal never ends the
    // program.
    EXPECT_EQ(fieldText("Text1"), QString::fromStdString(c.rows[0].load));
    EXPECT_EQ(fieldText("Text7"), QString::fromStdString(c.rows[0].speed));
    EXPECT_EQ(fieldText("Text13"), QString::fromStdString(c.rows[0].share));
    EXPECT_EQ(record, before);
    EXPECT_FALSE(nav().hasEnded());
}

// `WithoutMotion` gives a load and a share of 100 but no speed in the only row.
INSTANTIATE_TEST_SUITE_P(
    NewDesignRoad, DutyRefusalTest,
    ::testing::Values(DutyRefusal{"WithoutMotion", {}, {{{"500", "", "100"}, {}, {}, {}, {}, {}}}},
                      // Fixed-free at 15000 mm/min: the screw chosen turns faster
                      // at its own lead than its critical speed allows, and no
                      // later screw of the catalogue does better.
                      DutyRefusal{"NoScrewMeetsTheCriticalSpeed",
                                  {{"Text3", "100"},
                                   {"Text4", "300"},
                                   {"Text2", "15000"},
                                   {"Text6", "5000"},
                                   {"Combo2", "uklještenje-slobodan kraj"}},
                                  {{{"25", "12000", "100"}, {}, {}, {}, {}, {}}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NewDesignRoadTest, BearingStepRefusalKeepsTheBearingScreen) {
    openInput();
    enter(defaultEntries());
    click("cmdok");
    enterDutyCycle(defaultDutyCycle());
    click("cmdok");
    ASSERT_EQ(currentName(), "frmlezaj");
    // The record is changed behind the screen before Ok, so the bearing step fails on it.
    record.d = 1e6; // no bearing has such a bore
    DesignRecord probe = record;
    // The step runs on a copy of the same changed record to get the exact message the screen must
    // show.
    const auto refusal = selectSupportBearing(probe, kLubrication.toStdString(), kPackage.toStdString(),
                                              nav().context().catalogue, ".");
    ASSERT_FALSE(refusal.done());

    setField("Combo1", kLubrication);
    setField("Combo2", kPackage);
    click("cmdok");

    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0], warningMessage(QString::fromStdString(refusal.message)));
    EXPECT_EQ(currentName(), "frmlezaj");
    // The chosen package must still be shown after the refusal.
    EXPECT_EQ(fieldText("Combo2"), kPackage);
}

// These are the messages for a bearing drop-down with no listed item chosen. Both the first-design
// and the second-design cases use them.
constexpr const char* kNoLubrication = "Nije izabran način podmazivanja ležaja. Izabrati ga sa liste !";
constexpr const char* kNoPackage = "Nije izabran broj ležaja u paketu. Izabrati ga sa liste !";

// The first design of a run: Ok with a drop-down of the bearing screen left
// empty or typed over is refused with the focus on that drop-down.
struct UnchosenBearing {
    const char* name;
    // The text put into the drop-down, where "" leaves it empty. The package field works the same
    // way.
    const char* lubrication;
    const char* package;
    const char* message;
    // The drop-down that must hold the focus after the refusal.
    const char* focused;
};
void PrintTo(const UnchosenBearing& c, std::ostream* os) {
    *os << c.name;
}

class UnchosenBearingTest : public NewDesignRoadTest,
                            public ::testing::WithParamInterface<UnchosenBearing> {};

TEST_P(UnchosenBearingTest, IsRefusedWithTheFocusOnTheDropDown) {
    const UnchosenBearing& c = GetParam();
    openInput();
    enter(defaultEntries());
    click("cmdok");
    enterDutyCycle(defaultDutyCycle());
    click("cmdok");
    ASSERT_EQ(currentName(), "frmlezaj");
    const DesignRecord before = record;

    setField("Combo1", QString::fromUtf8(c.lubrication));
    setField("Combo2", QString::fromUtf8(c.package));
    click("cmdok");

    // With both drop-downs empty, only the lubrication message appears, so the check stops at the
    // first unchosen drop-down.
    EXPECT_EQ(messages.shown, std::vector<Message>{warningMessage(QString::fromUtf8(c.message))});
    ASSERT_EQ(currentName(), "frmlezaj");
    EXPECT_EQ(focusName(), c.focused);
    EXPECT_EQ(fieldText("Combo1"), QString::fromUtf8(c.lubrication));
    EXPECT_EQ(fieldText("Combo2"), QString::fromUtf8(c.package));
    EXPECT_EQ(record, before);
    // Nothing of the refused step reaches the results screen.
    EXPECT_EQ(resultsTexts().lubrication, "");

    // Chosen now: the step goes on.
    setField("Combo1", kLubrication);
    setField("Combo2", kPackage);
    click("cmdok");
    EXPECT_EQ(currentName(), "frmizlaz1");
    // The count is still 1, so the accepted retry showed no message.
    EXPECT_EQ(messages.shown.size(), 1u);
}

// "Podmazivanje" alone is refused like an empty drop-down even with a valid package. A part of an
// item does not count as choosing it.
INSTANTIATE_TEST_SUITE_P(NewDesignRoad, UnchosenBearingTest,
                         ::testing::Values(UnchosenBearing{"Both", "", "", kNoLubrication, "Combo1"},
                                           UnchosenBearing{"Package", "Podmazivanje mascu", "", kNoPackage,
                                                           "Combo2"},
                                           UnchosenBearing{"LubricationTypedOver", "Podmazivanje",
                                                           "Dva lezaja u paketu", kNoLubrication, "Combo1"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A second calculation of the run checks the bearing drop-downs as the first
// did: left empty or typed over is refused, the first design's choice is not
// taken in its place.
class SecondDesignBearingTest : public NewDesignRoadTest,
                                public ::testing::WithParamInterface<UnchosenBearing> {};

TEST_P(SecondDesignBearingTest, IsRefusedAsInTheFirst) {
    const UnchosenBearing& c = GetParam();
    toResults();
    // `CMDcancel` on the results screen starts a second design on the input screen, after the
    // first design made both bearing choices.
    click("CMDcancel");
    ASSERT_EQ(currentName(), "frmulaz");
    enter(defaultEntries());
    click("cmdok");
    enterDutyCycle(defaultDutyCycle());
    click("cmdok");
    ASSERT_EQ(currentName(), "frmlezaj");
    const DesignRecord before = record;

    setField("Combo1", QString::fromUtf8(c.lubrication));
    setField("Combo2", QString::fromUtf8(c.package));
    click("cmdok");

    // The refusal must be the same as in the first design. The earlier choice is not used in place
    // of the empty or typed-over one.
    EXPECT_EQ(messages.shown, std::vector<Message>{warningMessage(QString::fromUtf8(c.message))});
    ASSERT_EQ(currentName(), "frmlezaj");
    EXPECT_EQ(focusName(), c.focused);
    EXPECT_EQ(record, before);

    // The retry picks other items than the first design did, so the record must show this design's
    // choice.
    setField("Combo1", QStringLiteral("Podmazivanje mascu"));
    setField("Combo2", QStringLiteral("Dva lezaja u paketu"));
    click("cmdok");
    ASSERT_EQ(currentName(), "frmizlaz1");
    // "Podmazivanje mascu" is stored as "mast" and "Dva lezaja u paketu" as "dva". Label60 shows
    // "mast" as well.
    EXPECT_EQ(record.podmazivanje, "mast");
    EXPECT_EQ(record.brojLezaja, "dva");
    EXPECT_EQ(labelText("Label60"), "mast");
}

// The typed-over cases differ only in letter case ("podmazivanje uljem") or are cut short ("Tri
// lezaja"). Both must be refused, so the match with a list item has to be exact.
INSTANTIATE_TEST_SUITE_P(NewDesignRoad, SecondDesignBearingTest,
                         ::testing::Values(UnchosenBearing{"Both", "", "", kNoLubrication, "Combo1"},
                                           UnchosenBearing{"PackageTypedOver", "Podmazivanje uljem",
                                                           "Tri lezaja", kNoPackage, "Combo2"},
                                           UnchosenBearing{"LubricationTypedOver", "podmazivanje uljem",
                                                           "Tri lezaja u paketu", kNoLubrication, "Combo1"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NewDesignRoadTest, NewDataOpensAnEmptyInputScreen) {
    toResults();
    click("CMDcancel");
    ASSERT_EQ(currentName(), "frmulaz");
    for (int k = 1; k <= 6; ++k)
        EXPECT_EQ(fieldText(QStringLiteral("Text%1").arg(k)), "") << k;
    // Text7 comes back as "3" while every other entry is cleared.
    EXPECT_EQ(fieldText("Text7"), "3");
    for (const char* combo : {"Combo1", "Combo2", "Combo3"})
        EXPECT_EQ(fieldText(combo), "") << combo;
    // The old results screen must not exist at all, neither shown nor hidden.
    EXPECT_FALSE(screenExists("frmizlaz1"));
    EXPECT_EQ(visibleScreenCount(), 1);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(NewDesignRoadTest, PrintSendsTheReportOfTheShownTexts) {
    const DesignRecord expected = expectedAfterRoad(record);
    toResults();
    // Two prints must send the same report both times, so printing leaves the shown texts
    // unchanged.
    click("cmdprint");
    click("cmdprint");

    ASSERT_EQ(printer.printed.size(), 2u);
    // The first report must equal one built from `expectedTexts` of the record the steps compute.
    EXPECT_EQ(printer.printed[0], buildResultsReport(expectedTexts(expected)));
    EXPECT_EQ(printer.printed[1], printer.printed[0]);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(currentName(), "frmizlaz1");
}

TEST_F(NewDesignRoadTest, FailingPrinterIsReportedOnceAndTheScreenStays) {
    toResults();
    // The cast relies on `toResults()` ending on `frmizlaz1`.
    auto* results = static_cast<frmizlaz1*>(current());
    const Report before = buildResultsReport(results->texts());
    // With `NoPrinter` set, the next print fails. The notice must appear once and the screen and
    // its texts stay as they were.
    printer.result = PrintResult::NoPrinter;
    click("cmdprint");

    EXPECT_EQ(messages.shown, std::vector<Message>{noticeMessage("Postoji problem sa štampacem.")});
    ASSERT_EQ(current(), results);
    EXPECT_EQ(buildResultsReport(results->texts()), before);
}

TEST_F(NewDesignRoadTest, DimensionsFillBothScreensAndOpenTheEndScreen) {
    toResults();
    // The expected dimensions come from `findEndAndNutDimensions` with the record's `d0`, `hzv`
    // and the context's separator. They are then compared with what `frmmere` and `FRMPRIR` hold.
    const DimensionsLookup found = findEndAndNutDimensions(record.d0, record.hzv, nav().context().catalogue,
                                                           nav().context().calculation.decimalSeparator());
    ASSERT_TRUE(found.done()) << found.message;
    const std::string caption = nutFrameCaption(record.d0, nav().context().calculation.decimalSeparator());

    click("cmdmere");

    ASSERT_EQ(currentName(), "frmmere");
    // `frmmere` must hold the ends part of the lookup, and `FRMPRIR` the nut part.
    EXPECT_EQ(static_cast<frmmere*>(current())->dimensions(), found.ends);
    // `FRMPRIR` is filled but stays hidden. `frmizlaz1` no longer exists once `frmmere` opens.
    auto& nut = nav().prepared<FRMPRIR>();
    EXPECT_FALSE(nut.isVisible());
    EXPECT_EQ(nut.frameCaption(), QString::fromStdString(caption));
    EXPECT_EQ(nut.nut(), found.nut);
    EXPECT_FALSE(screenExists("frmizlaz1"));
    EXPECT_EQ(visibleScreenCount(), 1);
}

TEST_F(NewDesignRoadTest, ScrewOutsideTheDimensionTablesGivesTheNoticeAndStays) {
    toResults();
    QPointer<Screen> results = current();
    // `d0` is set to 200 on the record after the results are shown, so the dimension lookup finds
    // nothing for it.
    record.d0 = 200;
    click("cmdmere");

    EXPECT_EQ(messages.shown,
              std::vector<Message>{noticeMessage("U bazi ne postoje podaci za proracunato vreteno")});
    // The notice takes the place of the end screen: the results screen stays current and `frmmere`
    // is never created.
    EXPECT_EQ(current(), results.data());
    EXPECT_FALSE(screenExists("frmmere"));
}

// ---- the ways out of the road --------------------------------------------

enum class Stage { Chooser, Input, DutyCycle, Bearings, Results };

struct Ending {
    const char* name;
    Stage stage;
    const char* control; // empty: the window's own close button
    // Only the `InputCancel` and `BearingsCancel` cases expect the notice.
    bool withMessage;
};
void PrintTo(const Ending& c, std::ostream* os) {
    *os << c.name;
}

class EndingTest : public NewDesignRoadTest, public ::testing::WithParamInterface<Ending> {
  protected:
    // Walks the road stage by stage with the default entries and stops at the requested stage.
    // Each later stage therefore passes every earlier one.
    void goTo(Stage stage) {
        startToChooser();
        if (stage == Stage::Chooser) return;
        click("Command1");
        if (stage == Stage::Input) return;
        enter(defaultEntries());
        click("cmdok");
        if (stage == Stage::DutyCycle) return;
        enterDutyCycle(defaultDutyCycle());
        click("cmdok");
        if (stage == Stage::Bearings) return;
        setField("Combo1", kLubrication);
        setField("Combo2", kPackage);
        click("cmdok");
    }
};

TEST_P(EndingTest, EndsTheProgram) {
    const Ending& e = GetParam();
    goTo(e.stage);
    ASSERT_FALSE(nav().hasEnded());
    // An empty control means the window is closed with `close()` instead of a click.
    if (*e.control)
        click(e.control);
    else {
        current()->close();
        // `settle()` lets the close events run before `hasEnded` is checked.
        settle();
    }
    EXPECT_TRUE(nav().hasEnded());
    // No screen may stay visible after any ending.
    EXPECT_EQ(visibleScreenCount(), 0);
    // Only the cases marked `withMessage` may show the notice, and every other case must show
    // nothing.
    if (e.withMessage)
        EXPECT_EQ(messages.shown, std::vector<Message>{noticeMessage("Korisnicki prekid rada programa.")});
    else
        EXPECT_TRUE(messages.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(Road, EndingTest,
                         ::testing::Values(Ending{"ChooserCloseButton", Stage::Chooser, "", false},
                                           Ending{"InputCancel", Stage::Input, "cndcancel", true},
                                           Ending{"InputCloseButton", Stage::Input, "", false},
                                           Ending{"DutyCycleCancel", Stage::DutyCycle, "cmdcancel", false},
                                           Ending{"DutyCycleCloseButton", Stage::DutyCycle, "", false},
                                           Ending{"BearingsCancel", Stage::Bearings, "cmdcancel", true},
                                           Ending{"BearingsCloseButton", Stage::Bearings, "", false},
                                           Ending{"ResultsKraj", Stage::Results, "cmdkraj", false},
                                           Ending{"ResultsCloseButton", Stage::Results, "", false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace korvalis::testing
