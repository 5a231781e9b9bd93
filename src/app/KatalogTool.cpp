// korvalis-katalog: export, check and import of the catalogue from the
// command line. The desktop program itself takes no command line.
#include "catalogue/CatalogueExport.h"
#include "catalogue/CatalogueImport.h"
#include "catalogue/CatalogueLocation.h"
#include "catalogue/CatalogueRules.h"
#include "common/Version.h"

#include <exception>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace korvalis;
namespace fs = std::filesystem;

constexpr int kDone = 0;
constexpr int kProblems = 1; // the catalogue or the files have problems, or writing failed
constexpr int kUsage = 2;

constexpr const char* kHelp = R"(Upotreba: korvalis-katalog KOMANDA [ARGUMENTI]

Izvoz, provera i uvoz kataloga vretena programa KORVALIS.

Komande:
  izvezi DIR [KATALOG]   zapisuje svaku tabelu kataloga u direktorijum DIR kao
                         CSV datoteku nazvanu po tabeli (tiposlon.csv,
                         vretena.csv, Navrtke.csv, krajv.csv, NIPPON.csv);
                         postojeće CSV datoteke zamenjuje samo uz --zameni
  proveri [KATALOG]      proverava katalog i navodi svaki problem sa tabelom,
                         redom i poljem
  uvezi DIR -o KATALOG   čita CSV datoteke iz DIR, proverava ih kao proveri,
                         uređuje svaku tabelu kako je program pretražuje i
                         zapisuje novi katalog; postojeći KATALOG zamenjuje
                         tek kada je sve pročitano i ispravno

Bez KATALOG, izvezi i proveri čitaju katalog koji program koristi
(vretena.sqlite u direktorijumu programa).

Opcije:
  -o KATALOG    katalog koji uvezi zapisuje: postojeća obična datoteka ili
                novo ime u postojećem direktorijumu, a ne jedna od CSV
                datoteka koje čita
  --zameni      izvezi zamenjuje CSV datoteke koje već postoje u DIR
  -h, --help    ovo uputstvo
  --version     verzija

CSV datoteke: UTF-8, polja odvojena zarezom, u prvom redu imena polja, tačka
kao decimalni znak, tekst sa zarezom ili navodnikom pod navodnicima (navodnik
u tekstu dvaput). Kolone mogu biti u bilo kom redosledu, a imena tabela i polja
pisana velikim ili malim slovima, kako ih zapisuje i mdb-export.

Izlazni status: 0 uspeh; 1 katalog ili CSV datoteke imaju problema ili zapis
nije uspeo; 2 pogrešna upotreba.
)";

// Serbian plural of a count: "1 red", "3 reda", "5 redova".
std::string counted(std::size_t n, const char* one, const char* few, const char* many) {
    const std::size_t last = n % 10, lastTwo = n % 100;
    const char* word = (last == 1 && lastTwo != 11)                                 ? one
                       : (last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14)) ? few
                                                                                    : many;
    return std::to_string(n) + " " + word;
}

std::string problemCount(std::size_t n) {
    return counted(n, "problem", "problema", "problema");
}

int usage(const std::string& message) {
    std::cerr << "korvalis-katalog: " << message << "\n"
              << "Uputstvo: korvalis-katalog --help\n";
    return kUsage;
}

void list(const std::vector<CatalogueProblem>& problems, std::ostream& out) {
    for (const CatalogueProblem& p : problems)
        out << describe(p) << "\n";
}

CatalogueLocation catalogueAt(const std::optional<std::string>& file) {
    if (!file) return CatalogueLocation::besideExecutable(".");
    return CatalogueLocation{fs::path(*file), "."};
}

int exportTables(const std::string& directory, const std::optional<std::string>& file, bool replace) {
    const CatalogueLocation catalogue = catalogueAt(file);
    const ExportResult result = exportCatalogue(catalogue, directory, replace);
    list(result.problems, std::cerr);
    if (!result.written.empty()) {
        std::cout << "Izvezeno iz " << catalogue.file.string() << " u " << directory << ":";
        for (const fs::path& written : result.written)
            std::cout << " " << written.filename().string();
        std::cout << "\n";
    }
    if (result.problems.empty()) return kDone;
    std::cerr << (result.written.empty() ? "Ništa nije izvezeno: " : "Izvoz nije potpun: ")
              << problemCount(result.problems.size()) << ".\n";
    return kProblems;
}

int check(const std::optional<std::string>& file) {
    const CatalogueLocation catalogue = catalogueAt(file);
    const std::vector<CatalogueProblem> problems = checkCatalogueFile(catalogue);
    list(problems, std::cout);
    if (problems.empty()) {
        std::cout << "Katalog " << catalogue.file.string() << " je ispravan.\n";
        return kDone;
    }
    std::cout << "Katalog " << catalogue.file.string() << ": " << problemCount(problems.size()) << ".\n";
    return kProblems;
}

int import(const std::string& directory, const std::string& target) {
    const ImportResult result = importCatalogue(directory, target);
    list(result.problems, std::cerr);
    if (!result.written) {
        std::cerr << "Katalog " << target << " nije zapisan: " << problemCount(result.problems.size())
                  << ".\n";
        return kProblems;
    }
    std::cout << "Zapisan katalog " << target << " iz " << directory << ":";
    for (std::size_t k = 0; k < result.tables.size(); ++k)
        std::cout << (k ? ", " : " ") << result.tables[k].name() << " "
                  << counted(result.tables[k].rowCount(), "red", "reda", "redova");
    std::cout << ".\n";
    return kDone;
}

int run(const std::vector<std::string_view>& args) {
    if (args.empty()) return usage("nije zadata komanda (izvezi, proveri ili uvezi)");
    if (args[0] == "-h" || args[0] == "--help") {
        std::cout << kHelp;
        return kDone;
    }
    if (args[0] == "--version") {
        std::cout << "korvalis-katalog " << kVersionMajor << "." << kVersionMinor << "." << kVersionRevision
                  << "\n";
        return kDone;
    }

    const std::string_view command = args[0];
    std::vector<std::string> operands;
    std::optional<std::string> output;
    bool replace = false;
    bool optionsEnded = false;
    for (std::size_t k = 1; k < args.size(); ++k) {
        const std::string_view a = args[k];
        if (!optionsEnded && a == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && (a == "-h" || a == "--help")) {
            std::cout << kHelp;
            return kDone;
        } else if (!optionsEnded && a == "-o") {
            if (k + 1 >= args.size()) return usage("opcija -o traži ime kataloga");
            if (output) return usage("opcija -o je zadata dvaput");
            output = std::string(args[++k]);
        } else if (!optionsEnded && a == "--zameni") {
            replace = true;
        } else if (!optionsEnded && a.size() > 1 && a[0] == '-') {
            return usage("nepoznata opcija " + std::string(a));
        } else {
            operands.emplace_back(a);
        }
    }

    if (replace && command != "izvezi") return usage("opcija --zameni važi samo za izvezi");
    if (command == "izvezi") {
        if (output) return usage("opcija -o važi samo za uvezi");
        if (operands.empty() || operands.size() > 2) return usage("izvezi traži DIR i najviše jedan KATALOG");
        return exportTables(operands[0], operands.size() == 2 ? std::optional(operands[1]) : std::nullopt,
                            replace);
    }
    if (command == "proveri") {
        if (output) return usage("opcija -o važi samo za uvezi");
        if (operands.size() > 1) return usage("proveri traži najviše jedan KATALOG");
        return check(operands.empty() ? std::nullopt : std::optional(operands[0]));
    }
    if (command == "uvezi") {
        if (operands.size() != 1) return usage("uvezi traži tačno jedan DIR");
        if (!output) return usage("uvezi traži -o KATALOG, katalog koji zapisuje");
        return import(operands[0], *output);
    }
    return usage("nepoznata komanda " + std::string(command));
}

} // namespace

int main(int argc, char** argv) {
    // What the commands do not foresee (memory running out) ends the run
    // with a message and the status of a failed one, never with an abort.
    try {
        return run(std::vector<std::string_view>(argv + 1, argv + argc));
    } catch (const std::exception& e) {
        std::cerr << "korvalis-katalog: " << e.what() << "\n";
        return kProblems;
    }
}
