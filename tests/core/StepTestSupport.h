// Helpers for the tests of the calculation steps: a record whose every field
// holds a value of its own, and rows written with exactly the doubles given.
#pragma once

#include "catalogue/CatalogueLocation.h"
#include "record/DesignRecord.h"

#include <sqlite3.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace korvalis::testing {

// Every field set, so that a comparison with a copy shows any write at all.
inline DesignRecord filledRecord() {
    DesignRecord r;
    r.fw = 1.5;
    r.tipOslonca = "uo";
    r.Hmax = 1500;
    r.Vsbh = 10000;
    r.Qmax = 1000;
    r.Lf = 1000;
    r.djF = 101;
    r.djN = 102;
    r.djC = 103;
    r.d0 = 104;
    r.hzv = 105;
    r.ki = 106;
    r.i = 107;
    r.C = 108;
    r.Ln = 1200;
    r.nbh = 109;
    r.Cp = 110;
    r.Lh = 20000;
    r.dj = 111;
    r.Rnt = 112;
    r.Rn = 113;
    r.Rs = 114;
    r.d = 115;
    r.podmazivanje = "mast";
    r.brojLezaja = "tri";
    r.De = 116;
    r.B = 117;
    r.d1 = 118;
    r.d2 = 119;
    r.De1 = 120;
    r.De2 = 121;
    r.ngr = 122;
    r.oznaka = "staro";
    r.Rl = 123;
    r.Rsis = 124;
    r.kriterijum = "1";
    r.stepenSig = 3;
    r.kFiks = 4;
    r.fiksniTekst = "oba";
    return r;
}

// Runs one statement with '?' parameters bound to the doubles given, so that a
// stored value equals a computed one bit for bit (SQL text would be re-parsed).
inline void insertExact(const CatalogueLocation& catalogue, const std::string& sql,
                        const std::vector<double>& values) {
    sqlite3* db = nullptr;
    if (sqlite3_open(catalogue.file.string().c_str(), &db) != SQLITE_OK)
        throw std::runtime_error("cannot open fixture catalogue");
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr);
    for (std::size_t k = 0; rc == SQLITE_OK && k < values.size(); ++k)
        rc = sqlite3_bind_double(stmt, int(k + 1), values[k]);
    if (rc == SQLITE_OK) rc = sqlite3_step(stmt) == SQLITE_DONE ? SQLITE_OK : SQLITE_ERROR;
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    if (rc != SQLITE_OK) throw std::runtime_error("insertExact failed: " + sql);
}

} // namespace korvalis::testing
