// The calculation sheet's rows, and its printed lines.
#include "reports/CalculationSheet.h"

#include "common/NumberText.h"
#include "design/Constants.h"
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

    void number(std::string symbol, std::string description, std::string formula, double value, std::string unit) {
        section_.rows.push_back({std::move(symbol), std::move(description), std::move(formula),
                                 formatSignificant(value, separator_), std::move(unit)});
    }
    void text(std::string symbol, std::string description, std::string formula, std::string value,
              std::string unit = {}) {
        section_.rows.push_back(
            {std::move(symbol), std::move(description), std::move(formula), std::move(value), std::move(unit)});
    }
    std::string screw(const ScrewRow& s) const {
        return formatNumber(s.d0, separator_) + "x" + formatNumber(s.hzv, separator_);
    }

private:
    SheetSection& section_;
    const std::string& separator_;
};

std::string yesNo(bool yes) { return yes ? "da" : "ne"; }

void newDesignInputs(SectionWriter& w, const DesignRecord& r, const DutyTrace& duty) {
    w.number("Hmax", "Maksimalni hod klizača", kEntered, r.Hmax, "mm");
    w.number("Vs(bh)", "Brzina klizača u brzom hodu", kEntered, r.Vsbh, "mm/min");
    w.number("Qmax", "Maksimalna aksijalna sila", kEntered, r.Qmax, "daN");
    w.number("Lf", "Neoslonjena dužina za kriterijum izvijanja", kEntered, r.Lf, "mm");
    w.number("Ln", "Rastojanje između oslonaca", kEntered, r.Ln, "mm");
    w.number("Lh", "Željeni radni vek", kEntered, r.Lh, "h");
    w.number("fw", "Faktor uslova rada", "izabrano", r.fw, "");
    w.text("tip", "Tip uležištenja (uu, uo, oo, us)", "izabrano", r.tipOslonca);
    w.number("kFiks", "Faktor aksijalnog fiksiranja: 1 jedan, 4 oba ležaja", "izabrano", r.kFiks, "");
    for (std::size_t j = 0; j < duty.regimes.size(); ++j) {
        const Regime& g = duty.regimes[j];
        if (g.Q == 0 && g.Vs == 0 && g.q == 0) continue;
        const std::string n = std::to_string(j + 1);
        w.number("Q" + n, "Opterećenje režima " + n, kEntered, g.Q, "daN");
        w.number("Vs" + n, "Brzina klizača u režimu " + n, kEntered, g.Vs, "mm/min");
        w.number("q" + n, "Udeo režima " + n + " u radnom vremenu", kEntered, g.q, "%");
    }
}

void screwChoice(SectionWriter& w, const SizingTrace& s, const DesignRecord& r) {
    w.number("λf", "Koeficijent izvijanja tipa uležištenja", "iz kataloga (tiposlon)", s.lambdaf, "");
    w.number("λn", "Koeficijent kritičnog broja obrtaja tipa uležištenja", "iz kataloga (tiposlon)", s.lambdan, "");
    w.number("djminF", "Najmanji prečnik jezgra na izvijanje", "0,1306 · (Lf² · Qmax / λf)^(1/4)", s.djminF, "mm");
    w.text("", "Vreteno na izvijanje", "prvo vreteno sa dj ≥ djminF", w.screw(s.bucklingScrew));
    w.number("djF", "Prečnik jezgra vretena na izvijanje", "iz kataloga (vretena)", s.bucklingScrew.dj, "mm");
    w.number("nbh", "Broj obrtaja u brzom hodu, korakom vretena na izvijanje", "Vs(bh) / hzv", s.nbh, kPerMinute);
    w.number("djminN", "Najmanji prečnik jezgra za kritični broj obrtaja", "(Ln / 1000)² · nbh · 0,195 / λn²",
             s.djminN, "mm");
    w.number("djN", "Prečnik jezgra prvog vretena sa dj ≥ djminN", "iz kataloga (vretena)", s.criticalSpeedDj, "mm");
    w.text("kriterijum", "Merodavni kriterijum: 1 izvijanje, 2 kritični broj obrtaja", "2 kada je djN > djF",
           r.kriterijum);
    w.text("", "Vreteno posle izbora", "", w.screw(s.chosen));
}

void dutyAndCapacity(SectionWriter& w, const DutyTrace& d, const DesignRecord& r) {
    for (std::size_t j = 0; j < d.regimes.size(); ++j) {
        if (d.regimes[j].q == 0 && d.regimes[j].Vs == 0) continue;
        const std::string n = std::to_string(j + 1);
        w.number("n" + n, "Broj obrtaja vretena u režimu " + n, "Vs" + n + " / hzv", d.need.n[j], kPerMinute);
    }
    w.number("nm", "Srednji broj obrtaja", "Σ nj · qj / 100", d.need.nm, kPerMinute);
    w.number("Qm", "Srednje ekvivalentno opterećenje", "(Σ Qj³ · nj · qj / (nm · 100))^(1/3)", d.need.Qm, "daN");
    w.number("L", "Radni vek u milionima obrtaja", "nm · 60 · Lh / 10⁶", d.need.L, "10⁶ o");
    w.number("Cp", "Potrebna dinamička nosivost", "L^(1/3) · Qm · fw · 10", d.need.Cp, "N");
    w.number("Ca", "Dinamička nosivost prve navrtke sa Ca > Cp", "iz kataloga (Navrtke)", d.nutCa, "N");
    w.number("djC", "Prečnik jezgra vretena te navrtke", "iz kataloga (Navrtke)", d.djC, "mm");
    w.number("djmer", "Merodavni prečnik jezgra", r.kriterijum == "1" ? "djF (kriterijum 1)" : "djN (kriterijum 2)",
             d.governingDj, "mm");
    w.text("", "Ponovni izbor po navrtki", "da kada je djC > djmer", yesNo(d.reselected));
    w.text("", "Vreteno posle izbora navrtke", "prvo vreteno sa dj ≥ djC", w.screw(d.inForce));
    w.number("Cp(hzv)", "Potrebna nosivost na sopstvenom koraku tog vretena", "Cp sa nj = Vsj / hzv",
             d.inForceCriteria.Cp, "N");
    w.text("", "Vreteno zamenjeno sledećim koje ispunjava sve kriterijume",
           "izvijanje, kritični broj obrtaja i nosivost na sopstvenom koraku", yesNo(d.moved));
    w.text("", "Izabrano vreteno d0 x hzv", "", w.screw(d.chosen));
    w.number("dj", "Prečnik jezgra izabranog vretena", "iz kataloga (vretena)", d.chosen.dj, "mm");
    w.number("C", "Dinamička nosivost izabranog vretena", "iz kataloga (vretena)", d.chosen.C, "N");
    w.number("Cp(hzv)", "Potrebna nosivost na koraku izabranog vretena", "Cp sa nj = Vsj / hzv",
             d.chosenCriteria.Cp, "N");
}

void stiffness(SectionWriter& w, const ScrewRow& s, const ScrewStiffness& k, const DesignRecord& r) {
    w.number("ki", "Koeficijent krutosti navrtke", "iz kataloga (vretena)", s.ki, "");
    w.number("i", "Broj u krutosti navrtke", "iz kataloga (vretena)", s.i, "");
    w.number("Rnt", "Teorijska krutost navrtke", "2 · ((ki · i)² · Qmax · 10)^(1/3)", k.Rnt, kStiffness);
    w.number("Rn", "Krutost navrtke", "0,6 · Rnt", k.Rn, kStiffness);
    w.number("A", "Presek vretena srednjeg prečnika (d0 + dj) / 2", "(3,14 / 4) · (d0 + dj)² / 4", k.A, "mm²");
    w.number("E", "Modul elastičnosti čelika", "konstanta", kModulusOfElasticity, "N/mm²");
    w.number("Rs", "Krutost vretena", "A · kFiks · E / (10³ · Ln)", k.Rs, kStiffness);
    (void)r;
}

void bearings(SectionWriter& w, const DesignRecord& r, const BearingTrace& b) {
    w.text("", "Oznaka ležaja", "prvi ležaj sa d ≥ d sedišta vretena", r.oznaka);
    w.number("d", "Provrt ležaja", "iz kataloga (NIPPON)", r.d, "mm");
    w.number("D", "Spoljni prečnik ležaja", "iz kataloga (NIPPON)", r.De, "mm");
    w.number("B", "Širina ležaja", "iz kataloga (NIPPON)", r.B, "mm");
    w.number("ngr", "Granični broj obrtaja ležaja", r.podmazivanje == "ulje" ? "ngu (podmazivanje uljem)"
                                                                                : "ngm (podmazivanje mašću)",
             r.ngr, kPerMinute);
    w.number("Rl", "Krutost paketa ležajeva",
             r.brojLezaja == "dva" ? "CB2 (dva ležaja)" : r.brojLezaja == "tri" ? "CB3 (tri ležaja)" : "CB4 (četiri ležaja)",
             r.Rl, kStiffness);
    w.number("c", "Podatljivost sistema", "1/Rs + 1/Rn + 1/Rl", b.compliance, "µm/N");
    w.number("Rsis", "Statička krutost sistema", "Int(100 / c) / 100", r.Rsis, kStiffness);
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
        return {"Izvijanje", "Qmax ≤ Fdop", "Fdop = (dj / 0,1306)⁴ · λf / Lf²", "daN"};
    case CheckKind::CriticalSpeed:
        return {"Kritični broj obrtaja", "n ≤ ndop", "ndop = dj · λn² / ((Ln / 1000)² · 0,195); n = Vs(bh) / hzv",
                kPerMinute};
    case CheckKind::Life:
        return {"Radni vek", "Lh10 ≥ Lh", "Lh10 = (C / Cp(hzv))³ · Lh", "h"};
    case CheckKind::SpeedDiameter:
        return {"Brzinski faktor navrtke", "d0 · n ≤ DNmax", "DNmax iz kataloga (Navrtke)", "mm·o/min"};
    case CheckKind::BearingSpeed:
        return {"Broj obrtaja ležaja", "n ≤ ngr", "ngr iz kataloga (NIPPON)", kPerMinute};
    }
    return {};
}

void checks(SheetSection& section, const DesignChecks& c, const std::string& sep) {
    for (const DesignCheck& check : c.checks) {
        const CheckText t = textOf(check.kind);
        section.checks.push_back({t.name, t.condition, t.formula, formatSignificant(check.value, sep),
                                  formatSignificant(check.limit, sep), formatSignificant(check.ratio, sep), t.unit,
                                  check.verdict});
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

std::string padded(std::string text, std::size_t width) {
    // Width in characters on paper: count code points, not bytes.
    std::size_t chars = 0;
    for (unsigned char c : text) chars += (c & 0xC0) != 0x80 ? 1 : 0;
    if (chars < width) text.append(width - chars, ' ');
    return text;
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
        newDesignInputs(inputs, r, *trace.duty);
        SectionWriter choice(section("Izbor vretena (izvijanje, kritični broj obrtaja)"), sep);
        screwChoice(choice, *trace.sizing, r);
        SectionWriter duty(section("Režim rada i nosivost"), sep);
        dutyAndCapacity(duty, *trace.duty, r);
        SectionWriter stiff(section("Krutost"), sep);
        stiffness(stiff, trace.duty->chosen, trace.duty->stiffness, r);
    } else if (trace.existing) {
        SectionWriter inputs(section("Ulazni podaci"), sep);
        catalogueRow(inputs);
        inputs.number("d0", "Nazivni prečnik vretena", kEntered, r.d0, "mm");
        inputs.number("hzv", "Korak vretena", kEntered, r.hzv, "mm");
        inputs.number("Qmax", "Maksimalna aksijalna sila", kEntered, r.Qmax, "daN");
        inputs.number("Ln", "Rastojanje između oslonaca", kEntered, r.Ln, "mm");
        inputs.number("kFiks", "Faktor aksijalnog fiksiranja: 1 jedan, 4 oba ležaja", "izabrano", r.kFiks, "");
        SectionWriter stiff(section("Krutost"), sep);
        stiff.number("dj", "Prečnik jezgra vretena", "iz kataloga (vretena)", trace.existing->screw.dj, "mm");
        stiffness(stiff, trace.existing->screw, trace.existing->stiffness, r);
    }
    if (trace.bearing) {
        SectionWriter w(section("Ležajevi"), sep);
        bearings(w, r, *trace.bearing);
    }
    checks(section("Provere"), c, sep);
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

std::string checksStatus(const DesignChecks& c) {
    if (c.checks.empty()) return "Proračun krutosti, bez provera";
    const int notMet = c.count(Verdict::NotMet);
    if (notMet == 0) return c.count(Verdict::Unknown) > 0 ? "✔ Moguće provere ispunjene" : "✔ Sve provere ispunjene";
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
    for (const SheetSection& section : sheet.sections) {
        add("", 10);
        add(blanks(2) + section.title, 12);
        for (const SheetCheck& c : section.checks) {
            add(blanks(4) + c.name + ": " + c.condition + "; vrednost " + c.value + " " + c.unit + ", granica " +
                    c.limit + " " + c.unit + ", odnos " + c.ratio + "; " + verdictText(c.verdict),
                9);
            add(blanks(8) + c.formula, 9);
        }
        for (const SheetRow& row : section.rows) {
            const std::string quantity =
                (row.symbol.empty() ? "" : row.symbol + " = ") + row.value + (row.unit.empty() ? "" : " " + row.unit);
            std::string line = blanks(4) + padded(quantity, 30) + "  " + row.description;
            if (!row.formula.empty()) line += "; " + row.formula;
            add(line, 9);
        }
    }
    return report;
}

} // namespace korvalis
