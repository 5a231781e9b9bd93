// The "Sačuvaj DXF" buttons of the end-dimension and nut screens, with the
// file dialog answered by the fixture: the file holds the drawing of the
// screw shown, a cancel or a file that cannot be written leaves everything as
// it was, and a drawing that cannot be made opens no dialog.
#include "ExistingScrewRoad.h"
#include "TemporaryHome.h"

#include "cad/ScrewDrawings.h"
#include "screens/navigation/Screen.h"
#include "support/CatalogueFiles.h"
#include "support/FixtureCatalogue.h"
#include "support/Unprivileged.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include <optional>
#include <ostream>

namespace korvalis::testing {
namespace {

struct DrawingScreen {
    const char* name;
    std::vector<const char*> from; // buttons pressed on the way from the results screen
    const char* screen;
    const char* button;
    const char* before;   // the button before it in the focus chain
    const char* fileName; // proposed for the screw 40x10
    DrawingOutcome (*drawing)(const Calculation&, const CatalogueLocation&);
};

inline void PrintTo(const DrawingScreen& screen, std::ostream* out) {
    *out << screen.name;
}

const DrawingScreen kScreens[] = {
    {"EndDimensions",
     {"cmdmere"},
     "frmmere",
     "CMDDXF",
     "CMDPREGLED",
     "KORVALIS-kraj-40x10.dxf",
     screwEndDrawing},
    {"Nut",
     {"cmdmere", "Command1"},
     "FRMPRIR",
     "Command6",
     "Command5",
     "KORVALIS-navrtka-40x10.dxf",
     nutDrawing},
};

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

class DrawingFileTest : public ExistingScrewRoad {
  protected:
    void SetUp() override {
        ExistingScrewRoad::SetUp();
        ASSERT_TRUE(out.isValid());
        documents = home.makeFolder(QStringLiteral("Documents"));
    }

    // From start-up to the screen, with the screw 40x10.
    void openScreen(const DrawingScreen& s) {
        toResults({"40", "10", "1500", "1000", "oba"});
        for (const char* button : s.from)
            click(QString::fromLatin1(button));
        ASSERT_EQ(currentName(), s.screen);
    }

    // The drawing the core makes of the calculation the screens show.
    std::string expected(const DrawingScreen& s) {
        const DrawingOutcome drawing = s.drawing(nav().context().calculation, nav().context().catalogue);
        EXPECT_TRUE(drawing.done()) << drawing.message;
        return drawing.dxf;
    }

    TemporaryHome home;
    QString documents; // the user's documents folder
    QTemporaryDir out; // where the user saves
};

class DrawingButtonTest : public DrawingFileTest, public ::testing::WithParamInterface<DrawingScreen> {};

TEST_P(DrawingButtonTest, SavesTheScrewsDrawingReplacingAnOlderFile) {
    openScreen(GetParam());
    if (HasFatalFailure()) return;
    const QString path = out.filePath(QStringLiteral("crtez.dxf"));
    {
        QFile older(path); // the user agreed to replace it in the dialog
        ASSERT_TRUE(older.open(QIODevice::WriteOnly));
        older.write("stari crtez");
    }
    reportDialogs.drawingAnswer = path;

    click(QString::fromLatin1(GetParam().button));

    EXPECT_EQ(reportDialogs.drawingProposals,
              std::vector<QString>{QDir(documents).filePath(QString::fromLatin1(GetParam().fileName))});
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(entries(out.path()), QStringList{QStringLiteral("crtez.dxf")}) << "no temporary file left";
    const QByteArray written = fileBytes(path);
    EXPECT_TRUE(written.startsWith("  0\r\nSECTION\r\n") && written.contains("AC1009") &&
                written.endsWith("  0\r\nEOF\r\n"))
        << "an R12 DXF file";
    EXPECT_EQ(written.toStdString(), expected(GetParam()));
    EXPECT_TRUE(printer.printed.empty() && reportDialogs.proposals.empty()) << "no report printed or saved";
    EXPECT_EQ(currentName(), GetParam().screen);
    EXPECT_EQ(visibleScreenCount(), 1);
}

TEST_P(DrawingButtonTest, CancellingTheDialogChangesNothing) {
    openScreen(GetParam());
    if (HasFatalFailure()) return;
    reportDialogs.drawingAnswer.clear();

    click(QString::fromLatin1(GetParam().button));

    EXPECT_EQ(reportDialogs.drawingProposals.size(), 1u);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_TRUE(entries(documents).isEmpty());
    EXPECT_TRUE(entries(out.path()).isEmpty());
    EXPECT_EQ(currentName(), GetParam().screen);
}

// Its access key is checked free with the screen's others in ReportFileButtonsTest.
TEST_P(DrawingButtonTest, FollowsTheReportButtons) {
    openScreen(GetParam());
    if (HasFatalFailure()) return;
    auto* button = child<QPushButton>(QString::fromLatin1(GetParam().button));
    auto* before = child<QPushButton>(QString::fromLatin1(GetParam().before));
    ASSERT_TRUE(button && before);
    EXPECT_EQ(button->text(), QStringLiteral("Sačuvaj &DXF"));
    EXPECT_TRUE(button->toolTip().endsWith(QStringLiteral(" kao DXF datoteku")))
        << button->toolTip().toStdString();
    EXPECT_EQ(before->nextInFocusChain(), button);
}

INSTANTIATE_TEST_SUITE_P(Screens, DrawingButtonTest, ::testing::ValuesIn(kScreens),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DrawingFileTest, ANameWithoutTheDxfSuffixGetsIt) {
    openScreen(kScreens[0]);
    if (HasFatalFailure()) return;
    const struct {
        const char* typed;
        const char* saved;
    } cases[] = {
        {"crtez", "crtez.dxf"}, {"crtez.DXF", "crtez.DXF"}, {"kraj 40x10.pdf", "kraj 40x10.pdf.dxf"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        reportDialogs.drawingAnswer = out.filePath(QString::fromUtf8(c.typed));
        click(QStringLiteral("CMDDXF"));
        EXPECT_TRUE(QFileInfo(out.filePath(QString::fromUtf8(c.saved))).isFile());
    }
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(entries(out.path()).size(), std::size(cases));
}

// A path the drawing cannot be written to, made in the folder `out`.
struct RefusedPath {
    const char* name;
    QString (*make)(const QTemporaryDir& out);
    const char* cause;        // as the warning names it; "{out}" stands for the folder
    bool permissions = false; // refused by permissions only: saved as nobody when the suite runs as root
};

inline void PrintTo(const RefusedPath& path, std::ostream* out) {
    *out << path.name;
}

const RefusedPath kRefusedPaths[] = {
    {"MissingFolder", [](const QTemporaryDir& out) { return out.filePath(QStringLiteral("nema/crtez.dxf")); },
     "direktorijum {out}/nema ne postoji"},
    {"ReadOnlyFolder",
     [](const QTemporaryDir& out) {
         QDir(out.path()).mkdir(QStringLiteral("zakljucano"));
         QFile::setPermissions(out.filePath(QStringLiteral("zakljucano")),
                               QFileDevice::ReadOwner | QFileDevice::ExeOwner);
         return out.filePath(QStringLiteral("zakljucano/crtez.dxf"));
     },
     "privremena datoteka ne može da se napravi u direktorijumu {out}/zakljucano: Permission denied", true},
    {"ReadOnlyFile",
     [](const QTemporaryDir& out) {
         const QString path = out.filePath(QStringLiteral("stari.dxf"));
         QFile file(path);
         if (file.open(QIODevice::WriteOnly)) file.write("stari crtez");
         file.close();
         QFile::setPermissions(path, QFileDevice::ReadOwner);
         return path;
     },
     "datoteka je zaštićena od upisa", true},
};

class RefusedDrawingTest : public DrawingFileTest, public ::testing::WithParamInterface<RefusedPath> {};

TEST_P(RefusedDrawingTest, WarnsNamingTheFileAndChangesNothing) {
    openScreen(kScreens[1]);
    if (HasFatalFailure()) return;
    const QString path = GetParam().make(out);
    const QStringList before = entries(out.path());
    const QByteArray bytesBefore = fileBytes(path);
    reportDialogs.drawingAnswer = path;
    // Permissions stop no superuser: run as root, the save is made as nobody.
    if (GetParam().permissions) AsUnprivilegedUser::handOver(QFile::encodeName(out.path()).toStdString());
    {
        std::optional<AsUnprivilegedUser> user;
        if (GetParam().permissions) user.emplace();
        click(QStringLiteral("Command6"));
    }

    const QString cause = QString::fromUtf8(GetParam().cause).replace(QStringLiteral("{out}"), out.path());
    EXPECT_EQ(
        messages.shown,
        std::vector<Message>{warningMessage(
            QStringLiteral("Crtež nije sačuvan: datoteka %1 ne može da se upiše: %2.").arg(path, cause))});
    EXPECT_EQ(entries(out.path()), before);
    EXPECT_EQ(fileBytes(path), bytesBefore);
    EXPECT_TRUE(entries(documents).isEmpty());
    EXPECT_EQ(currentName(), "FRMPRIR");
    // Permissions back, so that the folder can be removed.
    for (const QString& name : entries(out.path()))
        QFile::setPermissions(out.filePath(name),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

INSTANTIATE_TEST_SUITE_P(Paths, RefusedDrawingTest, ::testing::ValuesIn(kRefusedPaths),
                         [](const auto& info) { return std::string(info.param.name); });

// A catalogue row that holds something that is no size: the screen shows it
// as the catalogue gives it, but its drawing is refused before any dialog.
class DrawingOfARowWithoutSizesTest : public DrawingFileTest {
  protected:
    void SetUp() override {
        DrawingFileTest::SetUp();
        useCatalogue(catalogue_.location());
    }
    FixtureCatalogue catalogue_{
        readFile(std::filesystem::path(KORVALIS_SOURCE_DIR) / "data" / "vretena.sql") +
        "UPDATE krajv SET d11 = 'M30x1.5' WHERE d0 = 40 AND hzv = 10;"};
};

TEST_F(DrawingOfARowWithoutSizesTest, IsRefusedWithTheFieldAndTheNutIsStillDrawn) {
    openScreen(kScreens[0]);
    if (HasFatalFailure()) return;
    reportDialogs.drawingAnswer = out.filePath(QStringLiteral("kraj.dxf"));

    click(QStringLiteral("CMDDXF"));

    EXPECT_EQ(messages.shown,
              std::vector<Message>{warningMessage(QStringLiteral(
                  "Crtež ne može da se napravi: U tabeli krajv kataloga polje d11 ne sadrži broj."))});
    EXPECT_TRUE(reportDialogs.drawingProposals.empty()) << "no dialog for a drawing that cannot be made";
    EXPECT_TRUE(entries(out.path()).isEmpty());
    EXPECT_EQ(currentName(), "frmmere");

    messages.shown.clear();
    click(QStringLiteral("Command1"));
    ASSERT_EQ(currentName(), "FRMPRIR");
    reportDialogs.drawingAnswer = out.filePath(QStringLiteral("navrtka.dxf"));
    click(QStringLiteral("Command6"));
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(fileBytes(out.filePath(QStringLiteral("navrtka.dxf"))).toStdString(), expected(kScreens[1]));
}

} // namespace
} // namespace korvalis::testing
