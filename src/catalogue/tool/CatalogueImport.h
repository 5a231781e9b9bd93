// Importing a catalogue from CSV files, one per table, named after the table
// (vretena.csv, Navrtke.csv, ...; names in any letter case). Columns may come
// in any order and field names in any letter case; columns the program does
// not read are kept. Every file is read and checked by the catalogue's rules
// (all but the stored orders, which the import makes); a catalogue is written
// only when nothing is wrong.
#pragma once

#include "catalogue/CatalogueNames.h"
#include "catalogue/tool/CatalogueRules.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace korvalis {

struct CsvTable {
    CatalogueTable table;
    CsvOrigin origin;
};

// One table out of the bytes of its CSV file. What is wrong with the file
// itself (its syntax, encoding, header or the length of a record) is added
// to problems; what is wrong with the values is left to the rules.
CsvTable tableFromCsv(const tables::TableSpec& tableSpec, std::string_view bytes, const std::string& fileName,
                      std::vector<CatalogueProblem>& problems);

struct CsvCatalogue {
    std::vector<CatalogueTable> tables; // as in the files, in the files' row order
    CsvOrigins origins;
    std::vector<CatalogueProblem> problems; // of the files and of the rules
};

// The largest CSV file read, far above any table of a catalogue (a few KiB
// each): a larger file is refused before it is read, not after it has
// filled the memory.
inline constexpr std::uint64_t kCsvMaxBytes = std::uint64_t(64) * 1024 * 1024;

// Reads the five CSV files of the directory and checks them.
CsvCatalogue readCsvCatalogue(const std::filesystem::path& directory);

struct ImportResult {
    std::vector<CatalogueProblem> problems;
    bool written = false;
    std::vector<CatalogueTable> tables; // as written, in stored order
    std::string notice;                 // what the replaced catalogue could not keep (AtomicFile::notice)
};

// Reads and checks the directory's CSV files and, when nothing is wrong,
// writes the catalogue to target with each table in the order its lookups
// need. The target is replaced at once, or left as it was.
ImportResult importCatalogue(const std::filesystem::path& directory, const std::filesystem::path& target);

} // namespace korvalis
