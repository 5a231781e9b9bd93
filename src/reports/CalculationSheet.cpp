// The calculation sheet's rows, and its printed lines.
#include "reports/CalculationSheet.h"

#include "common/NumberText.h"
#include "design/Constants.h"
#include "reports/DriveSheet.h"
#include "reports/ReportHeader.h"

#include <algorithm>
#include <string_view>

namespace korvalis {
namespace {

constexpr const char* kEntered = "uneto";
constexpr const char* kPerMinute = "o/min";
constexpr const char* kStiffness = "N/µm";

class SectionWriter {
public:
    SectionWriter(SheetSection& section, const std::string& separator) : section_(section), separator_(separator) {}

    // A computed value, with four significant digits.
    void number(std::string symbol, std::string description, std::string formula, double value, std::string unit) {
        section_.rows.push_back({std::move(symbol), std::move(description), std::move(formula),
                                 formatSignificant(value, separator_), std::move(unit)});
    }
    // A catalogue value or one the results screen shows: every digit it has there.
    void exact(std::string symbol, std::string description, std::string formula, double value, std::string unit) {
        section_.rows.push_back({std::move(symbol), std::move(description), std::move(formula),
                                 formatNumber(value, separator_), std::move(unit)});
    }
    // An entry as typed, without the unit again where it was typed with it;
    // the number read from it where the trace has no text.
    void entered(std::string symbol, std::string description, const std::string* typed, double value,
                 std::string unit) {
        if (typed && !unit.empty() && typed->size() >= unit.size() &&
            typed->compare(typed->size() - unit.size(), unit.size(), unit) == 0)
            unit.clear();
        section_.rows.push_back({std::move(symbol), std::move(description), kEntered,
                                 typed ? *typed : formatNumber(value, separator_), std::move(unit)});
    }
    void text(std::string symbol, std::string description, std::string formula, std::string value,
              std::string unit = {}) {
        section_.rows.push_back(
            {std::move(symbol), std::move(description), std::move(formula), std::move(value), std::move(unit)});
    }
    std::string screw(const ScrewRow& s) const { return screw(s.d0, s.hzv); }
    std::string screw(double d0, double hzv) const {
        return formatNumber(d0, separator_) + "x" + formatNumber(hzv, separator_);
    }

private:
    SheetSection& section_;
    const std::string& separator_;
};

std::string yesNo(bool yes) { return yes ? "da" : "ne"; }

const std::string* typedText(const DesignTrace& trace, InputEntry entry) {
    const auto found = trace.typed.find(entry);
    return found == trace.typed.end() ? nullptr : &found->second;
}

void newDesignInputs(SectionWriter& w, const DesignRecord& r, const DesignTrace& trace) {
    auto typed = [&](InputEntry e) { return typedText(trace, e); };
    w.entered("Hmax", "Maksimalni hod klizača", typed(InputEntry::Stroke), r.Hmax, "mm");
    w.entered("Vs(bh)", "Brzina klizača u brzom hodu", typed(InputEntry::RapidTraverseSpeed), r.Vsbh, "mm/min");
    w.entered("Qmax", "Maksimalna aksijalna sila", typed(InputEntry::AxialForce), r.Qmax, "daN");
    w.entered("Lf", "Neoslonjena dužina za kriterijum izvijanja", typed(InputEntry::UnsupportedLength), r.Lf, "mm");
    w.entered("Ln", "Rastojanje između oslonaca", typed(InputEntry::SupportDistance), r.Ln, "mm");
    w.entered("Lh", "Željeni radni vek", typed(InputEntry::Life), r.Lh, "h");
    w.entered("S", "Željeni stepen sigurnosti protiv izvijanja", typed(InputEntry::SafetyFactor), r.stepenSig, "");
    w.exact("fw", "Faktor uslova rada", "izabrano", r.fw, "");
    w.text("tip", "Tip uležištenja (uu, uo, oo, us)", "izabrano", r.tipOslonca);
    w.exact("kFiks", "Faktor aksijalnog fiksiranja: 1 jedan, 4 oba ležaja", "izabrano", r.kFiks, "");
    const DutyTrace& duty = *trace.duty;
    for (std::size_t j = 0; j < duty.regimes.size(); ++j) {
        const Regime& g = duty.regimes[j];
        if (g.Q == 0 && g.Vs == 0 && g.q == 0) continue;
        const DutyRow& row = duty.rows[j];
        const std::string n = std::to_string(j + 1);
        w.entered("Q" + n, "Opterećenje režima " + n, &row.load, g.Q, "daN");
        w.entered("Vs" + n, "Brzina klizača u režimu " + n, &row.speed, g.Vs, "mm/min");
        w.entered("q" + n, "Udeo režima " + n + " u radnom vremenu", &row.share, g.q, "%");
    }
}

void screwChoice(SectionWriter& w, const SizingTrace& s, const DesignRecord& r) {
    w.exact("λf", "Koeficijent izvijanja tipa uležištenja", "iz kataloga (tiposlon)", s.lambdaf, "");
    w.exact("λn", "Koeficijent kritičnog broja obrtaja tipa uležištenja", "iz kataloga (tiposlon)", s.lambdan, "");
    w.number("djminF", "Najmanji prečnik jezgra na izvijanje", "0,1306 · (S / 3)^(1/4) · (Lf² · Qmax / λf)^(1/4)",
             s.djminF, "mm");
    w.text("", "Vreteno na izvijanje", "prvo vreteno sa dj ≥ djminF", w.screw(s.bucklingScrew));
    w.exact("djF", "Prečnik jezgra vretena na izvijanje", "iz kataloga (vretena)", s.bucklingScrew.dj, "mm");
    w.number("nbh", "Broj obrtaja u brzom hodu, korakom vretena na izvijanje", "Vs(bh) / hzv", s.nbh, kPerMinute);
    w.number("djminN", "Najmanji prečnik jezgra za kritični broj obrtaja", "(Ln / 1000)² · nbh · 0,195 / λn²",
             s.djminN, "mm");
    w.exact("djN", "Prečnik jezgra prvog vretena sa dj ≥ djminN", "iz kataloga (vretena)", s.criticalSpeedDj, "mm");
    w.text("kriterijum", "Merodavni kriterijum: 1 izvijanje, 2 kritični broj obrtaja", "2 kada je djN > djF",
           r.kriterijum);
    w.text("", "Vreteno posle izbora", "", w.screw(s.chosen));
}

void dutyAndCapacity(SectionWriter& w, const DutyTrace& d, const DesignRecord& r, const std::string& sep) {
    for (std::size_t j = 0; j < d.regimes.size(); ++j) {
        if (d.regimes[j].q == 0 && d.regimes[j].Vs == 0) continue;
        const std::string n = std::to_string(j + 1);
        w.number("n" + n, "Broj obrtaja vretena u režimu " + n, "Vs" + n + " / hzv", d.need.n[j], kPerMinute);
    }
    w.number("nm", "Srednji broj obrtaja", "Σ nj · qj / 100", d.need.nm, kPerMinute);
    w.number("Qm", "Srednje ekvivalentno opterećenje", "(Σ Qj³ · nj · qj / (nm · 100))^(1/3)", d.need.Qm, "daN");
    w.number("L", "Radni vek u milionima obrtaja", "nm · 60 · Lh / 10⁶", d.need.L, "10⁶ o");
    w.number("Cp", "Potrebna dinamička nosivost", "L^(1/3) · Qm · fw · 10", d.need.Cp, "N");

    // The nut the Ca scan finds only moves the screw; it is not the chosen screw's nut.
    w.text("", "Navrtka nađena po nosivosti Ca", "prva navrtka sa Ca > Cp (Navrtke)",
           d.nutD0 && d.nutHzv ? "vreteno " + w.screw(*d.nutD0, *d.nutHzv) : "dj " + formatNumber(d.djC, sep));
    w.exact("Ca", "Dinamička nosivost navrtke nađene po nosivosti Ca", "iz kataloga (Navrtke)", d.nutCa, "N");
    w.exact("djC", "Prečnik jezgra vretena navrtke nađene po nosivosti Ca", "iz kataloga (Navrtke)", d.djC, "mm");
    w.exact("djmer", "Merodavni prečnik jezgra", r.kriterijum == "1" ? "djF (kriterijum 1)" : "djN (kriterijum 2)",
            d.governingDj, "mm");
    w.text("", "Ponovni izbor po navrtki nađenoj po nosivosti Ca", "da kada je djC > djmer", yesNo(d.reselected));
    w.text("", "Vreteno posle izbora navrtke", "prvo vreteno sa dj ≥ djC", w.screw(d.inForce));
    w.number("Cp(hzv)", "Potrebna nosivost na sopstvenom koraku tog vretena", "Cp sa nj = Vsj / hzv",
             d.inForceCriteria.Cp, "N");
    w.text("", "Zamenjeno prvim vretenom koje ispunjava sve kriterijume", "od vretena posle izbora naviše",
           yesNo(d.moved));
    w.text("", "Izabrano vreteno d0 x hzv", "", w.screw(d.chosen));
    w.exact("dj", "Prečnik jezgra izabranog vretena", "iz kataloga (vretena)", d.chosen.dj, "mm");
    w.exact("C", "Dinamička nosivost izabranog vretena", "iz kataloga (vretena)", d.chosen.C, "N");
    w.number("Cp(hzv)", "Potrebna nosivost na koraku izabranog vretena", "Cp sa nj = Vsj / hzv",
             d.chosenCriteria.Cp, "N");

    // The chosen screw's own nut and the criteria of the largest axial load.
    const CriteriaAtLead& c = d.chosenCriteria;
    w.text("", "Navrtka izabranog vretena", "ista d0 i hzv (Navrtke)", "vreteno " + w.screw(d.chosen));
    if (c.C0a) w.exact("C0a", "Statička nosivost navrtke izabranog vretena", "iz kataloga (Navrtke)", *c.C0a, "N");
    else w.text("C0a", "Statička nosivost navrtke izabranog vretena", "iz kataloga (Navrtke)", "nije u katalogu");
    w.number("Fmax", "Najveće aksijalno opterećenje", "10 · max(Qmax, Qj)", c.Fmax, "N");
    w.number("fs", "Statička sigurnost navrtke", "C0a / Fmax", c.fs, "");
    w.number("Fdop,t", "Dozvoljeno opterećenje vretena (tečenje)", "116 · dj²", c.shaftLimit, "N");
}

void stiffness(SectionWriter& w, const ScrewRow& s, const ScrewStiffness& k, const DesignRecord& r) {
    w.exact("ki", "Koeficijent krutosti navrtke", "iz kataloga (vretena)", s.ki, "");
    w.exact("i", "Broj u krutosti navrtke", "iz kataloga (vretena)", s.i, "");
    w.number("Rnt", "Teorijska krutost navrtke", "2 · ((ki · i)² · Qmax · 10)^(1/3)", k.Rnt, kStiffness);
    w.number("Rn", "Krutost navrtke", "0,6 · Rnt", k.Rn, kStiffness);
    w.number("A", "Presek vretena srednjeg prečnika (d0 + dj) / 2", "(3,14 / 4) · (d0 + dj)² / 4", k.A, "mm²");
    w.number("E", "Modul elastičnosti čelika", "konstanta", kModulusOfElasticity, "N/mm²");
    w.number("Rs", "Krutost vretena", "A · kFiks · E / (10³ · Ln)", k.Rs, kStiffness);
    (void)r;
}

void bearings(SectionWriter& w, const DesignRecord& r, const BearingTrace& b) {
    w.text("", "Oznaka ležaja", "prvi ležaj sa d ≥ d sedišta vretena", r.oznaka);
    w.exact("d", "Provrt ležaja", "iz kataloga (NIPPON)", r.d, "mm");
    w.exact("D", "Spoljni prečnik ležaja", "iz kataloga (NIPPON)", r.De, "mm");
    w.exact("B", "Širina ležaja", "iz kataloga (NIPPON)", r.B, "mm");
    w.exact("ngr", "Granični broj obrtaja ležaja", r.podmazivanje == "ulje" ? "ngu (podmazivanje uljem)"
                                                                               : "ngm (podmazivanje mašću)",
            r.ngr, kPerMinute);
    w.exact("Rl", "Krutost paketa ležajeva",
            r.brojLezaja == "dva" ? "CB2 (dva ležaja)" : r.brojLezaja == "tri" ? "CB3 (tri ležaja)" : "CB4 (četiri ležaja)",
            r.Rl, kStiffness);
    w.number("c", "Podatljivost sistema", "1/Rs + 1/Rn + 1/Rl", b.compliance, "µm/N");
    w.exact("Rsis", "Statička krutost sistema", "Int(100 / c) / 100", r.Rsis, kStiffness);
}

struct CheckText {
    const char* name;
    const char* condition;
    const char* formula;
    const char* unit;
};

CheckText textOf(CheckKind kind) {
    switch (kind) {
    case CheckKind::Buckling:
        return {"Izvijanje", "Qmax ≤ Fdop", "Fdop = (dj / (0,1306 · (S / 3)^(1/4)))⁴ · λf / Lf²", "daN"};
    case CheckKind::CriticalSpeed:
        return {"Kritični broj obrtaja", "n ≤ ndop", "ndop = dj · λn² / ((Ln / 1000)² · 0,195); n = Vs(bh) / hzv",
                kPerMinute};
    case CheckKind::Life:
        return {"Radni vek", "Lh10 ≥ Lh", "Lh10 = (C / Cp(hzv))³ · Lh", "h"};
    case CheckKind::SpeedDiameter:
        return {"Brzinski faktor navrtke", "d0 · n ≤ DNmax", "DNmax iz kataloga (Navrtke)", "mm·o/min"};
    case CheckKind::StaticSafety:
        return {"Statička sigurnost navrtke", "fs ≥ fs,min",
                "fs = C0a / Fmax, Fmax = 10 · max(Qmax, Qj); fs,min = 2 bez udara, 5 kretanje sa udarima", ""};
    case CheckKind::ShaftYield:
        return {"Dozvoljeno opterećenje vretena (tečenje)", "Fmax ≤ Fdop,t",
                "Fdop,t = 116 · dj² (σdop = 147 N/mm²), Fmax = 10 · max(Qmax, Qj)", "N"};
    case CheckKind::BearingSpeed:
        return {"Broj obrtaja ležaja", "n ≤ ngr", "ngr iz kataloga (NIPPON)", kPerMinute};
    case CheckKind::JournalBore:
        return {"Provrt ležaja odgovara rukavcu vretena", "d ležaja = d rukavca",
                "d rukavca iz kataloga (vretena), d ležaja iz kataloga (NIPPON)", "mm"};
    case CheckKind::Entries:
        return {"Ulazni podaci dosledni", "Qj ≤ Qmax i Vsj ≤ Vs(bh)", "najveći od odnosa Qj / Qmax i Vsj / Vs(bh) ≤ 1",
                ""};
    }
    return {};
}

// The margin the sizing's buckling limit holds against the theoretical Euler
// force, for the chosen mounting and the entered safety factor.
std::string marginNote(const BucklingMargin& m, const std::string& sep) {
    return "Fk / (10 · Fdop) = " + formatSignificant(m.margin, sep) + " prema teorijskoj Ojlerovoj sili Fk = " +
           formatSignificant(m.eulerForce, sep) + " N (λf · π² · E · π · dj⁴ / 64 / Lf²), za S = " +
           formatNumber(m.S, sep);
}

void checks(SheetSection& section, const DesignChecks& c, const std::string& sep) {
    for (const DesignCheck& check : c.checks) {
        const CheckText t = textOf(check.kind);
        section.checks.push_back({t.name, t.condition, t.formula, formatSignificant(check.value, sep),
                                  formatSignificant(check.limit, sep), formatSignificant(check.ratio, sep), t.unit,
                                  check.verdict, {}});
        if (check.kind == CheckKind::Buckling && c.bucklingMargin)
            section.checks.back().note = marginNote(*c.bucklingMargin, sep);
    }
    if (!c.shares) return;
    SectionWriter w(section, sep);
    const StiffnessShares& s = *c.shares;
    w.number("(1/Rs)/c", "Udeo vretena u podatljivosti sistema", "1/Rs podeljeno sa c", 100 * s.shaft, "%");
    w.number("(1/Rn)/c", "Udeo navrtke u podatljivosti sistema", "1/Rn podeljeno sa c", 100 * s.nut, "%");
    w.number("(1/Rl)/c", "Udeo ležajeva u podatljivosti sistema", "1/Rl podeljeno sa c", 100 * s.bearings, "%");
    const double most = std::max({s.shaft, s.nut, s.bearings});
    w.text("", "Najpodatljiviji element, prvi za ukrućenje", "najveći udeo",
           most == s.shaft ? "vreteno" : most == s.nut ? "navrtka" : "ležajevi");
}

// Width in characters on paper: count code points, not bytes.
std::size_t charsOf(std::string_view text) {
    std::size_t chars = 0;
    for (unsigned char c : text) chars += (c & 0xC0) != 0x80 ? 1 : 0;
    return chars;
}

std::string padded(std::string text, std::size_t width) {
    const std::size_t chars = charsOf(text);
    if (chars < width) text.append(width - chars, ' ');
    return text;
}

constexpr std::size_t kQuantityWidth = 30; // symbol, value and unit of a row
constexpr double kSheetPointSize = 9;

// The byte length of the first `chars` code points of the text.
std::size_t bytesOf(std::string_view text, std::size_t chars) {
    std::size_t at = 0;
    for (std::size_t n = 0; at < text.size() && n < chars; ++n)
        for (++at; at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80;) ++at;
    return at;
}

// One line of the sheet, broken at blanks where it would run past the page;
// the lines after the first start with `indent` blanks. Runs of blanks inside
// a line stay; a word longer than a whole line is cut.
void addWrapped(Report& report, const std::string& text, std::size_t indent) {
    std::size_t at = std::min(text.find_first_not_of(' '), text.size());
    std::string line = text.substr(0, at);
    std::size_t lineChars = at;
    bool wordOnLine = false;
    auto breakLine = [&] {
        report.push_back({std::move(line), kSheetPointSize});
        line = blanks(indent);
        lineChars = indent;
        wordOnLine = false;
    };
    while (at < text.size()) {
        const std::size_t wordAt = std::min(text.find_first_not_of(' ', at), text.size());
        const std::size_t gap = wordAt - at;
        if (wordAt == text.size()) break;
        const std::size_t end = std::min(text.find(' ', wordAt), text.size());
        std::string_view word(text.data() + wordAt, end - wordAt);
        at = end;
        // A word that fits on a line of its own goes there whole; a longer one
        // starts where it stands.
        const std::size_t wordChars = charsOf(word);
        if (wordOnLine && lineChars + gap + wordChars > kSheetLineWidth && indent + wordChars <= kSheetLineWidth)
            breakLine();
        if (wordOnLine && lineChars + gap >= kSheetLineWidth) breakLine();
        if (wordOnLine) {
            line.append(gap, ' ');
            lineChars += gap;
        }
        while (lineChars + charsOf(word) > kSheetLineWidth) {
            const std::size_t cut = bytesOf(word, kSheetLineWidth - lineChars);
            line.append(word.substr(0, cut));
            word.remove_prefix(cut);
            breakLine();
        }
        line.append(word);
        lineChars += charsOf(word);
        wordOnLine = true;
    }
    report.push_back({std::move(line), kSheetPointSize});
}
} // namespace

CalculationSheet buildCalculationSheet(const DesignTrace& trace, const DesignRecord& r, const DesignChecks& c,
                                       const std::string& sep, const std::string& catalogue) {
    CalculationSheet sheet;
    auto section = [&](const char* title) -> SheetSection& {
        sheet.sections.push_back({title, {}, {}});
        return sheet.sections.back();
    };
    auto catalogueRow = [&](SectionWriter& w) {
        if (!catalogue.empty()) w.text("", "Katalog", "", catalogue);
    };
    if (trace.newDesign()) {
        SectionWriter inputs(section("Ulazni podaci"), sep);
        catalogueRow(inputs);
        newDesignInputs(inputs, r, trace);
        SectionWriter choice(section("Izbor vretena (izvijanje, kritični broj obrtaja)"), sep);
        screwChoice(choice, *trace.sizing, r);
        SectionWriter duty(section("Režim rada i nosivost"), sep);
        dutyAndCapacity(duty, *trace.duty, r, sep);
        SectionWriter stiff(section("Krutost"), sep);
        stiffness(stiff, trace.duty->chosen, trace.duty->stiffness, r);
    } else if (trace.existing) {
        SectionWriter inputs(section("Ulazni podaci"), sep);
        catalogueRow(inputs);
        auto typed = [&](InputEntry e) { return typedText(trace, e); };
        inputs.entered("d0", "Nazivni prečnik vretena", typed(InputEntry::NominalDiameter), r.d0, "mm");
        inputs.entered("hzv", "Korak vretena", typed(InputEntry::Lead), r.hzv, "mm");
        inputs.entered("Qmax", "Maksimalna aksijalna sila", typed(InputEntry::AxialForce), r.Qmax, "daN");
        inputs.entered("Ln", "Rastojanje između oslonaca", typed(InputEntry::SupportDistance), r.Ln, "mm");
        inputs.exact("kFiks", "Faktor aksijalnog fiksiranja: 1 jedan, 4 oba ležaja", "izabrano", r.kFiks, "");
        SectionWriter stiff(section("Krutost"), sep);
        stiff.exact("dj", "Prečnik jezgra vretena", "iz kataloga (vretena)", trace.existing->screw.dj, "mm");
        stiffness(stiff, trace.existing->screw, trace.existing->stiffness, r);
    }
    if (trace.bearing) {
        SectionWriter w(section("Ležajevi"), sep);
        bearings(w, r, *trace.bearing);
    }
    checks(section("Provere"), c, sep);
    if (trace.drive) sheet.sections.push_back(driveSheetSection(*trace.drive, sep));
    return sheet;
}

std::string verdictText(Verdict verdict) {
    switch (verdict) {
    case Verdict::Met: return "ispunjeno";
    case Verdict::NotMet: return "nije ispunjeno";
    case Verdict::Unknown: break;
    }
    return "nije moguće (granica nije u katalogu)";
}

std::string verdictMark(Verdict verdict) {
    switch (verdict) {
    case Verdict::Met: return "✔";
    case Verdict::NotMet: return "✘";
    case Verdict::Unknown: break;
    }
    return "?";
}

std::string checksStatus(const DesignChecks& c, const std::vector<MotorCheck>& motor) {
    if (c.checks.empty() && motor.empty()) return "Proračun krutosti, bez provera";
    auto count = [&](Verdict v) {
        return c.count(v) + int(std::count_if(motor.begin(), motor.end(), [v](const MotorCheck& m) {
                   return m.verdict == v;
               }));
    };
    const int notMet = count(Verdict::NotMet);
    if (notMet == 0) return count(Verdict::Unknown) > 0 ? "✔ Moguće provere ispunjene" : "✔ Sve provere ispunjene";
    // Serbian counts: 1, 21 provera; 2-4 provere; 5-20 provera.
    const int ones = notMet % 10, tens = notMet % 100;
    const std::string n = std::to_string(notMet);
    if (ones == 1 && tens != 11) return "✘ " + n + " provera nije ispunjena";
    if (ones >= 2 && ones <= 4 && (tens < 12 || tens > 14)) return "✘ " + n + " provere nisu ispunjene";
    return "✘ " + n + " provera nije ispunjeno";
}

Report buildCalculationSheetReport(const CalculationSheet& sheet) {
    Report report;
    auto add = [&](std::string text, double size) { report.push_back({std::move(text), size}); };
    for (std::string& line : headerLines(AuthorLine::Author)) add(std::move(line), 10);
    add("", 10);
    add(blanks(30) + "DETALJAN PRORAČUN", 12);
    for (const SheetSection& section : sheet.sections) appendSheetSection(report, section);
    return report;
}

void appendSheetSection(Report& report, const SheetSection& section) {
    auto add = [&](std::string text, double size) { report.push_back({std::move(text), size}); };
    auto unit = [](const std::string& u) { return u.empty() ? std::string() : " " + u; };
    add("", 10);
    add(blanks(2) + section.title, 12);
    for (const SheetCheck& c : section.checks) {
        addWrapped(report, blanks(4) + c.name + ": " + c.condition + "; vrednost " + c.value + unit(c.unit) +
                               ", granica " + c.limit + unit(c.unit) + ", odnos " + c.ratio + "; " +
                               verdictText(c.verdict),
                   8);
        addWrapped(report, blanks(8) + c.formula, 10);
        if (!c.note.empty()) addWrapped(report, blanks(8) + c.note, 10);
    }
    for (const SheetRow& row : section.rows) {
        const std::string quantity =
            (row.symbol.empty() ? "" : row.symbol + " = ") + row.value + unit(row.unit);
        std::string line = blanks(4) + padded(quantity, kQuantityWidth) + "  " + row.description;
        if (!row.formula.empty()) line += "; " + row.formula;
        addWrapped(report, line, 4 + kQuantityWidth + 4);
    }
}

} // namespace korvalis
