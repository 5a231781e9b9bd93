// Reading the CSV files of a catalogue, checking them and writing the catalogue.
#include "catalogue/tool/CatalogueImport.h"

#include "catalogue/tool/CatalogueWriter.h"
#include "catalogue/tool/Csv.h"
#include "catalogue/tool/StoredOrderSort.h"
#include "common/AtomicFile.h"
#include "common/RegularFile.h"

#include <algorithm>
#include <optional>
#include <system_error>

namespace korvalis {
namespace {

namespace fs = std::filesystem;
using tables::sameName;

std::string_view trimmed(std::string_view s) {
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

enum class ColumnKind { Number, Text, Other };

// A field the program reads holds what its kind says; a column of its own
// holds a text where quoted, else a number where it reads as one.
CatalogueTable::Cell cellOf(const CsvCell& cell, ColumnKind kind) {
    const std::string_view bare = trimmed(cell.text);
    switch (kind) {
    case ColumnKind::Number:
        if (bare.empty()) return std::monostate{};
        if (const auto v = parseCsvNumber(bare)) return *v;
        return cell.text;
    case ColumnKind::Text:
        if (!cell.quoted && cell.text.empty()) return std::monostate{};
        return cell.text;
    case ColumnKind::Other:
        if (!cell.quoted && bare.empty()) return std::monostate{};
        if (!cell.quoted)
            if (const auto v = parseCsvNumber(bare)) return *v;
        return cell.text;
    }
    return std::monostate{};
}

CatalogueProblem fileProblem(ProblemKind kind, std::string_view table, std::string where, std::string text,
                             std::string field = {}) {
    return {kind, std::string(table), 0, std::move(field), std::move(where), std::move(text)};
}

} // namespace

CsvTable tableFromCsv(const tables::TableSpec& tableSpec, std::string_view bytes, const std::string& fileName,
                      std::vector<CatalogueProblem>& problems) {
    const CsvDocument doc = parseCsv(bytes);
    auto at = [&](std::size_t line) { return fileName + ", linija " + std::to_string(line); };
    for (const CsvError& e : doc.errors)
        problems.push_back(fileProblem(e.encoding ? ProblemKind::NotUtf8 : ProblemKind::CsvSyntax,
                                       tableSpec.name, at(e.line), e.text));
    // No cell of a catalogue holds a line break: quotes that hold one are a
    // quote too many or too few, which joined lines into one record.
    // A record that is told already by those is not told again by its length.
    auto toldAlready = [&](const CsvRecord& record) {
        const std::size_t last = record.cells.back().lastLine;
        return last != record.line ||
               std::any_of(doc.errors.begin(), doc.errors.end(),
                           [&](const CsvError& e) { return e.line >= record.line && e.line <= last; });
    };
    for (const CsvRecord& record : doc.records)
        for (std::size_t k = 0; k < record.cells.size(); ++k) {
            const std::size_t opened = k == 0 ? record.line : record.cells[k - 1].lastLine;
            if (record.cells[k].lastLine == opened) continue;
            const bool told = std::any_of(doc.errors.begin(), doc.errors.end(),
                                          [&](const CsvError& e) { return e.line == opened; });
            if (!told)
                problems.push_back(fileProblem(
                    ProblemKind::CsvSyntax, tableSpec.name, at(opened),
                    "navodnici otvoreni u ovoj liniji zatvoreni su tek u liniji " +
                        std::to_string(record.cells[k].lastLine) +
                        ", pa su te linije pročitane kao jedan red; polje kataloga nema prelom reda, "
                        "a navodnik unutar teksta piše se dvaput (\"\")"));
            break;
        }
    // Without a header the table stands as having every field and no rows,
    // so that nothing else is reported of it.
    const std::vector<std::string> allFields(tableSpec.fields.begin(), tableSpec.fields.end());
    if (doc.records.empty()) {
        problems.push_back(fileProblem(ProblemKind::CsvSyntax, tableSpec.name, fileName,
                                       "datoteka je prazna; prvi red je zaglavlje sa imenima polja"));
        return {CatalogueTable(std::string(tableSpec.name), allFields, {}, "."), {fileName, {}}};
    }
    const CsvRecord& header = doc.records.front();
    if (header.cells.size() == 1 && header.cells[0].text.find(';') != std::string::npos) {
        problems.push_back(fileProblem(ProblemKind::CsvSyntax, tableSpec.name, at(header.line),
                                       "polja su odvojena znakom »;«; sačuvati CSV sa zarezom između polja i "
                                       "tačkom kao decimalnim znakom"));
        return {CatalogueTable(std::string(tableSpec.name), allFields, {}, "."), {fileName, {}}};
    }

    struct Column {
        std::size_t index; // in the file
        ColumnKind kind;
    };
    std::vector<std::string> fields;
    std::vector<Column> columns;
    for (std::size_t k = 0; k < header.cells.size(); ++k) {
        const std::string name(trimmed(header.cells[k].text));
        if (name.empty()) {
            const bool used =
                std::any_of(doc.records.begin() + 1, doc.records.end(), [&](const CsvRecord& r) {
                    return k < r.cells.size() && !trimmed(r.cells[k].text).empty();
                });
            if (used)
                problems.push_back(fileProblem(ProblemKind::UnnamedField, tableSpec.name, at(header.line),
                                               "kolona " + std::to_string(k + 1) + " nema ime u zaglavlju"));
            continue;
        }
        const std::string_view known = tableSpec.known(name);
        const std::string field = !known.empty() ? std::string(known) : name;
        const auto earlier = std::find_if(fields.begin(), fields.end(),
                                          [&](const std::string& f) { return sameName(f, field); });
        if (earlier != fields.end()) {
            problems.push_back(fileProblem(
                ProblemKind::DuplicateField, tableSpec.name, at(header.line) + ", polje " + shownText(field),
                "polje se javlja dvaput u zaglavlju (kolone " +
                    std::to_string(columns[std::size_t(earlier - fields.begin())].index + 1) + " i " +
                    std::to_string(k + 1) + ")",
                field));
            continue;
        }
        fields.push_back(field);
        columns.push_back({k, known.empty()             ? ColumnKind::Other
                              : tableSpec.isText(field) ? ColumnKind::Text
                                                        : ColumnKind::Number});
    }

    std::vector<std::vector<CatalogueTable::Cell>> rows;
    CsvOrigin origin{fileName, {}};
    for (auto record = doc.records.begin() + 1; record != doc.records.end(); ++record) {
        if (record->cells.size() != header.cells.size() && !toldAlready(*record))
            problems.push_back(fileProblem(ProblemKind::CellCount, tableSpec.name, at(record->line),
                                           "red ima " + std::to_string(record->cells.size()) +
                                               " polja, a zaglavlje " + std::to_string(header.cells.size())));
        std::vector<CatalogueTable::Cell> row;
        for (const Column& c : columns)
            row.push_back(c.index < record->cells.size() ? cellOf(record->cells[c.index], c.kind)
                                                         : CatalogueTable::Cell{});
        rows.push_back(std::move(row));
        origin.lines.push_back(record->line);
    }
    return {CatalogueTable(std::string(tableSpec.name), std::move(fields), std::move(rows), "."),
            std::move(origin)};
}

CsvCatalogue readCsvCatalogue(const fs::path& directory) {
    CsvCatalogue read;
    std::error_code ec;
    if (!fs::is_directory(directory, ec)) {
        read.problems.push_back(
            fileProblem(ProblemKind::FileMissing, {}, directory.string(), "direktorijum ne postoji"));
        return read;
    }
    // Every entry of a table's name counts, whatever it is: a folder or a
    // FIFO named vretena.csv is told as such, not as a missing file.
    std::vector<fs::path> csvFiles;
    for (fs::directory_iterator it(directory, ec), end; !ec && it != end; it.increment(ec))
        if (sameName(it->path().extension().string(), ".csv")) csvFiles.push_back(it->path());
    if (ec) {
        read.problems.push_back(fileProblem(ProblemKind::FileUnreadable, {}, directory.string(),
                                            "direktorijum ne može da se pročita: " + ec.message()));
        return read;
    }
    std::sort(csvFiles.begin(), csvFiles.end());

    std::vector<CatalogueProblem> fileProblems;
    for (const tables::TableSpec& tableSpec : tables::all) {
        const std::string expected = std::string(tableSpec.name) + ".csv";
        std::vector<fs::path> candidates;
        for (const fs::path& file : csvFiles)
            if (sameName(file.stem().string(), tableSpec.name)) candidates.push_back(file);
        if (candidates.empty()) {
            fileProblems.push_back(fileProblem(ProblemKind::FileMissing, tableSpec.name, expected,
                                               "datoteka nedostaje u direktorijumu " + directory.string()));
            continue;
        }
        if (candidates.size() > 1) {
            std::string names;
            for (const fs::path& file : candidates)
                names += (names.empty() ? "" : ", ") + file.filename().string();
            fileProblems.push_back(fileProblem(ProblemKind::FileUnreadable, tableSpec.name, expected,
                                               "više datoteka za istu tabelu: " + names));
            continue;
        }
        const std::string fileName = candidates.front().filename().string();
        // Read without blocking on what is no regular file (a FIFO would
        // wait for a writer) and never beyond the limit.
        const FileRead bytes = readRegularFile(candidates.front(), kCsvMaxBytes);
        if (!bytes.ok()) {
            fileProblems.push_back(
                fileProblem(ProblemKind::FileUnreadable, tableSpec.name, fileName, bytes.problem));
            continue;
        }
        const std::size_t before = fileProblems.size();
        CsvTable table = tableFromCsv(tableSpec, bytes.bytes, fileName, fileProblems);
        // A file that was not read as written stands as missing: its rows
        // are not checked, nor the rows of other tables against them, so
        // that each of its problems is told once, at its cause.
        if (fileProblems.size() != before) continue;
        read.origins[std::string(tableSpec.name)] = std::move(table.origin);
        read.tables.push_back(std::move(table.table));
    }

    read.problems = std::move(fileProblems);
    // A table is missing here only when its file is, which is told above.
    for (CatalogueProblem& p : checkCatalogue(read.tables, {false, &read.origins}))
        if (p.kind != ProblemKind::TableMissing) read.problems.push_back(std::move(p));
    return read;
}

namespace {

// Whether the target is, or would become, one of the CSV files the import reads.
bool isInputFile(const fs::path& directory, const fs::path& target) {
    std::error_code ec;
    const bool tableName =
        sameName(target.extension().string(), ".csv") &&
        std::any_of(tables::all.begin(), tables::all.end(),
                    [&](const tables::TableSpec& t) { return sameName(target.stem().string(), t.name); });
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    if (tableName && fs::equivalent(folder, directory, ec)) return true;
    for (fs::directory_iterator it(directory, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code same;
        if (sameName(it->path().extension().string(), ".csv") && fs::equivalent(it->path(), target, same))
            return true;
    }
    return false;
}

} // namespace

ImportResult importCatalogue(const fs::path& directory, const fs::path& target) {
    ImportResult result;
    auto refused = [&](std::vector<CatalogueProblem> problems) {
        result.problems = std::move(problems);
        return result;
    };
    // The target first: a name that cannot take the catalogue is told before the files are read.
    if (std::string problem = targetProblem(target); !problem.empty())
        return refused({fileProblem(ProblemKind::WriteFailed, {}, target.string(), std::move(problem))});
    if (isInputFile(directory, target))
        return refused(
            {fileProblem(ProblemKind::WriteFailed, {}, target.string(),
                         "to je CSV datoteka koju uvezi čita; katalog se zapisuje u drugu datoteku "
                         "(npr. vretena.sqlite)")});
    CsvCatalogue read = readCsvCatalogue(directory);
    if (!read.problems.empty()) return refused(std::move(read.problems));

    std::vector<CatalogueTable> ordered;
    for (const CatalogueTable& table : read.tables)
        ordered.push_back(inStoredOrder(table));
    // Sorted, the tables keep every rule, their orders included.
    if (std::vector<CatalogueProblem> problems = checkCatalogue(ordered); !problems.empty())
        return refused(std::move(problems));
    try {
        writeCatalogueFile(ordered, target, &result.notice);
    } catch (const CatalogueWriteError& e) {
        return refused({fileProblem(ProblemKind::WriteFailed, {}, target.string(), e.what())});
    }
    result.written = true;
    result.tables = std::move(ordered);
    return result;
}

} // namespace korvalis
