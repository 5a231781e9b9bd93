// Start-up: the splash screen's keys and clicks, and the chooser.
#include "GuiTest.h"

#include "catalogue/CatalogueTable.h"
#include "screens/drawings/BakedDrawing.h"
#include "screens/drawings/DrawingRaster.h"
#include "screens/drawings/PreparedPicture.h"
#include "screens/forms/frmSplash.h"
#include "support/FixtureCatalogue.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>

#include <filesystem>
#include <fstream>

namespace korvalis::testing {
namespace {

// Fixture for the splash screen. Each test starts the navigator afresh and begins only once its
// first screen is frmSplash.
class SplashTest : public GuiTest {
  protected:
    void SetUp() override {
        GuiTest::SetUp();
        nav().start();
        // A fatal assertion in SetUp skips the test body, so no key or click is ever sent to some
        // other screen.
        ASSERT_EQ(currentName(), "frmSplash");
    }
    // Finds a widget by object name anywhere below the current screen. It returns null when no
    // child has that name.
    QWidget* named(const QString& name) const { return current()->findChild<QWidget*>(name); }
    // A press inside `widget` at a point given in the splash window's coordinates.
    void pressAt(const QPoint& windowPoint) {
        // childAt gives the deepest visible child under the point. Over the bare margin there is
        // none, so the press goes to the window itself.
        QWidget* target = current()->childAt(windowPoint);
        if (!target) target = current();
        // QTest::mouseClick takes a position local to the widget it is sent to, so the window
        // point is mapped into the target's coordinates. For the window itself, (2, 2) stays (2,
        // 2).
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(current(), windowPoint));
        settle();
    }
};

TEST_F(SplashTest, ShowsTheVersionAndTheTexts) {
    EXPECT_EQ(labelText("lblVersion"), "Version 1.0.0");
    EXPECT_EQ(labelText("lblProductName"), "KORVALIS");
    EXPECT_EQ(labelText("lblPlatform"), "Designed for Windows 95");
    EXPECT_EQ(named("Frame1")->toolTip(), "press any key to continue...");
    // The window has no title bar, so everything around the frame belongs to the window's own
    // margin.
    const Qt::WindowFlags flags = current()->windowFlags();
    EXPECT_TRUE(flags & Qt::FramelessWindowHint);
    EXPECT_EQ(visibleScreenCount(), 1);
}

// The frame is inset on every side, since right() and bottom() are the last pixels inside. The two
// margins of each axis together take at most 30 pixels. For example, a 640-wide window allows a
// frame from 610 to 638 pixels wide.
TEST_F(SplashTest, FrameCoversAllButANarrowMargin) {
    const QRect frame = named("Frame1")->geometry();
    const QRect window = current()->rect();
    EXPECT_GT(frame.left(), 0);
    EXPECT_GT(frame.top(), 0);
    EXPECT_LT(frame.right(), window.right());
    EXPECT_LT(frame.bottom(), window.bottom());
    EXPECT_LE(window.width() - frame.width(), 30);
    EXPECT_LE(window.height() - frame.height(), 30);
}

// One key press sent to the splash, and whether it should open the chooser (frmprvi) or leave the
// splash showing.
struct SplashKey {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool opensChooser;
};
// Gives gtest the case's name for its messages instead of a dump of the struct's bytes.
void PrintTo(const SplashKey& c, std::ostream* os) {
    *os << c.name;
}

class SplashKeyTest : public SplashTest, public ::testing::WithParamInterface<SplashKey> {};

// In every case the program keeps running with exactly one screen visible, whether the key opened
// the chooser or was ignored.
TEST_P(SplashKeyTest, OnlyAKeyThatTypesACharacterOpensTheChooser) {
    const SplashKey& k = GetParam();
    QTest::keyClick(current(), k.key, k.modifiers);
    settle();
    EXPECT_EQ(currentName(), k.opensChooser ? "frmprvi" : "frmSplash");
    EXPECT_FALSE(nav().hasEnded());
    EXPECT_EQ(visibleScreenCount(), 1);
}

// The lambda names each instance after its case, for example
// StartUp/SplashKeyTest.OnlyAKeyThatTypesACharacterOpensTheChooser/Esc. gtest needs these names
// unique and made only of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(StartUp, SplashKeyTest,
                         ::testing::Values(SplashKey{"Letter", Qt::Key_A, Qt::NoModifier, true},
                                           SplashKey{"CapitalLetter", Qt::Key_K, Qt::ShiftModifier, true},
                                           SplashKey{"Digit", Qt::Key_7, Qt::NoModifier, true},
                                           SplashKey{"Punctuation", Qt::Key_Comma, Qt::NoModifier, true},
                                           SplashKey{"Space", Qt::Key_Space, Qt::NoModifier, true},
                                           SplashKey{"Enter", Qt::Key_Return, Qt::NoModifier, true},
                                           SplashKey{"KeypadEnter", Qt::Key_Enter, Qt::KeypadModifier, true},
                                           SplashKey{"Esc", Qt::Key_Escape, Qt::NoModifier, true},
                                           SplashKey{"Backspace", Qt::Key_Backspace, Qt::NoModifier, true},
                                           SplashKey{"ArrowLeft", Qt::Key_Left, Qt::NoModifier, false},
                                           SplashKey{"ArrowDown", Qt::Key_Down, Qt::NoModifier, false},
                                           SplashKey{"F1", Qt::Key_F1, Qt::NoModifier, false},
                                           SplashKey{"F10", Qt::Key_F10, Qt::NoModifier, false},
                                           SplashKey{"ShiftAlone", Qt::Key_Shift, Qt::ShiftModifier, false},
                                           SplashKey{"ControlAlone", Qt::Key_Control, Qt::ControlModifier,
                                                     false},
                                           SplashKey{"AltAlone", Qt::Key_Alt, Qt::AltModifier, false},
                                           SplashKey{"Home", Qt::Key_Home, Qt::NoModifier, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A press on the margin near the window's corner ends the program. No screen is left visible and
// no message is shown.
TEST_F(SplashTest, ClickOnTheMarginEndsTheProgram) {
    pressAt(QPoint(2, 2));
    EXPECT_TRUE(nav().hasEnded());
    EXPECT_EQ(visibleScreenCount(), 0);
    EXPECT_TRUE(messages.shown.empty());
}

// Presses the centre of each text and of the picture, then two points just inside the frame's
// corners. None of them may close the splash or end the program.
TEST_F(SplashTest, ClickOnTheFrameATextOrThePictureDoesNothing) {
    const QRect frame = named("Frame1")->geometry();
    for (const char* name : {"lblProductName", "lblVersion", "imgLogo"}) {
        QWidget* w = named(name);
        ASSERT_NE(w, nullptr) << name;
        // mapTo turns the widget's own centre into the window coordinates that pressAt expects.
        pressAt(w->mapTo(current(), w->rect().center()));
    }
    pressAt(frame.topLeft() + QPoint(3, 3));     // the frame's own area
    pressAt(frame.bottomRight() - QPoint(3, 3)); // an empty corner of the frame
    EXPECT_EQ(currentName(), "frmSplash");
    EXPECT_FALSE(nav().hasEnded());
}

// The picture is drawn ahead, away from the GUI thread; shown, it is the
// drawing as the SVG renderer draws it at the picture's size over the window's
// background, also when the background is no longer the one it was drawn for.
struct SplashPicture {
    const char* name;
    QColor background; // invalid: as the window comes
};
void PrintTo(const SplashPicture& c, std::ostream* os) {
    *os << c.name;
}

class SplashPictureTest : public SplashTest, public ::testing::WithParamInterface<SplashPicture> {};

// The grabbed picture must match, pixel for pixel, a reference drawn here: the window colour
// filled in, then the SVG rendered over it into the picture's rectangle with its aspect kept. In
// OtherBackground the palette is changed after the picture was prepared, so a picture that kept an
// image made for the old colour would differ.
TEST_P(SplashPictureTest, ShowsTheDrawingAtItsSize) {
    QWidget* picture = named("imgLogo");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->size(), QSize(260, 260)) << "the drawing is square";
    if (GetParam().background.isValid()) {
        QPalette palette = picture->palette();
        palette.setColor(QPalette::Window, GetParam().background);
        picture->setPalette(palette);
    }
    // Both images are RGB32, so == compares the pixels and not the formats.
    const QImage shown = picture->grab().toImage().convertToFormat(QImage::Format_RGB32);

    // The colour is read back after any palette change, so the reference and the grab share one
    // background.
    const QColor background = picture->palette().color(QPalette::Window);
    QImage expected(picture->size(), QImage::Format_RGB32);
    expected.fill(background);
    QSvgRenderer drawing(QStringLiteral(":/splash.svg"));
    ASSERT_TRUE(drawing.isValid());
    drawing.setAspectRatioMode(Qt::KeepAspectRatio);
    QPainter painter(&expected);
    drawing.render(&painter, QRectF(QPointF(0, 0), QSizeF(picture->size())));
    painter.end();

    // If the drawing left the centre (130, 130) empty, a picture showing only background would
    // match the reference too. This check rules that out.
    EXPECT_NE(expected.pixelColor(130, 130), background) << "the drawing covers the middle";
    EXPECT_TRUE(shown == expected);
}

INSTANTIATE_TEST_SUITE_P(StartUp, SplashPictureTest,
                         ::testing::Values(SplashPicture{"AsPrepared", QColor()},
                                           SplashPicture{"OtherBackground", QColor(0x20, 0x60, 0x20)}),
                         [](const auto& info) { return std::string(info.param.name); });

// A resource that does not exist leaves no drawing. The size hint is the fallback 200×150 given
// here, and the grabbed area is plain window colour.
TEST(PreparedPictureTest, AMissingDrawingLeavesThePictureEmptyAtTheFallbackHeight) {
    PreparedPicture picture(QStringLiteral("picture"), QStringLiteral(":/no-such-drawing.svg"), 200, 150,
                            nullptr);
    EXPECT_FALSE(picture.hasDrawing());
    EXPECT_EQ(picture.sizeHint(), QSize(200, 150));
    picture.resize(picture.sizeHint());
    const QImage shown = picture.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QImage background(shown.size(), QImage::Format_RGB32);
    background.fill(picture.palette().color(QPalette::Window));
    EXPECT_TRUE(shown == background);
}

// ---- the splash drawing drawn while building ------------------------------

QColor standardBackground() {
    // The window colour of a fresh, unstyled widget: the background of any screen whose palette no
    // one has changed.
    return QWidget().palette().color(QPalette::Window);
}

// The image baked in the build for the splash at width 260, ratio 1.0 and the standard background
// must equal what rasterizeDrawing produces now. It must also carry the drawing's natural size.
TEST(BakedDrawingTest, TheBuildDrewTheSplashPixelForPixelAsTheProgramWould) {
    const BakedDrawing* baked =
        findBakedDrawing(QStringLiteral(":/splash.svg"), 260, 1.0, standardBackground());
    ASSERT_NE(baked, nullptr) << "no splash drawn for an ordinary screen over the standard background";
    QSvgRenderer renderer;
    loadDrawing(renderer, QStringLiteral(":/splash.svg"));
    ASSERT_TRUE(renderer.isValid());
    EXPECT_EQ(baked->natural, renderer.defaultSize());
    // The height follows from the width and the drawing's natural size, as the picture computes
    // it.
    const QSize size(260, drawingHeight(260, renderer.defaultSize(), 0));
    const QImage drawn = rasterizeDrawing(renderer, size, 1.0, QPointF(), standardBackground());
    const QImage image = bakedImage(*baked);
    EXPECT_EQ(image.size(), drawn.size());
    EXPECT_TRUE(image == drawn);
}

// A way of showing a drawing that differs from the baked splash in exactly one respect: resource,
// width, device ratio or background.
struct UnbakedCase {
    const char* name;
    const char* resource;
    int width;
    qreal ratio;
    QColor background; // invalid: the standard one
};
void PrintTo(const UnbakedCase& c, std::ostream* os) {
    *os << c.name;
}

class UnbakedDrawingTest : public ::testing::TestWithParam<UnbakedCase> {};

// Shown otherwise than the build drew it, the picture draws the drawing itself.
TEST_P(UnbakedDrawingTest, FindsNoBakedImage) {
    const UnbakedCase& c = GetParam();
    // An invalid colour stands for the standard background, as in SplashPicture.
    const QColor background = c.background.isValid() ? c.background : standardBackground();
    EXPECT_EQ(findBakedDrawing(QString::fromLatin1(c.resource), c.width, c.ratio, background), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    StartUp, UnbakedDrawingTest,
    ::testing::Values(UnbakedCase{"DoubleScale", ":/splash.svg", 260, 2.0, QColor()},
                      UnbakedCase{"FractionalScale", ":/splash.svg", 260, 1.25, QColor()},
                      UnbakedCase{"OtherWidth", ":/splash.svg", 200, 1.0, QColor()},
                      UnbakedCase{"DarkBackground", ":/splash.svg", 260, 1.0, QColor(0x31, 0x36, 0x3b)},
                      UnbakedCase{"TranslucentBackground", ":/splash.svg", 260, 1.0,
                                  QColor(0xef, 0xef, 0xef, 0x80)},
                      UnbakedCase{"OtherDrawing", ":/bearing.svg", 260, 1.0, QColor()}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- the chooser ---------------------------------------------------------

class ChooserTest : public GuiTest {};

// The chooser is titled KORVALIS. Its editable drop-down holds the four items in this order and
// starts on the first, with focus in it.
TEST_F(ChooserTest, OpensShowingTheNewDesignWithTheFourItems) {
    startToChooser();
    EXPECT_EQ(current()->windowTitle(), "KORVALIS");
    auto* combo = child<QComboBox>("Combo1");
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->currentText(), "PRORAČUN NOVOG VRETENA");
    ASSERT_EQ(combo->count(), 4);
    EXPECT_EQ(combo->itemText(0), "PRORAČUN NOVOG VRETENA");
    EXPECT_EQ(combo->itemText(1), "PRORAČUN KRUTOSTI POSTOJEĆEG VRETENA");
    EXPECT_EQ(combo->itemText(2), "PRIKAZ DIMENZIJA POSTOJEĆIH VRETENA");
    EXPECT_EQ(combo->itemText(3), "Otvori sačuvani proračun");
    EXPECT_TRUE(combo->isEditable());
    QWidget* focus = current()->focusWidget();
    // Either widget counts, because an editable combo box hands its focus to its line edit.
    EXPECT_TRUE(focus == combo || focus == combo->lineEdit())
        << (focus ? focus->metaObject()->className() : "none");
    EXPECT_EQ(labelText("Label1"), "IZBOR TIPA PRORAČUNA");
}

struct Choice {
    const char* name;
    const char* text; // nullptr: Ok without touching the drop-down
    const char* opens;
};
void PrintTo(const Choice& c, std::ostream* os) {
    *os << c.name;
}

class ChoiceTest : public ChooserTest, public ::testing::WithParamInterface<Choice> {};

// Of these cases, only the exact upper-case texts of items 1 and 2 open frmdrugi and frmvret. The
// untouched chooser, the first item, lower case, empty text and free text all open frmulaz. No
// case shows a message.
TEST_P(ChoiceTest, OkOpensTheScreenOfTheText) {
    const Choice& c = GetParam();
    startToChooser();
    // With no text the drop-down keeps its initial item.
    if (c.text) setField("Combo1", QString::fromUtf8(c.text));
    click("Command1");
    EXPECT_EQ(currentName(), c.opens);
    EXPECT_EQ(visibleScreenCount(), 1);
    EXPECT_TRUE(messages.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(
    StartUp, ChoiceTest,
    ::testing::Values(Choice{"Untouched", nullptr, "frmulaz"},
                      Choice{"NewDesign", "PRORAČUN NOVOG VRETENA", "frmulaz"},
                      Choice{"LowerCase", "proračun krutosti postojećeg vretena", "frmulaz"},
                      Choice{"Empty", "", "frmulaz"}, Choice{"OtherText", "nesto", "frmulaz"},
                      Choice{"ExistingScrew", "PRORAČUN KRUTOSTI POSTOJEĆEG VRETENA", "frmdrugi"},
                      Choice{"ScrewList", "PRIKAZ DIMENZIJA POSTOJEĆIH VRETENA", "frmvret"}),
    [](const auto& info) { return std::string(info.param.name); });

// A catalogue that cannot be used is told before the first screen that reads
// it, naming the file in the words its steps use; the screen opens all the
// same, and its steps give their own warnings as before.
struct UnusableCatalogue {
    const char* name;
    const char* bytes; // nullptr: no file
    const char* choice;
    const char* opens;
};
void PrintTo(const UnusableCatalogue& c, std::ostream* os) {
    *os << c.name;
}

// Each test gets a temporary folder of its own for the catalogue file, removed once the test has
// ended.
class UnusableCatalogueTest : public ChooserTest, public ::testing::WithParamInterface<UnusableCatalogue> {
  protected:
    void TearDown() override {
        // The screens are torn down before the folder they may read from is deleted.
        ChooserTest::TearDown();
        std::error_code ec;
        // The error_code overload keeps a failed removal from throwing out of TearDown.
        std::filesystem::remove_all(directory_, ec);
    }
    std::filesystem::path directory_ = makeTempDirectory();
};

TEST_P(UnusableCatalogueTest, IsToldBeforeTheFirstScreenThatReadsIt) {
    const UnusableCatalogue& c = GetParam();
    CatalogueLocation location{directory_ / "katalog.sqlite", CatalogueSource::Environment};
    // With no bytes there is no file at all (Missing). Otherwise the file holds plain text, which
    // is not a database.
    if (c.bytes) std::ofstream(location.file, std::ios::binary) << c.bytes;
    useCatalogue(location);
    QString expected;
    // The expected warning is whatever the catalogue reader throws for this location. This ties
    // the message to the reader's own words rather than to a copy of them.
    try {
        (void)openCatalogueTable(location, "tiposlon", ".");
    } catch (const CatalogueError& e) {
        expected = QString::fromStdString(e.what());
    }
    // The reader's message must name the file's path, or the warning would not tell the user which
    // file failed.
    ASSERT_TRUE(expected.contains(QString::fromStdString(location.file.string()))) << expected.toStdString();

    startToChooser();
    EXPECT_TRUE(messages.shown.empty()) << "the chooser reads no catalogue";
    QString current;
    // Records which screen is current at the moment the warning appears. The later check expects
    // an empty name, meaning the chooser has closed and the new screen is not yet open.
    messages.onShow = [&](const Message&) { current = currentName(); };
    setField("Combo1", QString::fromUtf8(c.choice));
    click("Command1");

    // Exactly one message is shown: a warning carrying the reader's text.
    ASSERT_EQ(messages.shown, std::vector<Message>{warningMessage(expected)});
    EXPECT_EQ(current, "") << "told before the screen opens";
    // Despite the warning, the chosen screen still opens.
    EXPECT_EQ(currentName(), c.opens);
}

INSTANTIATE_TEST_SUITE_P(
    StartUp, UnusableCatalogueTest,
    ::testing::Values(UnusableCatalogue{"Missing", nullptr, "PRORAČUN NOVOG VRETENA", "frmulaz"},
                      UnusableCatalogue{"NotACatalogue", "ovo nije katalog",
                                        "PRORAČUN KRUTOSTI POSTOJEĆEG VRETENA", "frmdrugi"}),
    [](const auto& info) { return std::string(info.param.name); });

// With the catalogue the fixture starts with, Ok on the untouched chooser opens frmulaz without
// any message.
TEST_F(ChooserTest, ASoundCatalogueIsNotMentioned) {
    startToChooser();
    click("Command1");
    EXPECT_EQ(currentName(), "frmulaz");
    EXPECT_TRUE(messages.shown.empty());
}

} // namespace
} // namespace korvalis::testing
