// The rows of a sheet and their printed lines.
#include "reports/Sheet.h"

#include "common/NumberText.h"
#include "common/Utf8.h"
#include "reports/ReportHeader.h"

#include <algorithm>
#include <string_view>

namespace korvalis {
namespace {

// Pads by charCount rather than byte size, so a row whose symbol has multi-byte characters, such
// as λf, still ends at the same column.
std::string padded(std::string text, std::size_t width) {
    const std::size_t chars = charCount(text);
    if (chars < width) text.append(width - chars, ' ');
    return text;
}

// Rows print 4 blanks, this 30-character field and 2 blanks, so descriptions start at column 36.
constexpr std::size_t kQuantityWidth = 30; // symbol, value and unit of a row
constexpr double kSheetPointSize = 9;

// One line of the sheet, broken at blanks where it would run past the page;
// the lines after the first start with `indent` blanks. Runs of blanks inside
// a line stay; a word longer than a whole line is cut.
void addWrapped(Report& report, const std::string& text, std::size_t indent) {
    // The leading blanks stay on the first line as typed. A text of blanks only is pushed
    // unchanged as one line.
    std::size_t at = std::min(text.find_first_not_of(' '), text.size());
    std::string line = text.substr(0, at);
    std::size_t lineChars = at;
    bool wordOnLine = false;
    // Each finished line is printed at 9 points. After a break the next line starts at indent,
    // with no word on it yet.
    auto breakLine = [&] {
        report.push_back({std::move(line), kSheetPointSize});
        line = blanks(indent);
        lineChars = indent;
        wordOnLine = false;
    };
    while (at < text.size()) {
        const std::size_t wordAt = std::min(text.find_first_not_of(' ', at), text.size());
        const std::size_t gap = wordAt - at;
        // Trailing blanks are dropped.
        if (wordAt == text.size()) break;
        const std::size_t end = std::min(text.find(' ', wordAt), text.size());
        std::string_view word(text.data() + wordAt, end - wordAt);
        at = end;
        // A word that fits on a line of its own goes there whole; a longer one
        // starts where it stands.
        const std::size_t wordChars = charCount(word);
        // Moves a word to the next line if it overflows here but fits whole after the indent. With
        // indent 38 and lineChars 120, a gap of 1 and a 10-character word give 131 > 128 and 48 ≤
        // 128, so the line breaks.
        if (wordOnLine && lineChars + gap + wordChars > kSheetLineWidth &&
            indent + wordChars <= kSheetLineWidth)
            breakLine();
        // Breaks if the gap alone would reach the edge, so that no line is filled with blanks
        // only.
        if (wordOnLine && lineChars + gap >= kSheetLineWidth) breakLine();
        // The gap is kept only between words on the same line. A word that starts a new line drops
        // it.
        if (wordOnLine) {
            line.append(gap, ' ');
            lineChars += gap;
        }
        // byteLengthOf turns the free characters into a byte count, so a cut never splits a
        // multi-byte character. A long word fills the rest of its line and then each full line
        // after it.
        while (lineChars + charCount(word) > kSheetLineWidth) {
            const std::size_t cut = byteLengthOf(word, kSheetLineWidth - lineChars);
            line.append(word.substr(0, cut));
            word.remove_prefix(cut);
            breakLine();
        }
        line.append(word);
        lineChars += charCount(word);
        wordOnLine = true;
    }
    // The last line is always pushed, so an empty text still yields one line.
    report.push_back({std::move(line), kSheetPointSize});
}

} // namespace

void SheetWriter::number(Quantity q, double value, int j) {
    add(describe(q, separator_, j), formatSignificant(value, separator_));
}

// The recorded text replaces the registered formula, while the symbol, description and unit stay.
void SheetWriter::number(Quantity q, double value, std::string obtained) {
    QuantityText t = describe(q, separator_);
    t.formula = std::move(obtained);
    number(std::move(t), value);
}

void SheetWriter::number(QuantityText t, double value) {
    add(std::move(t), formatSignificant(value, separator_));
}

void SheetWriter::exact(Quantity q, double value, int j) {
    add(describe(q, separator_, j), formatNumber(value, separator_));
}

void SheetWriter::exact(Quantity q, double value, std::string obtained) {
    QuantityText t = describe(q, separator_);
    t.formula = std::move(obtained);
    add(std::move(t), formatNumber(value, separator_));
}

// A typed "500 mm" with the unit "mm" matches as a byte suffix, so the unit is cleared and the row
// shows "500 mm" once. With no typed text, the number is formatted and the unit kept.
void SheetWriter::entered(Quantity q, const std::string* typed, double value, int j) {
    QuantityText t = describe(q, separator_, j);
    const std::string& unit = t.unit;
    if (typed && !unit.empty() && typed->size() >= unit.size() &&
        typed->compare(typed->size() - unit.size(), unit.size(), unit) == 0)
        t.unit.clear();
    add(std::move(t), typed ? *typed : formatNumber(value, separator_));
}

void SheetWriter::text(Quantity q, std::string value) {
    add(describe(q, separator_), std::move(value));
}

std::string SheetWriter::screw(double d0, double hzv) const {
    return formatNumber(d0, separator_) + "x" + formatNumber(hzv, separator_);
}

// The moves follow SheetRow's field order: symbol, description, formula, value, unit.
void SheetWriter::add(QuantityText t, std::string value) {
    section_.rows.push_back({std::move(t.symbol), std::move(t.description), std::move(t.formula),
                             std::move(value), std::move(t.unit)});
}

// Value, limit and ratio all get four significant digits, and the note is left empty.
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

// Unknown, and any value outside the three named ones, falls through to the text after the switch.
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

// Adds a blank line at 10 points, the title at 12 points, then every check and every row.
// addWrapped prints all of these at 9 points.
void appendSheetSection(Report& report, const SheetSection& section) {
    auto add = [&](std::string text, double size) { report.push_back({std::move(text), size}); };
    // A blank comes before the unit only when there is one, so a pure number has no trailing
    // blank.
    auto unit = [](const std::string& u) { return u.empty() ? std::string() : " " + u; };
    add("", 10);
    add(blanks(2) + section.title, 12);
    for (const SheetCheck& c : section.checks) {
        // A check's line wraps with an indent of 8. Its formula and note start at 8 and continue
        // at 10.
        addWrapped(report,
                   blanks(4) + c.name + ": " + c.condition + "; vrednost " + c.value + unit(c.unit) +
                       ", granica " + c.limit + unit(c.unit) + ", odnos " + c.ratio + "; " +
                       verdictText(c.verdict),
                   8);
        addWrapped(report, blanks(8) + c.formula, 10);
        if (!c.note.empty()) addWrapped(report, blanks(8) + c.note, 10);
    }
    for (const SheetRow& row : section.rows) {
        // Gives "Qm = 1234 daN", or only the value when there is no symbol. A text longer than 30
        // characters pushes the description further right.
        const std::string quantity =
            (row.symbol.empty() ? "" : row.symbol + " = ") + row.value + unit(row.unit);
        std::string line = blanks(4) + padded(quantity, kQuantityWidth) + "  " + row.description;
        if (!row.formula.empty()) line += "; " + row.formula;
        // Continued lines start at 38, two blanks past where descriptions begin.
        addWrapped(report, line, 4 + kQuantityWidth + 4);
    }
}

// The merged section takes the title given and drops the sections' own titles. Rows and checks
// keep the order of the sections.
SheetSection mergedSection(std::string title, const std::vector<SheetSection>& sections) {
    SheetSection all{std::move(title), {}, {}};
    for (const SheetSection& s : sections) {
        all.rows.insert(all.rows.end(), s.rows.begin(), s.rows.end());
        all.checks.insert(all.checks.end(), s.checks.begin(), s.checks.end());
    }
    return all;
}

Report buildSectionsReport(std::size_t titleIndent, const std::string& title, const std::string& screw,
                           const std::vector<SheetSection>& sections, const std::vector<Chart>& charts) {
    Report report;
    auto add = [&](std::string text, double size) { report.push_back({std::move(text), size}); };
    // Unlike the results report, the header lines here are printed at 10 points.
    for (std::string& line : headerLines(AuthorLine::Author))
        add(std::move(line), 10);
    add("", 10);
    add(blanks(titleIndent) + title, 12);
    add("", 10);
    add(blanks(4) + "Vreteno d0 x Ph = " + screw, 10);
    for (const SheetSection& section : sections)
        appendSheetSection(report, section);
    for (const Chart& chart : charts) {
        add("", 10);
        // A chart line has empty text and no point size; a blank line at 10 points comes before
        // each chart.
        ReportLine line;
        line.chart = chart;
        report.push_back(std::move(line));
    }
    return report;
}

} // namespace korvalis
