// Writing a catalogue file atomically.
#include "catalogue/tool/CatalogueWriter.h"

#include "catalogue/CatalogueNames.h"
#include "common/AtomicFile.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace korvalis {
namespace {

namespace fs = std::filesystem;

std::string identifier(std::string_view name) {
    std::string q = "\"";
    for (char c : name)
        q += c == '"' ? std::string("\"\"") : std::string(1, c);
    return q + '"';
}

class Database {
  public:
    explicit Database(const fs::path& file) {
        if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) fail();
    }
    ~Database() { sqlite3_close_v2(db_); }
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    void exec(const std::string& sql) {
        if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) fail();
    }

    void insertRows(const CatalogueTable& table) {
        std::string sql = "INSERT INTO " + identifier(table.name()) + " VALUES (";
        for (std::size_t k = 0; k < table.fields().size(); ++k)
            sql += k ? ", ?" : "?";
        sql += ")";
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) fail();
        int rc = SQLITE_OK;
        for (const auto& row : table.rows()) {
            for (std::size_t k = 0; k < row.size() && rc == SQLITE_OK; ++k) {
                const int at = int(k + 1);
                if (const double* v = std::get_if<double>(&row[k]))
                    rc = sqlite3_bind_double(stmt, at, *v);
                else if (const std::string* s = std::get_if<std::string>(&row[k]))
                    rc = sqlite3_bind_text(stmt, at, s->data(), int(s->size()), SQLITE_TRANSIENT);
                else if (const auto* b = std::get_if<std::vector<unsigned char>>(&row[k]))
                    rc = sqlite3_bind_blob(stmt, at, b->data(), int(b->size()), SQLITE_TRANSIENT);
                else
                    rc = sqlite3_bind_null(stmt, at);
            }
            if (rc == SQLITE_OK) rc = sqlite3_step(stmt) == SQLITE_DONE ? SQLITE_OK : SQLITE_ERROR;
            if (rc == SQLITE_OK) rc = sqlite3_reset(stmt);
            if (rc != SQLITE_OK) break;
        }
        sqlite3_finalize(stmt);
        if (rc != SQLITE_OK) fail();
    }

    void close() {
        if (sqlite3_close(db_) != SQLITE_OK) fail();
        db_ = nullptr;
    }

  private:
    [[noreturn]] void fail() const {
        throw CatalogueWriteError(std::string("katalog ne može da se zapiše: ") +
                                  (db_ ? sqlite3_errmsg(db_) : "SQLite nije otvoren"));
    }

    sqlite3* db_ = nullptr;
};

std::string createTable(const CatalogueTable& table) {
    const tables::TableSpec* tableSpec = tables::findSpec(table.name());
    std::string sql = "CREATE TABLE " + identifier(table.name()) + " (";
    for (std::size_t k = 0; k < table.fields().size(); ++k) {
        const std::string& field = table.fields()[k];
        const bool known = tableSpec && !tableSpec->known(field).empty();
        // Columns the program does not read keep each value's own kind.
        const char* type = !known ? "" : tableSpec->isText(field) ? " TEXT" : " REAL";
        sql += (k ? ", " : "") + identifier(field) + type;
    }
    return sql + ")";
}

// An ordinary SQLite open of the new catalogue would apply a -journal or a
// -wal of the old one to it (and undo the import): they go before the rename.
void removeSideFiles(const fs::path& catalogue) {
    for (const char* suffix : kSqliteSideSuffixes) {
        const std::string side = catalogue.string() + suffix;
        if (::unlink(side.c_str()) != 0 && errno != ENOENT)
            throw CatalogueWriteError("datoteka " + side +
                                      " starog kataloga ne može da se ukloni: " + std::strerror(errno));
    }
}

} // namespace

void writeCatalogueFile(const std::vector<CatalogueTable>& tables, const fs::path& target) {
    AtomicFile file(target);
    if (file.failed()) throw CatalogueWriteError(file.error());
    {
        Database db(file.temporaryPath());
        // A new file, thrown away when anything fails, needs no journal of its own.
        db.exec("PRAGMA journal_mode = OFF");
        db.exec("BEGIN");
        for (const CatalogueTable& table : tables) {
            db.exec(createTable(table));
            db.insertRows(table);
        }
        db.exec("COMMIT");
        db.close();
    }
    // Read back as the program reads it: the same rows, cell for cell.
    const CatalogueLocation written{file.temporaryPath(), "."};
    for (const CatalogueTable& table : tables) {
        bool same = false;
        try {
            const CatalogueTable back = openCatalogueTable(written, table.name());
            same = back.fields() == table.fields() && back.rows() == table.rows();
        } catch (const CatalogueError&) {
        }
        if (!same)
            throw CatalogueWriteError("tabela " + table.name() +
                                      " ne čita se iz zapisanog kataloga onako kako je zapisana");
    }
    removeSideFiles(file.target());
    if (!file.commit()) throw CatalogueWriteError(file.error());
}

} // namespace korvalis
