// Writing a catalogue file atomically.
#include "catalogue/tool/CatalogueWriter.h"

#include "catalogue/CatalogueNames.h"
#include "catalogue/Sqlite.h"
#include "common/AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace korvalis {
namespace {

namespace fs = std::filesystem;

using sqlite::quoteIdentifier;

// The new catalogue, made in memory: SQLite never opens a file by name here
// (a name in a shared folder may lead elsewhere by the time it is opened).
class Database {
  public:
    Database() {
        if (db_.openEmpty() != SQLITE_OK) fail();
    }

    void exec(const std::string& sql) {
        if (db_.exec(sql) != SQLITE_OK) fail();
    }

    void insertRows(const CatalogueTable& table) {
        std::string sql = "INSERT INTO " + quoteIdentifier(table.name()) + " VALUES (";
        for (std::size_t k = 0; k < table.fields().size(); ++k)
            sql += k ? ", ?" : "?";
        sql += ")";
        int rc = SQLITE_OK;
        {
            sqlite::Statement insert;
            if (db_.prepare(sql, insert) != SQLITE_OK) fail();
            for (const auto& row : table.rows()) {
                for (std::size_t k = 0; k < row.size() && rc == SQLITE_OK; ++k) {
                    const int at = int(k + 1);
                    if (const double* v = std::get_if<double>(&row[k]))
                        rc = insert.bind(at, *v);
                    else if (const std::string* s = std::get_if<std::string>(&row[k]))
                        rc = insert.bind(at, std::string_view(*s));
                    else if (const auto* b = std::get_if<std::vector<unsigned char>>(&row[k]))
                        rc = insert.bind(at, *b);
                    else
                        rc = insert.bindNull(at);
                }
                if (rc == SQLITE_OK) rc = insert.step() == SQLITE_DONE ? SQLITE_OK : SQLITE_ERROR;
                if (rc == SQLITE_OK) rc = insert.reset();
                if (rc != SQLITE_OK) break;
            }
        } // finalized before the error is read
        if (rc != SQLITE_OK) fail();
    }

    std::string bytes() {
        std::string image;
        if (!db_.serialize(image)) fail();
        return image;
    }

  private:
    [[noreturn]] void fail() const {
        throw CatalogueWriteError("katalog ne može da se zapiše: " + db_.errorText());
    }

    sqlite::Database db_;
};

std::string createTable(const CatalogueTable& table) {
    const tables::TableSpec* tableSpec = tables::findSpec(table.name());
    std::string sql = "CREATE TABLE " + quoteIdentifier(table.name()) + " (";
    for (std::size_t k = 0; k < table.fields().size(); ++k) {
        const std::string& field = table.fields()[k];
        const bool known = tableSpec && !tableSpec->known(field).empty();
        // Columns the program does not read keep each value's own kind.
        const char* type = !known ? "" : tableSpec->isText(field) ? " TEXT" : " REAL";
        sql += (k ? ", " : "") + quoteIdentifier(field) + type;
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

void writeCatalogueFile(const std::vector<CatalogueTable>& tables, const fs::path& target,
                        std::string* notice) {
    AtomicFile file(target);
    if (file.failed()) throw CatalogueWriteError(file.error());
    std::string image;
    {
        Database db;
        // Nothing to roll back in memory: the whole catalogue is thrown away when anything fails.
        db.exec("PRAGMA journal_mode = OFF");
        db.exec("BEGIN");
        for (const CatalogueTable& table : tables) {
            db.exec(createTable(table));
            db.insertRows(table);
        }
        db.exec("COMMIT");
        image = db.bytes();
    }
    // Read back as the program reads it: the same rows, cell for cell.
    for (const CatalogueTable& table : tables) {
        bool same = false;
        try {
            const CatalogueTable back =
                catalogueTableOfBytes(image, table.name(), target.filename().string());
            same = back.fields() == table.fields() && back.rows() == table.rows();
        } catch (const CatalogueError&) {
        }
        if (!same)
            throw CatalogueWriteError("tabela " + table.name() +
                                      " ne čita se iz zapisanog kataloga onako kako je zapisana");
    }
    file.write(image);
    removeSideFiles(file.target());
    if (!file.commit()) throw CatalogueWriteError(file.error());
    if (notice) *notice = file.notice();
}

} // namespace korvalis
