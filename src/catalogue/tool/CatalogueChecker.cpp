// The rules' shared state: tables by name, cell values, places in messages.
#include "catalogue/tool/CatalogueChecker.h"

#include "catalogue/CatalogueNames.h"
#include "catalogue/tool/PlausibleRange.h"
#include "common/NumberText.h"
#include "common/Plural.h"

#include <algorithm>
#include <iterator>
#include <limits>

namespace korvalis {

Checker::Checker(const std::vector<CatalogueTable>& tables, const CheckOptions& options)
    : tables_(tables), options_(options) {}

// The first table that sameName matches, or nullptr when none does.
const CatalogueTable* Checker::table(std::string_view name) const {
    for (const CatalogueTable& t : tables_)
        if (tables::sameName(t.name(), name)) return &t;
    return nullptr;
}

// A number a rule can use. It is none when the field or the row is missing, the cell holds no
// finite number, the number is 0 or below, or it exceeds the field's plausible range where one is
// known. Example: -3, 0, or a value above range->most all give none.
std::optional<double> Checker::value(const CatalogueTable& table, std::size_t row,
                                     std::string_view field) const {
    const std::optional<std::size_t> column = table.column(field);
    if (!column || row >= table.rowCount()) return std::nullopt;
    const std::optional<double> v = finiteNumber(table.rows()[row][*column]);
    const auto range = plausibleRange(table.name(), field);
    if (v && *v > 0 && (!range || *v <= range->most)) return v;
    return std::nullopt;
}

const CsvOrigin* Checker::origin(std::string_view table) const {
    // Origins exist only when the options carry them; otherwise places fall back to table names
    // and row numbers.
    if (!options_.origins) return nullptr;
    for (const auto& [name, origin] : *options_.origins)
        if (tables::sameName(name, table)) return &origin;
    return nullptr;
}

std::string Checker::tablePlace(std::string_view table) const {
    if (const CsvOrigin* o = origin(table)) return o->file;
    return std::string(table);
}

// File and line when the CSV origin knows the line of that row; otherwise the table and the row
// counted from 1, so row 0 reads "red 1".
std::string Checker::rowPlace(std::string_view table, std::size_t row) const {
    const CsvOrigin* o = origin(table);
    if (o && row < o->lines.size()) return o->file + ", linija " + std::to_string(o->lines[row]);
    return tablePlace(table) + ", red " + std::to_string(row + 1);
}

std::string Checker::rowGenitive(std::string_view table, std::size_t row) const {
    const CsvOrigin* o = origin(table);
    if (o && row < o->lines.size()) return "linije " + std::to_string(o->lines[row]);
    return "reda " + std::to_string(row + 1);
}

void Checker::add(ProblemKind kind, std::string_view table, std::optional<std::size_t> row,
                  std::string_view field, std::string text) {
    // Counts are kept under the spec's name when findSpec knows the table, so every spelling of
    // one table shares a single limit.
    const tables::TableSpec* tableSpec = tables::findSpec(table);
    const std::string name(tableSpec ? tableSpec->name : table);
    // Once kProblemsListedPerTable problems of a table are listed, each further one is only
    // counted, for the summary that takeProblems adds.
    if (listed_[name] == kProblemsListedPerTable) {
        ++notListed_[name];
        return;
    }
    ++listed_[name];
    std::string where = row ? rowPlace(name, *row) : tablePlace(name);
    // screwOfRow is given "." as the separator, the same one number uses.
    if (row)
        if (const CatalogueTable* t = this->table(name)) where += screwOfRow(*t, *row, ".");
    if (!field.empty()) where += ", polje " + std::string(field);
    // The stored row counts from 1; 0 marks a problem of the whole table.
    problems_.push_back(
        {kind, name, row ? *row + 1 : 0, std::string(field), std::move(where), std::move(text)});
}

std::vector<CatalogueProblem> Checker::takeProblems() {
    auto tableIndex = [](const std::string& name) {
        const auto it = std::find_if(tables::all.begin(), tables::all.end(),
                                     [&](const tables::TableSpec& s) { return s.name == name; });
        // A name not found exactly in tables::all gives that list's size, so its problems sort
        // after those of every known table.
        return std::distance(tables::all.begin(), it);
    };
    for (const auto& [table, more] : notListed_) {
        CatalogueProblem summary = notListed(table, tablePlace(table), more);
        // With the largest row, each summary sorts after every problem of its table, and
        // stable_sort keeps problems of equal row in the order they were added.
        summary.row = std::numeric_limits<std::size_t>::max(); // after the table's rows
        problems_.push_back(std::move(summary));
    }
    std::stable_sort(problems_.begin(), problems_.end(),
                     [&](const CatalogueProblem& a, const CatalogueProblem& b) {
                         const auto ta = tableIndex(a.table), tb = tableIndex(b.table);
                         return ta != tb ? ta < tb : a.row < b.row;
                     });
    for (CatalogueProblem& p : problems_)
        if (p.kind == ProblemKind::NotListed) p.row = 0;
    return std::move(problems_);
}

CatalogueProblem notListed(std::string table, std::string where, std::size_t more) {
    // plural picks the word form from more. The text also names the number of problems that were
    // listed.
    const std::string text = "još " + std::to_string(more) + " " +
                             std::string(plural(more, "problem nije naveden", "problema nisu navedena",
                                                "problema nije navedeno")) +
                             " (navedeno je prvih " + std::to_string(kProblemsListedPerTable) + ")";
    CatalogueProblem p{ProblemKind::NotListed, std::move(table), 0, {}, std::move(where), text};
    p.notListed = more;
    return p;
}

std::string Checker::number(double value) {
    // "." as the separator in every message, whatever separator the catalogue is read with.
    return formatNumber(value, ".");
}

} // namespace korvalis
