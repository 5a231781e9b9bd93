// The CSV reader of the catalogue's import on any bytes. The first byte
// picks the table the bytes stand for; the rest is its CSV file. The reader
// gives records whose lines ascend, and records read without an error read
// back the same once written; the table built from them has a line for every
// row; the rules, run on the shipped catalogue with that table in place of
// its own, name every problem's place and stay within the table's rows; and
// a table without a problem keeps every rule, its stored order included, once
// the import has sorted it.
#include "FuzzCheck.h"
#include "ReadOnlyCatalogueCopy.h"

#include "catalogue/CatalogueNames.h"
#include "catalogue/tool/CatalogueImport.h"
#include "catalogue/tool/Csv.h"
#include "catalogue/tool/StoredOrderSort.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

using namespace korvalis;
using korvalis::fuzz::require;

namespace {

const std::vector<CatalogueTable>& shippedTables() {
    static const std::vector<CatalogueTable> tables = [] {
        std::vector<CatalogueProblem> problems;
        auto read = readCatalogueTables(fuzz::ReadOnlyCatalogueCopy::instance().location(), problems);
        require(problems.empty() && checkCatalogue(read).empty(),
                "the shipped catalogue does not keep its rules");
        return read;
    }();
    return tables;
}

std::vector<CatalogueTable> shippedWith(const CatalogueTable& table) {
    std::vector<CatalogueTable> tables;
    for (const CatalogueTable& t : shippedTables())
        tables.push_back(tables::sameName(t.name(), table.name()) ? table : t);
    return tables;
}

void checkRecords(std::string_view bytes) {
    const CsvDocument doc = parseCsv(bytes);
    for (std::size_t k = 0; k < doc.records.size(); ++k) {
        require(!doc.records[k].cells.empty(), "a record without cells");
        require(k == 0 || doc.records[k].line > doc.records[k - 1].line, "record lines do not ascend");
    }
    if (!doc.errors.empty()) return;
    std::string written;
    for (const CsvRecord& r : doc.records) {
        for (std::size_t k = 0; k < r.cells.size(); ++k)
            written += (k ? "," : "") + csvText(r.cells[k].text);
        written += "\n";
    }
    const CsvDocument again = parseCsv(written);
    require(again.errors.empty(), "records written back do not read without an error");
    require(again.records.size() == doc.records.size(), "records written back read as another count");
    for (std::size_t k = 0; k < doc.records.size(); ++k) {
        require(again.records[k].cells.size() == doc.records[k].cells.size(),
                "a record read back has other cells");
        for (std::size_t c = 0; c < doc.records[k].cells.size(); ++c)
            require(again.records[k].cells[c].text == doc.records[k].cells[c].text,
                    "a cell reads back otherwise");
    }
}

void checkProblems(const std::vector<CatalogueProblem>& problems, const std::vector<CatalogueTable>& tables) {
    for (const CatalogueProblem& p : problems) {
        require(!p.where.empty() && !p.text.empty(), "a problem without its place or text: " + describe(p));
        for (const CatalogueTable& t : tables)
            if (t.name() == p.table)
                require(p.row <= t.rowCount(), "a problem beyond its table: " + describe(p));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const tables::TableSpec& tableSpec = tables::all[data[0] % tables::all.size()];
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    checkRecords(bytes);

    const std::string fileName = std::string(tableSpec.name) + ".csv";
    std::vector<CatalogueProblem> problems;
    const CsvTable read = tableFromCsv(tableSpec, bytes, fileName, problems);
    require(read.table.name() == tableSpec.name, "the table took another name");
    require(read.origin.lines.size() == read.table.rowCount(), "a row without its line");
    for (const auto& row : read.table.rows())
        require(row.size() == read.table.fields().size(), "a row of another width than its fields");

    const std::vector<CatalogueTable> tables = shippedWith(read.table);
    const CsvOrigins origins{{std::string(tableSpec.name), read.origin}};
    const std::vector<CatalogueProblem> ruled = checkCatalogue(tables, {false, &origins});
    checkProblems(problems, tables);
    checkProblems(ruled, tables);

    if (problems.empty() && ruled.empty()) {
        const std::vector<CatalogueTable> sorted = shippedWith(inStoredOrder(read.table));
        const std::vector<CatalogueProblem> after = checkCatalogue(sorted);
        if (!after.empty()) fuzz::fail("a sound table breaks a rule once sorted: " + describe(after.front()));
    }
    return 0;
}
