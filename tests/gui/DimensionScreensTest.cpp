// The end-dimension screen frmmere and the nut screen FRMPRIR, reached from
// the results screen: what they show, where their buttons lead, printing.
#include "ExistingScrewRoad.h"

#include "reports/EndDimensionsReport.h"
#include "reports/NutReport.h"
#include "screens/forms/FRMPRIR.h"
#include "screens/forms/frmmere.h"
#include "support/FixtureCatalogue.h"

#include <QGroupBox>
#include <QSvgRenderer>
#include <QSvgWidget>

namespace korvalis::testing {
namespace {

// Every dimension of the 40x10 rows is different, so a value in the wrong
// label shows. A 40x5 row comes first and a second 40x10 row after it: the
// look-up takes the first row matching both.
const char* const kCatalogueSql = R"sql(
CREATE TABLE vretena (d0 REAL, hzv REAL, dj REAL, C REAL, i REAL, ki REAL, d REAL);
INSERT INTO vretena VALUES (40, 10, 34.91, 63400, 5, 6.5, 30);
CREATE TABLE NIPPON (d REAL, De REAL, B REAL, d1 REAL, d2 REAL, De1 REAL, De2 REAL, oznaka TEXT,
                     ngu REAL, ngm REAL, CB2 REAL, CB3 REAL, CB4 REAL);
INSERT INTO NIPPON VALUES (30, 62, 15, 39.6, 43.4, 52.4, 48.6, 'AKL 30-62-15', 5600, 4300, 1030, 1520, 2010);
CREATE TABLE krajv (d0 REAL, hzv REAL, dm REAL, d1 REAL, d11 REAL, d12 REAL, L REAL, L1 REAL,
                    L12 REAL, L2 REAL, L3 REAL, L5 REAL, L11 REAL, L13 REAL, d14 REAL, d15 REAL,
                    L4 REAL, L14 REAL, L15 REAL);
INSERT INTO krajv VALUES (25, 10, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114, 115, 116, 117);
INSERT INTO krajv VALUES (40, 5, 201, 202, 203, 204, 205, 206, 207, 208, 209, 210, 211, 212, 213, 214, 215, 216, 217);
INSERT INTO krajv VALUES (40, 10, 301.5, 302, 303, 304, 305, 306, 307, 308, 309, 310, 311, 312, 313, 314, 315, 316, 317);
INSERT INTO krajv VALUES (40, 10, 401, 402, 403, 404, 405, 406, 407, 408, 409, 410, 411, 412, 413, 414, 415, 416, 417);
INSERT INTO krajv VALUES (63, 10, 501, 502, 503, 504, 505, 506, 507, 508, 509, 510, 511, 512, 513, 514, 515, 516, 517);
CREATE TABLE Navrtke (Ca REAL, dj REAL, d0 REAL, hzv REAL, model TEXT, d4max REAL, d1 REAL,
                      D3 REAL, D4 REAL, d5 REAL, D6 REAL, D7 TEXT, L REAL, L1 REAL, L2 REAL,
                      L7 REAL, L8 REAL, L10 REAL, L11 REAL, L12 REAL, tip TEXT);
INSERT INTO Navrtke VALUES (22100, 21.74, 25, 10, 'FDN 25x10-4', 701, 702, 703, 704, 705, 706, 'M6', 708, 709, 710, 711, 712, 713, 714, 715, '1');
INSERT INTO Navrtke VALUES (24700, 37.32, 40, 5, 'FDN 40x5-5', 801, 802, 803, 804, 805, 806, 'M6', 808, 809, 810, 811, 812, 813, 814, 815, '2');
INSERT INTO Navrtke VALUES (63400, 34.91, 40, 10, 'FDN 40x10-5', 601, 602, 603, 604, 605.5, 606, 'M8x1', 608, 609, 610, 611, 612, 613, 614, 615, '2');
INSERT INTO Navrtke VALUES (63400, 34.91, 40, 10, 'second 40x10', 901, 902, 903, 904, 905, 906, 'M6', 908, 909, 910, 911, 912, 913, 914, 915, '1');
INSERT INTO Navrtke VALUES (77200, 57.91, 63, 10, 'FDN 63x10-5', 951, 952, 953, 954, 955, 956, 'M8x1', 958, 959, 960, 961, 962, 963, 964, 965, '2');
)sql";

// One expected caption/value pair on a screen: the object names of the caption label and the value
// label, and the text each must show. The texts are decoded as UTF-8 in expectShown, so captions
// with non-ASCII letters can be listed as they are.
struct Shown {
    const char* captionLabel;
    const char* caption;
    const char* valueLabel;
    const char* value;
};

// frmmere for the first 40x10 row of krajv.
const std::vector<Shown> kEndScreen = {
    {"Label1_0", " d    [mm]", "Label18", "301.5"}, {"Label2_0", "d1   [mm]", "Label19", "302"},
    {"Label3", "d11 [mm]", "Label20", "303"},       {"Label4", "d12 [mm]", "Label21", "304"},
    {"Label7", "L      [mm]", "Label24", "305"},    {"Label8", "L1    [mm]", "Label25", "306"},
    {"Label9", "L2    [mm]", "Label26", "308"},     {"Label10", "L3    [mm]", "Label27", "309"},
    {"Label12", "L5    [mm]", "Label29", "310"},    {"Label13", "L11  [mm]", "Label30", "311"},
    {"Label14", "L12  [mm]", "Label31", "307"},     {"Label15", "L13  [mm]", "Label32", "312"},
    {"Label5", "d14 [mm]", "Label22", "313"},       {"Label6", "d15 [mm]", "Label23", "314"},
    {"Label11", "L4    [mm]", "Label28", "315"},    {"Label16", "L14  [mm]", "Label33", "316"},
    {"Label17", "L15  [mm]", "Label34", "317"},
};

// FRMPRIR for the first 40x10 row of navrtke.
const std::vector<Shown> kNutScreen = {
    {"Label35", "Model", "Label52", "FDN 40x10-5"},     {"Label36", "d4max [mm]", "Label53", "601"},
    {"Label37", "D1         [mm]", "Label54", "602"},   {"Label38", "D3         [mm]", "Label55", "603"},
    {"Label39", "D4         [mm]", "Label56", "604"},   {"Label40", "D5         [mm]", "Label57", "605.5"},
    {"Label41", "D6         [mm]", "Label58", "606"},   {"Label42", "D7         [mm]", "Label59", "M8x1"},
    {"Label43", "L            [mm]", "Label60", "608"}, {"Label44", "L1   [mm]", "Label61", "609"},
    {"Label45", "L2   [mm]", "Label62", "610"},         {"Label46", "L7   [mm]", "Label64", "611"},
    {"Label47", "L8   [mm]", "Label65", "612"},         {"Label48", "L10 [mm]", "Label66", "613"},
    {"Label49", "L11 [mm]", "Label67", "614"},          {"Label50", "L12 [mm]", "Label68", "615"},
    {"Label51", "Oblik prirubnice", "Label69", "2"},
};

// Frame1's title on FRMPRIR for a d0 of 40. ANewCalculationLooksTheDimensionsUpAfresh shows the
// trailing number follows the screw (d0 63 gives "... d0 63"). The nut print test also passes it
// to buildNutReport, so the printed caption must match the frame exactly.
const QString kNutCaption = QStringLiteral("preporucene mere navrtke za vreteno nazivnog precnika d0 40");
// The single notice expected when the fixture printer is set to PrintResult::Failed, on either
// screen.
const Message kPrinterProblem = noticeMessage(QStringLiteral("Postoji problem sa štampacem."));

// Tests start on the existing-screw road and then look everything up in the small catalogue above
// rather than the program's full data, so each shown value can be traced to one row.
class DimensionScreensTest : public ExistingScrewRoad {
  protected:
    // The base SetUp must run first. useCatalogue then points the program at catalogue_, which is
    // a member and so already built from kCatalogueSql when SetUp runs.
    void SetUp() override {
        ExistingScrewRoad::SetUp();
        useCatalogue(catalogue_.location());
    }

    // The results screen of the 40x10 screw, reached by the existing-screw road.
    void toResults40() { toResults({"40", "10", "1500", "1000", "oba"}); }
    // The results screen's cmdmere button leads to frmmere. The assertion stops the test here if
    // the look-up opened no screen.
    void toEndScreen() {
        toResults40();
        click("cmdmere");
        ASSERT_EQ(currentName(), "frmmere");
    }
    // On frmmere, Command1 opens the nut screen. On FRMPRIR a button with the same name starts a
    // new calculation instead (see NewCalculationTest).
    void toNutScreen() {
        toEndScreen();
        click("Command1");
        ASSERT_EQ(currentName(), "FRMPRIR");
    }
    // Every row is checked even after a mismatch, because EXPECT does not stop. Streaming the
    // label's object name tells which label failed.
    void expectShown(const std::vector<Shown>& rows) {
        for (const Shown& row : rows) {
            EXPECT_EQ(labelText(row.captionLabel), QString::fromUtf8(row.caption)) << row.captionLabel;
            EXPECT_EQ(labelText(row.valueLabel), QString::fromUtf8(row.value)) << row.valueLabel;
        }
    }
    // Both drawings of the screen are loaded from the program's resources.
    void expectDrawings() {
        // Both drawings are required: the ASSERT stops at the first missing widget. isValid() on
        // the renderer is true only if the SVG was actually loaded.
        for (const char* name : {"Image1", "Image2"}) {
            auto* drawing = child<QSvgWidget>(name);
            ASSERT_NE(drawing, nullptr) << name;
            EXPECT_TRUE(drawing->renderer()->isValid()) << name;
        }
    }
    // Returns an empty title when Frame1 is missing, so the comparisons fail instead of
    // dereferencing null.
    QString nutFrameTitle() const {
        auto* frame = child<QGroupBox>("Frame1");
        return frame ? frame->title() : QString();
    }

    // Built from kCatalogueSql; its location is handed to useCatalogue in SetUp.
    FixtureCatalogue catalogue_{kCatalogueSql};
};

// For 40x10 the look-up must skip the 25x10 and 40x5 rows and take the first 40x10 row (dm 301.5),
// not the second (401). Column order and label order differ: Label31 shows L12 = 307, while
// Label26 shows L2 = 308.
TEST_F(DimensionScreensTest, MereShowsTheEndDimensionsOfTheFirstMatchingRow) {
    toEndScreen();
    expectShown(kEndScreen);
    expectDrawings();
    EXPECT_EQ(current()->windowTitle(), "KORVALIS - mere kraja vretena i navrtke");
    // frmmere replaces the results screen, so only one screen is visible.
    EXPECT_EQ(visibleScreenCount(), 1);
    // The results screen is not just hidden here; it no longer exists.
    EXPECT_FALSE(screenExists("frmizlaz1"));
    EXPECT_TRUE(messages.shown.empty());
}

// Of the two 40x10 rows in Navrtke, the first, 'FDN 40x10-5', is shown, not 'second 40x10'. The
// 40x5 row with a different Ca is not chosen either.
TEST_F(DimensionScreensTest, TheNutScreenShowsWhatMereFilledIn) {
    toNutScreen();
    expectShown(kNutScreen);
    expectDrawings();
    EXPECT_EQ(nutFrameTitle(), kNutCaption);
    // Pins the trailing diameter on its own, so a wrongly formatted d0 (anything other than "40")
    // shows up separately from the rest of the caption.
    EXPECT_TRUE(nutFrameTitle().endsWith(QStringLiteral("d0 40")));
    // There is no Label63: the value labels in kNutScreen jump from Label62 to Label64.
    EXPECT_EQ(child<QLabel>("Label63"), nullptr);
    EXPECT_EQ(current()->windowTitle(), "Izgled navrtke prema DIN 69051-5 (primer Warner Ecectric)");
    EXPECT_EQ(visibleScreenCount(), 1);
}

// One bound case: name becomes the test's suffix, d0 is written into the record, lookedUp says
// whether frmmere must open, and firstEndValue is the value expected in Label18 when it does.
struct RangeCase {
    const char* name;
    double d0;
    bool lookedUp;
    const char* firstEndValue; // Label18 when looked up
};

class DimensionRangeTest : public DimensionScreensTest, public ::testing::WithParamInterface<RangeCase> {};

// The record is filled for 40x10 on the way, and only d0 is overwritten, so hzv stays 10. With d0
// 25 the look-up must find the krajv row starting 101; with 63, the row starting 501.
TEST_P(DimensionRangeTest, OnlyScrewsFrom25To63AreLookedUp) {
    const RangeCase& c = GetParam();
    toResults40();
    // The record as a design of that screw would leave it.
    record.d0 = c.d0;
    click("cmdmere");
    if (c.lookedUp) {
        EXPECT_TRUE(messages.shown.empty());
        ASSERT_EQ(currentName(), "frmmere");
        EXPECT_EQ(labelText("Label18"), c.firstEndValue);
    } else {
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0],
                  noticeMessage(QStringLiteral("U bazi ne postoje podaci za proracunato vreteno")));
        EXPECT_EQ(currentName(), "frmizlaz1");
        EXPECT_FALSE(screenExists("frmmere"));
        EXPECT_FALSE(screenExists("FRMPRIR"));
    }
}

// 25 and 63 are inclusive bounds; 24.9 and 63.1 lie just outside them. The lambda names each
// instance after its case's name field.
INSTANTIATE_TEST_SUITE_P(Bounds, DimensionRangeTest,
                         ::testing::Values(RangeCase{"Lowest25", 25, true, "101"},
                                           RangeCase{"Highest63", 63, true, "501"},
                                           RangeCase{"Below24point9", 24.9, false, ""},
                                           RangeCase{"Above63point1", 63.1, false, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

// The nut data is already in the calculation while frmmere is open, yet Kraj must end the program
// without building FRMPRIR.
TEST_F(DimensionScreensTest, KrajOnTheEndScreenEndsAlthoughTheNutIsLookedUp) {
    toEndScreen();
    ASSERT_TRUE(calculation.dimensions()) << "the nut the nut screen would show";
    click("cmdcancel");
    settle();
    EXPECT_TRUE(nav().hasEnded());
    EXPECT_EQ(visibleScreenCount(), 0);
    EXPECT_FALSE(screenExists("FRMPRIR"));
    EXPECT_TRUE(messages.shown.empty());
}

// On FRMPRIR the Kraj button is Command3.
TEST_F(DimensionScreensTest, KrajOnTheNutScreenEnds) {
    toNutScreen();
    click("Command3");
    EXPECT_TRUE(nav().hasEnded());
    EXPECT_EQ(visibleScreenCount(), 0);
    EXPECT_TRUE(messages.shown.empty());
}

// The button that starts a new calculation differs per screen: cmdnovi on frmmere, Command1 on
// FRMPRIR.
struct NewCalculationCase {
    const char* name;
    bool fromNutScreen;
    const char* button;
};

class NewCalculationTest : public DimensionScreensTest,
                           public ::testing::WithParamInterface<NewCalculationCase> {};

// Either button must lead to frmprvi with the new-screw choice preselected in Combo1, as the only
// visible screen, with navigation still running.
TEST_P(NewCalculationTest, OpensTheChooserOnANewDesign) {
    const NewCalculationCase& c = GetParam();
    if (c.fromNutScreen)
        toNutScreen();
    else
        toEndScreen();
    click(c.button);
    ASSERT_EQ(currentName(), "frmprvi");
    EXPECT_EQ(fieldText("Combo1"), QStringLiteral("PRORAČUN NOVOG VRETENA"));
    EXPECT_EQ(visibleScreenCount(), 1);
    EXPECT_FALSE(nav().hasEnded());
}

INSTANTIATE_TEST_SUITE_P(Screens, NewCalculationTest,
                         ::testing::Values(NewCalculationCase{"EndScreen", false, "cmdnovi"},
                                           NewCalculationCase{"NutScreen", true, "Command1"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Goes round again as an existing screw with the same entries but d0 63. The end screen must then
// show the 63x10 row (L15 517 in Label34), the nut screen must show FDN 63x10-5, and the frame
// title must end in 63, so nothing from the 40 look-up is reused.
TEST_F(DimensionScreensTest, ANewCalculationLooksTheDimensionsUpAfresh) {
    toEndScreen();
    click("cmdnovi");
    choose(QStringLiteral("PRORAČUN KRUTOSTI POSTOJEĆEG VRETENA"));
    enter({"40", "10", "1500", "1000", "oba"});
    click("Command1");
    chooseBearings();
    record.d0 = 63;
    click("cmdmere");
    ASSERT_EQ(currentName(), "frmmere");
    EXPECT_EQ(labelText("Label34"), "517");
    click("Command1");
    EXPECT_EQ(labelText("Label52"), "FDN 63x10-5");
    EXPECT_EQ(nutFrameTitle(), "preporucene mere navrtke za vreteno nazivnog precnika d0 63");
}

TEST_F(DimensionScreensTest, PrintSendsTheEndDimensionsAsShown) {
    toEndScreen();
    // The cast is valid because toEndScreen asserted that the current screen is frmmere.
    // dimensions() holds the strings the labels show, e.g. dm "301.5".
    const EndDimensions shown = static_cast<frmmere*>(current())->dimensions();
    EXPECT_EQ(shown.dm, "301.5");
    EXPECT_EQ(shown.L15, "317");
    click("CMDPRINT");
    // A second print must produce the same report again, so printing changes nothing on the
    // screen.
    click("CMDPRINT");
    ASSERT_EQ(printer.printed.size(), 2u);
    EXPECT_EQ(printer.printed[0], buildEndDimensionsReport(shown));
    EXPECT_EQ(printer.printed[1], printer.printed[0]);
    EXPECT_EQ(currentName(), "frmmere");
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(DimensionScreensTest, PrintSendsTheNutAsShown) {
    toNutScreen();
    // The cast is valid because toNutScreen asserted FRMPRIR. tip "2" is the flange shape taken
    // from the catalogue row.
    const NutDimensions shown = static_cast<FRMPRIR*>(current())->nut();
    EXPECT_EQ(shown.model, "FDN 40x10-5");
    EXPECT_EQ(shown.tip, "2");
    click("Command2");
    ASSERT_EQ(printer.printed.size(), 1u);
    // The nut report is built from the frame's caption plus the nut fields; Command2 is the print
    // button on this screen.
    EXPECT_EQ(printer.printed[0], buildNutReport(kNutCaption.toStdString(), shown));
    EXPECT_EQ(currentName(), "FRMPRIR");
}

// One screen's print button: nutScreen picks which screen to open, button names its print control.
struct PrintFailureCase {
    const char* name;
    bool nutScreen;
    const char* button;
};

class PrintFailureTest : public DimensionScreensTest,
                         public ::testing::WithParamInterface<PrintFailureCase> {};

TEST_P(PrintFailureTest, TellsTheUserOnceAndLeavesTheScreenAsItWas) {
    const PrintFailureCase& c = GetParam();
    if (c.nutScreen)
        toNutScreen();
    else
        toEndScreen();
    // Set after reaching the screen, so only the print itself fails.
    printer.result = PrintResult::Failed;
    click(c.button);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0], kPrinterProblem);
    // A failed print stays on the same screen, shows the same labels as before, and does not end
    // the program.
    EXPECT_EQ(currentName(), c.nutScreen ? "FRMPRIR" : "frmmere");
    expectShown(c.nutScreen ? kNutScreen : kEndScreen);
    EXPECT_FALSE(nav().hasEnded());
}

INSTANTIATE_TEST_SUITE_P(Screens, PrintFailureTest,
                         ::testing::Values(PrintFailureCase{"EndScreen", false, "CMDPRINT"},
                                           PrintFailureCase{"NutScreen", true, "Command2"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace korvalis::testing
