// The catalogue's rules: tables, fields and cells, stored orders, pairs, and
// the screws' nuts, ends and bearings. The drawings' relations are in
// CatalogueGeometry.cpp.
#include "catalogue/tool/CatalogueRules.h"

#include "catalogue/StoredOrder.h"
#include "catalogue/tool/CatalogueChecker.h"
#include "catalogue/tool/PlausibleRange.h"
#include "common/Utf8.h"

#include <algorithm>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <utility>

namespace korvalis {
namespace {

using tables::sameName;
using Pair = std::pair<double, double>;

// Gives each table of tables::all at most one TableMissing problem and then stops. Every other
// check returns early on a missing table, so an absent table is reported once, not once per field
// or row.
void checkFields(Checker& c, const tables::TableSpec& tableSpec) {
    const CatalogueTable* t = c.table(tableSpec.name);
    if (!t) {
        c.add(ProblemKind::TableMissing, tableSpec.name, std::nullopt, {}, "tabela nedostaje u katalogu");
        return;
    }
    // Only the required fields are asked for here. An optional field may be absent without a
    // problem, and checkCells then skips it.
    for (std::string_view field : tableSpec.fields)
        if (!t->column(field))
            c.add(ProblemKind::FieldMissing, tableSpec.name, std::nullopt, field, "polje nedostaje");
    // An empty table is reported even when fields are also missing. These are all table-level
    // problems, so they carry no row.
    if (t->rowCount() == 0)
        c.add(ProblemKind::EmptyTable, tableSpec.name, std::nullopt, {}, "tabela nema nijedan red");
}

// Every cell of the fields the program reads; an optional field may be
// missing or empty (its check is then not possible), but not wrong.
void checkCells(Checker& c, const tables::TableSpec& tableSpec) {
    // A missing table was already reported by checkFields and has no cells to check.
    const CatalogueTable* t = c.table(tableSpec.name);
    if (!t) return;
    // Rows form the outer loop and the required list comes before the optional one, so a row's
    // problems stay together with its required fields first.
    for (std::size_t row = 0; row < t->rowCount(); ++row)
        for (auto [list, required] :
             {std::pair{tableSpec.fields, true}, std::pair{tableSpec.optional, false}})
            for (std::string_view field : list) {
                const std::optional<std::size_t> column = t->column(field);
                // A missing required column is a FieldMissing from checkFields; a missing optional
                // one is allowed. Either way, there are no cells to read.
                if (!column) continue;
                const CatalogueTable::Cell& cell = t->rows()[row][*column];
                const std::string* text = std::get_if<std::string>(&cell);
                // Blank means a NULL cell or a text of only spaces, tabs and line ends, so "  "
                // counts as empty just like NULL.
                const bool blank = std::holds_alternative<std::monostate>(cell) ||
                                   (text && text->find_first_not_of(" \t\r\n") == std::string::npos);
                // A blank optional cell passes silently; only a blank required cell is an
                // EmptyCell.
                if (blank) {
                    if (required) c.add(ProblemKind::EmptyCell, tableSpec.name, row, field, "prazno polje");
                } else if (std::holds_alternative<std::vector<unsigned char>>(cell)) {
                    c.add(tableSpec.isText(field) ? ProblemKind::NotAText : ProblemKind::NotANumber,
                          tableSpec.name, row, field,
                          "binarni podatak umesto " +
                              std::string(tableSpec.isText(field) ? "teksta" : "broja"));
                } else if (tableSpec.isText(field)) {
                    // A number reads as text too.
                    if (text && hasControlCharacter(*text))
                        c.add(ProblemKind::ControlCharacter, tableSpec.name, row, field,
                              "tekst »" + shownText(*text) + "« sadrži prelom reda ili kontrolni znak");
                } else if (text) {
                    std::string message = "tekst »" + shownText(*text) + "« umesto broja";
                    // A value such as "12,5" gets a hint that the decimal separator is a point.
                    if (text->find(',') != std::string::npos) message += " (decimalni znak je tačka)";
                    c.add(ProblemKind::NotANumber, tableSpec.name, row, field, message);
                } else if (const std::optional<double> v = finiteNumber(cell); !v) {
                    c.add(ProblemKind::NotANumber, tableSpec.name, row, field,
                          "beskonačna vrednost umesto broja");
                } else if (!(*v > 0)) {
                    c.add(ProblemKind::NotPositive, tableSpec.name, row, field,
                          "vrednost mora biti veća od nule, a ne " + Checker::number(*v));
                } else if (const auto range = plausibleRange(tableSpec.name, field);
                           range && *v > range->most) {
                    c.add(ProblemKind::OutOfRange, tableSpec.name, row, field,
                          "vrednost " + Checker::number(*v) + " nije moguća; najviše je " +
                              Checker::number(range->most) + (range->unit.empty() ? "" : " ") +
                              std::string(range->unit));
                }
            }
}

// The columns the program does not read: their names and texts, too, hold
// no control character (a column that is only kept may yet be shown).
void checkOtherColumns(Checker& c, const tables::TableSpec& tableSpec) {
    // Checks only the columns the program does not read; checkCells covers the known ones.
    const CatalogueTable* t = c.table(tableSpec.name);
    if (!t) return;
    for (std::size_t column = 0; column < t->fields().size(); ++column) {
        const std::string& field = t->fields()[column];
        // known() gives an empty result for a column that is not one of the program's fields; any
        // other column was checked by checkCells.
        if (!tableSpec.known(field).empty()) continue;
        // The field name in the problem is escaped, because the name itself may hold the
        // characters being reported.
        const std::string shownField = shownText(field);
        // A column whose name holds a control character is reported once, and its cells are then
        // skipped by the continue.
        if (hasControlCharacter(field)) {
            c.add(ProblemKind::ControlCharacter, tableSpec.name, std::nullopt, shownField,
                  "ime polja sadrži prelom reda ili kontrolni znak");
            continue;
        }
        for (std::size_t row = 0; row < t->rowCount(); ++row)
            if (const std::string* text = std::get_if<std::string>(&t->rows()[row][column]);
                text && hasControlCharacter(*text))
                c.add(ProblemKind::ControlCharacter, tableSpec.name, row, shownField,
                      "tekst »" + shownText(*text) + "« sadrži prelom reda ili kontrolni znak");
    }
}

// For each stored order, descents() gives the rows whose key is smaller than a row's key before
// them. Each such row is reported with both keys and the earlier row.
void checkOrders(Checker& c) {
    for (const StoredOrder& order : kStoredOrders) {
        const CatalogueTable* t = c.table(order.table);
        // Orders the lookups do not rely on, and tables that are absent, are not checked.
        if (!order.reliedOn || !t) continue;
        const std::string key(order.key);
        for (const Descent& d : descents(*t, order.key))
            c.add(ProblemKind::OutOfOrder, order.table, d.row, order.key,
                  key + " " + Checker::number(d.key) + " manji je od " + key + " " +
                      Checker::number(d.keyBefore) + " iz " + c.rowGenitive(order.table, d.rowBefore) +
                      "; tabela mora biti uređena po rastućim vrednostima polja " + key +
                      ", jer program uzima prvi odgovarajući red");
    }
}

// The first row of every pair (d0, hzv) of a table.
struct Pairs {
    // Keyed by the exact (d0, hzv) values as doubles; the value is the 0-based row where the pair
    // first appears.
    std::map<Pair, std::size_t> first;
    // The table has rows and every one its pair: a pair that is not among
    // them is missing indeed, not a follow-on of a cell problem.
    bool whole = false;
};

// A repeated pair is a problem.
Pairs pairRows(Checker& c, std::string_view tableName) {
    // Reads the (d0, hzv) pair of every row, keeping the first row of each pair and reporting
    // every later repeat.
    Pairs pairs;
    const CatalogueTable* t = c.table(tableName);
    if (!t) return pairs;
    // whole starts true only for a non-empty table. Any row whose d0 or hzv cannot be read clears
    // it, so absence checks in checkScrewParts are skipped.
    pairs.whole = t->rowCount() > 0;
    auto& first = pairs.first;
    for (std::size_t row = 0; row < t->rowCount(); ++row) {
        const auto d0 = c.value(*t, row, tables::vretena::d0);
        const auto hzv = c.value(*t, row, tables::vretena::hzv);
        // A row without a readable pair is left out of the map; its cell problem is reported by
        // checkCells.
        if (!d0 || !hzv) {
            pairs.whole = false;
            continue;
        }
        // insert keeps the existing entry. If rows 3 and 7 both hold d0 32, hzv 5, row 7 is
        // reported as repeating row 3, and row 3 stays in the map.
        const auto [it, added] = first.insert({{*d0, *hzv}, row});
        if (!added)
            c.add(ProblemKind::DuplicatePair, tableName, row, {},
                  "par d0 " + Checker::number(*d0) + ", hzv " + Checker::number(*hzv) + " ponavlja se iz " +
                      c.rowGenitive(tableName, it->second) + "; program uzima samo prvi");
    }
    return pairs;
}

void checkMountingCodes(Checker& c) {
    using T = tables::tiposlon;
    const CatalogueTable* t = c.table(T::name);
    // A missing oslonci column was already reported as FieldMissing; without it there are no codes
    // to check.
    if (!t || !t->column(T::oslonci)) return;
    std::map<std::string, std::size_t, std::less<>> seen;
    // A code that is not there because its cell is wrong is told as that.
    bool everyCodeRead = t->rowCount() > 0;
    for (std::size_t row = 0; row < t->rowCount(); ++row) {
        // Only string cells can hold a code; a number or a blob counts as unread.
        const std::string* code = std::get_if<std::string>(&t->rows()[row][*t->column(T::oslonci)]);
        // An unreadable or blank code clears everyCodeRead without a problem of its own, since
        // checkCells reports the cell.
        if (!code || code->find_first_not_of(" \t\r\n") == std::string::npos) {
            everyCodeRead = false;
            continue;
        }
        // The match is exact and case-sensitive, so "UU" or " uu" is an unknown code. The row is
        // left out of seen, and the final missing-code check is turned off.
        if (std::find(T::codes.begin(), T::codes.end(), *code) == T::codes.end()) {
            everyCodeRead = false;
            c.add(ProblemKind::MountingCode, T::name, row, T::oslonci,
                  "nepoznata oznaka oslonaca »" + shownText(*code) +
                      "«; program traži uu, uo, oo i us, malim slovima");
            continue;
        }
        // The first row of a code is kept; each later row with the same code is reported against
        // it.
        const auto [it, added] = seen.insert({*code, row});
        if (!added)
            c.add(ProblemKind::MountingCode, T::name, row, T::oslonci,
                  "oznaka " + *code + " ponavlja se iz " + c.rowGenitive(T::name, it->second) +
                      "; program uzima samo prvi");
    }
    // A missing code is reported only when every row held a known code; otherwise the missing code
    // might be the one in a bad row.
    for (std::string_view code : T::codes)
        if (everyCodeRead && !seen.count(code))
            c.add(ProblemKind::MountingCode, T::name, std::nullopt, T::oslonci,
                  "nema reda sa oznakom oslonaca " + std::string(code));
}

void checkFlangeShapes(Checker& c) {
    using N = tables::navrtke;
    const CatalogueTable* t = c.table(N::name);
    if (!t || !t->column(N::tip)) return;
    for (std::size_t row = 0; row < t->rowCount(); ++row) {
        const CatalogueTable::Cell& cell = t->rows()[row][*t->column(N::tip)];
        std::string shape;
        // A shape stored as a number is formatted by Checker::number and then compared as text
        // with the two flange shapes.
        if (const std::string* s = std::get_if<std::string>(&cell))
            shape = *s;
        else if (const auto v = finiteNumber(cell))
            shape = Checker::number(*v);
        else
            continue; // empty or binary: a cell problem already
        if (shape != N::sixHoleFlange && shape != N::eightHoleFlange)
            c.add(ProblemKind::FlangeShape, N::name, row, N::tip,
                  "oblik prirubnice je " + std::string(N::sixHoleFlange) + " (šest rupa) ili " +
                      std::string(N::eightHoleFlange) + " (osam rupa), a ne »" + shownText(shape) + "«");
    }
}

// Names a screw by its d0 and hzv, each formatted by Checker::number and joined by "x".
std::string screwName(const Pair& p) {
    return Checker::number(p.first) + "x" + Checker::number(p.second);
}

// Nuts, ends and bearings of the screws, and what they must share.
void checkScrewParts(Checker& c, const Pairs& screwPairs, const Pairs& nutPairs, const Pairs& endPairs) {
    const auto& screws = screwPairs.first;
    const auto& nuts = nutPairs.first;
    const auto& ends = endPairs.first;
    using V = tables::vretena;
    using N = tables::navrtke;
    using K = tables::krajv;
    using B = tables::nippon;
    const CatalogueTable* vretena = c.table(V::name);
    const CatalogueTable* navrtke = c.table(N::name);
    const CatalogueTable* krajv = c.table(K::name);
    const CatalogueTable* nippon = c.table(B::name);
    // Every relation below is to a screw row, so nothing is checked without the vretena table.
    if (!vretena) return;
    auto screwPlace = [&](std::size_t row) { return c.rowPlace(V::name, row); };
    // A field of the part that must equal a field of its screw.
    auto same = [&](const CatalogueTable& part, std::size_t row, std::string_view field, std::size_t screwRow,
                    std::string_view screwField, const Pair& pair) {
        // Reported only when both values are read and differ exactly; an unread cell is already a
        // cell problem.
        const auto a = c.value(part, row, field);
        const auto b = c.value(*vretena, screwRow, screwField);
        if (a && b && *a != *b)
            c.add(ProblemKind::Contradiction, part.name(), row, field,
                  std::string(field) + " " + Checker::number(*a) + " razlikuje se od " +
                      std::string(screwField) + " " + Checker::number(*b) + " vretena " + screwName(pair) +
                      " (" + screwPlace(screwRow) + ")");
    };

    if (navrtke) {
        // A screw lacks a nut only if every nut row gave its pair; otherwise the nut may be in an
        // unreadable row.
        for (const auto& [pair, row] : screws)
            if (nutPairs.whole && !nuts.count(pair))
                c.add(ProblemKind::ScrewWithoutNut, V::name, row, {},
                      "vreteno " + screwName(pair) + " nema svoju navrtku u tabeli " + std::string(N::name));
        // Each nut pair must match a screw. A matched nut must agree with its screw: dj with dj,
        // and Ca with the screw's C.
        for (const auto& [pair, row] : nuts) {
            const auto screw = screws.find(pair);
            if (screw == screws.end()) {
                // Like the check above, a nut is called orphaned only when every screw row gave
                // its pair.
                if (screwPairs.whole)
                    c.add(ProblemKind::NutWithoutScrew, N::name, row, {},
                          "navrtka vretena " + screwName(pair) + " nema svoje vreteno u tabeli " +
                              std::string(V::name));
                continue;
            }
            same(*navrtke, row, N::dj, screw->second, V::dj, pair);
            same(*navrtke, row, N::Ca, screw->second, V::C, pair);
        }
    }
    if (krajv) {
        // Only screws whose d0 lies within d0From..d0To, inclusive at both ends, need an end row,
        // and only when the end table is whole.
        for (const auto& [pair, row] : screws)
            if (endPairs.whole && pair.first >= K::d0From && pair.first <= K::d0To && !ends.count(pair))
                c.add(ProblemKind::ScrewWithoutEnds, V::name, row, {},
                      "vreteno " + screwName(pair) + " nema mere krajeva u tabeli " + std::string(K::name) +
                          " (potrebne su za d0 od " + Checker::number(K::d0From) + " do " +
                          Checker::number(K::d0To) + ")");
        // An end row must match a screw, and its dm must equal that screw's d.
        for (const auto& [pair, row] : ends) {
            const auto screw = screws.find(pair);
            if (screw == screws.end()) {
                if (screwPairs.whole)
                    c.add(ProblemKind::EndsWithoutScrew, K::name, row, {},
                          "mere krajeva vretena " + screwName(pair) + " nemaju svoje vreteno u tabeli " +
                              std::string(V::name));
            } else
                same(*krajv, row, K::dm, screw->second, V::d, pair);
        }
    }
    if (!nippon) return;
    // A bore that cannot be read may be the one a seat needs.
    bool everyBoreRead = nippon->rowCount() > 0;
    for (std::size_t b = 0; b < nippon->rowCount(); ++b)
        if (!c.value(*nippon, b, B::d)) everyBoreRead = false;
    // Screws are visited in pair order, the map's order, not in row order.
    for (const auto& [pair, row] : screws) {
        // A screw whose seat d is unread gets no bearing check; its cell problem stands instead.
        const auto seat = c.value(*vretena, row, V::d);
        if (!seat) continue;
        // The bearing the lookup gives in a table in order: the least bore
        // that reaches the seat, the first of equal bores.
        std::optional<std::size_t> bearing;
        // Starts at 0 and only feeds the message: it is the largest readable bore, or 0 if none
        // was read.
        double largest = 0;
        for (std::size_t b = 0; b < nippon->rowCount(); ++b) {
            const auto bore = c.value(*nippon, b, B::d);
            if (!bore) continue;
            largest = std::max(largest, *bore);
            // The strict < keeps the first of equal bores. For seat 20 and bores 17, 25, 20, 20 in
            // rows 0 to 3, row 2 is chosen. The chosen row's bore was read earlier in this loop,
            // so its value is present.
            if (*bore >= *seat && (!bearing || *bore < *c.value(*nippon, *bearing, B::d))) bearing = b;
        }
        if (!bearing) {
            if (everyBoreRead)
                c.add(ProblemKind::NoBearing, V::name, row, V::d,
                      "nijedan ležaj u tabeli " + std::string(B::name) + " nema otvor d od najmanje " +
                          Checker::number(*seat) + " (najveći je " + Checker::number(largest) + ")");
            continue;
        }
        // The fixed end's seat takes a pair of those bearings.
        const auto end = ends.find(pair);
        const auto width = c.value(*nippon, *bearing, B::B);
        // The length check needs an end table, an end row for this pair, and a readable bearing
        // width; without any of them it is skipped.
        if (!krajv || end == ends.end() || !width) continue;
        const auto length = c.value(*krajv, end->second, K::L);
        // With L 30 and B 16, the length 30 is shorter than 32, so the seat cannot hold the two
        // bearings and a Contradiction is reported.
        if (length && *length < 2 * *width)
            c.add(ProblemKind::Contradiction, K::name, end->second, K::L,
                  "ležište dužine L " + Checker::number(*length) + " kraće je od dva ležaja širine B " +
                      Checker::number(*width) + " (" + c.rowPlace(B::name, *bearing) +
                      ") koje program bira za d " + Checker::number(*seat));
    }
}

} // namespace

// Works byte by byte on the UTF-8 text. Bytes 0x80 and above are only inspected after 0xC2, so
// ordinary multi-byte characters pass.
bool hasControlCharacter(std::string_view text) {
    for (std::size_t k = 0; k < text.size(); ++k) {
        const auto c = static_cast<unsigned char>(text[k]);
        if (c < 0x20 || c == 0x7F) return true;
        // C1 controls U+0080..U+009F are encoded as 0xC2 followed by 0x80..0x9F. Any byte below
        // 0xA0 after 0xC2 counts here.
        if (c == 0xC2 && k + 1 < text.size() && static_cast<unsigned char>(text[k + 1]) < 0xA0) return true;
    }
    return false;
}

std::string describe(const CatalogueProblem& problem) {
    return problem.where.empty() ? problem.text : problem.where + ": " + problem.text;
}

std::string shownText(std::string_view text, std::size_t longest) {
    static const char* hex = "0123456789ABCDEF";
    std::string shown;
    // Counts the characters of the input, not of the output, so escapes can make the shown text
    // longer than `longest`.
    std::size_t characters = 0;
    for (std::size_t k = 0; k < text.size();) {
        // Cuts only when more input remains. With longest 40, a 41-character text shows 40
        // characters and "…", while a 40-character one is shown whole.
        if (characters == longest) return shown + "…";
        ++characters;
        const std::optional<Utf8Char> c = decodeUtf8(text, k);
        // C0 and C1 controls and DEL are shown by their bytes, like bytes that are no UTF-8.
        const bool control = c && (c->code < 0x20 || (c->code >= 0x7F && c->code < 0xA0));
        if (c && !control) {
            shown.append(text.substr(k, c->length));
            k += c->length;
            continue;
        }
        // A byte that does not decode is escaped alone, so the next pass starts decoding at the
        // following byte. A C1 control escapes both of its bytes, for example "\xC2\x85".
        const std::size_t bytes = c ? c->length : 1;
        for (std::size_t j = 0; j < bytes; ++j) {
            const auto b = static_cast<unsigned char>(text[k + j]);
            if (b == '\n')
                shown += "\\n";
            else if (b == '\r')
                shown += "\\r";
            else if (b == '\t')
                shown += "\\t";
            else
                shown += {'\\', 'x', hex[b >> 4], hex[b & 15]};
        }
        k += bytes;
    }
    return shown;
}

std::vector<CatalogueProblem> checkCatalogue(const std::vector<CatalogueTable>& tables,
                                             const CheckOptions& options) {
    // The Checker holds the tables and options and collects every problem that the steps below
    // add.
    Checker c(tables, options);
    for (const tables::TableSpec& tableSpec : tables::all) {
        // All the per-table steps run for one table before the next, which keeps the problems in
        // table order.
        checkFields(c, tableSpec);
        checkCells(c, tableSpec);
        checkOtherColumns(c, tableSpec);
    }
    // With storedOrder false, the stored orders are not checked at all.
    if (options.storedOrder) checkOrders(c);
    // The pair maps are built once and also report repeated pairs; checkScrewParts needs all
    // three, so they must be built before it runs.
    const auto screws = pairRows(c, tables::vretena::name);
    const auto nuts = pairRows(c, tables::navrtke::name);
    const auto ends = pairRows(c, tables::krajv::name);
    checkMountingCodes(c);
    checkFlangeShapes(c);
    checkScrewParts(c, screws, nuts, ends);
    checkDrawings(c);
    return c.takeProblems();
}

std::vector<CatalogueTable> readCatalogueTables(const CatalogueLocation& location,
                                                std::vector<CatalogueProblem>& problems) {
    std::vector<CatalogueTable> read;
    for (const tables::TableSpec& tableSpec : tables::all) {
        try {
            // The tables are opened in the order of tables::all, which is the order checkCatalogue
            // walks them.
            read.push_back(openCatalogueTable(location, tableSpec.name, "."));
        } catch (const CatalogueError& e) {
            // A missing table adds no problem here; checkFields reports it as TableMissing.
            if (e.fault() == CatalogueFault::TableMissing) continue; // the rules name it
            // A file that cannot be read says why: missing, not permitted, no regular file.
            const std::string text = !e.detail().empty()                        ? e.detail()
                                     : e.fault() == CatalogueFault::FileMissing ? "datoteka ne postoji"
                                     : e.fault() == CatalogueFault::NotACatalogue
                                         ? "nije katalog (SQLite baza sa tabelama kataloga)"
                                     : e.fault() == CatalogueFault::Unfinished
                                         ? "ne može da se koristi: " + unfinishedChange(location.file)
                                         : "datoteka ne može da se pročita";
            // A file problem has no table, row 0 and no field; its place is the catalogue file's
            // path.
            problems.push_back({e.fault() == CatalogueFault::FileMissing ? ProblemKind::FileMissing
                                                                         : ProblemKind::FileUnreadable,
                                {},
                                0,
                                {},
                                location.file.string(),
                                text});
            // The first unreadable table ends the read. The tables already read are dropped, and
            // problems holds this one problem.
            return {};
        }
    }
    return read;
}

std::vector<CatalogueProblem> checkCatalogueFile(const CatalogueLocation& location) {
    std::vector<CatalogueProblem> problems;
    const std::vector<CatalogueTable> read = readCatalogueTables(location, problems);
    // The rules are not run after a read problem: on no tables at all they would only add a
    // TableMissing for each table.
    if (!problems.empty()) return problems;
    return checkCatalogue(read);
}

} // namespace korvalis
