// Reading catalogue tables out of the SQLite file, and the forward scans.
#include "catalogue/CatalogueTable.h"

#include "catalogue/CatalogueNames.h"
#include "catalogue/Sqlite.h"
#include "common/RegularFile.h"

#include "common/NumberText.h"

#include <cmath>
#include <system_error>

namespace korvalis {
namespace {

using tables::sameName;

// The catalogue's bytes as SQLite reads them in memory. A header that says
// WAL mode would make the library look for the WAL beside a file that
// memory has not: the copy says rollback mode (a -wal with changes beside
// the file is refused before, by unfinishedChange).
std::string inRollbackMode(std::string image) {
    // Bytes 18 and 19 of an SQLite header are the write and read format versions, where 2 means
    // WAL and 1 means rollback. Only an image with both set to 2 is changed. An image too short to
    // hold byte 19 is passed on as it is.
    constexpr std::size_t kWriteVersion = 18, kReadVersion = 19, kWal = 2, kRollback = 1;
    if (image.size() > kReadVersion && image[kWriteVersion] == kWal && image[kReadVersion] == kWal)
        image[kWriteVersion] = image[kReadVersion] = kRollback;
    return image;
}

// A catalogue that the user or the site put in place of the shipped one is
// named in every message with its path, so that the user knows which file to
// mend; the shipped one (and a file given as such) by its file name.
bool namedInMessages(const CatalogueLocation& location) {
    // True only for Environment, User and Site.
    return location.source != CatalogueSource::Given && location.source != CatalogueSource::Shipped;
}

class Reader {
  public:
    // The message name is set before anything is read, so every fault below names the catalogue
    // the same way. The checks run in a fixed order: missing, not a regular file, too large, any
    // other read failure, the side files, and only then the opening of the bytes.
    explicit Reader(const CatalogueLocation& location)
        : fileName_(namedInMessages(location) ? catalogueDescription(location)
                                              : location.file.filename().string()) {
        const std::filesystem::path& file = location.file;
        // Read whole from what was opened, as a regular file, and never
        // opened by name again: SQLite reads these very bytes.
        FileRead read = readRegularFile(file, kCatalogueMaxBytes);
        if (read.fault == ReadFault::Missing)
            throw CatalogueError(CatalogueFault::FileMissing,
                                 namedInMessages(location)
                                     ? "Katalog " + fileName_ + " nije pronađen."
                                     : "Katalog " + fileName_ + " nije pronađen u direktorijumu programa.",
                                 read.problem);
        if (read.fault == ReadFault::NotRegular)
            throw CatalogueError(CatalogueFault::NotAFile, "Katalog " + fileName_ + " " + read.problem + ".",
                                 read.problem);
        if (read.fault == ReadFault::TooLarge)
            throw CatalogueError(CatalogueFault::FileUnreadable,
                                 "Katalog " + fileName_ + " je veći od " + sizeText(kCatalogueMaxBytes) +
                                     ", koliko se najviše čita.",
                                 read.problem);
        // Keeps only the part of the read's problem text after its first ": ".
        if (!read.ok())
            throw CatalogueError(CatalogueFault::FileUnreadable,
                                 "Katalog " + fileName_ + " ne može da se pročita: " +
                                     read.problem.substr(read.problem.find(": ") + 2) + ".",
                                 read.problem);
        // Runs after the bytes are read, and names the file by its full path whatever its source.
        if (const std::string change = unfinishedChange(file); !change.empty())
            throw CatalogueError(CatalogueFault::Unfinished,
                                 "Katalog " + file.string() + " ne može da se koristi: " + change +
                                     ". Katalog treba ponovo zapisati alatom korvalis-katalog (uvezi).");
        // In memory and read-only: SQLite writes, locks and creates nothing
        // beside the file, and does not look at a -journal or a -wal (that
        // is done above).
        open(std::move(read.bytes));
    }

    // The bytes of a catalogue file that is not on disk (yet).
    Reader(std::string bytes, std::string fileName) : fileName_(std::move(fileName)) {
        open(std::move(bytes));
    }

    // A failed prepare never returns. It goes through fail, so callers only ever see a
    // CatalogueError.
    sqlite::Statement prepare(const std::string& sql) {
        sqlite::Statement statement;
        if (const int rc = db_.prepare(sql, statement); rc != SQLITE_OK) fail(rc);
        return statement;
    }

    // Turns an SQLite error code into the user's message.
    [[noreturn]] void fail(int rc) const {
        // SQLite's extended result codes keep the primary code in the low byte, so an extended
        // corruption code counts as SQLITE_CORRUPT here. These codes mean the bytes are no usable
        // catalogue. Every other code, such as an I/O or memory error, is reported as unreadable.
        int primary = rc & 0xff;
        if (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_ERROR ||
            primary == SQLITE_FORMAT || primary == SQLITE_SCHEMA || primary == SQLITE_RANGE ||
            primary == SQLITE_MISMATCH)
            throw CatalogueError(CatalogueFault::NotACatalogue,
                                 "Datoteka " + fileName_ + " nije ispravan katalog vretena.");
        throw CatalogueError(CatalogueFault::FileUnreadable,
                             "Katalog " + fileName_ + " ne može da se pročita.");
    }

    const std::string& fileName() const { return fileName_; }

  private:
    // The header is switched to rollback mode before the library sees it; see inRollbackMode.
    void open(std::string bytes) {
        if (db_.openImage(inRollbackMode(std::move(bytes))) != SQLITE_OK)
            throw CatalogueError(CatalogueFault::FileUnreadable,
                                 "Katalog " + fileName_ + " ne može da se otvori.");
    }

    std::string fileName_;
    sqlite::Database db_;
};

} // namespace

std::string unfinishedChange(const std::filesystem::path& file) {
    struct Side {
        const char* suffix;
        const char* what;
    };
    static constexpr Side sides[] = {
        {"-journal", "izmena kataloga koja nije dovršena"},
        {"-wal", "izmene koje nisu upisane u sam katalog"},
    };
    for (const Side& side : sides) {
        const std::filesystem::path beside = file.string() + side.suffix;
        std::error_code ec;
        const auto size = std::filesystem::file_size(beside, ec);
        if (!ec && size > 0) return "pored njega stoji " + beside.string() + ", " + side.what;
    }
    return {};
}

CatalogueTable::CatalogueTable(std::string name, std::vector<std::string> fields,
                               std::vector<std::vector<Cell>> rows, std::string decimalSeparator,
                               std::string origin)
    : name_(std::move(name)), fields_(std::move(fields)), rows_(std::move(rows)),
      decimalSeparator_(std::move(decimalSeparator)), origin_(std::move(origin)) {}

// Used inside messages; without an origin, a message names just "kataloga".
std::string CatalogueTable::ofCatalogue() const {
    return origin_.empty() ? "kataloga" : "kataloga " + origin_;
}

// Only a finite double yields a value. Text (even "12"), empty cells, NaN and infinities all give
// none.
std::optional<double> finiteNumber(const CatalogueTable::Cell& cell) {
    if (const double* v = std::get_if<double>(&cell); v && std::isfinite(*v)) return *v;
    return std::nullopt;
}

// The first field that matches regardless of case wins, so of two columns whose names differ only
// in case, the later one is never reached.
std::optional<std::size_t> CatalogueTable::column(std::string_view field) const {
    for (std::size_t k = 0; k < fields_.size(); ++k)
        if (sameName(fields_[k], field)) return k;
    return std::nullopt;
}

// The checks run in a fixed order: missing field first, then no current row, then empty cell. A
// missing field is therefore reported even when the cursor stands past the last row.
const CatalogueTable::Cell& CatalogueTable::cell(std::string_view field) const {
    const std::optional<std::size_t> column = this->column(field);
    if (!column)
        throw CatalogueError(CatalogueFault::FieldMissing, "U tabeli " + name_ + " " + ofCatalogue() +
                                                               " nema polja " + std::string(field) + ".");
    if (atEnd())
        throw CatalogueError(CatalogueFault::NoCurrentRow,
                             "U tabeli " + name_ + " " + ofCatalogue() + " nema tekućeg reda.");
    const Cell& c = rows_[cursor_][*column];
    if (std::holds_alternative<std::monostate>(c))
        throw CatalogueError(CatalogueFault::EmptyCell, "U tabeli " + name_ + " " + ofCatalogue() +
                                                            " polje " + std::string(field) + " je prazno.");
    return c;
}

// Text is never converted: a cell stored as the text "12" throws NotANumber.
double CatalogueTable::readNumber(std::string_view field) const {
    const Cell& c = cell(field);
    if (const double* v = std::get_if<double>(&c); v && std::isfinite(*v)) return *v;
    throw CatalogueError(CatalogueFault::NotANumber, "U tabeli " + name_ + " " + ofCatalogue() + " polje " +
                                                         std::string(field) + " ne sadrži broj.");
}

// A missing column, an empty cell, and text of blanks only all give none. Any other cell goes
// through readNumber, so text such as "abc" throws. Past the last row, readNumber throws
// NoCurrentRow. A number of zero or below is treated as absent: 0 gives none, 1200 gives 1200.
std::optional<double> CatalogueTable::readOptionalNumber(std::string_view field) const {
    const std::optional<std::size_t> column = this->column(field);
    if (!column) return std::nullopt;
    // Blank as the catalogue's check reads it: no value, or only blanks.
    if (!atEnd()) {
        const Cell& c = rows_[cursor_][*column];
        const std::string* text = std::get_if<std::string>(&c);
        if (std::holds_alternative<std::monostate>(c) ||
            (text && text->find_first_not_of(" \t\r\n") == std::string::npos))
            return std::nullopt;
    }
    const double v = readNumber(field);
    if (v > 0) return v;
    return std::nullopt;
}

// Text is returned as it is stored. A finite number is written out with the table's decimal
// separator, so a numeric cell can still match a code. Any other cell throws NotAText.
std::string CatalogueTable::readText(std::string_view field) const {
    const Cell& c = cell(field);
    if (const std::string* s = std::get_if<std::string>(&c)) return *s;
    if (const double* v = std::get_if<double>(&c); v && std::isfinite(*v))
        return formatNumber(*v, decimalSeparator_);
    throw CatalogueError(CatalogueFault::NotAText, "U tabeli " + name_ + " " + ofCatalogue() + " polje " +
                                                       std::string(field) + " ne sadrži tekst.");
}

// Only the first descent is looked for, since the error names a single pair of rows.
void CatalogueTable::requireAscending(std::string_view field) const {
    // A missing field or a cell without a number is left to the scan's own
    // read, which names it only when the scan reaches it.
    const std::vector<Descent> first = descents(*this, field, 1);
    if (!first.empty())
        throw CatalogueError(CatalogueFault::OutOfOrder,
                             outOfOrderMessage(*this, field, first.front(), decimalSeparator_));
}

// Leaves the cursor on the first row whose key is at least x. With keys 10, 16, 20 and x = 16, it
// stops on 16. The scan stops at the first fitting row, so the order is checked first; keys 10,
// 20, 16 would stop on 20 though 16 fits better. Returns false with the cursor past the last row
// when nothing fits.
bool CatalogueTable::findAtLeast(std::string_view field, double x) {
    requireAscending(field);
    moveFirst();
    while (!atEnd() && x > readNumber(field))
        moveNext();
    return !atEnd();
}

// The same as findAtLeast with a strict bound: with keys 10, 16, 20 and x = 16, it stops on 20.
bool CatalogueTable::findAbove(std::string_view field, double x) {
    requireAscending(field);
    moveFirst();
    while (!atEnd() && !(x < readNumber(field)))
        moveNext();
    return !atEnd();
}

// Compares exact bytes, with case mattering, unlike field names. No order is required, as any row
// may match.
bool CatalogueTable::findText(std::string_view field, std::string_view s) {
    moveFirst();
    while (!atEnd() && readText(field) != s)
        moveNext();
    return !atEnd();
}

// Uses exact double equality, with no tolerance. hzv is read even when d0 already differs, so a
// row without a number in either field throws, even if it stands before the matching row.
bool CatalogueTable::findD0Hzv(double d0, double hzv) {
    moveFirst();
    while (!atEnd()) {
        // Both fields of every row are read, as the rows are compared whole.
        // The key fields bear the same names in vretena, Navrtke and krajv.
        bool sameD0 = readNumber(tables::vretena::d0) == d0;
        bool sameHzv = readNumber(tables::vretena::hzv) == hzv;
        if (sameD0 && sameHzv) break;
        moveNext();
    }
    return !atEnd();
}

// An empty table is refused. The key of the last row is read before any visit, so a missing key
// field or a non-numeric last key throws before visit is first called. Each step moves on from
// wherever visit leaves the cursor.
void CatalogueTable::listToLast(std::string_view keyField,
                                const std::function<void(CatalogueTable&)>& visit) {
    if (rows_.empty())
        throw CatalogueError(CatalogueFault::EmptyTable, "Tabela " + name_ + " u katalogu" +
                                                             (origin_.empty() ? "" : " " + origin_) +
                                                             " je prazna.");
    moveLast();
    (void)readNumber(keyField);
    // Every row once, in stored order, whatever the order of the keys.
    for (moveFirst(); !atEnd(); moveNext())
        visit(*this);
}

// Cells without a finite number are skipped, and each number is compared with the last numeric row
// before it. Equal keys are no descent. With keys 10, empty, 8, 12, 11, this finds (row 2 after
// row 0: 8 < 10) and (row 4 after row 3: 11 < 12), within limit. A missing column gives no
// descents.
std::vector<Descent> descents(const CatalogueTable& table, std::string_view key, std::size_t limit) {
    std::vector<Descent> found;
    const std::optional<std::size_t> column = table.column(key);
    if (!column) return found;
    std::optional<std::size_t> before;
    double keyBefore = 0;
    const auto& rows = table.rows();
    for (std::size_t row = 0; row < rows.size() && found.size() < limit; ++row) {
        const std::optional<double> value = finiteNumber(rows[row][*column]);
        if (!value) continue;
        if (before && *value < keyBefore) found.push_back({row, *before, *value, keyBefore});
        before = row;
        keyBefore = *value;
    }
    return found;
}

// Gives the screw's identity only where the table has d0 and hzv and both cells of the row are
// finite. Otherwise, as in tiposlon and NIPPON, it returns empty and the message goes without it.
std::string screwOfRow(const CatalogueTable& table, std::size_t row, std::string_view decimalSeparator) {
    const auto d0 = table.column(tables::vretena::d0);
    const auto hzv = table.column(tables::vretena::hzv);
    if (!d0 || !hzv || row >= table.rowCount()) return {};
    const auto d0Value = finiteNumber(table.rows()[row][*d0]);
    const auto hzvValue = finiteNumber(table.rows()[row][*hzv]);
    if (!d0Value || !hzvValue) return {};
    return " (d0 " + formatNumber(*d0Value, decimalSeparator) + ", hzv " +
           formatNumber(*hzvValue, decimalSeparator) + ")";
}

// Row indices are 0-based here and shown 1-based; rows are numbered in stored order.
std::string outOfOrderMessage(const CatalogueTable& table, std::string_view key, const Descent& descent,
                              std::string_view decimalSeparator) {
    const std::string k(key);
    return "Tabela " + table.name() + " u katalogu" + (table.origin().empty() ? "" : " " + table.origin()) +
           " nije uređena po rastućim vrednostima polja " + k + ": red " + std::to_string(descent.row + 1) +
           screwOfRow(table, descent.row, decimalSeparator) + " sa " + k + " " +
           formatNumber(descent.key, decimalSeparator) + " stoji posle reda " +
           std::to_string(descent.rowBefore + 1) + " sa " + k + " " +
           formatNumber(descent.keyBefore, decimalSeparator) +
           ". Program uzima prvi odgovarajući red, pa bi izbor bio pogrešan. "
           "Urediti katalog alatom korvalis-katalog (uvezi).";
}

namespace {

// Finds the stored spelling of the table by a case-insensitive match, keeping the first in
// sqlite_master order. A file with no tables at all is no catalogue. A file whose tables lack this
// one gives TableMissing instead.
CatalogueTable readTable(Reader& reader, std::string_view tableName, const std::string& decimalSeparator,
                         std::string origin) {
    std::string storedName;
    bool anyTable = false;
    {
        sqlite::Statement list = reader.prepare("SELECT name FROM sqlite_master WHERE type = 'table'");
        int rc;
        while ((rc = list.step()) == SQLITE_ROW) {
            anyTable = true;
            // Up to its first NUL byte, as the library hands names over.
            const std::string name = list.columnText(0).c_str();
            if (storedName.empty() && sameName(name, tableName)) storedName = name;
        }
        // A scan that ends on anything but SQLITE_DONE goes to fail.
        if (rc != SQLITE_DONE) reader.fail(rc);
    }
    if (!anyTable)
        throw CatalogueError(CatalogueFault::NotACatalogue,
                             "Datoteka " + reader.fileName() + " nije ispravan katalog vretena.");
    if (storedName.empty())
        throw CatalogueError(CatalogueFault::TableMissing, "U katalogu " + reader.fileName() +
                                                               " nema tabele " + std::string(tableName) +
                                                               ".");

    // The stored name is quoted as an identifier. ORDER BY rowid gives the stored order, which the
    // ascending checks, the forward scans and "red N" all count on.
    sqlite::Statement select =
        reader.prepare("SELECT * FROM " + sqlite::quoteIdentifier(storedName) + " ORDER BY rowid");
    std::vector<std::string> fields;
    // Field names are kept as stored. Lookups match them regardless of case through column.
    int columns = select.columnCount();
    for (int c = 0; c < columns; ++c)
        fields.push_back(select.columnName(c));
    std::vector<std::vector<CatalogueTable::Cell>> rows;
    int rc;
    while ((rc = select.step()) == SQLITE_ROW) {
        std::vector<CatalogueTable::Cell> row;
        row.reserve(columns);
        for (int c = 0; c < columns; ++c) {
            // Each cell takes the storage class that SQLite reports for it. Integers become
            // doubles, so the readers see one numeric kind. NULL, the default case, becomes an
            // empty cell.
            switch (select.columnType(c)) {
            case SQLITE_INTEGER:
                row.emplace_back(static_cast<double>(select.columnInteger(c)));
                break;
            case SQLITE_FLOAT:
                row.emplace_back(select.columnDouble(c));
                break;
            case SQLITE_TEXT:
                row.emplace_back(select.columnText(c));
                break;
            case SQLITE_BLOB:
                row.emplace_back(select.columnData(c));
                break;
            default:
                row.emplace_back(std::monostate{});
            }
        }
        rows.push_back(std::move(row));
    }
    // A failure part way through the rows is reported, never taken as the table's end.
    if (rc != SQLITE_DONE) reader.fail(rc);
    return CatalogueTable(storedName, std::move(fields), std::move(rows), decimalSeparator,
                          std::move(origin));
}

} // namespace

// The file is read and checked anew on each call. Given and shipped catalogues get an empty
// origin, so their messages name no path.
CatalogueTable openCatalogueTable(const CatalogueLocation& location, std::string_view tableName,
                                  std::string_view decimalSeparator) {
    Reader reader(location);
    return readTable(reader, tableName, std::string(decimalSeparator),
                     namedInMessages(location) ? catalogueDescription(location) : std::string());
}

// The file and all five tables are read, and each table is dropped once read. The first error ends
// the reading. Only faults of the file itself are returned as their message. A fault of a table,
// such as TableMissing, gives an empty string, as does a file whose five tables all read.
std::string unusableCatalogue(const CatalogueLocation& location) {
    try {
        Reader reader(location);
        const std::string origin = namedInMessages(location) ? catalogueDescription(location) : std::string();
        for (std::string_view table : {tables::tiposlon::name, tables::vretena::name, tables::navrtke::name,
                                       tables::nippon::name, tables::krajv::name})
            (void)readTable(reader, table, ".", origin);
    } catch (const CatalogueError& e) {
        // The file itself; a table it lacks is told by the step that reads it.
        switch (e.fault()) {
        case CatalogueFault::FileMissing:
        case CatalogueFault::FileUnreadable:
        case CatalogueFault::NotAFile:
        case CatalogueFault::NotACatalogue:
        case CatalogueFault::Unfinished:
            return e.what();
        default:
            break;
        }
    }
    return {};
}

// The bytes are used directly, with no file or side-file checks. The origin is empty and the
// separator is ".".
CatalogueTable catalogueTableOfBytes(std::string bytes, std::string_view tableName, std::string fileName) {
    Reader reader(std::move(bytes), std::move(fileName));
    return readTable(reader, tableName, ".", {});
}

} // namespace korvalis
