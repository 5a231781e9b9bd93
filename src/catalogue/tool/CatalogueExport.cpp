// Writing a catalogue's tables as CSV files.
#include "catalogue/tool/CatalogueExport.h"

#include "catalogue/CatalogueNames.h"
#include "catalogue/tool/Csv.h"
#include "common/AtomicFile.h"

#include <algorithm>
#include <system_error>

namespace korvalis {

namespace fs = std::filesystem;

// Writes the header line, then one line per row, with cells in field order and a comma before
// every cell but the first. A cell that holds no value, or holds binary data, adds nothing, so it
// reads back as an empty field between its commas.
std::string tableToCsv(const CatalogueTable& table, std::vector<CatalogueProblem>& problems) {
    std::string out;
    for (std::size_t k = 0; k < table.fields().size(); ++k) {
        const std::string& name = table.fields()[k];
        // Field names go bare, as spreadsheets and mdb-export write them, unless CSV needs quotes.
        const bool plain = name.find_first_of(",\"\r\n") == std::string::npos && !name.empty() &&
                           name.front() != ' ' && name.back() != ' ';
        // A name that is empty, contains a comma, quote or line break, or begins or ends with a
        // space goes through csvText; any other name is written as it is.
        out += (k ? "," : "") + (plain ? name : csvText(name));
    }
    out += '\n';
    for (std::size_t row = 0; row < table.rowCount(); ++row) {
        const auto& cells = table.rows()[row];
        for (std::size_t k = 0; k < cells.size(); ++k) {
            if (k) out += ',';
            // Which writer a cell takes follows the variant alternative it holds. Binary cells get
            // a NotAText problem whose row is counted from 1 and whose place names the table, row
            // and field.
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
        // Every line ends in a line break, so the text always ends in one, even for a table with
        // no rows.
        out += '\n';
    }
    return out;
}

namespace {

// The entries of the directory named as the table's CSV file, in any letter case.
std::vector<fs::path> filesOfTable(const fs::path& directory, std::string_view table) {
    std::vector<fs::path> found;
    std::error_code ec;
    // Errors are read into ec, so a directory that cannot be read, or that fails midway, ends the
    // loop with what was found so far instead of throwing. The extension and the stem are both
    // compared by sameName, so a file named in any letter case counts for the table.
    for (fs::directory_iterator it(directory, ec), end; !ec && it != end; it.increment(ec))
        if (tables::sameName(it->path().extension().string(), ".csv") &&
            tables::sameName(it->path().stem().string(), table))
            found.push_back(it->path());
    // Sorting gives a fixed order to the names listed in a problem and to the single file that
    // gets chosen.
    std::sort(found.begin(), found.end());
    return found;
}

CatalogueProblem exportProblem(ProblemKind kind, std::string_view table, std::string where,
                               std::string text) {
    // Row 0 and no field: these problems concern a directory or file, not a cell.
    return {kind, std::string(table), 0, {}, std::move(where), std::move(text)};
}

} // namespace

ExportResult exportCatalogue(const CatalogueLocation& catalogue, const fs::path& directory, bool replace,
                             const std::function<void(const fs::path&)>& beforeWriting) {
    ExportResult result;
    const std::vector<CatalogueTable> read = readCatalogueTables(catalogue, result.problems);
    // Any problem while reading the catalogue stops the export before the directory is created or
    // touched.
    if (!result.problems.empty()) return result;

    std::error_code ec;
    // The error from create_directories is not checked; is_directory alone decides whether the
    // export can go on.
    fs::create_directories(directory, ec);
    if (!fs::is_directory(directory, ec)) {
        result.problems.push_back(exportProblem(ProblemKind::WriteFailed, {}, directory.string(),
                                                "direktorijum ne postoji i ne može da se napravi"));
        return result;
    }

    // Each table's file: the one there, under its own spelling, or a new one.
    struct Planned {
        const CatalogueTable* table;
        fs::path file;
    };
    std::vector<Planned> planned;
    std::string existing;
    for (const tables::TableSpec& tableSpec : tables::all) {
        const CatalogueTable* table = nullptr;
        for (const CatalogueTable& t : read)
            if (tables::sameName(t.name(), tableSpec.name)) table = &t;
        if (!table) {
            result.problems.push_back(exportProblem(ProblemKind::TableMissing, tableSpec.name,
                                                    std::string(tableSpec.name),
                                                    "tabela nedostaje u katalogu"));
            continue;
        }
        const std::vector<fs::path> there = filesOfTable(directory, tableSpec.name);
        // With two or more files for one table, which one to replace is ambiguous, so the table is
        // left out and reported.
        if (there.size() > 1) {
            std::string names;
            for (const fs::path& file : there)
                names += (names.empty() ? "" : ", ") + file.filename().string();
            result.problems.push_back(exportProblem(ProblemKind::FileExists, tableSpec.name,
                                                    directory.string(),
                                                    "više datoteka za istu tabelu: " + names));
            continue;
        }
        for (const fs::path& file : there)
            existing += (existing.empty() ? "" : ", ") + file.filename().string();
        planned.push_back(
            {table, there.empty() ? directory / (std::string(tableSpec.name) + ".csv") : there[0]});
    }
    if (!existing.empty() && !replace)
        result.problems.push_back(
            exportProblem(ProblemKind::FileExists, {}, directory.string(),
                          "već postoje " + existing + "; izvezi ih zamenjuje samo uz opciju --zameni"));
    // Every planning problem is collected first, so either every planned file is attempted or none
    // is.
    if (!result.problems.empty()) return result;

    // Without --zameni each file is made new: one that appeared since the
    // look above (a link another user planted there included) stays as it is.
    const auto mode = replace ? AtomicFile::Existing::Replace : AtomicFile::Existing::Keep;
    for (const Planned& p : planned) {
        // Binary-cell problems from tableToCsv are added to the result, but the file is still
        // written.
        const std::string text = tableToCsv(*p.table, result.problems);
        if (beforeWriting) beforeWriting(p.file);
        AtomicFile file(p.file, mode);
        file.write(text);
        // A failed commit is reported and that file is left out of written; the remaining files
        // are still written.
        if (!file.commit()) {
            result.problems.push_back(
                exportProblem(ProblemKind::WriteFailed, p.table->name(), p.file.string(), file.error()));
            continue;
        }
        if (!file.notice().empty()) result.notices.push_back(p.file.string() + ": " + file.notice());
        result.written.push_back(p.file);
    }
    return result;
}

} // namespace korvalis
