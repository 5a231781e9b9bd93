// The command line of korvalis-proracun.
#include "command/CommandOptions.h"

namespace korvalis {

// The text printed for -h or --help, in Serbian for the user. The options it lists, and their
// forms with "=" or a separate value, are the ones readCommandLine accepts.
const char* const kCommandHelp = R"(Upotreba: korvalis-proracun [OPCIJE] DATOTEKA.korvalis...

Računa sačuvane proračune programa KORVALIS bez ekrana: unose svake
datoteke vodi kroz iste korake kao kada se datoteka otvori u programu, sa
katalogom koji program čita. Za svaku datoteku ispisuje predlog programa,
glavne rezultate i svaku proveru sa ocenom, svako u svom redu. Brojevi
imaju decimalni znak jezičkih podešavanja (LC_ALL, LC_NUMERIC, LANG).

Opcije:
  --json                 ispis kao jedan JSON dokument za celo pokretanje:
                         za svaku datoteku unosi kako su upisani, rezultati
                         i provere (vrednost, granica, odnos, ocena), uz ime
                         i SHA-256 kataloga i verziju programa; brojevi sa
                         decimalnom tačkom
  --csv                  ispis kao CSV za tabelarni program: red naslova,
                         pa jedan red po datoteci; polja odvojena zarezom,
                         a tačkom i zarezom kada je decimalni znak zarez
  --pdf DIR              zapisuje u postojeći direktorijum DIR izveštaj o
                         rezultatima, detaljan proračun i, kada je izračunat,
                         proračun pogona i motora svake datoteke kao PDF:
                         IME-rezultati.pdf, IME-proracun.pdf, IME-pogon.pdf
                         (IME je ime datoteke bez .korvalis); postojeće PDF
                         datoteke tih imena zamenjuje
  --menjaj KLJUČ=OD:DO:KORAK
                         parametarska studija: ponavlja proračun za svaku
                         vrednost jednog unosa od OD do DO sa korakom KORAK
                         (na primer Lf=500:2000:100) i ispisuje po jedan red
                         (CSV red, JSON element) za svaku vrednost. KLJUČ je
                         ključ unosa u datoteci (unsupportedLength, movedMass)
                         ili njegova oznaka (Lf, m); KORAK nije nula i vodi
                         od OD ka DO; najviše 1000 vrednosti
  --katalog KATALOG      računa sa ovim katalogom umesto sa katalogom koji
                         program čita
  -h, --help             ovo uputstvo
  --version              verzija

Mesta kataloga, redom; program čita prvi koji postoji:
  1. datoteka koju imenuje promenljiva KORVALIS_KATALOG
  2. katalog korisnika $XDG_DATA_HOME/korvalis/vretena.sqlite
     (bez XDG_DATA_HOME: ~/.local/share/korvalis/vretena.sqlite)
  3. katalog sistema /etc/korvalis/vretena.sqlite
  4. isporučeni katalog vretena.sqlite u direktorijumu programa

Izlazni status: 0 svaka datoteka je izračunata i svaka provera ispunjena
(provera za koju katalog nema granicu ne smeta); 1 neka provera nije
ispunjena; 2 neka datoteka je odbijena (poruka imenuje datoteku, ekran i
ključ) ili PDF nije zapisan; 3 pogrešna upotreba.
)";

namespace {

// The value of an option: after "=" in the same argument, or the next argument.
bool takeValue(const std::vector<std::string_view>& args, std::size_t& k, std::string_view name,
               std::optional<std::string>& into, std::string& error) {
    // For "--pdf=out" the value is "out". For "--pdf out" it is the next argument, and k moves
    // past it so that the caller's loop does not read it as a file. "--pdf=" gives an empty value,
    // which readCommandLine refuses afterwards.
    const std::string_view a = args[k];
    std::optional<std::string> value;
    // The caller passes only arguments isOption matched, so a is either the bare name or the name
    // followed by "=".
    if (a.size() > name.size() && a[name.size()] == '=') {
        value = std::string(a.substr(name.size() + 1));
    } else if (k + 1 < args.size()) {
        value = std::string(args[++k]);
    } else {
        error = "opcija " + std::string(name) + " traži vrednost";
        return false;
    }
    // The value is taken before the repeat is checked, so in "--pdf a --pdf b" the second option
    // fails after consuming "b".
    if (into) {
        error = "opcija " + std::string(name) + " je zadata dvaput";
        return false;
    }
    into = std::move(value);
    return true;
}

// "--pdf" and "--pdf=x" match, but "--pdfx" does not, so it falls through to the unknown-option
// error.
bool isOption(std::string_view a, std::string_view name) {
    return a == name || (a.size() > name.size() && a.substr(0, name.size()) == name && a[name.size()] == '=');
}

} // namespace

CommandLineOutcome readCommandLine(const std::vector<std::string_view>& args) {
    CommandLineOutcome out;
    CommandOptions& o = out.options;
    std::string& error = out.usageError;
    bool json = false, csv = false, optionsEnded = false;
    for (std::size_t k = 0; k < args.size(); ++k) {
        const std::string_view a = args[k];
        // Anything after "--", a lone "-", and an empty argument are all taken as files. A file
        // whose name starts with "-" therefore needs "--" before it.
        if (optionsEnded || a.empty() || a[0] != '-' || a == "-") {
            o.files.emplace_back(a);
        } else if (a == "--") {
            optionsEnded = true;
        } else if (a == "-h" || a == "--help") {
            o.help = true;
        } else if (a == "--version") {
            o.version = true;
        } else if (a == "--json") {
            json = true;
        } else if (a == "--csv") {
            csv = true;
        } else if (isOption(a, "--pdf")) {
            if (!takeValue(args, k, "--pdf", o.pdfDirectory, error)) return out;
        } else if (isOption(a, "--menjaj")) {
            if (!takeValue(args, k, "--menjaj", o.variation, error)) return out;
        } else if (isOption(a, "--katalog")) {
            if (!takeValue(args, k, "--katalog", o.catalogue, error)) return out;
        } else {
            error = "nepoznata opcija " + std::string(a);
            return out;
        }
    }
    // Help or version return at once, without checking files, form or values, so "--help --json
    // --csv" is no error.
    if (o.help || o.version) return out;
    // Each format option only sets a flag, so the conflict is found only after every argument is
    // read, whatever their order.
    if (json && csv) {
        error = "opcije --json i --csv ne idu zajedno";
        return out;
    }
    // Without --json or --csv the output is text.
    o.form = json ? OutputForm::Json : csv ? OutputForm::Csv : OutputForm::Text;
    // Each later check overwrites error, so only the last failing one is told: no files outranks
    // an empty --katalog, which outranks an empty --pdf.
    if (o.pdfDirectory && o.pdfDirectory->empty()) error = "opcija --pdf traži direktorijum";
    if (o.catalogue && o.catalogue->empty()) error = "opcija --katalog traži katalog";
    if (o.files.empty()) error = "nije zadata nijedna datoteka proračuna";
    return out;
}

} // namespace korvalis
