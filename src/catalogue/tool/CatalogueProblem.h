// What the catalogue's rules report, and how they are asked: the problem
// found in a file, a table, a row or a cell, and the options of a check.
#pragma once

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
    // more of a table than are listed
    NotListed,
};

struct CatalogueProblem {
    ProblemKind kind;
    std::string table;         // as the program spells it; empty for the file as a whole
    std::size_t row = 0;       // 1-based in stored order; 0 when not of one row
    std::string field;         // empty when not of one field
    std::string where;         // the place as the user reads it: "vretena, red 24, polje dj"
    std::string text;          // what is wrong
    std::size_t notListed = 0; // NotListed: how many problems of the table it stands for
};

// At most this many problems of one table (or of one CSV file) are listed;
// one more line tells how many more there are. A file that is wrong on every
// line would otherwise fill the terminal, and the memory, with the same problem.
inline constexpr std::size_t kProblemsListedPerTable = 50;

// The NotListed problem of a table (where: its place) for `more` problems not listed.
CatalogueProblem notListed(std::string table, std::string where, std::size_t more);

// The problems there are: those listed and those a NotListed one stands for.
inline std::size_t problemTotal(const std::vector<CatalogueProblem>& problems) {
    std::size_t total = 0;
    for (const CatalogueProblem& p : problems)
        total += p.kind == ProblemKind::NotListed ? p.notListed : 1;
    return total;
}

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

} // namespace korvalis
