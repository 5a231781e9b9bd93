// The catalogue browser: the screw list frmvret and the end-dimension list
// frmkv, their columns, fresh lists on every visit, and their buttons.
#include "GuiTest.h"

#include "support/FixtureCatalogue.h"

#include <QLabel>
#include <QListWidget>
#include <QSvgRenderer>
#include <QSvgWidget>
#include <QTest>

namespace korvalis::testing {
namespace {

// Three screws by ascending dj, and three screw ends by ascending d0; every
// field of every row differs, so a value in the wrong list shows.
const char* const kCatalogueSql = R"sql(
CREATE TABLE vretena (d0 REAL, hzv REAL, dj REAL, C REAL, i REAL, ki REAL, d REAL);
INSERT INTO vretena VALUES (16, 5, 13.32, 7310, 3, 2.9, 12);
INSERT INTO vretena VALUES (25, 10, 21.74, 22100, 4, 14.39, 20);
INSERT INTO vretena VALUES (40, 20, 34.91, 51300, 4, 20.5, 30);
CREATE TABLE krajv (d0 REAL, hzv REAL, dm REAL, d1 REAL, d11 REAL, d12 REAL, L REAL, L1 REAL,
                    L12 REAL, L2 REAL, L3 REAL, L5 REAL, L11 REAL, L13 REAL, d14 REAL, d15 REAL,
                    L4 REAL, L14 REAL, L15 REAL);
INSERT INTO krajv VALUES (25, 5, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114, 115, 116.5, 117);
INSERT INTO krajv VALUES (32, 10, 201, 202, 203, 204, 205, 206, 207, 208, 209, 210, 211, 212, 213, 214, 215, 216, 217);
INSERT INTO krajv VALUES (40, 20, 301, 302, 303, 304, 305, 306, 307, 308, 309, 310, 311, 312, 313, 314, 315, 316, 317);
)sql";

// The chooser entry that opens frmvret, used both by toScrewList and by EmptyEndTableTest.
const QString kScrewList = QStringLiteral("PRIKAZ DIMENZIJA POSTOJEĆIH VRETENA");

// One list widget, by object name, with the texts its rows must show from top to bottom.
struct ListColumn {
    const char* list;
    QStringList entries;
};

// Each list maps to one vretena column of kCatalogueSql: List1 is d0, List2 is dj, List3 is hzv
// and List4 is C, so i, ki and d appear in none. Whole numbers must show without decimals ("7310",
// not "7310.0").
const std::vector<ListColumn> kScrewColumns = {
    {"List1", {"16", "25", "40"}},
    {"List2", {"13.32", "21.74", "34.91"}},
    {"List3", {"5", "10", "20"}},
    {"List4", {"7310", "22100", "51300"}},
};

// The first row's values give the mapping: List3 is L (105), List4 is L1 (106), List5 is dm (101),
// List6 is d11 (103), List7 is d12 (104), List8 is L12 (107), List9 is L4 (115), List10 is L14
// (116.5, so a fraction must keep its decimal), List11 is d15 (114) and List12 is d14 (113).
// List14 and List15 show hzv and d0 again for the second group.
const std::vector<ListColumn> kEndColumns = {
    {"List1", {"25", "32", "40"}},       {"List2", {"5", "10", "20"}},      {"List3", {"105", "205", "305"}},
    {"List4", {"106", "206", "306"}},    {"List5", {"101", "201", "301"}},  {"List6", {"103", "203", "303"}},
    {"List7", {"104", "204", "304"}},    {"List8", {"107", "207", "307"}},  {"List9", {"115", "215", "315"}},
    {"List10", {"116.5", "216", "316"}}, {"List11", {"114", "214", "314"}}, {"List12", {"113", "213", "313"}},
    {"List14", {"5", "10", "20"}},       {"List15", {"25", "32", "40"}},
};

// Each test gets its own fixture catalogue, and the program is pointed at it before any screen
// opens.
class CatalogueBrowserTest : public GuiTest {
  protected:
    void SetUp() override {
        GuiTest::SetUp();
        // catalogue_ is a member, so it is built before SetUp runs and its location is already
        // valid here; the lists opened later read its rows.
        useCatalogue(catalogue_.location());
    }

    // A failed ASSERT inside a helper only returns from the helper, so the calling test keeps
    // running and its own checks then fail.
    void toScrewList() {
        startToChooser();
        choose(kScrewList);
        ASSERT_EQ(currentName(), "frmvret");
    }
    // Command1 on frmvret is the way to frmkv.
    void toEndList() {
        toScrewList();
        click("Command1");
        ASSERT_EQ(currentName(), "frmkv");
    }
    // Row texts in display order. A missing widget records a failure and yields an empty list, so
    // the comparison that follows fails instead of dereferencing null.
    QStringList entries(const char* list) const {
        auto* widget = child<QListWidget>(list);
        EXPECT_NE(widget, nullptr) << list;
        QStringList texts;
        if (widget)
            for (int row = 0; row < widget->count(); ++row)
                texts << widget->item(row)->text();
        return texts;
    }
    // Whole lists are compared, so a row shown twice or left out changes the count and fails, as a
    // list filled again without clearing would.
    void expectColumns(const std::vector<ListColumn>& columns) {
        for (const ListColumn& column : columns)
            EXPECT_EQ(entries(column.list), column.entries) << column.list;
    }
    // The x position of each named widget, in the given order, must increase.
    void expectLeftToRight(const std::vector<const char*>& names) {
        // Starting below zero lets the first widget sit at x = 0. The check is strict, so two
        // lists at the same x fail.
        int lastX = -1;
        for (const char* name : names) {
            auto* widget = child<QWidget>(name);
            ASSERT_NE(widget, nullptr) << name;
            // Positions are mapped into the screen window, so widgets inside different containers
            // are compared on one axis.
            const int x = widget->mapTo(current(), QPoint(0, 0)).x();
            EXPECT_GT(x, lastX) << name;
            lastX = x;
        }
    }

    FixtureCatalogue catalogue_{kCatalogueSql};
};

TEST_F(CatalogueBrowserTest, TheScrewListShowsEveryScrewOnceInEveryColumn) {
    toScrewList();
    expectColumns(kScrewColumns);
    // On screen the order is d0, hzv, dj, C, which is not the order of the List names.
    expectLeftToRight({"List1", "List3", "List2", "List4"});
    EXPECT_EQ(current()->windowTitle(), "KORVALIS - dimenzije vretena");
    // The line that says which catalogue the list comes from.
    auto* catalogue = child<QLabel>("lblKatalog");
    ASSERT_NE(catalogue, nullptr);
    // For the default source the label is "Katalog: " followed by the fixture file's path and
    // nothing else.
    EXPECT_EQ(catalogue->text(),
              QStringLiteral("Katalog: ") + QString::fromStdString(catalogue_.location().file.string()));
    EXPECT_TRUE(catalogue->isVisible());
}

// Only the source differs from the default: the path stays the same and the label gains the
// user-catalogue suffix.
TEST_F(CatalogueBrowserTest, TheScrewListNamesTheUsersCatalogue) {
    CatalogueLocation user = catalogue_.location();
    user.source = CatalogueSource::User;
    useCatalogue(user);
    toScrewList();
    auto* catalogue = child<QLabel>("lblKatalog");
    ASSERT_NE(catalogue, nullptr);
    EXPECT_EQ(catalogue->text(), QStringLiteral("Katalog: %1 (katalog korisnika)")
                                     .arg(QString::fromStdString(catalogue_.location().file.string())));
}

TEST_F(CatalogueBrowserTest, TheEndListShowsEveryRowOnceInBothGroups) {
    toEndList();
    expectColumns(kEndColumns);
    // The two groups are checked separately; each must run left to right on its own.
    expectLeftToRight({"List1", "List2", "List5", "List6", "List7", "List3", "List4", "List8"});
    // The second group starts again with d0 (List15) and hzv (List14).
    expectLeftToRight({"List15", "List14", "List9", "List10", "List11", "List12"});
    for (const char* name : {"Image1", "Image2"}) {
        auto* drawing = child<QSvgWidget>(name);
        ASSERT_NE(drawing, nullptr) << name;
        // Both drawings must load as valid SVG, not just exist as widgets.
        EXPECT_TRUE(drawing->renderer()->isValid()) << name;
    }
    EXPECT_EQ(current()->windowTitle(), "KORVALIS - preporucene mere krajeva vretena");
    // Opening frmkv hides frmvret, so only one screen is visible.
    EXPECT_EQ(visibleScreenCount(), 1);
}

// A second visit must list each row once, so every visit has to clear its lists before filling
// them.
TEST_F(CatalogueBrowserTest, BrowsingTwiceInARowListsEveryRowOnce) {
    toEndList();
    click("Command1");
    ASSERT_EQ(currentName(), "frmprvi");
    // Back on frmprvi the chooser shows the new-design entry, not the screw list chosen before.
    EXPECT_EQ(fieldText("Combo1"), QStringLiteral("PRORAČUN NOVOG VRETENA"));
    choose(kScrewList);
    ASSERT_EQ(currentName(), "frmvret");
    expectColumns(kScrewColumns);
    click("Command1");
    ASSERT_EQ(currentName(), "frmkv");
    expectColumns(kEndColumns);
}

TEST_F(CatalogueBrowserTest, SelectingAnEntryDoesNothing) {
    toScrewList();
    auto* list = child<QListWidget>("List3");
    ASSERT_NE(list, nullptr);
    // Clicks the centre of row 1 of List3, the "10" row.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
    settle();
    // The click leaves no selection, does not navigate and does not change the lists.
    EXPECT_TRUE(list->selectedItems().isEmpty());
    EXPECT_EQ(currentName(), "frmvret");
    expectColumns(kScrewColumns);
}

// fromEndList picks whether Command2 is pressed on frmkv or on frmvret.
struct EndCase {
    const char* name;
    bool fromEndList;
};

class CatalogueBrowserEndTest : public CatalogueBrowserTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(CatalogueBrowserEndTest, KrajEndsTheProgram) {
    if (GetParam().fromEndList)
        toEndList();
    else
        toScrewList();
    click("Command2");
    EXPECT_TRUE(nav().hasEnded());
    EXPECT_EQ(visibleScreenCount(), 0);
    // The program ends with no message shown.
    EXPECT_TRUE(messages.shown.empty());
}

// Each instance is named after EndCase::name, e.g. ".../ScrewList".
INSTANTIATE_TEST_SUITE_P(Screens, CatalogueBrowserEndTest,
                         ::testing::Values(EndCase{"ScrewList", false}, EndCase{"EndList", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// One screw row but an empty krajv table.
class EmptyEndTableTest : public GuiTest {
  protected:
    void SetUp() override {
        GuiTest::SetUp();
        useCatalogue(catalogue_.location());
    }
    FixtureCatalogue catalogue_{R"sql(
CREATE TABLE vretena (d0 REAL, hzv REAL, dj REAL, C REAL, i REAL, ki REAL, d REAL);
INSERT INTO vretena VALUES (25, 10, 21.74, 22100, 4, 14.39, 20);
CREATE TABLE krajv (d0 REAL, hzv REAL, dm REAL, d1 REAL, d11 REAL, d12 REAL, L REAL, L1 REAL,
                    L12 REAL, L2 REAL, L3 REAL, L5 REAL, L11 REAL, L13 REAL, d14 REAL, d15 REAL,
                    L4 REAL, L14 REAL, L15 REAL);
)sql"};
};

TEST_F(EmptyEndTableTest, IsReportedAndTheScrewListStays) {
    startToChooser();
    choose(kScrewList);
    ASSERT_EQ(currentName(), "frmvret");
    click("Command1");
    // Command1 with no end rows gives exactly one warning, titled "Upozorenje", with some text.
    // frmvret stays open and the program keeps running.
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].title, "Upozorenje");
    EXPECT_FALSE(messages.shown[0].text.isEmpty());
    EXPECT_EQ(currentName(), "frmvret");
    EXPECT_EQ(visibleScreenCount(), 1);
    EXPECT_FALSE(nav().hasEnded());
}

} // namespace
} // namespace korvalis::testing
