// The catalogue's one wrapper of the SQLite library. The library is loaded
// when a catalogue is first opened, not with the program: only the
// calculation steps and the catalogue tool open one, and the library loaded
// at start costs every start its memory. Its functions come from one table,
// filled at the first opening. Without the library, or without one of its
// functions, opening fails with SQLITE_CANTOPEN; every other call needs an
// open database or a statement of one, so it finds the table filled.
#include "catalogue/Sqlite.h"

#include <dlfcn.h>

namespace korvalis::sqlite {
namespace {

// Each function called below, named once: sqlite3_NAME.
#define KORVALIS_SQLITE_FUNCTIONS(X)                                                                         \
    X(open_v2)                                                                                               \
    X(close)                                                                                                 \
    X(close_v2)                                                                                              \
    X(busy_timeout)                                                                                          \
    X(exec)                                                                                                  \
    X(errmsg)                                                                                                \
    X(prepare_v2)                                                                                            \
    X(step)                                                                                                  \
    X(reset)                                                                                                 \
    X(finalize)                                                                                              \
    X(bind_double)                                                                                           \
    X(bind_text)                                                                                             \
    X(bind_blob)                                                                                             \
    X(bind_null)                                                                                             \
    X(column_count)                                                                                          \
    X(column_name)                                                                                           \
    X(column_type)                                                                                           \
    X(column_int64)                                                                                          \
    X(column_double)                                                                                         \
    X(column_text)                                                                                           \
    X(column_bytes)                                                                                          \
    X(column_blob)                                                                                           \
    X(serialize)                                                                                             \
    X(deserialize)                                                                                           \
    X(free)

// One pointer per function in the list, each typed by decltype from the function's own declaration
// in sqlite3.h, so every call through the table is checked against the real signature. All of them
// stay null until load fills them.
struct Library {
#define KORVALIS_SQLITE_MEMBER(name) decltype(&sqlite3_##name) name = nullptr;
    KORVALIS_SQLITE_FUNCTIONS(KORVALIS_SQLITE_MEMBER)
#undef KORVALIS_SQLITE_MEMBER
};

// Looks the symbol up in the opened library and stores it cast to the member's own pointer type. A
// symbol the library lacks gives false, and load then drops the whole table.
template <typename Function> bool find(void* handle, Function& function, const char* name) {
    function = reinterpret_cast<Function>(dlsym(handle, name));
    return function != nullptr;
}

// The filled table, or nullptr when the library or one of its functions is missing.
const Library* load() {
    // The lambda runs once, on the first call, and C++ makes that run thread-safe. Its result,
    // nullptr included, is kept for every later call, so a missing library is not looked for
    // again.
    static const Library* const loaded = []() -> const Library* {
        // RTLD_NOW resolves every symbol before dlopen returns, and RTLD_LOCAL keeps the library's
        // symbols out of the global namespace. The handle is never closed, so the pointers in the
        // table stay valid for the rest of the program.
        void* handle = dlopen("libsqlite3.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!handle) return nullptr;
        // Static so that the address returned outlives the lambda.
        static Library library;
        bool all = true;
// The && stops the lookups at the first missing function; the table is discarded then anyway.
#define KORVALIS_SQLITE_FIND(name) all = all && find(handle, library.name, "sqlite3_" #name);
        KORVALIS_SQLITE_FUNCTIONS(KORVALIS_SQLITE_FIND)
#undef KORVALIS_SQLITE_FIND
        return all ? &library : nullptr;
    }();
    return loaded;
}

// For a call on an open database or one of its statements: the table is filled.
const Library& lib() {
    // No null check: db_ and statement_ get a handle only after openEmpty's load succeeded, and
    // each caller here acts only on a non-null handle.
    return *load();
}

} // namespace

// Example: a"b becomes "a""b", so a quote inside the name cannot end the identifier.
std::string quoteIdentifier(std::string_view name) {
    std::string q = "\"";
    for (char c : name) {
        if (c == '"')
            q += "\"\"";
        else
            q.push_back(c);
    }
    q += '"';
    return q;
}

// unique_ptr calls this only for a non-null statement, so lib() here is backed by a successful
// load.
void Statement::Finalize::operator()(sqlite3_stmt* statement) const {
    lib().finalize(statement);
}

// On an empty Statement (never prepared, or prepare failed) each call returns SQLITE_MISUSE
// without reaching the library.
int Statement::step() {
    return statement_ ? lib().step(statement_.get()) : SQLITE_MISUSE;
}
int Statement::reset() {
    return statement_ ? lib().reset(statement_.get()) : SQLITE_MISUSE;
}

int Statement::bind(int at, double value) {
    return statement_ ? lib().bind_double(statement_.get(), at, value) : SQLITE_MISUSE;
}
int Statement::bind(int at, std::string_view text) {
    // SQLITE_TRANSIENT makes the library copy the bytes before the call returns, so the view may
    // end right after. The length is passed explicitly, so the text needs no terminating null.
    return statement_ ? lib().bind_text(statement_.get(), at, text.data(), int(text.size()), SQLITE_TRANSIENT)
                      : SQLITE_MISUSE;
}
int Statement::bind(int at, const std::vector<unsigned char>& data) {
    return statement_ ? lib().bind_blob(statement_.get(), at, data.data(), int(data.size()), SQLITE_TRANSIENT)
                      : SQLITE_MISUSE;
}
int Statement::bindNull(int at) {
    return statement_ ? lib().bind_null(statement_.get(), at) : SQLITE_MISUSE;
}

// An empty Statement reads as neutral values: no columns, an empty name, SQLITE_NULL, 0 and 0.0.
int Statement::columnCount() const {
    return statement_ ? lib().column_count(statement_.get()) : 0;
}

std::string Statement::columnName(int column) const {
    const char* name = statement_ ? lib().column_name(statement_.get(), column) : nullptr;
    return name ? name : "";
}

int Statement::columnType(int column) const {
    return statement_ ? lib().column_type(statement_.get(), column) : SQLITE_NULL;
}

std::int64_t Statement::columnInteger(int column) const {
    return statement_ ? lib().column_int64(statement_.get(), column) : 0;
}

double Statement::columnDouble(int column) const {
    return statement_ ? lib().column_double(statement_.get(), column) : 0.0;
}

// The value first, then its size: asking for the value may convert it, which changes the size.
std::string Statement::columnText(int column) const {
    if (!statement_) return {};
    const unsigned char* text = lib().column_text(statement_.get(), column);
    const int bytes = lib().column_bytes(statement_.get(), column);
    // The text is built from the byte count, not up to a null, so embedded null bytes are kept.
    return text ? std::string(reinterpret_cast<const char*>(text), bytes) : std::string();
}

std::vector<unsigned char> Statement::columnData(int column) const {
    if (!statement_) return {};
    // The blob pointer is taken before the size, for the same reason as in columnText. A
    // zero-length blob comes back from the library as a null pointer, which gives an empty vector
    // here.
    const auto* data = static_cast<const unsigned char*>(lib().column_blob(statement_.get(), column));
    const int bytes = lib().column_bytes(statement_.get(), column);
    return data ? std::vector<unsigned char>(data, data + bytes) : std::vector<unsigned char>();
}

void Database::Close::operator()(sqlite3* db) const {
    // close_v2 does not fail while statements are still unfinalized: it defers the close until
    // they are finalized. So the deleter never leaves the connection open.
    lib().close_v2(db);
}

int Database::openEmpty() {
    // The old database is closed before image_ is cleared, because it may still be reading those
    // bytes.
    db_.reset();
    image_.clear();
    const Library* library = load();
    if (!library) return SQLITE_CANTOPEN;
    sqlite3* raw = nullptr;
    // ":memory:" gives a private database that touches no file name. open_v2 can hand back a
    // handle even when it fails. That handle is kept in db_ so that errorText can report the
    // failure.
    const int rc = library->open_v2(":memory:", &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    db_.reset(raw);
    return rc;
}

int Database::openImage(std::string bytes) {
    // openEmpty closes any earlier database before image_ is replaced, so nothing still reads the
    // old bytes.
    if (const int rc = openEmpty(); rc != SQLITE_OK) return rc;
    image_ = std::move(bytes);
    // Read-only: the library reads the bytes where they lie and never
    // changes or frees them.
    auto* data = reinterpret_cast<unsigned char*>(image_.data());
    const auto size = sqlite3_int64(image_.size());
    // The size is passed both as the database size and as the buffer size, so there is no room to
    // grow. image_ must stay unchanged while the database is open, which holds because only
    // openEmpty and the destructor replace it.
    return lib().deserialize(db_.get(), "main", data, size, size, SQLITE_DESERIALIZE_READONLY);
}

bool Database::serialize(std::string& bytes) {
    if (!db_) return false;
    sqlite3_int64 size = 0;
    // With flags 0 the library returns a fresh copy that the caller owns. It is copied into bytes
    // and then released with sqlite3_free. On false, bytes is left unchanged.
    unsigned char* data = lib().serialize(db_.get(), "main", &size, 0);
    if (!data) return false;
    bytes.assign(reinterpret_cast<const char*>(data), std::size_t(size));
    lib().free(data);
    return true;
}

int Database::busyTimeout(int milliseconds) {
    return db_ ? lib().busy_timeout(db_.get(), milliseconds) : SQLITE_MISUSE;
}

int Database::exec(const std::string& sql) {
    // No callback and no error-message output: result rows are dropped, and a failure shows only
    // in the code returned and in errorText.
    return db_ ? lib().exec(db_.get(), sql.c_str(), nullptr, nullptr, nullptr) : SQLITE_MISUSE;
}

int Database::prepare(const std::string& sql, Statement& statement) {
    statement.statement_.reset();
    if (!db_) return SQLITE_MISUSE;
    sqlite3_stmt* raw = nullptr;
    // A length of -1 makes the library read the SQL up to its terminating null. With no tail
    // pointer, only the first statement in the text is prepared. On failure raw is null, so the
    // statement is left empty.
    const int rc = lib().prepare_v2(db_.get(), sql.c_str(), -1, &raw, nullptr);
    statement.statement_.reset(raw);
    return rc;
}

int Database::close() {
    if (!db_) return SQLITE_OK;
    // sqlite3_close, unlike close_v2, fails with SQLITE_BUSY while statements remain. On success
    // the connection is already gone, so release keeps the deleter from closing it a second time.
    const int rc = lib().close(db_.get());
    if (rc == SQLITE_OK) (void)db_.release();
    return rc;
}

std::string Database::errorText() const {
    // The library's message is copied into the string, because its pointer may be overwritten by
    // the next call.
    return db_ ? lib().errmsg(db_.get()) : "SQLite nije otvoren";
}

} // namespace korvalis::sqlite
