// The rules a catalogue must keep for the program to compute on it: every
// table and field there, every cell a value of its kind, the stored orders
// the lookups rely on, one row per screw, a nut and (for d0 25 to 63) end
// dimensions for every screw, a bearing for every seat, and dimensions that
// agree as on the drawings. One set of rules for the tool's check and import
// and for the tests of the shipped catalogue.
#pragma once

#include "catalogue/CatalogueTable.h"

#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace korvalis {

enum class ProblemKind {
    // reading the catalogue file or the CSV files
    FileMissing,
    FileUnreadable,
    CsvSyntax,
    NotUtf8,
    CellCount,
    DuplicateField,
    UnnamedField,
    WriteFailed,
    // the rules
    TableMissing,
    FieldMissing,
    EmptyCell,
    NotANumber,
    NotPositive,
    NotAText,
    OutOfOrder,
    DuplicatePair,
    MountingCode,
    FlangeShape,
    ScrewWithoutNut,
    NutWithoutScrew,
    ScrewWithoutEnds,
    EndsWithoutScrew,
    NoBearing,
    Contradiction,
};

struct CatalogueProblem {
    ProblemKind kind;
    std::string table;   // as the program spells it; empty for the file as a whole
    std::size_t row = 0; // 1-based in stored order; 0 when not of one row
    std::string field;   // empty when not of one field
    std::string where;   // the place as the user reads it: "vretena, red 24, polje dj"
    std::string text;    // what is wrong
};

// "where: text"
std::string describe(const CatalogueProblem& problem);

// Where the rows of a table read from a CSV file stand in that file.
struct CsvOrigin {
    std::string file;               // file name
    std::vector<std::size_t> lines; // line of each row, in row order
};
using CsvOrigins = std::map<std::string, CsvOrigin, std::less<>>; // by table name

struct CheckOptions {
    bool storedOrder = true;             // the import sorts the tables instead
    const CsvOrigins* origins = nullptr; // rows named by file and line instead of "red N"
};

// The tables as read (a missing table is simply absent), checked whole.
// Problems come in table order, then row order.
std::vector<CatalogueProblem> checkCatalogue(const std::vector<CatalogueTable>& tables,
                                             const CheckOptions& options = {});

// Reads the five tables of the catalogue file and checks them; a file that
// cannot be read at all gives its one problem.
std::vector<CatalogueProblem> checkCatalogueFile(const CatalogueLocation& location);

// The five tables of the catalogue file, with a problem for each that cannot be read.
std::vector<CatalogueTable> readCatalogueTables(const CatalogueLocation& location,
                                                std::vector<CatalogueProblem>& problems);

} // namespace korvalis
