// Exporting a catalogue as CSV: one file per table, named after the table
// (tiposlon.csv, vretena.csv, Navrtke.csv, krajv.csv, NIPPON.csv), UTF-8,
// comma-separated, a header with the field names, then the rows in stored
// order with every column the table has. Numbers are written with a point,
// in the shortest form that reads back to the same value; texts in quotes.
#pragma once

#include "catalogue/tool/CatalogueRules.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace korvalis {

// The table as the text of its CSV file. Binary cells, which CSV cannot
// carry, are written empty and added to problems.
std::string tableToCsv(const CatalogueTable& table, std::vector<CatalogueProblem>& problems);

struct ExportResult {
    std::vector<CatalogueProblem> problems;
    std::vector<std::filesystem::path> written;
    std::vector<std::string> notices; // "FILE: what it could not keep" (AtomicFile::notice)
};

// Writes the catalogue's tables into the directory, which is made when
// missing, each file whole or not at all (common/AtomicFile.h). CSV files of
// the tables already there (a name in any letter case) are replaced only
// when asked to; otherwise nothing is written and one problem names them all,
// and each file is made new, never replacing one that appears meanwhile.
// A file that cannot be written is a problem; the others are written.
// beforeWriting, when given, is called with each file just before it is
// written (the tests plant what another user might plant there).
ExportResult exportCatalogue(const CatalogueLocation& catalogue, const std::filesystem::path& directory,
                             bool replace = false,
                             const std::function<void(const std::filesystem::path&)>& beforeWriting = {});

} // namespace korvalis
