// Design files from the screens: "Sačuvaj proračun" on the results screen
// with the save dialog answered, the chooser's fourth road and the command
// line opening the file again to the same results report, and a bad file
// told while the program stays where it was.
#include "NewDesignRoad.h"
#include "TemporaryHome.h"

#include "designfile/DesignFileStorage.h"
#include "designfile/DesignReplay.h"
#include "screens/navigation/DesignFiles.h"
#include "support/Deadline.h"
#include "support/FixtureCatalogue.h"
#include "support/ShippedDesigns.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace korvalis::testing {
namespace {

const QString kOpenSaved = QStringLiteral("Otvori sačuvani proračun");

class DesignFilesTest : public NewDesignRoad {
  protected:
    // The results report as the Print button prints it.
    Report printedResults() {
        click(QStringLiteral("cmdprint"));
        return printer.printed.empty() ? Report{} : printer.printed.back();
    }
    // From the results screen by "Mere" and "Novi proračun" back to the chooser.
    void resultsToChooser() {
        click(QStringLiteral("cmdmere"));
        click(QStringLiteral("cmdnovi"));
        ASSERT_EQ(currentName(), "frmprvi");
    }
    // The default design, through its screens, saved as `name` in the home folder.
    QString saveDefaultDesign(const QString& name) {
        toResults();
        reportDialogs.designAnswer = home.filePath(name);
        click(QStringLiteral("cmdsacuvaj"));
        return home.filePath(name);
    }

    TemporaryHome home;
};

TEST_F(DesignFilesTest, SavedOnTheResultsScreenOpenedOnTheChooserGivesTheSameReport) {
    const QString path = saveDefaultDesign(QStringLiteral("osa-x"));
    EXPECT_EQ(labelText("lblStatus"),
              QStringLiteral("Proračun je sačuvan u datoteci %1.korvalis.").arg(path));
    const Report saved = printedResults();
    ASSERT_FALSE(saved.empty());
    ASSERT_EQ(reportDialogs.designProposals.size(), 1u);
    EXPECT_EQ(QFileInfo(reportDialogs.designProposals[0]).fileName().toStdString(),
              "KORVALIS-proracun-" + std::to_string(int(calculation.record().d0)) + "x" +
                  std::to_string(int(calculation.record().hzv)) + ".korvalis");
    EXPECT_TRUE(messages.shown.empty());
    ASSERT_TRUE(QFile::exists(path + QStringLiteral(".korvalis"))) << "the suffix is added";

    // Another design in the same run, then the saved one opened again.
    click(QStringLiteral("CMDcancel"));
    Entries other = consistentEntries();
    other[QStringLiteral("Text6")] = QStringLiteral("5000");
    toResultsFromInput(other);
    ASSERT_NE(printedResults(), saved);
    resultsToChooser();
    reportDialogs.designAnswer = path + QStringLiteral(".korvalis");
    choose(kOpenSaved);
    ASSERT_EQ(currentName(), "frmizlaz1");
    EXPECT_TRUE(messages.shown.empty()) << messages.shown.front().text.toStdString();
    EXPECT_EQ(printedResults(), saved);
    EXPECT_EQ(visibleScreenCount(), 1);
}

TEST_F(DesignFilesTest, CancellingTheSaveDialogWritesNothing) {
    toResults();
    reportDialogs.designAnswer.clear(); // the user cancels
    click(QStringLiteral("cmdsacuvaj"));
    EXPECT_EQ(reportDialogs.designProposals.size(), 1u);
    EXPECT_EQ(QDir(home.path()).entryList(QDir::Files | QDir::Hidden), QStringList{});
    EXPECT_EQ(currentName(), "frmizlaz1");
    EXPECT_EQ(labelText("lblStatus"), "");
}

// The hand-checked design saved by the core, opened as the desktop opens it.
TEST_F(DesignFilesTest, TheCommandLineOpensTheFileOnItsResults) {
    const CatalogueLocation catalogue = shippedCatalogue();
    Calculation typed;
    ASSERT_TRUE(typed.enterNewDesign(entriesOf(kHandCheckedDesign), catalogue).done());
    ASSERT_TRUE(typed.enterDutyCycle(kHandCheckedDesign.duty, catalogue).done());
    ASSERT_TRUE(typed.enterBearings("Podmazivanje uljem", "Tri lezaja u paketu", catalogue).done());
    const QString path = home.filePath(QStringLiteral("osa-y.korvalis"));
    const CatalogueIdentity identity{"vretena.sqlite", *fileSha256(catalogue.file)};
    ASSERT_TRUE(saveDesignFile(QFile::encodeName(path).toStdString(),
                               designFileOf(typed, programName(), identity, "."))
                    .done());

    startProgram(nav(), QStringList{QStringLiteral("korvalis"), path});
    ASSERT_EQ(currentName(), "frmizlaz1");
    EXPECT_TRUE(messages.shown.empty()) << messages.shown.front().text.toStdString();
    EXPECT_EQ(printedResults(), buildResultsReport(resultsTextsOf(typed, ".")));
    EXPECT_EQ(visibleScreenCount(), 1);
}

// A file saved against another catalogue: the warning comes over the results.
TEST_F(DesignFilesTest, AChangedCatalogueIsToldOverTheResults) {
    const CatalogueLocation catalogue = shippedCatalogue();
    Calculation typed;
    ASSERT_TRUE(typed.enterNewDesign(entriesOf(kHandCheckedDesign), catalogue).done());
    ASSERT_TRUE(typed.enterDutyCycle(kHandCheckedDesign.duty, catalogue).done());
    ASSERT_TRUE(typed.enterBearings("Podmazivanje uljem", "Tri lezaja u paketu", catalogue).done());
    const QString path = home.filePath(QStringLiteral("druga.korvalis"));
    const CatalogueIdentity other{"vretena.sqlite", std::string(64, 'a')};
    ASSERT_TRUE(
        saveDesignFile(QFile::encodeName(path).toStdString(), designFileOf(typed, programName(), other, "."))
            .done());
    QString shownOver;
    messages.onShow = [&](const Message&) { shownOver = currentName(); };

    startToChooser();
    reportDialogs.designAnswer = path;
    choose(kOpenSaved);
    EXPECT_EQ(currentName(), "frmizlaz1");
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(shownOver, "frmizlaz1");
    EXPECT_EQ(messages.shown[0].text.toStdString(),
              "Katalog se promenio od kada je proračun sačuvan: rezultati su ponovo izračunati sa sadašnjim "
              "katalogom. Glavni rezultati su isti kao sačuvani.");
}

// A bad file is told and changes nothing: the chooser stays, and so does the calculation.
TEST_F(DesignFilesTest, ABadFileIsToldWhereTheProgramIs) {
    const QString path = home.filePath(QStringLiteral("pokvaren.korvalis"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("{\"format\": \"korvalis-proracun\", \"version\": 3}");
    file.close();
    const std::string newer = "Proračun je sačuvan u novijem obliku (verzija 3)";

    startToChooser();
    reportDialogs.designAnswer = path;
    choose(kOpenSaved);
    EXPECT_EQ(currentName(), "frmprvi");
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.shown[0].text.toStdString().find(newer), std::string::npos)
        << messages.shown[0].text.toStdString();
    EXPECT_EQ(calculation.stage(), Stage::None);

    reportDialogs.designAnswer.clear();
    choose(kOpenSaved);
    EXPECT_EQ(currentName(), "frmprvi");
    EXPECT_EQ(messages.shown.size(), 1u) << "a cancelled dialog says nothing";
}

// A FIFO named on the command line (as a desktop may pass any name) is
// refused at once, not waited on for a writer before the window shows.
TEST_F(DesignFilesTest, AFifoOnTheCommandLineIsRefusedAtOnce) {
    const QString path = home.filePath(QStringLiteral("cev.korvalis"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    Deadline deadline;
    startProgram(nav(), QStringList{QStringLiteral("korvalis"), path});
    EXPECT_EQ(currentName(), "frmSplash");
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(
        messages.shown[0].text,
        QStringLiteral("Datoteka %1 ne može da se pročita: nije obična datoteka, nego imenovana cev (FIFO).")
            .arg(path));
}

TEST_F(DesignFilesTest, ABadFileOnTheCommandLineIsToldThenTheProgramStarts) {
    startProgram(nav(),
                 QStringList{QStringLiteral("korvalis"), home.filePath(QStringLiteral("nema.korvalis"))});
    EXPECT_EQ(currentName(), "frmSplash");
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.shown[0].text.indexOf(QStringLiteral("ne može da se pročita")), -1)
        << messages.shown[0].text.toStdString();
}

} // namespace
} // namespace korvalis::testing
