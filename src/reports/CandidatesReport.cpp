// The candidates' lines for the screen and for paper.
#include "reports/CandidatesReport.h"

#include "common/NumberText.h"
#include "common/Utf8.h"
#include "reports/Quantities.h"
#include "reports/ReportHeader.h"
#include "reports/Sheet.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string_view>

namespace korvalis {
namespace {

// Shown for an empty cell or a missing check.
constexpr const char* kNone = "—";
// A landscape A4 or Letter page within its margins holds about 150 characters at 8 points.
constexpr double kListPointSize = 8;

// Returns the first check of the kind, or null when the design has none; callers show "—" for
// null.
const DesignCheck* checkOf(const DesignChecks& checks, CheckKind kind) {
    for (const DesignCheck& c : checks.checks)
        if (c.kind == kind) return &c;
    return nullptr;
}

// Fills the cells of one candidate line. Each cell has the text shown and a numeric key; the key
// is NaN when no number applies.
class LineWriter {
  public:
    LineWriter(CandidateLine& line, const std::string& separator) : line_(line), separator_(separator) {}

    // A catalogue value or one the results screen shows: every digit.
    void exact(CandidateColumn c, double value) { set(c, formatNumber(value, separator_), value); }
    // A computed value, with four significant digits.
    void number(CandidateColumn c, double value) { set(c, formatSignificant(value, separator_), value); }
    // A text cell has no numeric key unless the caller gives one, as the screw and bearing columns
    // do.
    void text(CandidateColumn c, std::string text, double key = NAN) { set(c, std::move(text), key); }
    // The value or the ratio of a check, in its verdict; "—" without the check.
    void check(CandidateColumn c, const DesignCheck* check, double DesignCheck::*figure) {
        if (!check) return text(c, kNone);
        number(c, check->*figure);
        line_.cells[std::size_t(c)].verdict = check->verdict;
    }

  private:
    // Empty text becomes "—". Any non-finite key, infinities included, is stored as NaN.
    void set(CandidateColumn c, std::string text, double key) {
        CandidateCell& cell = line_.cells[std::size_t(c)];
        cell.text = text.empty() ? kNone : std::move(text);
        cell.key = std::isfinite(key) ? key : NAN;
    }

    CandidateLine& line_;
    const std::string& separator_;
};

// The first matching case wins: a missing nut, then a missing bearing, then the count of checks
// not met. Only when none failed do unknown verdicts give "moguće ispunjene" instead of "sve
// ispunjene".
std::string overallText(const ScrewDesign& d) {
    if (!d.nutInCatalogue) return "nema navrtke";
    if (!d.bearing.done()) return "nema ležaja";
    const int notMet = d.checks.count(Verdict::NotMet);
    if (notMet > 0) return "nije ispunjeno: " + std::to_string(notMet);
    return d.checks.count(Verdict::Unknown) > 0 ? "moguće ispunjene" : "sve ispunjene";
}

// Puts the separator only between parts: an empty list gives "", and one part comes back alone.
std::string joined(const std::vector<std::string>& parts, std::string_view between) {
    std::string out;
    for (const std::string& p : parts)
        out += (out.empty() ? "" : std::string(between)) + p;
    return out;
}

// Text columns start at the left of their column, numbers end at its right.
bool leftAligned(std::size_t column) {
    const auto c = CandidateColumn(column);
    return c == CandidateColumn::Screw || c == CandidateColumn::Bearing || c == CandidateColumn::Overall;
}

// Pads by character count rather than bytes, so a letter such as "ž" takes one place. Text at or
// over the width is returned unchanged and widens its line.
std::string aligned(const std::string& text, std::size_t width, bool left) {
    const std::size_t chars = charCount(text);
    if (chars >= width) return text;
    return left ? text + blanks(width - chars) : blanks(width - chars) + text;
}

constexpr std::size_t kColumnGap = 2;

} // namespace

// One heading per column in column order, with Napomena last; the array is built once.
const std::array<std::string, kCandidateColumns>& candidateHeadings() {
    static const std::array<std::string, kCandidateColumns> headings = {
        "R. br.", "Vreteno", "dj [mm]", "C [N]", "Cp [N]",  "Lh10 [h]",    "n/ndop",  "Qmax/Fdop",
        "fs",     "d0·n/DN", "Ležaj",   "n/ngr", "L10h/Lh", "Rsis [N/µm]", "Provere", "Napomena"};
    return headings;
}

std::vector<CandidateLine> candidateLines(const Candidates& c, const std::string& sep) {
    using C = CandidateColumn;
    std::vector<CandidateLine> lines;
    lines.reserve(c.rows.size());
    for (std::size_t k = 0; k < c.rows.size(); ++k) {
        const ScrewDesign& d = c.rows[k];
        CandidateLine line;
        line.row = k;
        line.sound = d.sound();
        // The optional indices compare false when unset, so a line is marked only when its index
        // matches.
        line.proposed = c.proposed == k;
        line.inForce = c.inForce == k;
        line.firstSound = c.firstSound == k;
        LineWriter w(line, sep);
        w.exact(C::Row, double(k + 1));
        // Sorted by d0, then by lead.
        w.text(C::Screw, screwName(d.screw, sep), d.screw.d0 + d.screw.hzv / 1e4);
        w.exact(C::RootDiameter, d.screw.dj);
        w.exact(C::Rating, d.screw.C);
        w.number(C::Required, d.criteria.Cp);
        w.check(C::Life, checkOf(d.checks, CheckKind::Life), &DesignCheck::value);
        w.check(C::CriticalSpeed, checkOf(d.checks, CheckKind::CriticalSpeed), &DesignCheck::ratio);
        w.check(C::Buckling, checkOf(d.checks, CheckKind::Buckling), &DesignCheck::ratio);
        w.check(C::StaticSafety, checkOf(d.checks, CheckKind::StaticSafety), &DesignCheck::value);
        w.check(C::SpeedDiameter, checkOf(d.checks, CheckKind::SpeedDiameter), &DesignCheck::ratio);
        if (d.bearing.done()) {
            const SupportBearing& b = d.bearing.trace;
            // Same scheme for bearings: a bore of 20 and an outer diameter of 47 give 20.0047.
            w.text(C::Bearing, b.oznaka, b.d + b.De / 1e4); // by bore, then by outer diameter
            w.exact(C::Stiffness, b.Rsis);
        } else {
            w.text(C::Bearing, "nema ležaja");
            w.text(C::Stiffness, kNone);
        }
        w.check(C::BearingSpeed, checkOf(d.checks, CheckKind::BearingSpeed), &DesignCheck::ratio);
        w.check(C::BearingLife, checkOf(d.checks, CheckKind::BearingLife), &DesignCheck::ratio);
        // Sorted by the checks not met; a row without its nut or bearing last.
        w.text(C::Overall, overallText(d),
               d.nutInCatalogue && d.bearing.done() ? d.checks.count(Verdict::NotMet)
                                                    : double(d.checks.checks.size() + 1));
        // The overall cell is marked met only for a sound design, whatever its text says.
        line.cells[std::size_t(C::Overall)].verdict = line.sound ? Verdict::Met : Verdict::NotMet;

        std::vector<std::string> notes;
        if (line.proposed) notes.emplace_back("predlog programa");
        // When the engineer's screw is also the proposal, only the proposal's note is shown.
        if (line.inForce && !line.proposed) notes.emplace_back("izabrao konstruktor");
        if (line.firstSound) notes.emplace_back("najmanje ispravno");
        if (!d.nutInCatalogue) notes.emplace_back("navrtka nije u katalogu");
        if (!d.bearing.done()) notes.emplace_back("ležaj nije u katalogu");
        line.cells[std::size_t(C::Note)].text = joined(notes, ", ");
        lines.push_back(std::move(line));
    }
    return lines;
}

// Only checks marked not met count, and unknown verdicts do not. An empty result means nothing
// fails and there is no question to ask.
std::string choiceQuestion(const ScrewDesign& d, const std::string& sep) {
    std::vector<std::string> failing;
    for (const DesignCheck& c : d.checks.checks)
        if (c.verdict == Verdict::NotMet) failing.push_back(describe(c.kind, sep).name);
    if (!d.nutInCatalogue) failing.emplace_back("navrtka nije u katalogu");
    if (failing.empty()) return {};
    return "Vreteno " + screwName(d.screw, sep) + " ne ispunjava: " + joined(failing, ", ") +
           ". Ipak ga izabrati?";
}

CandidatesSummary candidatesSummary(const Candidates& c, bool onlySound, const std::string& sep) {
    CandidatesSummary s;
    if (c.proposed) s.proposed = screwName(c.rows[*c.proposed].screw, sep);
    if (c.firstSound) s.firstSound = screwName(c.rows[*c.firstSound].screw, sep);
    // The engineer's screw is named only when it differs from the proposal, so the same screw is
    // not reported twice.
    if (c.inForce && c.inForce != c.proposed) s.engineers = screwName(c.rows[*c.inForce].screw, sep);
    s.onlySound = onlySound;
    return s;
}

Report buildCandidatesReport(const CandidatesSummary& s, const std::vector<CandidateLine>& shown,
                             const std::optional<Chart>& margins) {
    Report report;
    auto add = [&](std::string text, double size) { report.push_back({std::move(text), size}); };
    for (std::string& line : headerLines(AuthorLine::Author))
        add(std::move(line), 10);
    add("", 10);
    add(blanks(30) + "IZBOR VRETENA", 12);
    add("", 10);
    add(blanks(2) + "Predlog programa: " + s.proposed, 10);
    add(blanks(2) +
            "Najmanje vreteno koje ispunjava sve provere: " + (s.firstSound.empty() ? "nema" : s.firstSound),
        10);
    if (!s.engineers.empty()) add(blanks(2) + "Vreteno izabrao konstruktor: " + s.engineers, 10);
    if (s.onlySound) add(blanks(2) + "Prikazana su samo ispravna vretena.", 10);
    add("", 10);

    // Each column as wide as its widest text. The notes stand in the lines
    // above: the table would not fit across the page with them.
    constexpr std::size_t columns = std::size_t(CandidateColumn::Note);
    const auto& headings = candidateHeadings();
    std::array<std::size_t, columns> widths{};
    for (std::size_t k = 0; k < columns; ++k) {
        widths[k] = charCount(headings[k]);
        for (const CandidateLine& line : shown)
            widths[k] = std::max(widths[k], charCount(line.cells[k].text));
    }
    // Lines start with two blanks and columns are joined by the gap. The last printed column is
    // left-aligned, so its padding is trimmed from the end of each line.
    auto tableLine = [&](auto textOf) {
        std::string text = blanks(2);
        for (std::size_t k = 0; k < columns; ++k)
            text += (k == 0 ? "" : blanks(kColumnGap)) + aligned(textOf(k), widths[k], leftAligned(k));
        while (text.back() == ' ')
            text.pop_back();
        add(std::move(text), kListPointSize);
    };
    tableLine([&](std::size_t k) { return headings[k]; });
    for (const CandidateLine& line : shown)
        tableLine([&](std::size_t k) { return line.cells[k].text; });
    if (margins) {
        add("", kListPointSize);
        // The chart goes into the report as its own line, after a blank line at the list's size.
        ReportLine chart;
        chart.chart = margins;
        report.push_back(std::move(chart));
    }
    return report;
}

Chart candidatesMarginsChart(const Candidates& c, const std::vector<std::size_t>& shown,
                             const std::string& sep) {
    Chart chart;
    chart.title = "Rezerve vretena: odnosi provera prema granici 1";
    chart.x.title = "Vreteno (P predlog programa, I izbor konstruktora)";
    chart.y.title = "Odnos prema granici [-]";
    chart.decimalSeparator = sep;
    // The level at 1 marks the limit each ratio is measured against.
    chart.levels = {1};

    // Each ratio with the check whose verdict it shows; Cp / C shows the life's.
    struct Ratio {
        const char* name;
        CheckKind kind;
        ChartColour colour;
        ChartFill fill;
    };
    // Bar set j belongs to kRatios[j], so each category pushes exactly one value and one failing
    // flag into each set, in the same order.
    constexpr Ratio kRatios[] = {
        {"n / ndop", CheckKind::CriticalSpeed, ChartColour::Blue, ChartFill::Solid},
        {"Qmax / Fdop", CheckKind::Buckling, ChartColour::Orange, ChartFill::Diagonal},
        {"Cp / C", CheckKind::Life, ChartColour::SkyBlue, ChartFill::Cross},
        {"d0·n / DN", CheckKind::SpeedDiameter, ChartColour::Green, ChartFill::Horizontal},
        {"n / ngr", CheckKind::BearingSpeed, ChartColour::Purple, ChartFill::Dense},
    };
    for (const Ratio& r : kRatios)
        chart.barSets.push_back({r.name, {}, {}, r.colour, r.fill});

    // Starts at 1 so the axis always reaches the limit line, even when every ratio is below it.
    double largest = 1;
    for (std::size_t k : shown) {
        const ScrewDesign& d = c.rows.at(k);
        std::string name = screwName(d.screw, sep);
        if (c.proposed == k) name += " P";
        if (c.inForce == k && c.inForce != c.proposed) name += " I";
        chart.categories.push_back(std::move(name));
        for (std::size_t j = 0; j < std::size(kRatios); ++j) {
            const DesignCheck* check = checkOf(d.checks, kRatios[j].kind);
            double ratio = 0;
            // A missing check or an unknown verdict gives a zero bar. The life bar is Cp / C
            // rather than the check's own ratio: Cp 20000 against C 25000 gives 0.8.
            if (check && check->verdict != Verdict::Unknown)
                ratio = kRatios[j].kind == CheckKind::Life ? d.criteria.Cp / d.screw.C : check->ratio;
            // A non-finite ratio, such as one from a zero rating, is drawn as 0.
            if (!std::isfinite(ratio)) ratio = 0;
            chart.barSets[j].values.push_back(ratio);
            // Only a check not met marks its bar as failing; a zero bar from a missing check is
            // not marked.
            chart.barSets[j].failing.push_back(check && check->verdict == Verdict::NotMet);
            largest = std::max(largest, ratio);
        }
    }
    // Far beyond the limit a bar is cut at the top: what matters is where 1 lies.
    chart.y.min = 0;
    // The top is the ceiling of the largest ratio but never above 2.5. A ratio of 4 is cut at 2.5,
    // while the line at 1 stays in view.
    chart.y.max = std::min(chartAxisCeiling(largest), 2.5);
    return chart;
}

} // namespace korvalis
