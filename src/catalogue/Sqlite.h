// SQLite for the catalogue files: an open database and a prepared statement
// that release themselves, identifier quoting and the library's error text.
// The program's reading and the tool's writing both go through here, and
// nothing else calls the library. Calls return SQLite's result codes; the
// callers turn them into their own messages.
//
// The library never opens a catalogue file by its name: a catalogue is read
// from the bytes of the file that was opened and checked (common/RegularFile.h)
// and written as bytes through the whole-or-nothing writer. SQLite's own
// open would follow whatever stands at the name by then, a FIFO (and wait
// for ever) or a link planted in a shared folder (and write through it).
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace korvalis::sqlite {

// A table or field name as SQL reads it: in double quotes, each double quote doubled.
std::string quoteIdentifier(std::string_view name);

class Statement {
  public:
    // SQLITE_ROW, SQLITE_DONE or an error.
    int step();
    int reset();

    // Parameters counted from 1; texts and data are copied.
    int bind(int at, double value);
    int bind(int at, std::string_view text);
    int bind(int at, const std::vector<unsigned char>& data);
    int bindNull(int at);

    // Columns of the current row, counted from 0; a missing name or text reads as empty.
    int columnCount() const;
    std::string columnName(int column) const;
    int columnType(int column) const;
    std::int64_t columnInteger(int column) const;
    double columnDouble(int column) const;
    std::string columnText(int column) const;
    std::vector<unsigned char> columnData(int column) const;

  private:
    friend class Database;
    struct Finalize {
        void operator()(sqlite3_stmt* statement) const;
    };
    std::unique_ptr<sqlite3_stmt, Finalize> statement_;
};

class Database {
  public:
    // A new, empty database in memory, to be filled and then serialized. A
    // failed open may keep a handle, whose errorText says why; it is
    // released with the Database.
    int openEmpty();
    // The bytes of a database file, read-only; the Database keeps them while open.
    int openImage(std::string bytes);
    // The database as a file holds it; false when it cannot be had.
    bool serialize(std::string& bytes);
    int busyTimeout(int milliseconds);
    int exec(const std::string& sql);
    // On failure the statement is left empty.
    int prepare(const std::string& sql, Statement& statement);
    // Closes now; on failure the handle stays, for errorText, until the
    // Database goes.
    int close();
    // The library's text of the last error, or that no database is open.
    std::string errorText() const;

  private:
    struct Close {
        void operator()(sqlite3* db) const;
    };
    std::string image_; // released after the database that reads it
    std::unique_ptr<sqlite3, Close> db_;
};

} // namespace korvalis::sqlite
