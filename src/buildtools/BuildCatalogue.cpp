// Build-time tool: turns the readable SQL source of the catalogue into the
// SQLite file that ships beside the program.
//   korvalis_build_catalogue <source.sql> <output.sqlite>
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: korvalis_build_catalogue <source.sql> <output.sqlite>\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::cerr << "cannot read " << argv[1] << "\n";
        return 1;
    }
    std::stringstream sql;
    sql << in.rdbuf();

    std::filesystem::path out = argv[2];
    std::filesystem::path tmp = out;
    tmp += ".tmp";
    // A catalogue left from an earlier failed run is removed first, so the script builds into an
    // empty database instead of adding to old tables.
    std::filesystem::remove(tmp);

    sqlite3* db = nullptr;
    if (sqlite3_open_v2(tmp.string().c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        std::cerr << "cannot create " << tmp << "\n";
        // sqlite3_open_v2 can return a handle even when it fails, so it is closed on this path
        // too.
        sqlite3_close(db);
        return 1;
    }
    char* error = nullptr;
    // sqlite3_exec stops at the first failing statement, so a faulty source never reaches COMMIT
    // and its temporary file is deleted.
    std::string script = "BEGIN;\n" + sql.str() + "\nCOMMIT;";
    if (sqlite3_exec(db, script.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        std::cerr << "catalogue source error: " << (error ? error : "?") << "\n";
        sqlite3_free(error);
        sqlite3_close(db);
        std::filesystem::remove(tmp);
        return 1;
    }
    sqlite3_close(db);
    // The output name gets the catalogue only after the whole script has committed.
    std::filesystem::rename(tmp, out);
    return 0;
}
