// Fixture catalogues for tests.
#include "FixtureCatalogue.h"

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <unistd.h>

namespace korvalis::testing {

// The static counter is shared by all calls in the process, so the pid plus counter gives each
// call its own name; for example, the third call in process 4211 gives korvalis-test-4211-2.
std::filesystem::path makeTempDirectory() {
    static std::atomic<int> counter{0};
    auto dir = std::filesystem::temp_directory_path() /
               ("korvalis-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // Clearing first ensures the directory starts empty even if a directory of that name is left
    // from an earlier run.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

FixtureCatalogue::FixtureCatalogue(const std::string& sql) : directory_(makeTempDirectory()) {
    location_.file = directory_ / kCatalogueFileName;
    sqlite3* db = nullptr;
    if (sqlite3_open(location_.file.string().c_str(), &db) != SQLITE_OK)
        throw std::runtime_error("cannot create fixture catalogue");
    char* error = nullptr;
    int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    // The message is copied before sqlite3_free releases the buffer it points into.
    std::string message = error ? error : "";
    sqlite3_free(error);
    // The database is closed on both paths, before any throw for failed SQL.
    sqlite3_close(db);
    if (rc != SQLITE_OK) throw std::runtime_error("fixture catalogue SQL: " + message);
}

FixtureCatalogue::~FixtureCatalogue() {
    std::error_code ec;
    // The error_code overload keeps the destructor from throwing when removal fails.
    std::filesystem::remove_all(directory_, ec);
}

CatalogueLocation shippedCatalogue() {
    return CatalogueLocation{KORVALIS_SHIPPED_CATALOGUE};
}

} // namespace korvalis::testing
