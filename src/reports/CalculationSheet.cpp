// The calculation sheet's rows, and its printed lines.
#include "reports/CalculationSheet.h"

#include "calculation/Quantities.h"
#include "common/NumberText.h"
#include "common/Plural.h"
#include "design/Constants.h"
#include "reports/DriveSheet.h"
#include "reports/ReportHeader.h"

#include <algorithm>
#include <string_view>

namespace korvalis {
namespace {

class SectionWriter {
  public:
    SectionWriter(SheetSection& section, const std::string& separator)
        : section_(section), separator_(separator) {}

    // A computed value, with four significant digits.
    void number(Quantity q, double value, int j = 0) {
        add(describe(q, separator_, j), formatSignificant(value, separator_));
    }
    // A catalogue value or one the results screen shows: every digit it has there.
    void exact(Quantity q, double value, int j = 0) {
        add(describe(q, separator_, j), formatNumber(value, separator_));
    }
    // The same, obtained as the step recorded it.
    void exact(Quantity q, double value, std::string obtained) {
        QuantityText t = describe(q, separator_);
        t.formula = std::move(obtained);
        add(std::move(t), formatNumber(value, separator_));
    }
    // An entry as typed, without the unit again where it was typed with it;
    // the number read from it where the trace has no text.
    void entered(Quantity q, const std::string* typed, double value, int j = 0) {
        QuantityText t = describe(q, separator_, j);
        const std::string& unit = t.unit;
        if (typed && !unit.empty() && typed->size() >= unit.size() &&
            typed->compare(typed->size() - unit.size(), unit.size(), unit) == 0)
            t.unit.clear();
        add(std::move(t), typed ? *typed : formatNumber(value, separator_));
    }
    void text(Quantity q, std::string value) { add(describe(q, separator_), std::move(value)); }
    std::string screw(const ScrewRow& s) const { return screw(s.d0, s.hzv); }
    std::string screw(double d0, double hzv) const {
        return formatNumber(d0, separator_) + "x" + formatNumber(hzv, separator_);
    }

  private:
    void add(QuantityText t, std::string value) {
        section_.rows.push_back({std::move(t.symbol), std::move(t.description), std::move(t.formula),
                                 std::move(value), std::move(t.unit)});
    }

    SheetSection& section_;
    const std::string& separator_;
};

using Q = Quantity;

std::string yesNo(bool yes) {
    return yes ? "da" : "ne";
}

const std::string* typedText(const DesignTrace& trace, InputEntry entry) {
    const auto found = trace.typed.find(entry);
    return found == trace.typed.end() ? nullptr : &found->second;
}

void newDesignInputs(SectionWriter& w, const DesignRecord& r, const DesignTrace& trace) {
    auto typed = [&](InputEntry e) { return typedText(trace, e); };
    w.entered(Q::Stroke, typed(InputEntry::Stroke), r.Hmax);
    w.entered(Q::RapidTraverseSpeed, typed(InputEntry::RapidTraverseSpeed), r.Vsbh);
    w.entered(Q::AxialForce, typed(InputEntry::AxialForce), r.Qmax);
    w.entered(Q::UnsupportedLength, typed(InputEntry::UnsupportedLength), r.Lf);
    w.entered(Q::SupportDistance, typed(InputEntry::SupportDistance), r.Ln);
    w.entered(Q::Life, typed(InputEntry::Life), r.Lh);
    w.entered(Q::SafetyFactor, typed(InputEntry::SafetyFactor), r.stepenSig);
    w.exact(Q::OperatingFactor, r.fw);
    w.text(Q::MountingCode, r.tipOslonca);
    w.exact(Q::FixingFactor, r.kFiks);
    const DutyTrace& duty = *trace.duty;
    for (std::size_t j = 0; j < duty.regimes.size(); ++j) {
        const Regime& g = duty.regimes[j];
        if (g.Q == 0 && g.Vs == 0 && g.q == 0) continue;
        const DutyRow& row = duty.rows[j];
        const int n = int(j + 1);
        w.entered(Q::RegimeLoad, &row.load, g.Q, n);
        w.entered(Q::RegimeSpeed, &row.speed, g.Vs, n);
        w.entered(Q::RegimeShare, &row.share, g.q, n);
    }
}

void screwChoice(SectionWriter& w, const SizingTrace& s, const DesignRecord& r) {
    w.exact(Q::BucklingCoefficient, s.lambdaf);
    w.exact(Q::CriticalSpeedCoefficient, s.lambdan);
    w.number(Q::BucklingRootDiameter, s.djminF);
    w.text(Q::BucklingScrew, w.screw(s.bucklingScrew));
    w.exact(Q::BucklingDj, s.bucklingScrew.dj);
    w.number(Q::RapidScrewSpeed, s.nbh);
    w.number(Q::CriticalRootDiameter, s.djminN);
    w.exact(Q::CriticalSpeedDj, s.criticalSpeedDj);
    w.text(Q::Criterion, r.kriterijum);
    w.text(Q::SizedScrew, w.screw(s.chosen));
}

void dutyAndCapacity(SectionWriter& w, const DutyTrace& d, const std::string& sep) {
    for (std::size_t j = 0; j < d.regimes.size(); ++j) {
        if (d.regimes[j].q == 0 && d.regimes[j].Vs == 0) continue;
        w.number(Q::RegimeScrewSpeed, d.need.n[j], int(j + 1));
    }
    w.number(Q::MeanSpeed, d.need.nm);
    w.number(Q::MeanLoad, d.need.Qm);
    w.number(Q::LifeRevolutions, d.need.L);
    w.number(Q::RequiredCapacity, d.need.Cp);

    // The nut the Ca scan finds only moves the screw; it is not the chosen screw's nut.
    w.text(Q::NutByCapacity, d.nutD0 && d.nutHzv ? "vreteno " + w.screw(*d.nutD0, *d.nutHzv)
                                                 : "dj " + formatNumber(d.djC, sep));
    w.exact(Q::NutCapacity, d.nutCa);
    w.exact(Q::NutDj, d.djC);
    w.exact(Q::GoverningDj, d.governingDj, governingDiameterText(d.bucklingGoverns));
    w.text(Q::Reselected, yesNo(d.reselected));
    w.text(Q::ScrewAfterNut, w.screw(d.inForce));
    w.number(Q::CapacityAtLeadAfterNut, d.inForceCriteria.Cp);
    w.text(Q::Moved, yesNo(d.moved));
    w.text(Q::ChoiceRule, screwRuleText(d.rule));
    w.text(Q::ChosenScrew, w.screw(d.chosen));
    w.exact(Q::ChosenDj, d.chosen.dj);
    w.exact(Q::ChosenRating, d.chosen.C);
    w.number(Q::CapacityAtLeadOfChosen, d.chosenCriteria.Cp);
    w.number(Q::MeanSpeedOfChosen, d.chosenCriteria.nm);

    // The chosen screw's own nut and the criteria of the largest axial load.
    const CriteriaAtLead& c = d.chosenCriteria;
    w.text(Q::ChosenNut, "vreteno " + w.screw(d.chosen));
    if (c.C0a)
        w.exact(Q::NutStaticRating, *c.C0a);
    else
        w.text(Q::NutStaticRating, "nije u katalogu");
    w.number(Q::MaximumAxialLoad, c.Fmax);
    w.number(Q::StaticSafety, c.fs);
    w.number(Q::PermissibleShaftLoad, c.shaftLimit);
}

void stiffness(SectionWriter& w, const ScrewRow& s, const ScrewStiffness& k) {
    w.exact(Q::NutCoefficient, s.ki);
    w.exact(Q::NutCount, s.i);
    w.number(Q::TheoreticalNutStiffness, k.Rnt);
    w.number(Q::NutStiffness, k.Rn);
    w.number(Q::ShaftSection, k.A);
    w.number(Q::Modulus, kModulusOfElasticity);
    w.number(Q::ShaftStiffness, k.Rs);
}

void bearings(SectionWriter& w, const DesignRecord& r, const BearingTrace& b) {
    w.text(Q::BearingDesignation, r.oznaka);
    w.exact(Q::BearingBore, r.d);
    w.exact(Q::BearingOuter, r.De);
    w.exact(Q::BearingWidth, r.B);
    w.exact(Q::BearingSpeed, r.ngr, bearingColumnText(b.speedColumn));
    w.exact(Q::PackageStiffness, r.Rl, bearingColumnText(b.stiffnessColumn));
    w.number(Q::Compliance, b.compliance);
    w.exact(Q::SystemStiffness, r.Rsis);
    // The load ratings, of one bearing and of those that carry the load.
    const PackageRatings& p = b.ratings;
    auto rating = [&](Quantity q, const std::optional<double>& value, bool exact) {
        if (!value)
            w.text(q, "nije u katalogu");
        else if (exact)
            w.exact(q, *value);
        else
            w.number(q, *value);
    };
    rating(Q::BearingDynamicRating, p.Ca, true);
    rating(Q::BearingStaticRating, p.C0a, true);
    w.exact(Q::LoadCarryingBearings, p.k);
    rating(Q::PackageDynamicRating, p.CaSet, false);
    rating(Q::PackageStaticRating, p.C0aSet, false);
}

// The margin the sizing's buckling limit holds against the theoretical Euler
// force, for the chosen mounting and the entered safety factor.
std::string marginNote(const BucklingMargin& m, const std::string& sep) {
    const QuantityText margin = describe(Q::BucklingMargin, sep);
    const QuantityText euler = describe(Q::EulerForce, sep);
    return margin.symbol + " = " + formatSignificant(m.margin, sep) + " prema teorijskoj Ojlerovoj sili " +
           euler.symbol + " = " + formatSignificant(m.eulerForce, sep) + " " + euler.unit + " (" +
           euler.formula + "), za S = " + formatNumber(m.S, sep);
}

} // namespace

SheetCheck SheetCheck::of(const CheckText& text, double value, double limit, double ratio, Verdict verdict,
                          const std::string& sep) {
    return {text.name,
            text.condition,
            text.formula,
            formatSignificant(value, sep),
            formatSignificant(limit, sep),
            formatSignificant(ratio, sep),
            text.unit,
            verdict,
            {}};
}

namespace {

void checks(SheetSection& section, const DesignChecks& c, const std::string& sep) {
    for (const DesignCheck& check : c.checks) {
        section.checks.push_back(SheetCheck::of(describe(check.kind, sep), check.value, check.limit,
                                                check.ratio, check.verdict, sep));
        if (check.kind == CheckKind::Buckling && c.bucklingMargin)
            section.checks.back().note = marginNote(*c.bucklingMargin, sep);
    }
    if (!c.shares) return;
    SectionWriter w(section, sep);
    const StiffnessShares& s = *c.shares;
    w.number(Q::ShaftShare, 100 * s.shaft);
    w.number(Q::NutShare, 100 * s.nut);
    w.number(Q::BearingShare, 100 * s.bearings);
    const double most = std::max({s.shaft, s.nut, s.bearings});
    w.text(Q::SoftestElement, most == s.shaft ? "vreteno" : most == s.nut ? "navrtka" : "ležajevi");
}

// Width in characters on paper: count code points, not bytes.
std::size_t charsOf(std::string_view text) {
    std::size_t chars = 0;
    for (unsigned char c : text)
        chars += (c & 0xC0) != 0x80 ? 1 : 0;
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
        for (++at; at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80;)
            ++at;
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
        if (wordOnLine && lineChars + gap + wordChars > kSheetLineWidth &&
            indent + wordChars <= kSheetLineWidth)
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
        if (!catalogue.empty()) w.text(Q::Catalogue, catalogue);
    };
    if (trace.newDesign()) {
        SectionWriter inputs(section("Ulazni podaci"), sep);
        catalogueRow(inputs);
        newDesignInputs(inputs, r, trace);
        SectionWriter choice(section("Izbor vretena (izvijanje, kritični broj obrtaja)"), sep);
        screwChoice(choice, *trace.sizing, r);
        SectionWriter duty(section("Režim rada i nosivost"), sep);
        dutyAndCapacity(duty, *trace.duty, sep);
        SectionWriter stiff(section("Krutost"), sep);
        stiffness(stiff, trace.duty->chosen, trace.duty->stiffness);
    } else if (trace.existing) {
        SectionWriter inputs(section("Ulazni podaci"), sep);
        catalogueRow(inputs);
        auto typed = [&](InputEntry e) { return typedText(trace, e); };
        inputs.entered(Q::NominalDiameter, typed(InputEntry::NominalDiameter), r.d0);
        inputs.entered(Q::Lead, typed(InputEntry::Lead), r.hzv);
        inputs.entered(Q::AxialForce, typed(InputEntry::AxialForce), r.Qmax);
        inputs.entered(Q::SupportDistance, typed(InputEntry::SupportDistance), r.Ln);
        inputs.exact(Q::FixingFactor, r.kFiks);
        SectionWriter stiff(section("Krutost"), sep);
        stiff.exact(Q::ExistingDj, trace.existing->screw.dj);
        stiffness(stiff, trace.existing->screw, trace.existing->stiffness);
    }
    if (trace.bearing) {
        SectionWriter w(section("Ležajevi"), sep);
        bearings(w, r, *trace.bearing);
    }
    checks(section("Provere"), c, sep);
    if (trace.drive) sheet.sections.push_back(driveSheetSection(*trace.drive, sep));
    return sheet;
}

CalculationSheet buildCalculationSheet(const Calculation& calculation, const std::string& sep,
                                       const std::string& catalogue) {
    return buildCalculationSheet(calculation.trace(), calculation.record(), calculation.checks(), sep,
                                 catalogue);
}

std::string verdictText(Verdict verdict) {
    switch (verdict) {
    case Verdict::Met:
        return "ispunjeno";
    case Verdict::NotMet:
        return "nije ispunjeno";
    case Verdict::Unknown:
        break;
    }
    return "nije moguće (granica nije u katalogu)";
}

std::string verdictMark(Verdict verdict) {
    switch (verdict) {
    case Verdict::Met:
        return "✔";
    case Verdict::NotMet:
        return "✘";
    case Verdict::Unknown:
        break;
    }
    return "?";
}

std::string checksStatus(const DesignChecks& c, const std::vector<MotorCheck>& motor,
                         const std::optional<CycleForceCheck>& cycleForce, const std::string& sep) {
    if (c.checks.empty() && motor.empty() && !cycleForce) return "Proračun krutosti, bez provera";
    auto count = [&](Verdict v) {
        return c.count(v) +
               int(std::count_if(motor.begin(), motor.end(),
                                 [v](const MotorCheck& m) { return m.verdict == v; })) +
               (cycleForce && cycleForce->verdict == v ? 1 : 0);
    };
    const int notMet = count(Verdict::NotMet);
    if (notMet == 0)
        return count(Verdict::Unknown) > 0 ? "✔ Moguće provere ispunjene" : "✔ Sve provere ispunjene";
    std::string status = "✘ " + std::to_string(notMet) + " " +
                         std::string(plural(notMet, "provera nije ispunjena", "provere nisu ispunjene",
                                            "provera nije ispunjeno"));
    if (cycleForce && cycleForce->verdict == Verdict::NotMet)
        status += "; vreteno je izabrano za manju aksijalnu silu Qmax = " +
                  formatNumber(cycleForce->limit / kNewtonsPerDecanewton, sep) + " daN";
    return status;
}

std::string checksStatus(const Calculation& calculation, const std::string& sep) {
    const DesignTrace& trace = calculation.trace();
    return checksStatus(calculation.checks(), calculation.motorChecks(),
                        trace.drive ? trace.drive->forceCheck : std::nullopt, sep);
}

int checksNotMet(const Calculation& calculation) {
    const std::vector<MotorCheck>& motor = calculation.motorChecks();
    const DesignTrace& trace = calculation.trace();
    return calculation.checks().count(Verdict::NotMet) +
           int(std::count_if(motor.begin(), motor.end(),
                             [](const MotorCheck& m) { return m.verdict == Verdict::NotMet; })) +
           (trace.drive && trace.drive->forceCheck && trace.drive->forceCheck->verdict == Verdict::NotMet
                ? 1
                : 0);
}

Report buildCalculationSheetReport(const CalculationSheet& sheet) {
    Report report;
    auto add = [&](std::string text, double size) { report.push_back({std::move(text), size}); };
    for (std::string& line : headerLines(AuthorLine::Author))
        add(std::move(line), 10);
    add("", 10);
    add(blanks(30) + "DETALJAN PRORAČUN", 12);
    for (const SheetSection& section : sheet.sections)
        appendSheetSection(report, section);
    return report;
}

void appendSheetSection(Report& report, const SheetSection& section) {
    auto add = [&](std::string text, double size) { report.push_back({std::move(text), size}); };
    auto unit = [](const std::string& u) { return u.empty() ? std::string() : " " + u; };
    add("", 10);
    add(blanks(2) + section.title, 12);
    for (const SheetCheck& c : section.checks) {
        addWrapped(report,
                   blanks(4) + c.name + ": " + c.condition + "; vrednost " + c.value + unit(c.unit) +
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
