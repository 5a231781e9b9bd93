// The same design file opened by the program and computed by
// korvalis-proracun: the command's JSON holds what the results screen, its
// status line and the calculation sheet show, and its PDF files hold the text
// of those the screens save.
#include "GuiTest.h"
#include "PdfText.h"
#include "TemporaryHome.h"

#include "common/NumberText.h"
#include "designfile/DesignFileJson.h"
#include "designfile/DesignFileStorage.h"
#include "reports/CalculationSheet.h"
#include "screens/navigation/DesignFiles.h"
#include "support/CatalogueFiles.h"
#include "support/FixtureCatalogue.h"
#include "support/ReadmeExamples.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTableWidget>

namespace korvalis::testing {
namespace {

// Fixture with a temporary home holding the README's design, stamped with the shipped catalogue's
// hash so the program and the command both open it against the same catalogue.
class CommandLineCalculatorTest : public GuiTest {
  protected:
    void SetUp() override {
        GuiTest::SetUp();
        useCatalogue(shippedCatalogue());
        // The README's design: the drive, the engineer's 50x10, the motor's checks not met.
        DesignFileOutcome read = readDesignFile(readmeDesignFile());
        ASSERT_TRUE(read.done()) << read.message;
        // The stored hash is replaced by the shipped catalogue's own, or by an empty string when
        // the catalogue cannot be hashed.
        read.file.catalogue.sha256 = fileSha256(shippedCatalogue().file).value_or("");
        writeFile(QFile::encodeName(design()).toStdString(), designFileJson(read.file));
    }

    QString design() const { return home.filePath(QStringLiteral("osa-x.korvalis")); }

    // The program opens the file as the desktop opens it.
    void openInTheProgram() {
        // The program is started with the file as its argument, as the desktop passes it, and must
        // land on the results screen with no message shown.
        startProgram(nav(), {QStringLiteral("korvalis"), design()});
        ASSERT_EQ(currentName(), "frmizlaz1");
        ASSERT_TRUE(messages.shown.empty()) << messages.shown.front().text.toStdString();
    }

    // korvalis-proracun on the file, with the same catalogue and a decimal point.
    QByteArray proracun(QStringList args) {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // LC_ALL=C.UTF-8 gives the command a decimal point, matching the "." used to format the
        // JSON numbers below.
        environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        process.setProcessEnvironment(environment);
        args << QStringLiteral("--katalog") << QString::fromStdString(shippedCatalogue().file.string())
             << design();
        process.start(QStringLiteral(KORVALIS_PRORACUN), args);
        // The command gets at most 60 seconds.
        EXPECT_TRUE(process.waitForFinished(60000));
        // For this design the expected exit code is 1; with any other code the command's standard
        // error is printed.
        EXPECT_EQ(process.exitCode(), 1) << process.readAllStandardError().toStdString();
        return process.readAllStandardOutput();
    }

    TemporaryHome home;
};

// The check rows of the calculation sheet on screen, each as its texts.
std::vector<QStringList> sheetChecks(Screen* sheet) {
    // Only rows whose last column has a verdict and whose first cell spans a single column are
    // kept; each is taken as all its cell texts, with an empty string for a missing cell.
    std::vector<QStringList> rows;
    auto* table = sheet->findChild<QTableWidget*>(QStringLiteral("tblProracun"));
    if (!table) return rows;
    for (int row = 0; row < table->rowCount(); ++row) {
        const QTableWidgetItem* verdict = table->item(row, table->columnCount() - 1);
        if (!verdict || verdict->text().isEmpty() || table->columnSpan(row, 0) > 1) continue;
        QStringList texts;
        for (int column = 0; column < table->columnCount(); ++column)
            texts << (table->item(row, column) ? table->item(row, column)->text() : QString());
        rows.push_back(texts);
    }
    return rows;
}

TEST_F(CommandLineCalculatorTest, TheJsonHoldsWhatTheProgramShows) {
    openInTheProgram();
    const QJsonObject document = QJsonDocument::fromJson(proracun({QStringLiteral("--json")})).object();
    ASSERT_EQ(document["designs"].toArray().size(), 1);
    const QJsonObject computed = document["designs"].toArray()[0].toObject();
    const QJsonObject results = computed["results"].toObject();
    const QJsonObject bearing = results["bearing"].toObject();
    const QJsonObject screw = results["screw"].toObject();
    const QJsonObject proposal = results["proposal"].toObject();
    // JSON numbers are formatted with a decimal point, as the results screen shows them, so the
    // texts compare directly.
    auto number = [](const QJsonValue& v) { return formatNumber(v.toDouble(), "."); };

    const ResultsTexts shown = resultsTexts();
    EXPECT_EQ(number(screw["d0"]), shown.nominalDiameter);
    EXPECT_EQ(number(screw["hzv"]), shown.lead);
    EXPECT_EQ(screw["choice"].toString(), "engineer");
    // The status line names the program's proposal as d0 x hzv, both from the JSON's proposal.
    EXPECT_EQ("Vreteno izabrao konstruktor; program je predložio " + number(proposal["d0"]) + "x" +
                  number(proposal["hzv"]),
              shown.engineersChoice);
    EXPECT_EQ(number(results["Rsis"]), shown.systemStiffness);
    EXPECT_EQ(bearing["designation"].toString().toStdString(), shown.designation);
    EXPECT_EQ(number(bearing["d"]), shown.bore);
    EXPECT_EQ(number(bearing["D"]), shown.outerDiameter);
    EXPECT_EQ(number(bearing["B"]), shown.width);
    EXPECT_EQ(number(bearing["ngr"]), shown.limitingSpeed);
    EXPECT_EQ(bearing["lubrication"].toString().toStdString(), shown.lubrication);
    EXPECT_EQ(bearing["package"].toString().toStdString(), shown.package);
    // The JSON's summary of the checks must read as the results screen's lblProvere.
    EXPECT_EQ(computed["checksStatus"].toString(), labelText(QStringLiteral("lblProvere")));

    // Every check, the design's and the motor's, as the sheet shows it.
    click(QStringLiteral("cmdproracun"));
    ASSERT_EQ(currentName(), "frmproracun");
    const std::vector<QStringList> rows = sheetChecks(current());
    const QJsonArray checks = computed["checks"].toArray();
    // The JSON and the sheet must hold the same number of checks, and more than nine of them, so
    // the motor's checks are counted too.
    ASSERT_EQ(std::size_t(checks.size()), rows.size());
    ASSERT_GT(checks.size(), 9) << "the motor's checks too";
    for (int k = 0; k < checks.size(); ++k) {
        const QJsonObject c = checks[k].toObject();
        // A null value in the JSON is formatted as NaN, so it must read as the sheet's own text
        // for that cell.
        auto figure = [](const QJsonValue& v) {
            return QString::fromStdString(formatSignificant(v.isNull() ? NAN : v.toDouble(), "."));
        };
        // Any verdict string other than met or notMet is taken as Unknown.
        const Verdict verdict = c["verdict"] == "met"      ? Verdict::Met
                                : c["verdict"] == "notMet" ? Verdict::NotMet
                                                           : Verdict::Unknown;
        const QStringList expected = {
            c["condition"].toString(),
            c["name"].toString(),
            rows[std::size_t(k)][2], // the formula, which the JSON leaves out
            figure(c["value"]),
            figure(c["limit"]),
            figure(c["ratio"]),
            c["unit"].toString(),
            QString::fromStdString(verdictMark(verdict) + " " + verdictText(verdict))};
        EXPECT_EQ(rows[std::size_t(k)], expected) << "check " << k;
    }
}

TEST_F(CommandLineCalculatorTest, ItsPdfFilesHoldTheTextOfTheProgramsOwn) {
    const QString missing = PdfText::missingTools();
    if (!missing.isEmpty()) GTEST_SKIP() << "needs " << missing.toStdString();
    openInTheProgram();
    // The program's PDFs and the command's go into separate folders, so their files cannot mix.
    const QString program = home.makeFolder(QStringLiteral("program"));
    const QString command = home.makeFolder(QStringLiteral("komanda"));
    // Answers the report dialog with program/<kind>.pdf and presses cmdpdf on the screen that is
    // current.
    auto save = [&](const char* kind) {
        reportDialogs.answer = QDir(program).filePath(QString::fromLatin1(kind) + QStringLiteral(".pdf"));
        click(QStringLiteral("cmdpdf"));
    };
    save("rezultati");
    // The calculation sheet is saved from its own screen; closing it returns to the results, from
    // which the drive screen is opened and saved.
    click(QStringLiteral("cmdproracun"));
    save("proracun");
    click(QStringLiteral("cmdzatvori"));
    click(QStringLiteral("cmdpogon"));
    ASSERT_EQ(currentName(), "frmpogon");
    save("pogon");
    ASSERT_TRUE(messages.shown.empty()) << messages.shown.front().text.toStdString();

    // The command writes its PDFs into the command folder, named osa-x-<kind>.pdf after the design
    // file.
    proracun({QStringLiteral("--pdf"), command});
    for (const char* kind : {"rezultati", "proracun", "pogon"}) {
        // The program's file must have text before the command's is compared with it line by line
        // and by page count.
        const std::vector<std::string> own = PdfText::documentLines(
            QDir(program).filePath(QString::fromLatin1(kind) + QStringLiteral(".pdf")));
        ASSERT_FALSE(own.empty()) << kind;
        EXPECT_EQ(PdfText::documentLines(QDir(command).filePath(
                      QStringLiteral("osa-x-") + QString::fromLatin1(kind) + QStringLiteral(".pdf"))),
                  own)
            << kind;
        EXPECT_EQ(
            PdfText::pageCount(QDir(command).filePath(QStringLiteral("osa-x-") + QString::fromLatin1(kind) +
                                                      QStringLiteral(".pdf"))),
            PdfText::pageCount(QDir(program).filePath(QString::fromLatin1(kind) + QStringLiteral(".pdf"))))
            << kind;
    }
}

} // namespace
} // namespace korvalis::testing
