// CSV as the catalogue's tables travel to and from spreadsheets: fields
// separated by commas, a field in double quotes where it needs them (a quote
// inside written twice), one record per line. The reader takes what
// spreadsheets and mdb-export write: a UTF-8 byte-order mark, CRLF or LF line
// ends, quoted or bare fields, line breaks inside quotes. Blank lines are
// passed over.
#pragma once

#include <cstddef>
#include <functional>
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
    std::vector<CsvError> errors;  // what could not be read as written; the records hold the best reading
    std::size_t errorsNotKept = 0; // more errors than kCsvErrorsKept: only counted
};

// The errors a document keeps; a file with more is told by its first ones and their count.
inline constexpr std::size_t kCsvErrorsKept = 100;
// The fields a record keeps; a record with more is an error (a table has a few dozen).
inline constexpr std::size_t kCsvMaxFields = 1000;

// A file that is not UTF-8 is read no further than its first line that is
// not: its one error is told, and it has no records. A quote in a field that
// does not start with one is an error of its line.
CsvDocument parseCsv(std::string_view bytes);

// The same, each record handed to the sink as soon as it is read (with the
// errors of the document so far, its own among them) and not kept: a large
// file is not held twice, as records and as what the reader makes of them.
using CsvRecordSink = std::function<void(const CsvRecord& record, const CsvDocument& sofar)>;
CsvDocument parseCsv(std::string_view bytes, const CsvRecordSink& sink);

// A cell's number: one complete number as a typed entry is (readCompleteNumber)
// with a point as the decimal separator, in decimal digits only. Only finite numbers.
std::optional<double> parseCsvNumber(std::string_view text);

// Writing: a number in the shortest form that reads back to the same double,
// a text always in quotes.
std::string csvNumber(double value);
std::string csvText(std::string_view text);

} // namespace korvalis
