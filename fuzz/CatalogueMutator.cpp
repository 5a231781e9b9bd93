// Structured and raw damage to a catalogue file.
#include "CatalogueMutator.h"

#include "FuzzCheck.h"

#include <sqlite3.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace korvalis::fuzz {
namespace {

// The value drawn in changeWithSql is cast into this enum over 0..kLast, so kLast must name the
// last enumerator or a new change is never drawn.
enum class Change {
    DropTable,
    RenameTable,
    DropColumn,
    RenameColumn,
    NullCell,
    NullColumn,
    TextCell,
    NumberCell,
    BlobCell,
    NumberAsText,
    DeleteAllRows,
    DeleteRow,
    AppendEmptyRow,
    DuplicateRow,
    WithoutRowid,
    ViewInPlace,
    kLast = ViewInPlace,
};

// Quotes a name as an SQL identifier by doubling each embedded quote: a"b becomes "a""b". Table
// and column names come from the fuzz input, so every name passes through here.
std::string quoted(const std::string& name) {
    std::string q = "\"";
    for (char c : name)
        q += c == '"' ? std::string("\"\"") : std::string(1, c);
    return q + "\"";
}

// An in-memory copy of the catalogue's bytes; changes never reach the caller's string or any file.
class Database {
  public:
    explicit Database(const std::string& bytes) {
        require(sqlite3_open(":memory:", &db_) == SQLITE_OK, "cannot open an in-memory database");
        // The buffer must come from SQLite's allocator, because FREEONCLOSE makes SQLite free it
        // itself on close. RESIZEABLE lets the changes grow the database past the original size.
        auto* buffer = static_cast<unsigned char*>(sqlite3_malloc64(bytes.size()));
        std::memcpy(buffer, bytes.data(), bytes.size());
        const int rc =
            sqlite3_deserialize(db_, "main", buffer, sqlite3_int64(bytes.size()), sqlite3_int64(bytes.size()),
                                SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_RESIZEABLE);
        require(rc == SQLITE_OK, "cannot load the catalogue into memory");
    }
    ~Database() { sqlite3_close(db_); }
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Gives the first column of every row as text, with NULL as an empty string. A statement that
    // does not prepare gives an empty list.
    std::vector<std::string> column(const std::string& sql) {
        std::vector<std::string> out;
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK) {
            while (sqlite3_step(stmt) == SQLITE_ROW) {
                const unsigned char* t = sqlite3_column_text(stmt, 0);
                out.emplace_back(t ? reinterpret_cast<const char*>(t) : "");
            }
        }
        sqlite3_finalize(stmt);
        return out;
    }

    // Runs one statement; the value, when given, is bound to its one parameter.
    // A statement the damaged file no longer allows is simply not applied.
    template <typename Bind> void run(const std::string& sql, Bind bind) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK) {
            if (sqlite3_bind_parameter_count(stmt) == 1) bind(stmt);
            while (sqlite3_step(stmt) == SQLITE_ROW) {
            }
        }
        sqlite3_finalize(stmt);
    }
    void run(const std::string& sql) {
        run(sql, [](sqlite3_stmt*) {});
    }

    // With flags 0 SQLite returns a fresh copy, which must be released with sqlite3_free after it
    // is copied into the string.
    std::string bytes() {
        sqlite3_int64 size = 0;
        unsigned char* data = sqlite3_serialize(db_, "main", &size, 0);
        require(data != nullptr, "cannot serialize the changed catalogue");
        std::string out(reinterpret_cast<const char*>(data), std::size_t(size));
        sqlite3_free(data);
        return out;
    }

  private:
    sqlite3* db_ = nullptr;
};

// Takes a uniform index from the input; items must not be empty, which both callers ensure
// beforehand.
template <typename T> const T& pick(FuzzedDataProvider& input, const std::vector<T>& items) {
    return items[input.ConsumeIntegralInRange<std::size_t>(0, items.size() - 1)];
}

// Half the draws give one of the listed edge values (zeros of both signs, infinities, extremes and
// the smallest denormal), the rest any double built from the input.
double numberFrom(FuzzedDataProvider& input) {
    static const double kSpecial[] = {0.0,
                                      -0.0,
                                      -1.0,
                                      1e308,
                                      -1e308,
                                      std::numeric_limits<double>::infinity(),
                                      -std::numeric_limits<double>::infinity(),
                                      std::numeric_limits<double>::denorm_min(),
                                      std::numeric_limits<double>::max(),
                                      9.2233720368547758e18,
                                      1e-300};
    if (input.ConsumeBool())
        return kSpecial[input.ConsumeIntegralInRange<std::size_t>(0, std::size(kSpecial) - 1)];
    return input.ConsumeFloatingPoint<double>();
}

} // namespace

std::string CatalogueMutator::changeWithSql(const std::string& bytes) {
    Database db(bytes);
    // The schema is read again before each change, because the previous change may have dropped or
    // renamed the table or column.
    const int changes = input_.ConsumeIntegralInRange(1, 4);
    for (int n = 0; n < changes; ++n) {
        const auto tables = db.column("SELECT name FROM sqlite_master WHERE type = 'table'");
        // With no table left there is nothing to change, so the remaining changes are skipped.
        if (tables.empty()) break;
        const std::string table = pick(input_, tables);
        const std::string t = quoted(table);
        auto columns = db.column("SELECT name FROM pragma_table_info(" + quoted(table) + ")");
        // A table whose info lists no columns still gets rowid to pick, so pick never sees an
        // empty list.
        if (columns.empty()) columns.push_back("rowid");
        const std::string c = quoted(pick(input_, columns));
        // Chooses the row at offset 0 to 30 in stored order. An offset past the last row makes the
        // subquery NULL, and rowid = NULL matches no row, so the change then touches nothing. On a
        // table rebuilt WITHOUT ROWID the statement does not prepare at all.
        const std::string row = " WHERE rowid = (SELECT rowid FROM " + t + " LIMIT 1 OFFSET " +
                                std::to_string(input_.ConsumeIntegralInRange(0, 30)) + ")";

        switch (Change(input_.ConsumeIntegralInRange(0, int(Change::kLast)))) {
        case Change::DropTable:
            db.run("DROP TABLE " + t);
            break;
        case Change::RenameTable:
            // The new name is up to 12 characters from the input and may be empty or clash with
            // another table, in which case the rename fails and is skipped.
            db.run("ALTER TABLE " + t + " RENAME TO " + quoted(input_.ConsumeRandomLengthString(12)));
            break;
        case Change::DropColumn:
            db.run("ALTER TABLE " + t + " DROP COLUMN " + c);
            break;
        case Change::RenameColumn:
            db.run("ALTER TABLE " + t + " RENAME COLUMN " + c + " TO " +
                   quoted(input_.ConsumeRandomLengthString(8)));
            break;
        case Change::NullCell:
            db.run("UPDATE " + t + " SET " + c + " = NULL" + row);
            break;
        case Change::NullColumn:
            db.run("UPDATE " + t + " SET " + c + " = NULL");
            break;
        case Change::TextCell: {
            const std::string text = input_.ConsumeRandomLengthString(16);
            db.run("UPDATE " + t + " SET " + c + " = ?" + row, [&](sqlite3_stmt* s) {
                sqlite3_bind_text(s, 1, text.data(), int(text.size()), SQLITE_TRANSIENT);
            });
            break;
        }
        case Change::NumberCell: {
            const double value = numberFrom(input_);
            const bool everyRow = input_.ConsumeBool();
            // With everyRow the row filter is left off, so the whole column gets the value.
            db.run("UPDATE " + t + " SET " + c + " = ?" + (everyRow ? "" : row),
                   [&](sqlite3_stmt* s) { sqlite3_bind_double(s, 1, value); });
            break;
        }
        case Change::BlobCell: {
            const std::string blob = input_.ConsumeRandomLengthString(8);
            db.run("UPDATE " + t + " SET " + c + " = ?" + row, [&](sqlite3_stmt* s) {
                sqlite3_bind_blob(s, 1, blob.data(), int(blob.size()), SQLITE_TRANSIENT);
            });
            break;
        }
        case Change::NumberAsText:
            // Turns the cell into its text form with a suffix of up to 4 characters, for example
            // 40 becomes '40x'. The suffix is drawn only when the statement prepares, so how much
            // input is used depends on the schema.
            db.run("UPDATE " + t + " SET " + c + " = CAST(" + c + " AS TEXT) || ?" + row,
                   [&](sqlite3_stmt* s) {
                       const std::string suffix = input_.ConsumeRandomLengthString(4);
                       sqlite3_bind_text(s, 1, suffix.data(), int(suffix.size()), SQLITE_TRANSIENT);
                   });
            break;
        case Change::DeleteAllRows:
            db.run("DELETE FROM " + t);
            break;
        case Change::DeleteRow:
            db.run("DELETE FROM " + t + row);
            break;
        case Change::AppendEmptyRow:
            // Adds a row holding only the columns' defaults.
            db.run("INSERT INTO " + t + " DEFAULT VALUES");
            break;
        case Change::DuplicateRow:
            // SELECT * leaves out rowid, so the copy gets a new rowid and lands after the original
            // in stored order.
            db.run("INSERT INTO " + t + " SELECT * FROM " + t + row);
            break;
        case Change::WithoutRowid:
            // Same name and columns, but no rowid to keep the stored order by.
            db.run("CREATE TABLE korvalis_copy AS SELECT * FROM " + t);
            db.run("DROP TABLE " + t);
            // The rebuilt table keeps k, taken from the old rowid, and only the chosen column c.
            db.run("CREATE TABLE " + t + " (k INTEGER PRIMARY KEY, " + c + ") WITHOUT ROWID");
            db.run("INSERT INTO " + t + " SELECT rowid, " + c + " FROM korvalis_copy");
            db.run("DROP TABLE korvalis_copy");
            break;
        case Change::ViewInPlace:
            // The rows stay readable under the old name, but through a view. A second such change
            // in one run finds korvalis_hidden taken, so the rename fails, the view cannot take
            // the name of the still existing table, and nothing changes.
            db.run("ALTER TABLE " + t + " RENAME TO korvalis_hidden");
            db.run("CREATE VIEW " + t + " AS SELECT * FROM korvalis_hidden");
            break;
        }
    }
    return db.bytes();
}

std::string CatalogueMutator::changeBytes(std::string bytes) {
    const int changes = input_.ConsumeIntegralInRange(1, 4);
    // Stops once the bytes are empty, since the cases below index into them.
    for (int n = 0; n < changes && !bytes.empty(); ++n) {
        const std::size_t size = bytes.size();
        switch (input_.ConsumeIntegralInRange(0, 6)) {
        case 0: // one byte anywhere
            // Or-ing in 1 makes the mask nonzero, so the chosen byte always changes.
            bytes[input_.ConsumeIntegralInRange<std::size_t>(0, size - 1)] ^=
                char(input_.ConsumeIntegral<unsigned char>() | 1);
            break;
        case 1: // one byte of the header or the schema page
            // Confined to the first 4096 bytes, or to the whole file when it is shorter.
            bytes[input_.ConsumeIntegralInRange<std::size_t>(0, std::min<std::size_t>(size, 4096) - 1)] ^=
                char(input_.ConsumeIntegral<unsigned char>() | 1);
            break;
        case 2: { // a run of bytes from the input
            const std::size_t at = input_.ConsumeIntegralInRange<std::size_t>(0, size - 1);
            const std::string run = input_.ConsumeRandomLengthString(32);
            // Overwrites without growing the file: at size − 3, a run of 10 bytes replaces only
            // the last 3 bytes with its first 3.
            bytes.replace(at, std::min(run.size(), size - at), run.substr(0, size - at));
            break;
        }
        case 3:
            // Any length from 0 to the full size; 0 ends the loop.
            bytes.resize(input_.ConsumeIntegralInRange<std::size_t>(0, size));
            break;
        case 4:
            bytes.resize(size / 2);
            break;
        case 5:
            bytes += input_.ConsumeRandomLengthString(64);
            break;
        case 6: { // a small value into a field of the 100-byte file header (19 = 2: WAL mode)
            const std::size_t at =
                input_.ConsumeIntegralInRange<std::size_t>(0, std::min<std::size_t>(size, 100) - 1);
            bytes[at] = char(input_.ConsumeIntegralInRange(0, 4));
            break;
        }
        }
    }
    return bytes;
}

} // namespace korvalis::fuzz
