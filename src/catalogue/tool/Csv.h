// CSV as the catalogue's tables travel to and from spreadsheets: fields
// separated by commas, a field in double quotes where it needs them (a quote
// inside written twice), one record per line. The reader takes what
// spreadsheets and mdb-export write: a UTF-8 byte-order mark, CRLF or LF line
// ends, quoted or bare fields, line breaks inside quotes. Blank lines are
// passed over.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvalis {

struct CsvCell {
    std::string text;
    bool quoted = false;      // written in quotes: a text even when it looks like a number
    std::size_t lastLine = 0; // where the cell ends: below its record's line when quotes hold a line break
};

struct CsvRecord {
    std::size_t line = 0; // where the record starts, counted from 1
    std::vector<CsvCell> cells;
};

struct CsvError {
    std::size_t line = 0;
    std::string text;      // Serbian, for the user
    bool encoding = false; // the bytes are not UTF-8 text
};

struct CsvDocument {
    std::vector<CsvRecord> records;
    std::vector<CsvError> errors; // what could not be read as written; the records hold the best reading
};

CsvDocument parseCsv(std::string_view bytes);

// A cell's number: one complete number as a typed entry is (readCompleteNumber)
// with a point as the decimal separator, in decimal digits only. Only finite numbers.
std::optional<double> parseCsvNumber(std::string_view text);

// Writing: a number in the shortest form that reads back to the same double,
// a text always in quotes.
std::string csvNumber(double value);
std::string csvText(std::string_view text);

} // namespace korvalis
