// The "Sačuvaj PDF" and "Pregled" buttons of the results, end-dimension and
// nut screens and of the calculation sheet, with the file dialog and the preview answered by the fixture:
// the PDF file holds the report the Print button prints, a cancel or a file
// that cannot be written leaves everything as it was, and the preview gets
// that same report.
#include "ExistingScrewRoad.h"
#include "PdfText.h"
#include "SampleReports.h"
#include "TemporaryHome.h"

#include "screens/navigation/Screen.h"
#include "support/FileSizeLimit.h"
#include "support/Unprivileged.h"

#include <QDirIterator>
#include <QFile>
#include <QFileDevice>
#include <QGroupBox>
#include <QKeySequence>
#include <QPushButton>
#include <QTemporaryDir>

#include <algorithm>
#include <map>
#include <optional>
#include <ostream>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace korvalis::testing {
namespace {

// Every file and folder below a folder with its size: what a refused save must not change.
QStringList contents(const QString& folder) {
    QStringList entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo entry = it.fileInfo();
        entries << it.filePath() +
                       (entry.isDir() ? QStringLiteral("/") : QStringLiteral(" %1").arg(entry.size()));
    }
    entries.sort();
    return entries;
}

struct ReportScreen {
    const char* name;
    std::vector<const char*> from; // buttons pressed on the way from the results screen
    const char* screen;
    const char* print;
    const char* pdf;
    const char* preview;
    const char* fileName; // proposed for the screw 40x10
    int pages;            // of its report on landscape A4
};

inline void PrintTo(const ReportScreen& screen, std::ostream* out) {
    *out << screen.name;
}

const ReportScreen kScreens[] = {
    {"Results", {}, "frmizlaz1", "cmdprint", "cmdpdf", "cmdpregled", "KORVALIS-rezultati-40x10.pdf", 2},
    {"EndDimensions",
     {"cmdmere"},
     "frmmere",
     "CMDPRINT",
     "CMDPDF",
     "CMDPREGLED",
     "KORVALIS-mere-kraja-40x10.pdf",
     1},
    {"Nut",
     {"cmdmere", "Command1"},
     "FRMPRIR",
     "Command2",
     "Command4",
     "Command5",
     "KORVALIS-navrtka-40x10.pdf",
     1},
    {"CalculationSheet",
     {"cmdproracun"},
     "frmproracun",
     "cmdprint",
     "cmdpdf",
     "cmdpregled",
     "KORVALIS-proracun-40x10.pdf",
     1},
};

class ReportFileTest : public ExistingScrewRoad {
  protected:
    void SetUp() override {
        ExistingScrewRoad::SetUp();
        const QString missing = PdfText::missingTools();
        if (!missing.isEmpty()) GTEST_SKIP() << "needs " << missing.toStdString();
        ASSERT_TRUE(out.isValid());
        documents = home.makeFolder(QStringLiteral("Documents"));
    }

    // From start-up to the screen, on the shipped catalogue, with the screw 40x10.
    void openScreen(const ReportScreen& s) {
        toResults({"40", "10", "1500", "1000", "oba"});
        for (const char* button : s.from)
            click(QString::fromLatin1(button));
        ASSERT_EQ(currentName(), s.screen);
    }

    // The report the screen's Print button gives now.
    Report printedReport(const ReportScreen& s) {
        const std::size_t before = printer.printed.size();
        click(QString::fromLatin1(s.print));
        EXPECT_EQ(printer.printed.size(), before + 1);
        return printer.printed.empty() ? Report{} : printer.printed.back();
    }

    // Every label but the status line, which tells what was done.
    QStringList labelTexts() const {
        QStringList texts;
        for (const QLabel* label : current()->findChildren<QLabel*>())
            if (label->objectName() != QStringLiteral("lblStatus"))
                texts << label->objectName() + '=' + label->text();
        return texts;
    }

    // The warning of a save refused for the cause given.
    static Message notWritten(const QString& path, const QString& cause) {
        return {
            QStringLiteral("Izveštaj nije sačuvan: datoteka %1 ne može da se upiše: %2.").arg(path, cause),
            QStringLiteral("Upozorenje"), MessageIcon::Exclamation};
    }

    TemporaryHome home;
    QString documents; // the user's documents folder
    QTemporaryDir out; // where the user saves
};

class ReportScreenTest : public ReportFileTest, public ::testing::WithParamInterface<ReportScreen> {};

TEST_P(ReportScreenTest, SavesThePrintedReportReplacingAnOlderFile) {
    openScreen(GetParam());
    if (HasFatalFailure()) return;
    const QStringList labels = labelTexts();
    const QString path = out.filePath(QStringLiteral("izvestaj.pdf"));
    {
        QFile older(path); // the user agreed to replace it in the dialog
        ASSERT_TRUE(older.open(QIODevice::WriteOnly));
        older.write("stari izvestaj");
    }
    reportDialogs.answer = path;

    click(QString::fromLatin1(GetParam().pdf));

    EXPECT_EQ(reportDialogs.proposals,
              std::vector<QString>{QDir(documents).filePath(QString::fromLatin1(GetParam().fileName))});
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(labelText("lblStatus"), QStringLiteral("Izveštaj je sačuvan u datoteci %1.").arg(path));
    EXPECT_TRUE(printer.printed.empty()) << "saving does not print";
    EXPECT_EQ(QDir(out.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("izvestaj.pdf")})
        << "no temporary file left beside it";
    EXPECT_EQ(PdfText::documentLines(path), expectedTextLines(printedReport(GetParam())));
    EXPECT_EQ(PdfText::pageCount(path), GetParam().pages);
    EXPECT_TRUE(PdfText::fonts(path).contains(QStringLiteral("DejaVuSansMono")));
    EXPECT_EQ(currentName(), GetParam().screen);
    EXPECT_EQ(visibleScreenCount(), 1);
    EXPECT_EQ(labelTexts(), labels);
}

TEST_P(ReportScreenTest, CancellingTheDialogChangesNothing) {
    openScreen(GetParam());
    if (HasFatalFailure()) return;
    const QStringList labels = labelTexts();
    const QStringList before = contents(home.path());
    reportDialogs.answer.clear();

    click(QString::fromLatin1(GetParam().pdf));

    EXPECT_EQ(reportDialogs.proposals.size(), 1u);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(contents(home.path()), before);
    EXPECT_EQ(currentName(), GetParam().screen);
    EXPECT_EQ(labelTexts(), labels);
    EXPECT_EQ(labelText("lblStatus"), "");
}

TEST_P(ReportScreenTest, PreviewsThePrintedReport) {
    openScreen(GetParam());
    if (HasFatalFailure()) return;
    const QStringList labels = labelTexts();

    click(QString::fromLatin1(GetParam().preview));

    ASSERT_EQ(reportDialogs.previewed.size(), 1u);
    EXPECT_TRUE(printer.printed.empty()) << "the preview does not print by itself";
    EXPECT_EQ(reportDialogs.previewed.front(), printedReport(GetParam()));
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(currentName(), GetParam().screen);
    EXPECT_EQ(visibleScreenCount(), 1);
    EXPECT_EQ(labelTexts(), labels);
}

TEST_P(ReportScreenTest, ButtonsFollowPrintWithAccessKeysOfTheirOwn) {
    openScreen(GetParam());
    if (HasFatalFailure()) return;
    auto* print = child<QPushButton>(QString::fromLatin1(GetParam().print));
    auto* pdf = child<QPushButton>(QString::fromLatin1(GetParam().pdf));
    auto* preview = child<QPushButton>(QString::fromLatin1(GetParam().preview));
    ASSERT_TRUE(print && pdf && preview);
    EXPECT_EQ(pdf->text(), QStringLiteral("&Sačuvaj PDF"));
    EXPECT_EQ(pdf->toolTip(), QStringLiteral("Sačuvaj izveštaj kao PDF datoteku"));
    EXPECT_EQ(preview->text(), QStringLiteral("Pre&gled"));
    EXPECT_EQ(preview->toolTip(), QStringLiteral("Pregled izveštaja pre štampe"));
    EXPECT_EQ(print->nextInFocusChain(), pdf);
    EXPECT_EQ(pdf->nextInFocusChain(), preview);

    // Every access key of the screen, from every caption that can carry one.
    std::map<QKeySequence, QStringList> keys;
    for (const QAbstractButton* button : current()->findChildren<QAbstractButton*>())
        if (const QKeySequence key = QKeySequence::mnemonic(button->text()); !key.isEmpty())
            keys[key] << button->objectName();
    for (const QLabel* label : current()->findChildren<QLabel*>())
        if (const QKeySequence key = QKeySequence::mnemonic(label->text()); label->buddy() && !key.isEmpty())
            keys[key] << label->objectName();
    for (const QGroupBox* box : current()->findChildren<QGroupBox*>())
        if (const QKeySequence key = QKeySequence::mnemonic(box->title()); !key.isEmpty())
            keys[key] << box->objectName();
    EXPECT_GE(keys.size(), 4u); // Print, Sačuvaj PDF, Pregled and the screen's others
    for (const auto& [key, owners] : keys)
        EXPECT_EQ(owners.size(), 1) << key.toString().toStdString() << ": " << owners.join(' ').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Screens, ReportScreenTest, ::testing::ValuesIn(kScreens),
                         [](const auto& info) { return std::string(info.param.name); });

// Printing from the preview: a print that failed is told as the Print button
// tells it, one that went out is confirmed on the status line with its printer.
TEST_F(ReportFileTest, APrintFromThePreviewIsConfirmedOrItsFailureTold) {
    openScreen(kScreens[0]);
    if (HasFatalFailure()) return;
    const struct {
        PreviewOutcome outcome;
        std::size_t messages;
        const char* status;
    } cases[] = {{PreviewOutcome::Closed, 0, ""},
                 {PreviewOutcome::Printed, 0, "Izveštaj je poslat na štampač korvalis-pregled."},
                 {PreviewOutcome::PrintFailed, 1, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.outcome));
        messages.shown.clear();
        child<QLabel>(QStringLiteral("lblStatus"))->clear();
        reportDialogs.outcome = c.outcome;
        click(QStringLiteral("cmdpregled"));
        ASSERT_EQ(messages.shown.size(), c.messages);
        if (c.messages) {
            EXPECT_EQ(messages.shown.front(), noticeMessage(QStringLiteral("Postoji problem sa štampacem.")));
        }
        EXPECT_EQ(labelText("lblStatus"), QString::fromUtf8(c.status));
        EXPECT_EQ(currentName(), "frmizlaz1");
    }
}

TEST_F(ReportFileTest, ANameWithoutThePdfSuffixGetsIt) {
    openScreen(kScreens[0]);
    if (HasFatalFailure()) return;
    const struct {
        const char* typed;
        const char* saved;
    } cases[] = {{"izvestaj", "izvestaj.pdf"},
                 {"izvestaj.PDF", "izvestaj.PDF"},
                 {"vreteno 40x10", "vreteno 40x10.pdf"},
                 {"izvestaj.txt", "izvestaj.txt.pdf"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        reportDialogs.answer = out.filePath(QString::fromUtf8(c.typed));
        click(QStringLiteral("cmdpdf"));
        EXPECT_TRUE(QFileInfo(out.filePath(QString::fromUtf8(c.saved))).isFile());
    }
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(QDir(out.path()).entryList(QDir::Files).size(), std::size(cases));
}

// The document is drafted beside the file it becomes, as the hidden
// temporary file of the one writer: nothing goes to $TMPDIR, where a killed
// run's draft would stay for ever; beside the target the next save removes it.
TEST_F(ReportFileTest, NoDraftInTheTemporaryFolderAndAKilledOnesDraftIsRemoved) {
    openScreen(kScreens[0]);
    if (HasFatalFailure()) return;
    QTemporaryDir temporary;
    ASSERT_TRUE(temporary.isValid());
    const bool wasSet = qEnvironmentVariableIsSet("TMPDIR");
    const QByteArray before = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(temporary.path()));
    const QString path = out.filePath(QStringLiteral("izvestaj.pdf"));
    const QString killedDraft = out.filePath(QStringLiteral(".izvestaj.pdf.korvalis-AbCdEf"));
    QFile draft(killedDraft);
    ASSERT_TRUE(draft.open(QIODevice::WriteOnly));
    draft.write("%PDF-1.4 prekinut");
    draft.close();
    reportDialogs.answer = path;
    click(QStringLiteral("cmdpdf"));
    if (wasSet)
        qputenv("TMPDIR", before);
    else
        qunsetenv("TMPDIR");
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_TRUE(contents(temporary.path()).isEmpty()) << contents(temporary.path()).join(' ').toStdString();
    EXPECT_EQ(QDir(out.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("izvestaj.pdf")});
}

// A path the PDF cannot be written to, made in the folder `out`.
struct RefusedPath {
    const char* name;
    QString (*make)(const QTemporaryDir& out);
    const char* cause;        // as the warning names it; "{out}" stands for the folder
    bool permissions = false; // refused by permissions only: saved as nobody when the suite runs as root
    rlim_t fileSizeLimit = RLIM_INFINITY; // bytes any file may grow to while saving (a disk that fills up)
};

inline void PrintTo(const RefusedPath& path, std::ostream* out) {
    *out << path.name;
}

QString olderFile(const QTemporaryDir& out) {
    const QString path = out.filePath(QStringLiteral("stari.pdf"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) file.write("stari izvestaj");
    return path;
}

const RefusedPath kRefusedPaths[] = {
    {"MissingFolder",
     [](const QTemporaryDir& out) { return out.filePath(QStringLiteral("nema/izvestaj.pdf")); },
     "direktorijum {out}/nema ne postoji"},
    {"FolderOfThatName",
     [](const QTemporaryDir& out) {
         QDir(out.path()).mkdir(QStringLiteral("izvestaj.pdf"));
         return out.filePath(QStringLiteral("izvestaj.pdf"));
     },
     "je direktorijum, a ne datoteka"},
    {"FileAsFolder",
     [](const QTemporaryDir& out) {
         QFile file(out.filePath(QStringLiteral("spisak.txt")));
         if (file.open(QIODevice::WriteOnly)) file.write("40x10\n");
         return out.filePath(QStringLiteral("spisak.txt/izvestaj.pdf"));
     },
     "{out}/spisak.txt nije direktorijum"},
    // Not even the superuser creates files there.
    {"FolderNobodyWrites", [](const QTemporaryDir&) { return QStringLiteral("/proc/izvestaj.pdf"); },
     "privremena datoteka ne može da se napravi u direktorijumu /proc: No such file or directory"},
    {"ReadOnlyFolder",
     [](const QTemporaryDir& out) {
         QDir(out.path()).mkdir(QStringLiteral("zakljucano"));
         QFile::setPermissions(out.filePath(QStringLiteral("zakljucano")),
                               QFileDevice::ReadOwner | QFileDevice::ExeOwner);
         return out.filePath(QStringLiteral("zakljucano/izvestaj.pdf"));
     },
     "privremena datoteka ne može da se napravi u direktorijumu {out}/zakljucano: Permission denied", true},
    {"ReadOnlyFile",
     [](const QTemporaryDir& out) {
         const QString path = olderFile(out);
         QFile::setPermissions(path, QFileDevice::ReadOwner);
         return path;
     },
     "datoteka je zaštićena od upisa", true},
    // The document is cut short after 4 KiB: the older file stays whole.
    {"WriteCutShort", olderFile, "zapis nije uspeo (dokument nije zapisan do kraja)", false, 4096},
    {"Fifo",
     [](const QTemporaryDir& out) {
         const QString path = out.filePath(QStringLiteral("cev.pdf"));
         ::mkfifo(QFile::encodeName(path).constData(), 0600);
         return path;
     },
     "nije obična datoteka, nego imenovana cev (FIFO)"},
    // Never written through: a link in a folder another user may write may
    // lead to any file the user may write.
    {"LinkToAFile",
     [](const QTemporaryDir& out) {
         QFile::link(olderFile(out), out.filePath(QStringLiteral("veza.pdf")));
         return out.filePath(QStringLiteral("veza.pdf"));
     },
     "je simbolička veza; upisuje se samo u običnu datoteku ili pod novim imenom, pa treba zadati datoteku "
     "do "
     "koje veza vodi"},
};

class RefusedSaveTest : public ReportFileTest, public ::testing::WithParamInterface<RefusedPath> {};

TEST_P(RefusedSaveTest, WarnsNamingTheFileAndChangesNothing) {
    openScreen(kScreens[0]);
    if (HasFatalFailure()) return;
    const QStringList labels = labelTexts();
    const QString path = GetParam().make(out);
    const QStringList before = contents(out.path());
    reportDialogs.answer = path;
    // Permissions stop no superuser: run as root, the save is made as nobody.
    if (GetParam().permissions) AsUnprivilegedUser::handOver(QFile::encodeName(out.path()).toStdString());
    auto save = [&] {
        std::optional<AsUnprivilegedUser> user;
        if (GetParam().permissions) user.emplace();
        FileSizeLimit limit(GetParam().fileSizeLimit);
        click(QStringLiteral("cmdpdf"));
    };

    save();

    const QString cause = QString::fromUtf8(GetParam().cause).replace(QStringLiteral("{out}"), out.path());
    EXPECT_EQ(messages.shown, std::vector<Message>{notWritten(path, cause)});
    EXPECT_EQ(contents(out.path()), before);
    EXPECT_TRUE(contents(documents).isEmpty());
    EXPECT_EQ(currentName(), "frmizlaz1");
    EXPECT_EQ(labelTexts(), labels);

    messages.shown.clear();
    save();
    EXPECT_EQ(messages.shown, std::vector<Message>{notWritten(path, cause)}) << "told again on every try";
    // Permissions back, so that the folder can be removed.
    QDirIterator it(out.path(), QDir::AllEntries | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        QFile::setPermissions(it.next(),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

INSTANTIATE_TEST_SUITE_P(Paths, RefusedSaveTest, ::testing::ValuesIn(kRefusedPaths),
                         [](const auto& info) { return std::string(info.param.name); });

// Saving onto a disk that is full but for 8 KiB: a 200 KiB tmpfs that
// tests/with-full-disk mounts for these tests alone (CTest runs them as
// gui_pdf_full_disk). The document is written and flushed in full before it
// takes the place of anything, so an older PDF stays byte for byte.
class FullDiskTest : public ReportFileTest {
  protected:
    void SetUp() override {
        ReportFileTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        disk = qEnvironmentVariable("KORVALIS_FULL_DISK");
        if (disk.isEmpty())
            GTEST_SKIP() << "no full disk to save on: "
                         << qEnvironmentVariable("KORVALIS_FULL_DISK_WHY_NOT",
                                                 QStringLiteral("not run through tests/with-full-disk"))
                                .toStdString();
    }
    void TearDown() override {
        if (!disk.isEmpty())
            for (const QString& name : QDir(disk).entryList(QDir::Files | QDir::Hidden))
                QFile::remove(QDir(disk).filePath(name));
        ReportFileTest::TearDown();
    }

    static qint64 freeBytes(const QString& folder) {
        struct statvfs fs {};
        if (statvfs(QFile::encodeName(folder).constData(), &fs) != 0) return -1;
        return qint64(fs.f_bavail) * qint64(fs.f_frsize);
    }

    // Fills the disk with one file until `left` bytes are free.
    void fillLeaving(qint64 left) {
        QFile filler(QDir(disk).filePath(QStringLiteral("punjenje")));
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const qint64 size = freeBytes(disk) - left;
        ASSERT_GT(size, 0);
        ASSERT_EQ(filler.write(QByteArray(size, 'x')), size);
        filler.close();
        ASSERT_EQ(freeBytes(disk), left);
    }

    QString disk;
};

TEST_F(FullDiskTest, WarnsAndLeavesTheFileAsItWas) {
    openScreen(kScreens[0]);
    if (HasFatalFailure()) return;
    const QString older = QDir(disk).filePath(QStringLiteral("rezultati.pdf"));
    reportDialogs.answer = older;
    click(QStringLiteral("cmdpdf")); // while there is room: a good PDF of that name
    ASSERT_TRUE(messages.shown.empty());
    QFile file(older);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray good = file.readAll();
    file.close();
    ASSERT_GT(good.size(), 8 * 1024) << "the report must not fit into what is left";
    fillLeaving(8 * 1024);

    const struct {
        const char* name;
        QString path;
    } cases[] = {{"ReplacingAnOlderPdf", older},
                 {"NewName", QDir(disk).filePath(QStringLiteral("novi.pdf"))}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList before = contents(disk);
        messages.shown.clear();
        reportDialogs.answer = c.path;
        click(QStringLiteral("cmdpdf"));
        EXPECT_EQ(messages.shown,
                  std::vector<Message>{notWritten(
                      c.path, QStringLiteral("zapis nije uspeo (dokument nije zapisan do kraja)"))});
        EXPECT_EQ(contents(disk), before) << "no fragment, no temporary file";
        EXPECT_EQ(currentName(), "frmizlaz1");
    }
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), good) << "the older PDF byte for byte";
}

} // namespace
} // namespace korvalis::testing
