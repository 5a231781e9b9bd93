// korvalis-proracun: design files computed from the command line, as the
// program computes them when they are opened, for many designs at once.
//
// Without --pdf it uses QtCore only (files, JSON, the locale) and starts no
// GUI platform, so it runs where there is no display. The PDF files are
// drawn by the program's own report painter, which needs a QApplication:
// one is made, on the offscreen platform, only when --pdf is given.
#include "catalogue/CatalogueLocation.h"
#include "command/CommandOptions.h"
#include "command/CommandOutput.h"
#include "command/DesignRun.h"
#include "command/RunReports.h"
#include "command/Variation.h"
#include "common/Version.h"
#include "designfile/DesignFileStorage.h"
#include "printing/PdfPrinter.h"

#include <QApplication>
#include <QFile>
#include <QLocale>

#include <exception>
#include <filesystem>
#include <iostream>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace korvalis;
namespace fs = std::filesystem;

constexpr int kAllMet = 0;
constexpr int kCheckNotMet = 1;
constexpr int kRefused = 2; // a file refused, or a PDF file not written
constexpr int kUsage = 3;

int usage(const std::string& message) {
    std::cerr << "korvalis-proracun: " << message << "\n"
              << "Uputstvo: korvalis-proracun --help\n";
    return kUsage;
}

// Where the PDF files go: an existing folder, and no two design files of one name.
std::string pdfProblem(const std::string& directory, const std::vector<std::string>& files) {
    std::error_code ec;
    if (!fs::is_directory(directory, ec)) return "--pdf: " + directory + " nije postojeći direktorijum";
    std::set<std::string> names;
    for (const std::string& file : files)
        if (!names.insert(designBaseName(file)).second)
            return "--pdf: dve datoteke proračuna imaju isto ime " + designBaseName(file) +
                   ", pa bi im PDF datoteke bile iste";
    return {};
}

// The PDF files of every finished run; false when one could not be written.
bool writePdfs(int& argc, char** argv, const std::string& directory, const std::vector<DesignRun>& runs,
               const RunCatalogue& catalogue, const std::string& separator) {
    // The report painter draws with fonts, which need the GUI platform; the
    // offscreen one needs no display. The drive report's charts are drawn
    // through the widgets' Graphics View, which needs a QApplication.
    std::vector<char*> args(argv, argv + argc);
    char platform[] = "-platform";
    char offscreen[] = "offscreen";
    args.insert(args.begin() + 1, {platform, offscreen});
    int count = int(args.size());
    // Qt's own notes on its platform (no XDG_RUNTIME_DIR, ...) are no message
    // of this program's; a PDF file that is not written is told below.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            std::cerr << "korvalis-proracun: " << text.toStdString() << "\n";
    });
    QApplication app(count, args.data());
    bool written = true;
    for (const DesignRun& run : runs)
        for (const NamedReport& report : runReports(run, catalogue, separator)) {
            const fs::path path = fs::path(directory) / report.fileName;
            PdfPrinter pdf(QFile::decodeName(path.c_str()));
            if (pdf.print(report.report) == PrintResult::Printed) continue;
            std::cerr << "korvalis-proracun: " << run.file << ": Izveštaj nije sačuvan: datoteka "
                      << path.string() << " ne može da se upiše: " << pdf.error() << ".\n";
            written = false;
        }
    return written;
}

int run(int& argc, char** argv) {
    const CommandLineOutcome line = readCommandLine(std::vector<std::string_view>(argv + 1, argv + argc));
    if (!line.sound()) return usage(line.usageError);
    const CommandOptions& o = line.options;
    if (o.help) {
        std::cout << kCommandHelp;
        return kAllMet;
    }
    if (o.version) {
        std::cout << "korvalis-proracun " << kVersionMajor << "." << kVersionMinor << "." << kVersionRevision
                  << "\n";
        return kAllMet;
    }
    std::optional<VariationOutcome> variation;
    if (o.variation) {
        variation = readVariation(*o.variation);
        if (!variation->done()) return usage(variation->message);
    }
    if (o.pdfDirectory)
        if (const std::string problem = pdfProblem(*o.pdfDirectory, o.files); !problem.empty())
            return usage(problem);

    // Numbers in the output and the reports as the program writes them: with
    // the decimal separator of the user's locale.
    const std::string separator = QLocale::system().decimalPoint().toStdString();
    RunCatalogue catalogue;
    if (o.catalogue)
        catalogue.location = CatalogueLocation{fs::path(*o.catalogue), CatalogueSource::Given};
    else
        catalogue.location = findCatalogue(CatalogueSearch::fromEnvironment()).location;
    catalogue.sha256 = fileSha256(catalogue.location.file);
    // Each file is refused by its first step then; this says why once.
    if (!catalogue.sha256)
        std::cerr << "korvalis-proracun: katalog " << catalogueDescription(catalogue.location)
                  << " ne može da se pročita.\n";

    std::vector<DesignRun> runs;
    for (const std::string& file : o.files)
        for (DesignRun& r : runDesignFile(file, catalogue, variation ? &*variation : nullptr))
            runs.push_back(std::move(r));

    bool refused = false;
    int notMet = 0;
    for (const DesignRun& r : runs) {
        if (r.refused) std::cerr << refusalLine(r, separator) << "\n";
        refused = refused || r.refused;
        notMet += r.results.count(Verdict::NotMet);
    }
    switch (o.form) {
    case OutputForm::Json:
        std::cout << jsonDocument(runs, catalogue);
        break;
    case OutputForm::Csv:
        std::cout << csvTable(runs, catalogue, separator);
        break;
    case OutputForm::Text:
        for (const DesignRun& r : runs)
            for (const std::string& text : textLines(r, catalogue, separator))
                std::cout << text << "\n";
        break;
    }
    std::cout.flush();
    if (o.pdfDirectory && !writePdfs(argc, argv, *o.pdfDirectory, runs, catalogue, separator)) refused = true;
    if (!std::cout) {
        std::cerr << "korvalis-proracun: ispis nije uspeo\n";
        return kRefused;
    }
    return refused ? kRefused : notMet > 0 ? kCheckNotMet : kAllMet;
}

} // namespace

int main(int argc, char** argv) {
    // What the run does not foresee (memory running out) ends it with a
    // message and the status of a refused file, never with an abort.
    try {
        return run(argc, argv);
    } catch (const std::exception& e) {
        std::cerr << "korvalis-proracun: " << e.what() << "\n";
        return kRefused;
    }
}
