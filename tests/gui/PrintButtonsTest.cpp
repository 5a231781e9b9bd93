// The Print buttons of the results, end-dimension and nut screens with the
// program's own DefaultPrinter: each press sends one job to CUPS (the private
// scheduler of scripts/cups-test-env), or, with no printer, tells the user once.
#include "CupsClientEnvironment.h"
#include "CupsTestQueue.h"
#include "ExistingScrewRoad.h"
#include "PdfText.h"
#include "SampleReports.h"

#include "printing/DefaultPrinter.h"
#include "screens/navigation/Screen.h"

#include <QLabel>
#include <QTemporaryDir>

namespace korvalis::testing {
namespace {

// Prints on the default printer and keeps what it was given.
class TeePrinter : public ReportPrinter {
  public:
    // Records each report before handing it on, so the test can compare every printed PDF with
    // what the screen asked to print; the real printer's result goes back unchanged, so the screen
    // reacts as it would with DefaultPrinter alone.
    PrintResult print(const Report& report) override {
        given.push_back(report);
        return real.print(report);
    }
    QString destination() const override { return real.destination(); }
    DefaultPrinter real;
    std::vector<Report> given;
};

// One screen per case: name becomes the test name's suffix, screen is the object name currentName
// must report there, and print is the object name of the button pressed.
struct PrintButtonCase {
    const char* name;
    std::vector<const char*> from; // buttons pressed on the way from the results screen
    const char* screen;
    const char* print;
};

class PrintButtonTest : public ExistingScrewRoad, public ::testing::WithParamInterface<PrintButtonCase> {
  protected:
    // From start-up to the case's screen, on the shipped catalogue.
    void openScreen() {
        // Every case reaches the results screen with the same five inputs; the buttons in from
        // then lead on to the case's screen.
        toResults({"40", "10", "1500", "1000", "oba"});
        for (const char* button : GetParam().from)
            click(QString::fromLatin1(button));
        // An ASSERT in a void helper only leaves openScreen, so each test checks HasFatalFailure
        // right after calling it.
        ASSERT_EQ(currentName(), GetParam().screen);
    }

    // Every label but the status line, which tells what was done.
    QStringList labelTexts() const {
        // Each label is paired with its object name, so a changed text in any label fails the
        // comparison made before and after the presses.
        QStringList texts;
        for (const QLabel* label : current()->findChildren<QLabel*>())
            if (label->objectName() != QStringLiteral("lblStatus"))
                texts << label->objectName() + '=' + label->text();
        return texts;
    }
};

class PrintButtonOnCups : public PrintButtonTest {
  protected:
    // The base SetUp runs first; the test skips when no private queue can be had or poppler's
    // tools are missing, and only then is the tee printer installed.
    void SetUp() override {
        PrintButtonTest::SetUp();
        QString whyNot;
        if (!queue.acquire(whyNot)) GTEST_SKIP() << whyNot.toStdString();
        const QString missing = PdfText::missingTools();
        if (!missing.isEmpty()) GTEST_SKIP() << "needs " << missing.toStdString();
        usePrinter(printer);
    }

    CupsTestQueue queue;
    TeePrinter printer;
};

TEST_P(PrintButtonOnCups, EachPressSendsTheReportToTheDefaultPrinter) {
    openScreen();
    if (HasFatalFailure()) return;
    const QStringList labels = labelTexts();
    // The queue may already hold documents from earlier tests, so only paths absent from this
    // snapshot count as jobs of these two presses.
    const QStringList before = queue.documents();

    click(QString::fromLatin1(GetParam().print));
    click(QString::fromLatin1(GetParam().print));

    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(currentName(), GetParam().screen);
    EXPECT_EQ(visibleScreenCount(), 1);
    EXPECT_EQ(labelTexts(), labels);
    EXPECT_EQ(labelText("lblStatus"), QStringLiteral("Izveštaj je poslat na štampač %1.").arg(queue.queue()));
    ASSERT_EQ(printer.given.size(), 2u);
    QStringList added;
    for (const QString& path : queue.documents())
        if (!before.contains(path)) added << path;
    ASSERT_EQ(added.size(), 2) << "one job per press";
    for (const QString& document : added) {
        // Both PDFs are compared with the first report given; both presses happen on an unchanged
        // screen.
        EXPECT_EQ(PdfText::documentLines(document), expectedTextLines(printer.given.front()));
    }
}

class PrintButtonWithoutPrinter : public PrintButtonTest {
  protected:
    void SetUp() override {
        PrintButtonTest::SetUp();
        usePrinter(printer);
    }

    QTemporaryDir dir;
    // CUPS_SERVER points at a socket in an empty temporary folder, where no scheduler listens, so
    // the printer finds no printer; dir is declared first, so it exists before server is built
    // from its path.
    CupsClientEnvironment server{"CUPS_SERVER", dir.filePath(QStringLiteral("no-scheduler.sock")).toUtf8()};
    DefaultPrinter printer;
};

TEST_P(PrintButtonWithoutPrinter, EachPressTellsTheUserOnceAndTheScreenStays) {
    openScreen();
    if (HasFatalFailure()) return;
    const QStringList labels = labelTexts();
    const Message problem{QStringLiteral("Postoji problem sa štampacem."), QStringLiteral("KORVALIS"),
                          MessageIcon::None};

    click(QString::fromLatin1(GetParam().print));
    // Each press must add exactly one message, so a second press also warns instead of staying
    // silent.
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown.back(), problem);
    click(QString::fromLatin1(GetParam().print));
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown.back(), problem);

    EXPECT_EQ(currentName(), GetParam().screen);
    EXPECT_EQ(visibleScreenCount(), 1);
    EXPECT_EQ(labelTexts(), labels);
    EXPECT_EQ(labelText("lblStatus"), "") << "nothing was printed";
}

// The from lists are the button paths from the results screen: none for Results, cmdmere for the
// end dimensions, then Command1 for the nut.
const PrintButtonCase kScreens[] = {
    {"Results", {}, "frmizlaz1", "cmdprint"},
    {"EndDimensions", {"cmdmere"}, "frmmere", "CMDPRINT"},
    {"Nut", {"cmdmere", "Command1"}, "FRMPRIR", "Command2"},
};

// The case's name is used as the test name, so each one must be unique and a valid test-name
// identifier.
auto caseName = [](const auto& info) { return std::string(info.param.name); };
INSTANTIATE_TEST_SUITE_P(Screens, PrintButtonOnCups, ::testing::ValuesIn(kScreens), caseName);
INSTANTIATE_TEST_SUITE_P(Screens, PrintButtonWithoutPrinter, ::testing::ValuesIn(kScreens), caseName);

} // namespace
} // namespace korvalis::testing
