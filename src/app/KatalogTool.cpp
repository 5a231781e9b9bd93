// korvalis-katalog: export, check and import of the catalogue from the
// command line. The desktop program itself takes no command line.
#include "catalogue/CatalogueLocation.h"
#include "catalogue/tool/CatalogueExport.h"
#include "catalogue/tool/CatalogueImport.h"
#include "catalogue/tool/CatalogueRules.h"
#include "common/Plural.h"
#include "common/Version.h"

#include <cstring>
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

// The process exit statuses that every command returns through run and main; main also returns
// kProblems when an exception escapes.
constexpr int kDone = 0;
constexpr int kProblems = 1; // the catalogue or the files have problems, or writing failed
constexpr int kUsage = 2;

// Printed when -h or --help comes first, or appears anywhere among the options before "--".
constexpr const char* kHelp = R"(Upotreba: korvalis-katalog KOMANDA [ARGUMENTI]

Izvoz, provera i uvoz kataloga vretena programa KORVALIS.

Komande:
  gde                    kazuje koji katalog program čita i zašto: svako
                         mesto kataloga, redom
  izvezi DIR [KATALOG]   zapisuje svaku tabelu kataloga u direktorijum DIR kao
                         CSV datoteku nazvanu po tabeli (tiposlon.csv,
                         vretena.csv, Navrtke.csv, krajv.csv, NIPPON.csv);
                         postojeće CSV datoteke zamenjuje samo uz --zameni
  proveri [KATALOG]      proverava katalog i navodi probleme sa tabelom, redom
                         i poljem (najviše 50 po tabeli, pa koliko ih je još)
  uvezi DIR [-o KATALOG] čita CSV datoteke iz DIR, proverava ih kao proveri,
                         uređuje svaku tabelu kako je program pretražuje i
                         zapisuje novi katalog; postojeći KATALOG zamenjuje
                         tek kada je sve pročitano i ispravno. Bez -o zapisuje
                         katalog korisnika (pravi i njegov direktorijum)

Mesta kataloga, redom; program čita prvi koji postoji:
  1. datoteka koju imenuje promenljiva KORVALIS_KATALOG
  2. katalog korisnika $XDG_DATA_HOME/korvalis/vretena.sqlite
     (bez XDG_DATA_HOME: ~/.local/share/korvalis/vretena.sqlite)
  3. katalog sistema /etc/korvalis/vretena.sqlite
  4. isporučeni katalog vretena.sqlite u direktorijumu programa
Bez KATALOG, izvezi i proveri čitaju katalog koji program čita.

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
nije uspeo (za gde: katalog koji program čita ima problema); 2 pogrešna
upotreba.
)";

// A count and its word: "1 red", "3 reda", "5 redova".
std::string counted(std::size_t n, const char* one, const char* few, const char* many) {
    return std::to_string(n) + " " + std::string(plural(n, one, few, many));
}

// Serbian uses "problema" for both the few and the many forms, so only one form differs.
std::string problemCount(std::size_t n) {
    return counted(n, "problem", "problema", "problema");
}

// Writes to stderr and returns kUsage, so that each caller can end with return usage(...).
int usage(const std::string& message) {
    std::cerr << "korvalis-katalog: " << message << "\n"
              << "Uputstvo: korvalis-katalog --help\n";
    return kUsage;
}

// Writes one described problem per line; check sends them to stdout as its output, while export
// and import send them to stderr.
void list(const std::vector<CatalogueProblem>& problems, std::ostream& out) {
    for (const CatalogueProblem& p : problems)
        out << describe(p) << "\n";
}

// The file given, or the one the program reads.
CatalogueLocation catalogueAt(const std::optional<std::string>& file) {
    // Without a file, the location is whichever one findCatalogue picks from the environment; a
    // given file is taken as it stands, with no search.
    if (!file) return findCatalogue(CatalogueSearch::fromEnvironment()).location;
    return CatalogueLocation{fs::path(*file)};
}

// Lists every catalogue place in search order and says which one the program reads. It then checks
// that catalogue, so the status reflects the catalogue's problems and not only whether it was
// found.
int where() {
    const CatalogueChoice choice = findCatalogue(CatalogueSearch::fromEnvironment());
    std::cout << "Program čita katalog " << catalogueDescription(choice.location) << ".\n"
              << "Mesta kataloga, redom:\n";
    // Once the chosen place has been printed, every later place is reported as not searched.
    bool found = false;
    int n = 0;
    for (const CataloguePlace& place : choice.places) {
        std::cout << "  " << ++n << ". ";
        // A place without a file is either the unset environment variable or a user catalogue with
        // no usable XDG_DATA_HOME or HOME.
        if (!place.file) {
            std::cout << sourceName(place.source) << ": "
                      << (place.source == CatalogueSource::Environment
                              ? "promenljiva nije postavljena"
                              : "nije određen, jer nije postavljena ni XDG_DATA_HOME ni HOME kao apsolutna "
                                "putanja")
                      << "\n";
            continue;
        }
        std::cout << catalogueDescription({*place.file, place.source}) << ": ";
        if (found) {
            std::cout << "ne traži se, katalog je već nađen\n";
        } else if (place.chosen) {
            // A nonzero place.error is an errno code for strerror: the place could not be
            // examined, yet it is still the one the program reads.
            std::cout << (place.error ? "ne može da se ispita (" + std::string(std::strerror(place.error)) +
                                            "), a program čita ovaj katalog (i upozorava da ne može)"
                          : place.present ? "postoji, program čita ovaj katalog"
                                          : "ne postoji, a program ga traži (i upozorava da ga nema)")
                      << "\n";
            found = true;
        } else {
            std::cout << "ne postoji\n";
        }
    }
    const std::vector<CatalogueProblem> problems = checkCatalogueFile(choice.location);
    if (problems.empty()) {
        std::cout << "Katalog je ispravan.\n";
        return kDone;
    }
    // Only the first problem is shown here. The total comes from problemTotal rather than
    // problems.size(), and the proveri command lists them all.
    std::cout << "Katalog nije ispravan: " << describe(problems.front()) << " (ukupno "
              << problemCount(problemTotal(problems)) << "; korvalis-katalog proveri ih navodi).\n";
    return kProblems;
}

// The user's catalogue, its folder made (0700, as the XDG base directories ask) when missing.
std::optional<fs::path> userCatalogue(std::string& problem) {
    const std::optional<fs::path> file = userCatalogueFile(CatalogueSearch::fromEnvironment());
    if (!file) {
        problem =
            "katalog korisnika nema mesto: nije postavljena ni XDG_DATA_HOME ni HOME kao apsolutna putanja "
            "(zadati -o KATALOG)";
        return std::nullopt;
    }
    fs::path made;
    // Walks the parent path one component at a time. For example, if only HOME exists, .local,
    // share and korvalis are each created in turn and given owner-only permissions; folders that
    // already exist keep theirs.
    for (const fs::path& part : file->parent_path()) {
        made /= part;
        std::error_code ec;
        if (fs::exists(made, ec)) continue;
        fs::create_directory(made, ec);
        // Permissions are set only when creation did not fail. Any error, whether from creating or
        // from chmod, stops the walk, and folders made so far are kept.
        if (!ec) fs::permissions(made, fs::perms::owner_all, ec);
        if (ec) {
            problem = "direktorijum " + made.string() + " ne može da se napravi: " + ec.message();
            return std::nullopt;
        }
    }
    return file;
}

// Export can partly succeed: the files that were written are still listed, and the final message
// distinguishes "nothing exported" from "incomplete".
int exportTables(const std::string& directory, const std::optional<std::string>& file, bool replace) {
    const CatalogueLocation catalogue = catalogueAt(file);
    const ExportResult result = exportCatalogue(catalogue, directory, replace);
    list(result.problems, std::cerr);
    for (const std::string& notice : result.notices)
        std::cerr << "Napomena: " << notice << "\n";
    // Shows only file names, since they all lie in directory.
    if (!result.written.empty()) {
        std::cout << "Izvezeno iz " << catalogue.file.string() << " u " << directory << ":";
        for (const fs::path& written : result.written)
            std::cout << " " << written.filename().string();
        std::cout << "\n";
    }
    if (result.problems.empty()) return kDone;
    std::cerr << (result.written.empty() ? "Ništa nije izvezeno: " : "Izvoz nije potpun: ")
              << problemCount(problemTotal(result.problems)) << ".\n";
    return kProblems;
}

// Returns kProblems when the catalogue has any problem, after printing each of them and the total.
int check(const std::optional<std::string>& file) {
    const CatalogueLocation catalogue = catalogueAt(file);
    const std::vector<CatalogueProblem> problems = checkCatalogueFile(catalogue);
    list(problems, std::cout);
    if (problems.empty()) {
        std::cout << "Katalog " << catalogue.file.string() << " je ispravan.\n";
        return kDone;
    }
    std::cout << "Katalog " << catalogue.file.string() << ": " << problemCount(problemTotal(problems))
              << ".\n";
    return kProblems;
}

int import(const std::string& directory, const std::string& target, bool userCatalogue) {
    const ImportResult result = importCatalogue(directory, target);
    list(result.problems, std::cerr);
    // When result.written is false, no catalogue was written and the problems explain why.
    if (!result.written) {
        std::cerr << "Katalog " << target << " nije zapisan: " << problemCount(problemTotal(result.problems))
                  << ".\n";
        return kProblems;
    }
    std::cout << "Zapisan katalog " << target << " iz " << directory << ":";
    // Prints table names with their row counts, separated by commas, with a space before the
    // first.
    for (std::size_t k = 0; k < result.tables.size(); ++k)
        std::cout << (k ? ", " : " ") << result.tables[k].name() << " "
                  << counted(result.tables[k].rowCount(), "red", "reda", "redova");
    std::cout << ".\n";
    if (!result.notice.empty()) std::cerr << "Napomena: " << target << ": " << result.notice << "\n";
    // When writing the user catalogue, this warns if another place (for example KORVALIS_KATALOG)
    // takes precedence. If equivalent fails, for instance because read.file is missing, it returns
    // false, so the note is printed.
    if (userCatalogue) {
        const CatalogueLocation read = findCatalogue(CatalogueSearch::fromEnvironment()).location;
        std::error_code ec;
        if (!fs::equivalent(read.file, target, ec))
            std::cout << "Napomena: program ne čita ovaj katalog, nego " << catalogueDescription(read)
                      << " (korvalis-katalog gde).\n";
    }
    return kDone;
}

// The first argument must be the command or -h, --help or --version. Options and operands are read
// from the second argument on.
int run(const std::vector<std::string_view>& args) {
    if (args.empty()) return usage("nije zadata komanda (gde, izvezi, proveri ili uvezi)");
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
    // "--" ends the options, so later words that start with '-' become operands. A lone "-" is
    // always an operand, and an empty argument is rejected even after "--".
    for (std::size_t k = 1; k < args.size(); ++k) {
        const std::string_view a = args[k];
        if (!optionsEnded && a == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && (a == "-h" || a == "--help")) {
            std::cout << kHelp;
            return kDone;
        } else if (!optionsEnded && a == "-o") {
            // The name is taken as given, even when it starts with '-'; ++k then skips it so it is
            // not read again as an option.
            if (k + 1 >= args.size() || args[k + 1].empty()) return usage("opcija -o traži ime kataloga");
            if (output) return usage("opcija -o je zadata dvaput");
            output = std::string(args[++k]);
        } else if (!optionsEnded && a == "--zameni") {
            replace = true;
        } else if (!optionsEnded && a.size() > 1 && a[0] == '-') {
            return usage("nepoznata opcija " + std::string(a));
        } else if (a.empty()) {
            return usage("prazan argument: zadati ime direktorijuma ili kataloga");
        } else {
            operands.emplace_back(a);
        }
    }

    // This is checked before dispatch, so --zameni is reported for every other command, even an
    // unknown one.
    if (replace && command != "izvezi") return usage("opcija --zameni važi samo za izvezi");
    if (command == "izvezi") {
        if (output) return usage("opcija -o važi samo za uvezi");
        if (operands.empty() || operands.size() > 2) return usage("izvezi traži DIR i najviše jedan KATALOG");
        // An optional second operand names the catalogue to export instead of the one the program
        // reads.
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
        // With -o, the target is what the user asked for, so there is no note about which
        // catalogue the program reads.
        if (output) return import(operands[0], *output, false);
        std::string problem;
        // The user's folders are created before the import, and they stay even when the import
        // then fails.
        const std::optional<fs::path> user = userCatalogue(problem);
        if (!user) {
            std::cerr << "korvalis-katalog: " << problem << "\n";
            return kProblems;
        }
        return import(operands[0], user->string(), true);
    }
    if (command == "gde") {
        if (output) return usage("opcija -o važi samo za uvezi");
        if (!operands.empty()) return usage("gde ne traži argumente");
        return where();
    }
    // Reached only after the options have parsed without error, so option errors are reported
    // before an unknown command.
    return usage("nepoznata komanda " + std::string(command));
}

} // namespace

int main(int argc, char** argv) {
    // What the commands do not foresee (memory running out) ends the run
    // with a message and the status of a failed one, never with an abort.
    try {
        // Skips argv[0], the program name; with argc of 1 the vector is empty and run reports the
        // missing command.
        return run(std::vector<std::string_view>(argv + 1, argv + argc));
    } catch (const std::exception& e) {
        std::cerr << "korvalis-katalog: " << e.what() << "\n";
        return kProblems;
    }
}
