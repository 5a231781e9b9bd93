// What the catalogue's rules share while they check one catalogue: its
// tables by name, the valid numbers of their cells, how rows are named in
// messages, and the problems found so far. Internal to the rules.
#pragma once

#include "catalogue/CatalogueTable.h"
#include "catalogue/tool/CatalogueProblem.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvalis {

class Checker {
  public:
    Checker(const std::vector<CatalogueTable>& tables, const CheckOptions& options);

    // The table of that name, or nullptr when the catalogue lacks it.
    const CatalogueTable* table(std::string_view name) const;

    // The field's number in the row when it is one that the rules can reason
    // with: finite, above zero and within its plausible range (anything else
    // is a cell problem already).
    std::optional<double> value(const CatalogueTable& table, std::size_t row, std::string_view field) const;

    // "vretena, red 7" or "vretena.csv, linija 8"; "reda 7" or "linije 8".
    std::string rowPlace(std::string_view table, std::size_t row) const;
    std::string rowGenitive(std::string_view table, std::size_t row) const;

    // Rows counted from 0; no row for a problem of the whole table. Beyond
    // kProblemsListedPerTable of a table, a problem is only counted.
    void add(ProblemKind kind, std::string_view table, std::optional<std::size_t> row, std::string_view field,
             std::string text);

    // In table order, then row order; after a table's problems, how many
    // more it has (NotListed).
    std::vector<CatalogueProblem> takeProblems();

    // Numbers in messages: the general format with a point.
    static std::string number(double value);

  private:
    std::string tablePlace(std::string_view table) const;
    const CsvOrigin* origin(std::string_view table) const;

    const std::vector<CatalogueTable>& tables_;
    CheckOptions options_;
    std::vector<CatalogueProblem> problems_;
    std::map<std::string, std::size_t, std::less<>> listed_, notListed_; // by table
};

// The relations of each table's dimensions, as on its drawing.
void checkDrawings(Checker& checker);

} // namespace korvalis
