// SQLite for the program, loaded when the catalogue is first opened instead
// of with the program: only the calculation steps read the catalogue, and the
// library's loading and relocation is a few per cent of the start-up. These
// are the functions the catalogue reader calls; each finds its namesake in the
// library on first use. Without the library, opening reports that the
// catalogue cannot be opened; nothing else is called without an open one.
#include <sqlite3.h>

#include <dlfcn.h>

namespace {

void* library() {
    static void* const handle = dlopen("libsqlite3.so.0", RTLD_NOW | RTLD_LOCAL);
    return handle;
}

template <typename Function>
Function find(const char* name) {
    void* handle = library();
    return handle ? reinterpret_cast<Function>(dlsym(handle, name)) : nullptr;
}

} // namespace

// A function of the library with this one's name and type, or `fallback`
// when the library is not there.
#define KORVALIS_SQLITE_CALL(function, fallback, ...)                                                              \
    static const auto real = find<decltype(&function)>(#function);                                                  \
    return real ? real(__VA_ARGS__) : fallback

extern "C" {

int sqlite3_open_v2(const char* file, sqlite3** db, int flags, const char* vfs) {
    if (db) *db = nullptr;
    KORVALIS_SQLITE_CALL(sqlite3_open_v2, SQLITE_CANTOPEN, file, db, flags, vfs);
}
int sqlite3_close_v2(sqlite3* db) { KORVALIS_SQLITE_CALL(sqlite3_close_v2, SQLITE_OK, db); }
int sqlite3_busy_timeout(sqlite3* db, int ms) { KORVALIS_SQLITE_CALL(sqlite3_busy_timeout, SQLITE_MISUSE, db, ms); }
int sqlite3_prepare_v2(sqlite3* db, const char* sql, int bytes, sqlite3_stmt** statement, const char** tail) {
    if (statement) *statement = nullptr;
    KORVALIS_SQLITE_CALL(sqlite3_prepare_v2, SQLITE_MISUSE, db, sql, bytes, statement, tail);
}
int sqlite3_step(sqlite3_stmt* s) { KORVALIS_SQLITE_CALL(sqlite3_step, SQLITE_MISUSE, s); }
int sqlite3_finalize(sqlite3_stmt* s) { KORVALIS_SQLITE_CALL(sqlite3_finalize, SQLITE_OK, s); }
int sqlite3_column_count(sqlite3_stmt* s) { KORVALIS_SQLITE_CALL(sqlite3_column_count, 0, s); }
const char* sqlite3_column_name(sqlite3_stmt* s, int c) { KORVALIS_SQLITE_CALL(sqlite3_column_name, nullptr, s, c); }
int sqlite3_column_type(sqlite3_stmt* s, int c) { KORVALIS_SQLITE_CALL(sqlite3_column_type, SQLITE_NULL, s, c); }
sqlite3_int64 sqlite3_column_int64(sqlite3_stmt* s, int c) { KORVALIS_SQLITE_CALL(sqlite3_column_int64, 0, s, c); }
double sqlite3_column_double(sqlite3_stmt* s, int c) { KORVALIS_SQLITE_CALL(sqlite3_column_double, 0.0, s, c); }
const unsigned char* sqlite3_column_text(sqlite3_stmt* s, int c) {
    KORVALIS_SQLITE_CALL(sqlite3_column_text, nullptr, s, c);
}
int sqlite3_column_bytes(sqlite3_stmt* s, int c) { KORVALIS_SQLITE_CALL(sqlite3_column_bytes, 0, s, c); }
const void* sqlite3_column_blob(sqlite3_stmt* s, int c) { KORVALIS_SQLITE_CALL(sqlite3_column_blob, nullptr, s, c); }

} // extern "C"
