// The default printer through the real CUPS path: jobs go to the private
// scheduler of scripts/cups-test-env and are read back from its spool. Without
// that scheduler the CupsPrinting tests skip; the no-printer case runs anywhere.
#include "CupsClientEnvironment.h"
#include "CupsTestQueue.h"
#include "PdfText.h"
#include "SampleReports.h"

#include "printing/DefaultPrinter.h"

#include <QCoreApplication>
#include <QPrinterInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace korvalis::testing {
namespace {

class CupsPrinting : public ::testing::Test {
  protected:
    void SetUp() override {
        QString whyNot;
        if (!queue.acquire(whyNot)) GTEST_SKIP() << whyNot.toStdString();
        const QString missing = PdfText::missingTools();
        if (!missing.isEmpty()) GTEST_SKIP() << "needs " << missing.toStdString();
        // Never print on a real printer: the test queue must be the default.
        ASSERT_EQ(QPrinterInfo::defaultPrinterName(), queue.queue());
    }

    // The documents that reached the scheduler while `print` ran.
    template <typename Print> QStringList newDocuments(Print print) {
        const QStringList before = queue.documents();
        print();
        QStringList added;
        for (const QString& path : queue.documents())
            if (!before.contains(path)) added << path;
        return added;
    }

    CupsTestQueue queue;
    DefaultPrinter printer;
};

class CupsPrintingReport : public CupsPrinting, public ::testing::WithParamInterface<SampleReport> {};

TEST_P(CupsPrintingReport, ReachesTheSchedulerAsOneLandscapeDocument) {
    PrintResult result{};
    const QStringList documents = newDocuments([&] { result = printer.print(GetParam().report); });
    EXPECT_EQ(result, PrintResult::Printed);
    ASSERT_EQ(documents.size(), 1);
    EXPECT_EQ(PdfText::documentLines(documents.first()), expectedTextLines(GetParam().report));
    EXPECT_EQ(PdfText::pageCount(documents.first()), GetParam().pagesOnLandscapeA4);
    EXPECT_NEAR(PdfText::pageWidth(documents.first()), 842, 1) << "landscape A4";
}

INSTANTIATE_TEST_SUITE_P(Reports, CupsPrintingReport, ::testing::ValuesIn(sampleReports()),
                         [](const auto& info) { return info.param.name; });

TEST_F(CupsPrinting, PrintingTwiceGivesTwoCompleteDocuments) {
    const Report report = sampleReports().at(1).report;
    const QStringList documents = newDocuments([&] {
        EXPECT_EQ(printer.print(report), PrintResult::Printed);
        EXPECT_EQ(printer.print(report), PrintResult::Printed);
    });
    ASSERT_EQ(documents.size(), 2);
    for (const QString& document : documents)
        EXPECT_EQ(PdfText::documentLines(document), expectedTextLines(report));
}

TEST_F(CupsPrinting, AQueueThatRefusesJobsFails) {
    CupsClientEnvironment defaultPrinter("LPDEST", queue.rejectingQueue().toUtf8());
    ASSERT_EQ(QPrinterInfo::defaultPrinterName(), queue.rejectingQueue());
    PrintResult result{};
    const QStringList documents = newDocuments([&] { result = printer.print(sampleReports().at(2).report); });
    EXPECT_EQ(result, PrintResult::Failed);
    EXPECT_TRUE(documents.isEmpty());
}

// The program does not link libcups: Qt's CUPS support brings it in while
// printing, and the scheduler's answer is read from that copy. The probe is
// linked the same way.
struct ProbeQueue {
    const char* name;
    bool rejecting;
    const char* result;
    int documents;
};
void PrintTo(const ProbeQueue& c, std::ostream* os) {
    *os << c.name;
}

class CupsPrintingFromTheProgram : public CupsPrinting, public ::testing::WithParamInterface<ProbeQueue> {};

TEST_P(CupsPrintingFromTheProgram, ReportsWhatTheSchedulerAnswered) {
    const ProbeQueue& c = GetParam();
    QProcess probe;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LPDEST"), c.rejecting ? queue.rejectingQueue() : queue.queue());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    probe.setProcessEnvironment(environment);
    const QStringList documents = newDocuments([&] {
        probe.start(QCoreApplication::applicationDirPath() + QStringLiteral("/korvalis_program_probe"),
                    {QStringLiteral("print")});
        ASSERT_TRUE(probe.waitForFinished(60000)) << probe.errorString().toStdString();
    });
    EXPECT_EQ(probe.exitCode(), 0) << probe.readAllStandardError().toStdString();
    EXPECT_EQ(probe.readAllStandardOutput().trimmed().toStdString(), c.result);
    EXPECT_EQ(documents.size(), c.documents);
}

INSTANTIATE_TEST_SUITE_P(Queues, CupsPrintingFromTheProgram,
                         ::testing::Values(ProbeQueue{"Accepting", false, "Printed", 1},
                                           ProbeQueue{"Refusing", true, "Failed", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// A scheduler that is not there: no printer at all, as on a machine without one.
class NoDefaultPrinter : public ::testing::Test {
  protected:
    QTemporaryDir dir;
    CupsClientEnvironment server{"CUPS_SERVER", dir.filePath(QStringLiteral("no-scheduler.sock")).toUtf8()};
    DefaultPrinter printer;
};

TEST_F(NoDefaultPrinter, PrintingReportsNoPrinter) {
    ASSERT_TRUE(QPrinterInfo::defaultPrinter().isNull());
    EXPECT_EQ(printer.print(sampleReports().at(0).report), PrintResult::NoPrinter);
    EXPECT_EQ(printer.print(sampleReports().at(0).report), PrintResult::NoPrinter) << "asked again";
}

} // namespace
} // namespace korvalis::testing
