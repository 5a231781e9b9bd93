// The real report dialogs on the offscreen platform, driven from their own
// event loops: the print preview shows the report's pages and prints them on
// the printer chosen in its print dialog; the save dialog starts at the
// proposed file and gives a name without a suffix ".pdf"; the design files'
// save and open dialogs. Also the proposed file names and folders.
#include "CupsClientEnvironment.h"
#include "CupsTestQueue.h"
#include "OnDialog.h"
#include "PdfText.h"
#include "SampleReports.h"
#include "TemporaryHome.h"

#include "screens/dialogs/QtReportDialogs.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>

namespace korvalis::testing {
namespace {

// ---- proposed names and folders ---------------------------------------------

TEST(ReportFileName, NamesKindAndScrewWithAPointWhateverTheLocale) {
    const struct {
        const char* kind;
        double d0, hzv;
        const char* name;
    } cases[] = {
        {"rezultati", 40, 10, "KORVALIS-rezultati-40x10.pdf"},
        {"mere-kraja", 63, 20, "KORVALIS-mere-kraja-63x20.pdf"},
        {"navrtka", 12.5, 2.5, "KORVALIS-navrtka-12.5x2.5.pdf"},
        {"navrtka", 32, 0.1 + 0.2, "KORVALIS-navrtka-32x0.3.pdf"}, // 15 significant digits
        {"rezultati", 0, 0, "KORVALIS-rezultati.pdf"},             // no screw yet
        {"rezultati", 40, -10, "KORVALIS-rezultati.pdf"},
        {"rezultati", std::numeric_limits<double>::quiet_NaN(), 10, "KORVALIS-rezultati.pdf"},
        {"rezultati", std::numeric_limits<double>::infinity(), 10, "KORVALIS-rezultati.pdf"},
    };
    for (const auto& c : cases) {
        const QString name = QString::fromLatin1(c.name);
        EXPECT_EQ(reportFileName(QString::fromLatin1(c.kind), c.d0, c.hzv), name) << c.d0 << " x " << c.hzv;
        // A drawing of the same screw: the same name but for its suffix.
        EXPECT_EQ(drawingFileName(QString::fromLatin1(c.kind), c.d0, c.hzv), name.chopped(4) + ".dxf")
            << c.d0 << " x " << c.hzv;
    }
}

TEST(ReportFolder, IsTheDocumentsFolderWhenThereIsOneOtherwiseHome) {
    const struct {
        const char* name;
        const char* userDirs; // the line of .config/user-dirs.dirs, if any
        const char* folder;   // made below the home folder, if any
        const char* expected; // below the home folder; empty: the home folder itself
    } cases[] = {
        {"Documents", nullptr, "Documents", "Documents"},
        {"NoDocumentsFolder", nullptr, nullptr, ""},
        {"NamedByUserDirs", "XDG_DOCUMENTS_DIR=\"$HOME/Dokumenti\"\n", "Dokumenti", "Dokumenti"},
        {"NamedButMissing", "XDG_DOCUMENTS_DIR=\"$HOME/Dokumenti\"\n", nullptr, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TemporaryHome home;
        if (c.userDirs) {
            QFile file(home.makeFolder(QStringLiteral(".config")) + QStringLiteral("/user-dirs.dirs"));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.userDirs);
        }
        if (c.folder) home.makeFolder(QString::fromLatin1(c.folder));
        const QString expected = *c.expected ? home.filePath(QString::fromLatin1(c.expected)) : home.path();
        EXPECT_EQ(QDir(reportFolder()).canonicalPath(), QDir(expected).canonicalPath());
    }
}

// ---- the print preview --------------------------------------------------------

// No printer at all: the preview lays the report out for a PDF file on A4.
class PreviewWithoutPrinter : public ::testing::TestWithParam<SampleReport> {
  protected:
    void SetUp() override {
        const QString missing = PdfText::missingTools();
        if (!missing.isEmpty()) GTEST_SKIP() << "needs " << missing.toStdString();
        ASSERT_TRUE(QPrinterInfo::defaultPrinter().isNull());
    }

    QTemporaryDir dir;
    CupsClientEnvironment server{"CUPS_SERVER", dir.filePath(QStringLiteral("no-scheduler.sock")).toUtf8()};
};

TEST_P(PreviewWithoutPrinter, ShowsTheReportsPagesLandscape) {
    const QString drawn = dir.filePath(QStringLiteral("drawn.pdf"));
    int pages = -1;
    QPageLayout::Orientation orientation{};
    QString title;
    OnDialog<QPrintPreviewDialog> look([&](QPrintPreviewDialog* dialog) {
        const auto* preview = dialog->findChild<QPrintPreviewWidget*>();
        ASSERT_NE(preview, nullptr);
        pages = preview->pageCount();
        orientation = preview->orientation();
        title = dialog->windowTitle();
        // What the preview shows and its Print action prints come from one
        // drawing; here it is drawn into a PDF file on the preview's layout.
        QPrinter file(QPrinter::HighResolution);
        file.setOutputFormat(QPrinter::PdfFormat);
        file.setOutputFileName(drawn);
        file.setPageLayout(dialog->printer()->pageLayout());
        emit dialog->paintRequested(&file);
        dialog->reject();
    });

    EXPECT_EQ(QtReportDialogs().preview(nullptr, GetParam().report), PreviewOutcome::Closed);

    ASSERT_TRUE(look.acted());
    EXPECT_EQ(pages, GetParam().pagesOnLandscapeA4);
    EXPECT_EQ(orientation, QPageLayout::Landscape);
    EXPECT_EQ(title, QStringLiteral("KORVALIS - pregled izveštaja"));
    EXPECT_EQ(PdfText::documentLines(drawn), expectedTextLines(GetParam().report));
    EXPECT_EQ(PdfText::pageCount(drawn), GetParam().pagesOnLandscapeA4);
}

INSTANTIATE_TEST_SUITE_P(Reports, PreviewWithoutPrinter, ::testing::ValuesIn(sampleReports()),
                         [](const auto& info) { return info.param.name; });

// Printing from the preview through the private CUPS scheduler: its Print
// action, then OK in the print dialog on the printer it offers.
struct PreviewPrintCase {
    const char* name;
    bool refusingQueue; // the default printer refuses jobs
    PreviewOutcome outcome;
    int documents;
};

inline void PrintTo(const PreviewPrintCase& c, std::ostream* out) {
    *out << c.name;
}

class PreviewPrinting : public ::testing::TestWithParam<PreviewPrintCase> {
  protected:
    void SetUp() override {
        QString whyNot;
        if (!queue.acquire(whyNot)) GTEST_SKIP() << whyNot.toStdString();
        const QString missing = PdfText::missingTools();
        if (!missing.isEmpty()) GTEST_SKIP() << "needs " << missing.toStdString();
        if (GetParam().refusingQueue)
            lpdest = std::make_unique<CupsClientEnvironment>("LPDEST", queue.rejectingQueue().toUtf8());
        // Never print on a real printer.
        ASSERT_EQ(QPrinterInfo::defaultPrinterName(),
                  GetParam().refusingQueue ? queue.rejectingQueue() : queue.queue());
    }

    CupsTestQueue queue;
    std::unique_ptr<CupsClientEnvironment> lpdest;
};

TEST_P(PreviewPrinting, PrintsOnThePrinterChosenInItsPrintDialog) {
    const Report report = sampleReports().at(0).report;
    const QStringList before = queue.documents();
    bool printDialogShown = false;
    OnDialog<QPrintPreviewDialog> preview([&](QPrintPreviewDialog* dialog) {
        QAction* print = nullptr;
        for (QAction* action : dialog->findChildren<QAction*>())
            if (action->text() == QCoreApplication::translate("QPrintPreviewDialog", "Print")) print = action;
        ASSERT_NE(print, nullptr);
        OnDialog<QPrintDialog> ok([](QPrintDialog* printDialog) { printDialog->accept(); });
        print->trigger();
        printDialogShown = ok.acted();
    });

    EXPECT_EQ(QtReportDialogs().preview(nullptr, report), GetParam().outcome);

    EXPECT_TRUE(preview.acted());
    EXPECT_TRUE(printDialogShown);
    QStringList added;
    for (const QString& path : queue.documents())
        if (!before.contains(path)) added << path;
    ASSERT_EQ(added.size(), GetParam().documents);
    for (const QString& document : added)
        EXPECT_EQ(PdfText::documentLines(document), expectedTextLines(report));
}

const PreviewPrintCase kPreviewPrints[] = {
    {"DefaultQueue", false, PreviewOutcome::Printed, 1},
    {"QueueThatRefuses", true, PreviewOutcome::PrintFailed, 0},
};

INSTANTIATE_TEST_SUITE_P(Queues, PreviewPrinting, ::testing::ValuesIn(kPreviewPrints),
                         [](const auto& info) { return std::string(info.param.name); });

// Printing from the preview goes out on landscape A4, as the Print button
// prints; a page the user set up in the preview is the page printed, not the
// paper the print dialog's printer takes by default.
struct PreviewPaperCase {
    const char* name;
    std::optional<QPageSize::PageSizeId> setUp; // the paper set up in the preview, if any
    double width;                               // of the printed landscape page, in points
};

inline void PrintTo(const PreviewPaperCase& c, std::ostream* out) {
    *out << c.name;
}

class PreviewPaper : public ::testing::TestWithParam<PreviewPaperCase> {
  protected:
    void SetUp() override {
        QString whyNot;
        if (!queue.acquire(whyNot)) GTEST_SKIP() << whyNot.toStdString();
        const QString missing = PdfText::missingTools();
        if (!missing.isEmpty()) GTEST_SKIP() << "needs " << missing.toStdString();
        ASSERT_EQ(QPrinterInfo::defaultPrinterName(), queue.queue());
    }

    CupsTestQueue queue;
};

TEST_P(PreviewPaper, PrintsOnA4OrOnThePageSetUpInThePreview) {
    const PreviewPaperCase& c = GetParam();
    const QStringList before = queue.documents();
    QPageSize shown;
    OnDialog<QPrintPreviewDialog> preview([&](QPrintPreviewDialog* dialog) {
        shown = dialog->printer()->pageLayout().pageSize();
        if (c.setUp) {
            // As the preview's page set-up does: the printer's page, then the pages again.
            dialog->printer()->setPageSize(QPageSize(*c.setUp));
            dialog->findChild<QPrintPreviewWidget*>()->updatePreview();
        }
        QAction* print = nullptr;
        for (QAction* action : dialog->findChildren<QAction*>())
            if (action->text() == QCoreApplication::translate("QPrintPreviewDialog", "Print")) print = action;
        ASSERT_NE(print, nullptr);
        OnDialog<QPrintDialog> ok([](QPrintDialog* printDialog) { printDialog->accept(); });
        print->trigger();
    });

    const PreviewResult result = QtReportDialogs().preview(nullptr, sampleReports().at(1).report);

    ASSERT_TRUE(preview.acted());
    EXPECT_EQ(shown.id(), QPageSize::A4) << "the preview shows A4";
    EXPECT_EQ(result, PreviewOutcome::Printed);
    EXPECT_EQ(result.destination, queue.queue());
    QStringList added;
    for (const QString& path : queue.documents())
        if (!before.contains(path)) added << path;
    ASSERT_EQ(added.size(), 1);
    EXPECT_NEAR(PdfText::pageWidth(added.front()), c.width, 1);
}

const PreviewPaperCase kPreviewPapers[] = {
    {"AsLaidOut", std::nullopt, 842},
    {"A5SetUpInThePreview", QPageSize::A5, 595},
};

INSTANTIATE_TEST_SUITE_P(Papers, PreviewPaper, ::testing::ValuesIn(kPreviewPapers),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the save dialogs -----------------------------------------------------------

const QString kDesignFilter = QStringLiteral("KORVALIS proračun (*.korvalis)");

// A save dialog: what it is titled, the files it offers, the suffix it adds.
struct SaveDialogKind {
    const char* name;
    QString title, filter, proposedName, suffix;
    QString (QtReportDialogs::*path)(QWidget*, const QString&);
};

void PrintTo(const SaveDialogKind& kind, std::ostream* out) {
    *out << kind.name;
}

class SaveDialog : public ::testing::TestWithParam<SaveDialogKind> {};

TEST_P(SaveDialog, StartsAtTheProposedFileAndGivesTheChosenPathWithItsSuffix) {
    const SaveDialogKind& kind = GetParam();
    TemporaryHome home;
    const QString folder = home.makeFolder(QStringLiteral("Documents"));
    const QString proposed = folder + QLatin1Char('/') + kind.proposedName;
    const struct {
        const char* name;
        QString typed; // the file name typed over the proposed one, if any
        bool accept;
        QString chosen;
    } cases[] = {
        {"ProposedName", QString(), true, proposed},
        {"TypedWithoutSuffix", QStringLiteral("osa-x"), true,
         folder + QStringLiteral("/osa-x") + kind.suffix},
        {"TypedWithSuffix", QStringLiteral("vreteno") + kind.suffix, true,
         folder + QStringLiteral("/vreteno") + kind.suffix},
        {"Cancelled", QStringLiteral("osa-x"), false, QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OnDialog<QFileDialog> answer([&](QFileDialog* dialog) {
            EXPECT_EQ(dialog->windowTitle(), kind.title);
            EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
            EXPECT_EQ(dialog->nameFilters(), QStringList{kind.filter});
            EXPECT_EQ(dialog->directory().canonicalPath(), QDir(folder).canonicalPath());
            EXPECT_EQ(dialog->selectedFiles(), QStringList{proposed});
            if (!c.typed.isEmpty()) {
                auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                ASSERT_NE(name, nullptr);
                name->selectAll();
                QTest::keyClicks(name, c.typed);
            }
            // QFileDialog's own accept() (protected there) checks and completes the name.
            if (c.accept)
                static_cast<QDialog*>(dialog)->accept();
            else
                dialog->reject();
        });
        QtReportDialogs dialogs;
        EXPECT_EQ((dialogs.*kind.path)(nullptr, proposed).toStdString(), c.chosen.toStdString());
        EXPECT_TRUE(answer.acted());
    }
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{})
        << "the dialog only chooses a path";
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, SaveDialog,
    ::testing::Values(SaveDialogKind{"Pdf", QStringLiteral("Sačuvaj izveštaj kao PDF"),
                                     QStringLiteral("PDF (*.pdf)"),
                                     QStringLiteral("KORVALIS-rezultati-40x10.pdf"), QStringLiteral(".pdf"),
                                     &QtReportDialogs::pdfPath},
                      SaveDialogKind{"Design", QStringLiteral("Sačuvaj proračun"), kDesignFilter,
                                     QStringLiteral("KORVALIS-40x10.korvalis"), QStringLiteral(".korvalis"),
                                     &QtReportDialogs::designSavePath},
                      SaveDialogKind{"Drawing", QStringLiteral("Sačuvaj crtež kao DXF"),
                                     QStringLiteral("DXF crtež (*.dxf)"),
                                     QStringLiteral("KORVALIS-kraj-40x10.dxf"), QStringLiteral(".dxf"),
                                     &QtReportDialogs::drawingPath}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- the design files' open dialog ------------------------------------------------

TEST(DesignOpenDialog, ChoosesAnExistingFileInTheFolder) {
    TemporaryHome home;
    const QString folder = home.makeFolder(QStringLiteral("Documents"));
    const QString saved = folder + QStringLiteral("/osa-x.korvalis");
    QFile file(saved);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const struct {
        const char* name;
        const char* typed;
        bool accept;
        QString chosen;
    } cases[] = {
        {"SavedFile", "osa-x.korvalis", true, saved},
        {"Cancelled", "osa-x.korvalis", false, QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OnDialog<QFileDialog> answer([&](QFileDialog* dialog) {
            EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Otvori sačuvani proračun"));
            EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptOpen);
            EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFile);
            EXPECT_EQ(dialog->nameFilters(), QStringList{kDesignFilter});
            EXPECT_EQ(dialog->directory().canonicalPath(), QDir(folder).canonicalPath());
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(name, nullptr);
            QTest::keyClicks(name, QString::fromLatin1(c.typed));
            if (c.accept)
                static_cast<QDialog*>(dialog)->accept();
            else
                dialog->reject();
        });
        EXPECT_EQ(QtReportDialogs().designOpenPath(nullptr, folder).toStdString(), c.chosen.toStdString());
        EXPECT_TRUE(answer.acted());
    }
}

} // namespace
} // namespace korvalis::testing
