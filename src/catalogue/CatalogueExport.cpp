// Writing a catalogue's tables as CSV files.
#include "catalogue/CatalogueExport.h"

#include "catalogue/CatalogueNames.h"
#include "catalogue/Csv.h"

#include <fstream>
#include <system_error>

namespace korvalis {

namespace fs = std::filesystem;

std::string tableToCsv(const CatalogueTable& table, std::vector<CatalogueProblem>& problems) {
    std::string out;
    // The header row, in the table's field order.
    for (std::size_t k = 0; k < table.fields().size(); ++k) {
        const std::string& name = table.fields()[k];
        // Field names go bare, as spreadsheets and mdb-export write them, unless CSV needs quotes.
        const bool plain = name.find_first_of(",\"\r\n") == std::string::npos && !name.empty() &&
                           name.front() != ' ' && name.back() != ' ';
        out += (k ? "," : "") + (plain ? name : csvText(name));
    }
    out += '\n';
    for (std::size_t row = 0; row < table.rowCount(); ++row) {
        const auto& cells = table.rows()[row];
        for (std::size_t k = 0; k < cells.size(); ++k) {
            if (k) out += ',';
            // A binary cell writes nothing between its commas, so the column count holds. Its
            // problem carries the 1-based row. Any other kind of cell is left empty with no
            // problem recorded.
            if (const double* v = std::get_if<double>(&cells[k]))
                out += csvNumber(*v);
            else if (const std::string* s = std::get_if<std::string>(&cells[k]))
                out += csvText(*s);
            else if (std::holds_alternative<std::vector<unsigned char>>(cells[k]))
                problems.push_back(
                    {ProblemKind::NotAText, table.name(), row + 1, table.fields()[k],
                     table.name() + ", red " + std::to_string(row + 1) + ", polje " + table.fields()[k],
                     "binarni podatak ne može u CSV; polje je izvezeno prazno"});
        }
        out += '\n';
    }
    return out;
}

ExportResult exportCatalogue(const CatalogueLocation& catalogue, const fs::path& directory) {
    ExportResult result;
    const std::vector<CatalogueTable> read = readCatalogueTables(catalogue, result.problems);
    // Any read problem stops the export before a directory or file is made.
    if (!result.problems.empty()) return result;

    std::error_code ec;
    // The error code is not checked here; is_directory below decides, so an existing directory
    // also passes.
    fs::create_directories(directory, ec);
    if (!fs::is_directory(directory, ec)) {
        result.problems.push_back({ProblemKind::WriteFailed,
                                   {},
                                   0,
                                   {},
                                   directory.string(),
                                   "direktorijum ne postoji i ne može da se napravi"});
        return result;
    }
    // Files follow the order of tables::all, and tables not listed there are not written. Names
    // are matched with sameName; if several match, the last one wins.
    for (const tables::TableSpec& tableSpec : tables::all) {
        const CatalogueTable* table = nullptr;
        for (const CatalogueTable& t : read)
            if (tables::sameName(t.name(), tableSpec.name)) table = &t;
        if (!table) {
            result.problems.push_back({ProblemKind::TableMissing,
                                       std::string(tableSpec.name),
                                       0,
                                       {},
                                       std::string(tableSpec.name),
                                       "tabela nedostaje u katalogu"});
            continue;
        }
        // Binary-cell problems collect in result.problems, but the file is still written.
        const std::string text = tableToCsv(*table, result.problems);
        const fs::path file = directory / (std::string(tableSpec.name) + ".csv");
        // Binary mode writes '\n' line ends unchanged, and trunc replaces an older export.
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << text;
        // Closing before the test means a failed final flush also counts as a write failure.
        out.close();
        if (!out) {
            result.problems.push_back({ProblemKind::WriteFailed,
                                       std::string(tableSpec.name),
                                       0,
                                       {},
                                       file.string(),
                                       "datoteka ne može da se zapiše"});
            continue;
        }
        // written lists only files whose write and close succeeded.
        result.written.push_back(file);
    }
    return result;
}

} // namespace korvalis
