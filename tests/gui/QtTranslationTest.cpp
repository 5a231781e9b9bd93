// Qt's own dialogs in Serbian: the real save dialog, print preview, page
// set-up and print dialogs on the offscreen platform, with the translation
// built beside the executables, show no text left in English, and every
// text Qt looks up for them has its translation. The save dialog's type
// column stays in Latin script in a Serbian locale.
#include "CupsClientEnvironment.h"
#include "OnDialog.h"
#include "SampleReports.h"
#include "TemporaryHome.h"

#include "screens/dialogs/LatinFileTypes.h"
#include "screens/dialogs/QtReportDialogs.h"
#include "screens/dialogs/QtTranslation.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QMutex>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTranslator>
#include <QTreeView>

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace korvalis::testing {
namespace {

// Asked before the shipped translation, keeps every source text Qt looks up
// with the translations it gets, and the lookups the shipped translation
// cannot answer; answers nothing itself.
class LookupRecorder : public QTranslator {
  public:
    // Keeps only a reference to the shipped translator, which must outlive it; the fixture
    // declares shipped before recorder for that reason.
    explicit LookupRecorder(const QTranslator& shipped) : shipped_(shipped) {}

    // Each lookup is answered by the shipped translator only to record it: every translation
    // obtained is kept in the set for that source text, and an empty one is logged with its
    // context, source and disambiguation. Returning an empty string lets Qt go on to the next
    // translator, so what the dialogs show still comes from the shipped file. Empty sources are
    // ignored.
    QString translate(const char* context, const char* source, const char* disambiguation,
                      int n) const override {
        if (!source || !*source) return {};
        const QString translation = shipped_.translate(context, source, disambiguation, n);
        // The lock guards the recorded maps in case lookups arrive from more than one thread.
        const QMutexLocker lock(&mutex_);
        translations_[QString::fromUtf8(source)].insert(translation);
        if (translation.isEmpty())
            untranslated_.insert(QStringLiteral("%1 \"%2\" (%3)")
                                     .arg(QString::fromUtf8(context), QString::fromUtf8(source),
                                          QString::fromUtf8(disambiguation ? disambiguation : "")));
        return {};
    }
    // The recorder loads no file, so it declares itself non-empty to count as a translator with
    // content.
    bool isEmpty() const override { return false; }

    // A text that is a looked-up source text and not its own translation.
    bool leftInEnglish(const QString& text) const {
        const QMutexLocker lock(&mutex_);
        const auto found = translations_.find(text);
        return found != translations_.end() && !found->second.count(text);
    }
    // Returns a copy taken under the lock.
    std::set<QString> untranslated() const {
        const QMutexLocker lock(&mutex_);
        return untranslated_;
    }

  private:
    const QTranslator& shipped_;
    mutable QMutex mutex_;
    mutable std::map<QString, std::set<QString>> translations_;
    mutable std::set<QString> untranslated_;
};

// The range 0x0400 to 0x052F covers the Unicode Cyrillic and Cyrillic Supplement blocks.
bool hasCyrillic(const QString& text) {
    for (QChar c : text)
        if (c.unicode() >= 0x0400 && c.unicode() <= 0x052F) return true;
    return false;
}

// Every text a user sees on the dialog: its title, the texts and tool tips
// of its visible widgets, the items of its drop-downs, its tabs and column
// headers.
QStringList visibleTexts(QWidget* dialog) {
    QStringList texts{dialog->windowTitle()};
    for (QWidget* w : dialog->findChildren<QWidget*>()) {
        // Hidden widgets are skipped, so only the view or page on show is checked.
        if (!w->isVisible()) continue;
        texts << w->toolTip();
        if (auto* button = qobject_cast<QAbstractButton*>(w)) texts << button->text();
        if (auto* label = qobject_cast<QLabel*>(w)) texts << label->text();
        if (auto* group = qobject_cast<QGroupBox*>(w)) texts << group->title();
        if (auto* combo = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < combo->count(); ++i)
                texts << combo->itemText(i);
        if (auto* tabs = qobject_cast<QTabWidget*>(w))
            for (int i = 0; i < tabs->count(); ++i)
                texts << tabs->tabText(i);
        // Only headers with a model are read, and hidden sections are skipped; their texts come
        // from the model in the header's own orientation.
        if (auto* header = qobject_cast<QHeaderView*>(w); header && header->model())
            for (int i = 0; i < header->count(); ++i)
                if (!header->isSectionHidden(i))
                    texts << header->model()->headerData(i, header->orientation()).toString();
    }
    // Widgets without a tool tip or text contribute empty strings, which are dropped here.
    texts.removeAll(QString());
    return texts;
}

class QtTranslationTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Qt asks the most recently installed translator first, so the recorder, installed after
        // the shipped one, sees every lookup before it.
        ASSERT_TRUE(installQtTranslation(shipped)) << "no " << kQtTranslationName << ".qm beside the tests";
        QCoreApplication::installTranslator(&recorder);
    }
    void TearDown() override {
        // Removed in reverse order of installation.
        QCoreApplication::removeTranslator(&recorder);
        QCoreApplication::removeTranslator(&shipped);
    }

    // Expects none of the dialog's visible texts left in English.
    void expectSerbian(QWidget* dialog, const char* name) {
        const QStringList texts = visibleTexts(dialog);
        for (const QString& text : texts)
            EXPECT_FALSE(recorder.leftInEnglish(text)) << name << ": \"" << text.toStdString() << "\"";
        // Everything checked is also collected, so a test can demand that particular Serbian texts
        // actually appeared.
        seen << texts;
    }
    // Covers every lookup made since SetUp, including texts of widgets never shown.
    void expectEveryLookupTranslated() {
        QStringList missing;
        for (const QString& lookup : recorder.untranslated())
            missing << lookup;
        EXPECT_TRUE(missing.isEmpty())
            << "no translation of " << missing.join(QStringLiteral(", ")).toStdString();
    }

    QTranslator shipped;
    LookupRecorder recorder{shipped};
    QStringList seen;
};

// The default locale for the life of the object.
class ScopedLocale {
  public:
    // previous_ is default-constructed before this body runs, so it holds the default locale from
    // before this change.
    explicit ScopedLocale(const QLocale& locale) { QLocale::setDefault(locale); }
    ~ScopedLocale() { QLocale::setDefault(previous_); }

  private:
    QLocale previous_;
};

const QLocale kSerbianLatin(QLocale::Serbian, QLocale::LatinScript, QLocale::Serbia);

// The texts of a column of the view's rows once the folder is read.
QStringList columnTexts(QTreeView* view, int column) {
    QStringList texts;
    // The type column is filled in after the folder is read, so the rows are polled for up to 5000
    // ms until there is at least one and none is empty.
    const bool read = QTest::qWaitFor(
        [&] {
            texts.clear();
            const QAbstractItemModel* model = view->model();
            for (int row = 0; row < model->rowCount(view->rootIndex()); ++row)
                texts << model->index(row, column, view->rootIndex()).data().toString();
            return !texts.isEmpty() && !texts.contains(QString());
        },
        5000);
    // On timeout the failure lists whatever was read, the empty entries included.
    if (!read) ADD_FAILURE() << "the folder was not read: " << texts.join(QStringLiteral(", ")).toStdString();
    return texts;
}

TEST_F(QtTranslationTest, SaveDialogIsSerbianInBothViewsWithItsTypesInLatinScript) {
    const ScopedLocale serbian(kSerbianLatin);
    TemporaryHome home;
    const QString folder = home.makeFolder(QStringLiteral("Documents"));
    home.makeFolder(QStringLiteral("Documents/Arhiva"));
    // An empty PDF beside a subfolder gives the detail view one file type and one folder type to
    // name.
    QFile earlier(folder + QStringLiteral("/KORVALIS-rezultati-32x5.pdf"));
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.close();
    QStringList types;
    // The lambda acts on the save dialog while pdfPath has it open, and acted() later tells
    // whether it ran.
    OnDialog<QFileDialog> look([&](QFileDialog* dialog) {
        auto* list = dialog->findChild<QToolButton*>(QStringLiteral("listModeButton"));
        auto* detail = dialog->findChild<QToolButton*>(QStringLiteral("detailModeButton"));
        auto* view = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
        ASSERT_TRUE(list && detail && view);
        list->click();
        expectSerbian(dialog, "list view");
        detail->click();
        // Column 2 is the type column, after the name and the size.
        types = columnTexts(view, 2);
        expectSerbian(dialog, "detail view");
        // The question before a file is replaced; No keeps the dialog open.
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        // Typing the name of the existing file makes accept ask before replacing it.
        name->setText(QFileInfo(earlier).fileName());
        OnDialog<QMessageBox> question([&](QMessageBox* box) {
            expectSerbian(box, "replace question");
            box->button(QMessageBox::No)->click();
        });
        // Called through QDialog so that QFileDialog's own accept runs, checks the name and asks
        // the replace question; answering No leaves the dialog open, so reject then closes it.
        static_cast<QDialog*>(dialog)->accept();
        EXPECT_TRUE(question.acted());
        dialog->reject();
    });
    // The path chosen is not used; the call only opens the dialog on the proposed file.
    QtReportDialogs().pdfPath(nullptr, folder + QStringLiteral("/KORVALIS-rezultati-40x10.pdf"));
    ASSERT_TRUE(look.acted());
    // Sorted because the model's row order is not fixed here.
    types.sort();
    EXPECT_EQ(types, (QStringList{QStringLiteral("Fascikla"), QStringLiteral("PDF dokument")}));
    expectEveryLookupTranslated();
    // &Da and &Ne come from the replace question, the rest from the two views of the save dialog.
    for (const char* text : {"&Sačuvaj", "Otkaži", "&Naziv datoteke:", "Tip datoteke:", "Pogledaj u:",
                             "Detaljan prikaz", "Naziv", "Veličina", "Tip", "Datum izmene", "&Da", "&Ne"})
        EXPECT_TRUE(seen.contains(QString::fromUtf8(text))) << text;
}

TEST_F(QtTranslationTest, PrintPreviewItsPageSetupAndPrintDialogAreSerbian) {
    // No printer: the preview lays the report out for a PDF file.
    QTemporaryDir dir;
    CupsClientEnvironment server{"CUPS_SERVER", dir.filePath(QStringLiteral("no-scheduler.sock")).toUtf8()};
    bool pageSetupShown = false;
    bool printDialogShown = false;
    OnDialog<QPrintPreviewDialog> look([&](QPrintPreviewDialog* preview) {
        // Wide enough for every tool of the toolbar.
        preview->resize(1600, 900);
        // Lets the new size take effect before visibility is read, so tools that only fit at this
        // width count as visible.
        QApplication::processEvents();
        expectSerbian(preview, "print preview");
        // Actions are found by the text Qt's own lookup gives them, so the search matches whatever
        // the shipped translation makes of the source.
        auto action = [&](const char* source) -> QAction* {
            const QString text = QCoreApplication::translate("QPrintPreviewDialog", source);
            for (QAction* a : preview->findChildren<QAction*>())
                if (a->text() == text) return a;
            ADD_FAILURE() << "no action " << source;
            return nullptr;
        };
        QAction* pageSetup = action("Page setup");
        QAction* print = action("Print");
        ASSERT_TRUE(pageSetup && print);

        OnDialog<QPageSetupDialog> setUp([&](QPageSetupDialog* dialog) {
            expectSerbian(dialog, "page setup");
            dialog->reject();
        });
        pageSetup->trigger();
        pageSetupShown = setUp.acted();

        OnDialog<QPrintDialog> printing([&](QPrintDialog* dialog) {
            // Pressing the options button shows the extra settings, so their texts are checked
            // too.
            const QString more = QCoreApplication::translate("QPrintDialog", "&Options >>");
            for (QPushButton* b : dialog->findChildren<QPushButton*>())
                if (b->text() == more) b->click();
            expectSerbian(dialog, "print dialog");
            dialog->reject();
        });
        print->trigger();
        printDialogShown = printing.acted();
        preview->reject();
    });
    // The preview itself is rejected in the lambda, so it closes without printing.
    EXPECT_EQ(QtReportDialogs().preview(nullptr, sampleReports().at(0).report), PreviewOutcome::Closed);
    ASSERT_TRUE(look.acted());
    EXPECT_TRUE(pageSetupShown);
    EXPECT_TRUE(printDialogShown);
    expectEveryLookupTranslated();
    for (const char* text : {"Sledeća strana", "Prethodna strana", "Štampaj", "Podešavanje stranice",
                             "Uklopi po širini", "Papir", "Margine", "Štampač", "Opseg štampe"})
        EXPECT_TRUE(seen.contains(QString::fromUtf8(text))) << text;
}

// ---- the type column --------------------------------------------------------

TEST(LatinFileTypes, NamesTypesInLatinScriptInASerbianLocale) {
    const ScopedLocale serbian(kSerbianLatin);
    TemporaryHome home;
    const struct {
        const char* file;
        bool folder;
    } cases[] = {{"izvestaj.pdf", false}, {"IZVESTAJ.PDF", false}, {"osa-x.korvalis", false},
                 {"kraj.dxf", false},     {"napomena.txt", false}, {"slika.png", false},
                 {"Arhiva", true}};
    const LatinFileTypes types;
    const QFileIconProvider system;
    // Records whether the system named any type in Cyrillic; the check at the end shows the locale
    // really was Serbian, since otherwise the test would prove nothing.
    bool systemCyrillic = false;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const QString path = home.filePath(QString::fromLatin1(c.file));
        if (c.folder) {
            home.makeFolder(QString::fromLatin1(c.file));
        } else {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        const QFileInfo info(path);
        const QString type = types.type(info);
        systemCyrillic = systemCyrillic || hasCyrillic(system.type(info));
        EXPECT_FALSE(type.isEmpty());
        EXPECT_FALSE(hasCyrillic(type)) << type.toStdString();
        // The PDF suffix is compared without regard to case, so IZVESTAJ.PDF also expects PDF
        // dokument; every other type must be the system's own name written in Latin letters.
        if (QFileInfo(path).suffix().compare(QStringLiteral("pdf"), Qt::CaseInsensitive) == 0)
            EXPECT_EQ(type, QStringLiteral("PDF dokument"));
        else if (QFileInfo(path).suffix() == QStringLiteral("korvalis"))
            EXPECT_EQ(type, QStringLiteral("KORVALIS proračun"));
        else if (QFileInfo(path).suffix() == QStringLiteral("dxf"))
            EXPECT_EQ(type, QStringLiteral("DXF crtež"));
        else
            EXPECT_EQ(type, latinScript(system.type(info)));
    }
    EXPECT_TRUE(systemCyrillic) << "the system names no type in Cyrillic: the locale is not Serbian";
}

// Љ, Њ and Џ become Lj, Nj and Dž beside lowercase letters or alone, and LJ, NJ and DŽ between
// capitals; Latin text, punctuation and an empty string come back unchanged.
TEST(LatinScript, WritesSerbianCyrillicInLatinLetters) {
    const struct {
        const char* cyrillic;
        const char* latin;
    } cases[] = {
        {"ПДФ документ", "PDF dokument"},
        {"абвгдђежзијклљмнњопрстћуфхцчџш", "abvgdđežzijklljmnnjoprstćufhcčdžš"},
        {"АБВГДЂЕЖЗИЈКЛМНОПРСТЋУФХЦЧШ", "ABVGDĐEŽZIJKLMNOPRSTĆUFHCČŠ"},
        {"Љубав, Њива, Џак", "Ljubav, Njiva, Džak"},
        {"ЉУБАВ, ЊИВА, ЏАК", "LJUBAV, NJIVA, DŽAK"},
        {"КРАЉ И КОЊ", "KRALJ I KONJ"},
        {"Љ", "Lj"},
        {"PDF dokument (*.pdf) 2", "PDF dokument (*.pdf) 2"},
        {"Датотека „TXT“", "Datoteka „TXT“"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(latinScript(QString::fromUtf8(c.cyrillic)).toStdString(), std::string(c.latin))
            << c.cyrillic;
}

} // namespace
} // namespace korvalis::testing
