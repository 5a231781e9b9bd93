// The runs as lines of text and as a CSV table.
#include "command/CommandOutput.h"

#include "common/NumberText.h"
#include "reports/CalculationSheet.h"
#include "reports/ChecksStatus.h"

#include <utility>

namespace korvalis {
namespace {

// Writes d0, then "x", then hzv, each number with the caller's decimal separator.
std::string screwText(const ScrewSize& s, std::string_view sep) {
    return formatNumber(s.d0, sep) + "x" + formatNumber(s.hzv, sep);
}

// Given breaks out of the switch and shares the final return with any value outside the three
// cases, so every path returns a text.
const char* choiceText(ScrewChoice choice) {
    switch (choice) {
    case ScrewChoice::Program:
        return "predlog programa";
    case ScrewChoice::Engineer:
        return "izabrao konstruktor";
    case ScrewChoice::Given:
        break;
    }
    return "postojeće vreteno";
}

// A quantity without a unit gets no trailing space after its value.
std::string withUnit(const std::string& value, const std::string& unit) {
    return unit.empty() ? value : value + " " + unit;
}

// SheetCheck::of turns the check's figures into the strings the calculation sheet's header
// formats. The line opens with the verdict's mark and closes with the verdict's text, with name,
// condition, value, limit and ratio between them.
std::string checkLine(const CheckFigures& c, const std::string& sep) {
    const SheetCheck s = SheetCheck::of(describe(c, sep), c.value, c.limit, c.ratio, c.verdict, sep);
    return verdictMark(c.verdict) + " " + s.name + ": " + s.condition + "; vrednost " +
           withUnit(s.value, s.unit) + ", granica " + withUnit(s.limit, s.unit) + ", odnos " + s.ratio +
           "; " + verdictText(c.verdict);
}

// A study value appends ", " and variedText's "name = value unit" to the file. Its study line and
// refusal line then tell the study's values of one file apart.
std::string fileAndValue(const DesignRun& run, std::string_view sep) {
    if (!run.varied) return run.file;
    return run.file + ", " + variedText(run.varied->entry, run.varied->value, sep);
}

// A study's line: the screws, the bearing, Rsis and the checks' status with
// the names of those not met.
std::string studyLine(const DesignRun& run, std::string_view sep) {
    const DesignResults& r = run.results;
    std::string line = fileAndValue(run, sep) + ": ";
    if (r.proposal) line += "predlog " + screwText(*r.proposal, sep) + ", ";
    line += "vreteno " + screwText(r.screw, sep);
    // The choice is named in brackets only when the screw in force is not the program's own
    // proposal.
    if (r.choice != ScrewChoice::Program) line += std::string(" (") + choiceText(r.choice) + ")";
    line += ", ležaj " + r.bearing + ", Rsis " + formatNumber(r.Rsis, sep) + " N/micro m; " +
            checksStatus(run.calculation, std::string(sep)).text;
    // The names of the checks not met follow the status after a colon, separated by commas. When
    // none is NotMet, nothing is appended.
    std::string failed;
    for (const CheckFigures& c : r.checks)
        if (c.verdict == Verdict::NotMet) failed += (failed.empty() ? ": " : ", ") + describe(c, sep).name;
    return line + failed;
}

} // namespace

std::vector<std::string> textLines(const DesignRun& run, const RunCatalogue& catalogue,
                                   std::string_view separator) {
    // A refused plain run gives no lines, because its message goes out through refusalLine. A
    // refused study value still gives one line marked "odbijeno", so every value of the study
    // shows up.
    if (run.refused)
        return run.varied ? std::vector{fileAndValue(run, separator) + ": odbijeno: " + run.message}
                          : std::vector<std::string>{};
    // A study value is summed up in the single line of studyLine instead of the full block.
    if (run.varied) return {studyLine(run, separator)};
    const std::string sep(separator);
    const DesignResults& r = run.results;
    std::vector<std::string> lines{run.file};
    // Every line after the file's name is indented by two spaces.
    auto add = [&](std::string line) { lines.push_back("  " + std::move(line)); };
    if (r.proposal) add("Predlog programa: vreteno " + screwText(*r.proposal, sep));
    add("Vreteno u proračunu: " + screwText(r.screw, sep) + ", " + choiceText(r.choice));
    add("Ležaj: " + r.bearing + "; d " + formatNumber(r.d, sep) + " mm, D " + formatNumber(r.D, sep) +
        " mm, B " + formatNumber(r.B, sep) + " mm, ngr " + formatNumber(r.ngr, sep) +
        " o/min; podmazivanje " + r.lubrication + "; " + r.package);
    add("Statička krutost sistema Rsis: " + formatNumber(r.Rsis, sep) + " N/micro m");
    // The motor line is built only when the drive was computed. The first figure follows the colon
    // after a space and later ones follow a comma, decided by whether the line still ends in ':'.
    if (!r.motor.empty()) {
        std::string line = "Zahtevi za motor:";
        for (const MotorFigure& m : r.motor) {
            const QuantityText q = describe(m.quantity, sep);
            line += (line.back() == ':' ? " " : ", ") + q.symbol + " = " +
                    withUnit(formatSignificant(m.value, sep), q.unit);
        }
        add(line);
    }
    for (const CheckFigures& c : r.checks)
        add(checkLine(c, sep));
    add("Provere: " + checksStatus(run.calculation, sep).text);
    // warning is empty for study values and where there is nothing to warn of; an empty warning
    // adds no line.
    const std::string warning = run.warning(catalogue, sep);
    if (!warning.empty()) add("Upozorenje: " + warning);
    return lines;
}

std::string refusalLine(const DesignRun& run, std::string_view separator) {
    return "korvalis-proracun: " + fileAndValue(run, separator) + ": " + run.message;
}

namespace {

// Builds the CSV text row by row. Every field but the first of a row is preceded by the separator.
// A field holding the separator, a quote, CR or LF is wrapped in quotes with its inner quotes
// doubled, so a"b becomes "a""b".
class CsvWriter {
  public:
    explicit CsvWriter(char separator) : separator_(separator) {}

    void field(const std::string& text) {
        if (!atLineStart_) out_ += separator_;
        atLineStart_ = false;
        if (text.find_first_of(std::string{separator_, '"', '\n', '\r'}) == std::string::npos) {
            out_ += text;
            return;
        }
        out_ += '"';
        for (char c : text) {
            if (c == '"') out_ += '"';
            out_ += c;
        }
        out_ += '"';
    }
    void endRow() {
        out_ += '\n';
        atLineStart_ = true;
    }
    // Moves the text out, leaving out_ moved-from, so it is called once, after the last row.
    std::string take() { return std::move(out_); }

  private:
    char separator_;
    std::string out_;
    bool atLineStart_ = true;
};

// The check columns: every check's name in the order the runs first hold it,
// with its unit.
std::vector<std::pair<std::string, std::string>> checkColumns(const std::vector<DesignRun>& runs,
                                                              const std::string& sep) {
    // Checks are matched by name alone with a linear scan, so the first unit seen for a name is
    // the one its columns carry. The order is that of first appearance, run by run and within each
    // run in its checks' order.
    std::vector<std::pair<std::string, std::string>> columns;
    for (const DesignRun& run : runs)
        for (const CheckFigures& c : run.results.checks) {
            const CheckText t = describe(c, sep);
            bool known = false;
            for (const auto& column : columns)
                known = known || column.first == t.name;
            if (!known) columns.emplace_back(t.name, t.unit);
        }
    return columns;
}

std::string inBrackets(const std::string& unit) {
    return unit.empty() ? std::string() : " [" + unit + "]";
}

} // namespace

std::string csvTable(const std::vector<DesignRun>& runs, const RunCatalogue& catalogue,
                     std::string_view separator) {
    const std::string sep(separator);
    // With a comma as decimal separator the fields are split by semicolons, so a number such as
    // 1,5 needs no quoting; otherwise they are split by commas.
    CsvWriter csv(sep == "," ? ';' : ',');
    bool study = false;
    // study is set if any run is a study value. The motor's columns come from the first run that
    // has motor figures, and the later runs fill them by position.
    std::vector<Quantity> motor; // the motor's columns, from the first run with a drive
    for (const DesignRun& run : runs) {
        study = study || run.varied;
        if (motor.empty())
            for (const MotorFigure& m : run.results.motor)
                motor.push_back(m.quantity);
    }
    const auto checks = checkColumns(runs, sep);
    auto number = [&](double v) { return formatNumber(v, sep); };

    csv.field("Datoteka");
    // The entry and value columns appear only when some run is a study value, so a table of plain
    // runs has none.
    if (study) {
        csv.field("Unos");
        csv.field("Vrednost unosa");
    }
    for (const char* heading :
         {"Stanje", "Poruka", "Predlog programa", "Vreteno", "Izbor vretena", "Ležaj", "d [mm]", "D [mm]",
          "B [mm]", "ngr [o/min]", "Podmazivanje", "Paket ležaja", "Rsis [N/micro m]"})
        csv.field(heading);
    for (Quantity q : motor) {
        const QuantityText t = describe(q, sep);
        csv.field(t.symbol + inBrackets(t.unit));
    }
    csv.field("Provere");
    for (const auto& [name, unit] : checks) {
        csv.field(name + ": vrednost" + inBrackets(unit));
        csv.field(name + ": granica" + inBrackets(unit));
        csv.field(name + ": odnos");
        csv.field(name + ": ocena");
    }
    csv.field("Upozorenje");
    csv.endRow();

    for (const DesignRun& run : runs) {
        const DesignResults& r = run.results;
        // A refused run keeps default-constructed results. Its unguarded string fields (bearing,
        // lubrication, package) therefore come out empty, and done blanks its numbers.
        const bool done = !run.refused;
        csv.field(run.file);
        if (study) {
            csv.field(run.varied ? run.varied->entry.path : "");
            csv.field(run.varied ? number(run.varied->value) : "");
        }
        csv.field(done ? "izračunat" : "odbijen");
        csv.field(run.message);
        csv.field(done && r.proposal ? screwText(*r.proposal, sep) : "");
        csv.field(done ? screwText(r.screw, sep) : "");
        csv.field(done ? choiceText(r.choice) : "");
        csv.field(r.bearing);
        for (double v : {r.d, r.D, r.B, r.ngr})
            csv.field(done ? number(v) : "");
        csv.field(r.lubrication);
        csv.field(r.package);
        csv.field(done ? number(r.Rsis) : "");
        // Motor cells go by position. A run without a drive, or with fewer figures than the first
        // drive run, leaves the remaining cells empty.
        for (std::size_t k = 0; k < motor.size(); ++k)
            csv.field(k < r.motor.size() ? number(r.motor[k].value) : "");
        csv.field(done ? checksStatus(run.calculation, sep).text : "");
        // Each check column takes the run's first check of that name. A run without it gets four
        // empty cells: value, limit, ratio and verdict.
        for (const auto& column : checks) {
            const CheckFigures* found = nullptr;
            for (const CheckFigures& c : r.checks)
                if (!found && describe(c, sep).name == column.first) found = &c;
            csv.field(found ? number(found->value) : "");
            csv.field(found ? number(found->limit) : "");
            csv.field(found ? number(found->ratio) : "");
            csv.field(found ? verdictText(found->verdict) : "");
        }
        csv.field(run.warning(catalogue, sep));
        csv.endRow();
    }
    return csv.take();
}

} // namespace korvalis
