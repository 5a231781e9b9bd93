// Every screen of the program as it opens on its road: each access key
// stands for one control, every label of an entry has one, and the window
// fits a 1280×800 screen with room for its title bar.
#include "NewDesignRoad.h"

#include "screens/forms/AccessKeys.h"
#include "screens/navigation/Screen.h"

#include <QDir>
#include <QLabel>
#include <QScreen>

#include <map>

namespace korvalis::testing {
namespace {

class EveryScreenTest;

// Pairs the name used as the test-name suffix (and, when screenshots are wanted, as the file name)
// with a function that drives the fixture from start-up to one screen. The captureless lambdas in
// kScreens convert to this plain function pointer.
struct ScreenCase {
    const char* name;
    void (*open)(EveryScreenTest&); // ends on the screen
};
// Lets googletest print a parameter by its name in failure output instead of dumping the struct's
// bytes.
void PrintTo(const ScreenCase& c, std::ostream* os) {
    *os << c.name;
}

// Each road is built from NewDesignRoad steps, and the roads build on one another: bearings runs
// the whole dutyCycle road first and then confirms one more screen.
class EveryScreenTest : public NewDesignRoad, public ::testing::WithParamInterface<ScreenCase> {
  public:
    // The roads to the screens.
    void splash() { nav().start(); }
    void chooser() { startToChooser(); }
    void input() { openInput(); }
    // Fills the input screen with defaultEntries and confirms it with cmdok, which leaves the run
    // on the next screen of the design road.
    void dutyCycle() {
        openInput();
        enter(defaultEntries());
        click(QStringLiteral("cmdok"));
    }
    void bearings() {
        dutyCycle();
        enterDutyCycle(defaultDutyCycle());
        click(QStringLiteral("cmdok"));
    }
    void results() { toResults(); }
    // Clicks the buttons in the order given, each on whichever screen the previous click left
    // open. For example, {"cmdmere", "Command1"} clicks cmdmere on the results screen and then
    // Command1 on the screen that cmdmere opened.
    void fromResults(std::initializer_list<const char*> buttons) {
        toResults();
        for (const char* button : buttons)
            click(QString::fromLatin1(button));
    }
    void existing() {
        startToChooser();
        choose(QStringLiteral("PRORAČUN KRUTOSTI POSTOJEĆEG VRETENA"));
    }
    // Takes the same steps as ExistingScrewRoad::toResults, but without its screen-name asserts.
    // The std::map visits keys in sorted order, so Combo1 is set before Text1 to Text4; the screen
    // reads the fields only when Command1 is clicked.
    void existingResults() {
        existing();
        for (const auto& [name, text] : std::map<QString, QString>{
                 {"Text1", "40"}, {"Text2", "10"}, {"Text3", "1500"}, {"Text4", "1000"}, {"Combo1", "oba"}})
            setField(name, text);
        click(QStringLiteral("Command1"));
        // After Command1, Combo1 and Combo2 are the bearing screen's boxes, not the fixing box of
        // the previous screen.
        setField(QStringLiteral("Combo1"), kLubrication);
        setField(QStringLiteral("Combo2"), kPackage);
        click(QStringLiteral("cmdok"));
    }
    void screwList() {
        startToChooser();
        choose(QStringLiteral("PRIKAZ DIMENZIJA POSTOJEĆIH VRETENA"));
    }
    void endList() {
        screwList();
        click(QStringLiteral("Command1"));
    }
};

// There is one entry per screen. Each name must be a valid googletest name, because the
// instantiation appends it to the test name.
const ScreenCase kScreens[] = {
    {"Splash", [](EveryScreenTest& t) { t.splash(); }},
    {"Chooser", [](EveryScreenTest& t) { t.chooser(); }},
    {"Input", [](EveryScreenTest& t) { t.input(); }},
    {"DutyCycle", [](EveryScreenTest& t) { t.dutyCycle(); }},
    {"Bearings", [](EveryScreenTest& t) { t.bearings(); }},
    {"Results", [](EveryScreenTest& t) { t.results(); }},
    {"Sheet", [](EveryScreenTest& t) { t.fromResults({"cmdproracun"}); }},
    {"Drive", [](EveryScreenTest& t) { t.fromResults({"cmdpogon"}); }},
    {"Candidates", [](EveryScreenTest& t) { t.fromResults({"cmdkandidati"}); }},
    {"Accuracy", [](EveryScreenTest& t) { t.fromResults({"cmdtacnost"}); }},
    {"EndDimensions", [](EveryScreenTest& t) { t.fromResults({"cmdmere"}); }},
    {"Nut",
     [](EveryScreenTest& t) {
         t.fromResults({"cmdmere", "Command1"});
     }},
    {"Existing", [](EveryScreenTest& t) { t.existing(); }},
    {"ExistingResults", [](EveryScreenTest& t) { t.existingResults(); }},
    {"ScrewList", [](EveryScreenTest& t) { t.screwList(); }},
    {"EndList", [](EveryScreenTest& t) { t.endList(); }},
};

TEST_P(EveryScreenTest, EachAccessKeyStandsForOneControlAndEveryEntryHasOne) {
    GetParam().open(*this);
    // A road may stop on an ASSERT inside a helper, and that only returns from the helper, so the
    // test checks for a fatal failure itself.
    if (HasFatalFailure()) return;
    Screen* screen = current();
    ASSERT_NE(screen, nullptr);
    // Collects every owner of each access key, so a key claimed twice fails once and lists all of
    // its owners.
    std::map<QChar, QStringList> owners;
    for (const AccessKeyOwner& k : accessKeys(screen))
        owners[k.key] << k.owner->objectName();
    for (const auto& [key, names] : owners)
        EXPECT_EQ(names.size(), 1) << currentName().toStdString() << " Alt+" << QString(key).toStdString()
                                   << ": " << names.join(' ').toStdString();
    // Only labels with a buddy label an entry, and each of those must carry an access key;
    // accessKey gives a null QChar when the text has none.
    for (const QLabel* label : screen->findChildren<QLabel*>()) {
        if (!label->buddy()) continue;
        EXPECT_FALSE(accessKey(label->text()).isNull())
            << currentName().toStdString() << " " << label->objectName().toStdString() << " \""
            << label->text().toStdString() << "\"";
    }
}

// The window lies on the screen's free area with room above it for a title
// bar and around it for the borders a window manager adds.
TEST_P(EveryScreenTest, FitsTheScreenWithItsTitleBar) {
    GetParam().open(*this);
    if (HasFatalFailure()) return;
    Screen* screen = current();
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->screen(), nullptr);
    // Uses the available geometry, which excludes panels and taskbars, not the full screen size.
    const QRect area = screen->screen()->availableGeometry();
    // The room check below is only meaningful on the 1280×800 test screen, so any other size stops
    // the test.
    ASSERT_EQ(area.size(), QSize(1280, 800)) << "the tests' screen";
    // Leaves 4 px for borders on the left, right and bottom and 40 px above for the title bar. For
    // an area at 0,0 this gives x from 4 to 1275 and y from 40 to 795, which is 1272×756.
    const QRect room = area.adjusted(4, 40, -4, -4);
    EXPECT_TRUE(room.contains(screen->geometry()))
        << currentName().toStdString() << " at " << screen->geometry().x() << "," << screen->geometry().y()
        << " size " << screen->width() << "x" << screen->height();
    // For a look at every screen: KORVALIS_SCREENSHOTS=DIR keeps each as DIR/NAME.png.
    if (const QString folder = qEnvironmentVariable("KORVALIS_SCREENSHOTS"); !folder.isEmpty())
        screen->grab().save(
            QDir(folder).filePath(QString::fromLatin1(GetParam().name) + QStringLiteral(".png")));
}

// Names each instance after its case, so a failure reads as something like
// Screens/EveryScreenTest.FitsTheScreenWithItsTitleBar/Nut.
INSTANTIATE_TEST_SUITE_P(Screens, EveryScreenTest, ::testing::ValuesIn(kScreens),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace korvalis::testing
