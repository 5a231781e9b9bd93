// The rules a catalogue must keep for the program to compute on it: every
// table and field there and no table empty, every cell a value of its kind
// (numbers within their plausible ranges, texts without control characters
// or line breaks), the stored orders the lookups rely on, one row per screw,
// a nut and (for d0 25 to 63) end dimensions for every screw, a bearing for
// every seat, and dimensions that agree as on the drawings. One set of rules for the tool's check and import
// and for the tests of the shipped catalogue.
#pragma once

#include "catalogue/CatalogueTable.h"

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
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
    FileExists,
    // the rules
    TableMissing,
    FieldMissing,
    EmptyCell,
    NotANumber,
    NotPositive,
    OutOfRange,
    NotAText,
    ControlCharacter,
    EmptyTable,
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

// A cell's text as a message shows it: control characters, line breaks and
// bytes that are not UTF-8 written as \n, \t, \x1B..., so that nothing a
// cell holds acts on the terminal; more than `longest` characters shortened
// with "…".
std::string shownText(std::string_view text, std::size_t longest = 40);

// The values a number of the catalogue may take: above zero and at most
// `most`, in the field's unit. Beyond that it is a typing error (a unit mixed
// up, digits too many), and the formulas would overflow.
struct PlausibleRange {
    double most;
    std::string_view unit;
};
// Every number field of every table has one; nullopt for a text or another column.
std::optional<PlausibleRange> plausibleRange(std::string_view table, std::string_view field);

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
