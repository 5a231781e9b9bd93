// One catalogue table: its rows in stored order and a cursor over them.
// Every opening reads the file afresh, read-only; the file is released before
// openCatalogueTable returns, so nothing stays open between steps.
// Reading a field that is missing, empty or of the wrong kind throws
// CatalogueError; the calculation steps turn that into a refusal.
#pragma once

#include "catalogue/CatalogueError.h"
#include "catalogue/CatalogueLocation.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace korvalis {

class CatalogueTable {
  public:
    using Cell = std::variant<std::monostate, double, std::string, std::vector<unsigned char>>;

    // origin: how messages name the catalogue the table was read from; empty
    // for the shipped catalogue, which they do not name.
    CatalogueTable(std::string name, std::vector<std::string> fields, std::vector<std::vector<Cell>> rows,
                   std::string decimalSeparator, std::string origin = {});

    const std::string& name() const { return name_; }
    const std::string& origin() const { return origin_; }
    std::size_t rowCount() const { return rows_.size(); }

    // The whole table at once, for the catalogue's checks and its export.
    const std::vector<std::string>& fields() const { return fields_; }
    const std::vector<std::vector<Cell>>& rows() const { return rows_; }
    // The column of the field (letter case ignored), if the table has it.
    std::optional<std::size_t> column(std::string_view field) const;

    void moveFirst() { cursor_ = 0; }
    void moveNext() {
        if (cursor_ < rows_.size()) ++cursor_;
    }
    // On an empty table the cursor stays at the end.
    void moveLast() { cursor_ = rows_.empty() ? 0 : rows_.size() - 1; }
    bool atEnd() const { return cursor_ >= rows_.size(); }

    double readNumber(std::string_view field) const;
    std::string readText(std::string_view field) const;
    // A field that a catalogue may lack (an optional rating or limit): its
    // number, or none when the table has no such field or the cell is empty
    // or not above zero. A cell that holds no number throws as readNumber.
    std::optional<double> readOptionalNumber(std::string_view field) const;

    // The scans start at the first row and leave the cursor on the row found
    // (returning true) or at the end of the table (returning false).
    // findAtLeast and findAbove take the first row that reaches x, which is
    // the least such row only when the field ascends: a table whose field
    // descends anywhere is refused with CatalogueError (OutOfOrder).
    bool findAtLeast(std::string_view field, double x);
    bool findAbove(std::string_view field, double x);
    bool findText(std::string_view field, std::string_view s);
    bool findD0Hzv(double d0, double hzv);

    // Hands every row to visit once, in stored order, with the cursor on it.
    // The key field of the last row is read as a number; an empty table is
    // refused with CatalogueError (EmptyTable).
    void listToLast(std::string_view keyField, const std::function<void(CatalogueTable&)>& visit);

  private:
    const Cell& cell(std::string_view field) const;
    std::string ofCatalogue() const; // "kataloga", naming the catalogue when it has an origin
    void requireAscending(std::string_view field) const;

    std::string name_;
    std::vector<std::string> fields_;
    std::vector<std::vector<Cell>> rows_;
    std::string decimalSeparator_;
    std::string origin_;
    std::size_t cursor_ = 0;
};

// The cell's number, when it holds a finite one.
std::optional<double> finiteNumber(const CatalogueTable::Cell& cell);

// A row whose key is below the key of the row before it. Rows that hold no
// finite number in the key are passed over (reading them reports them).
// Rows are counted from 0.
struct Descent {
    std::size_t row;
    std::size_t rowBefore;
    double key;
    double keyBefore;
};

std::vector<Descent> descents(const CatalogueTable& table, std::string_view key,
                              std::size_t limit = std::numeric_limits<std::size_t>::max());

// " (d0 25, hzv 4)" for a row that holds a screw's d0 and hzv, else empty.
std::string screwOfRow(const CatalogueTable& table, std::size_t row, std::string_view decimalSeparator);

// The warning of a step that meets a table out of order.
std::string outOfOrderMessage(const CatalogueTable& table, std::string_view key, const Descent& descent,
                              std::string_view decimalSeparator);

// A non-empty -journal beside the file is a change that was not finished
// (an ordinary SQLite open would roll it back into the file); a non-empty
// -wal holds changes not yet written into the file (an ordinary open would
// read them). Either way the file alone is not the catalogue, and opening it
// is refused (CatalogueFault::Unfinished). Says which, or is empty.
std::string unfinishedChange(const std::filesystem::path& file);

// The largest catalogue file read: far above any catalogue of screws (the
// shipped one has a few dozen KiB), and above what korvalis-katalog uvezi writes
// from its CSV files at their limit, while a file read whole stays in memory.
inline constexpr std::uint64_t kCatalogueMaxBytes = std::uint64_t(512) * 1024 * 1024;

// Opens the catalogue file read-only and reads the named table (name matched
// without regard to letter case); its numbers become text with the decimal
// separator given. Throws CatalogueError.
CatalogueTable openCatalogueTable(const CatalogueLocation& location, std::string_view tableName,
                                  std::string_view decimalSeparator);

// The catalogue's five tables read once, as the steps read them: the message
// a step would give when the file cannot be read as a catalogue at all (a
// table it lacks is left to the step that reads it), or empty.
std::string unusableCatalogue(const CatalogueLocation& location);

// The same out of the bytes of a catalogue file that is not on disk (the
// writer's check of what it is about to write); fileName names it in errors.
CatalogueTable catalogueTableOfBytes(std::string bytes, std::string_view tableName, std::string fileName);

} // namespace korvalis
