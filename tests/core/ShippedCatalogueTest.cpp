// Invariants of the catalogue that ships with the program: the stored orders
// the scans rely on, a nut, end dimensions and a bearing for every screw, and
// the geometry of the drawings that the rows describe.
#include "catalogue/CatalogueTable.h"
#include "common/NumberText.h"

#include "support/FixtureCatalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace korvalis {
namespace {

CatalogueTable openShipped(std::string_view table) {
    return openCatalogueTable(testing::shippedCatalogue(), table);
}

// One catalogue row, read whole: its numbers and its texts by field name.
struct Row {
    std::size_t index = 0; // 1-based position in stored order
    std::map<std::string, double, std::less<>> number;
    std::map<std::string, std::string, std::less<>> text;

    double operator[](std::string_view field) const {
        auto it = number.find(field);
        if (it == number.end()) throw std::logic_error("field not read: " + std::string(field));
        return it->second;
    }
};

const std::vector<std::string> kScrewNumbers = {"d0", "hzv", "dj", "C", "i", "ki", "d"};
const std::vector<std::string> kNutNumbers = {"Ca", "dj", "d0", "hzv", "d4max", "d1", "D3",  "D4",  "d5", "D6",
                                              "D7", "L",  "L1", "L2",  "L7",    "L8", "L10", "L11", "L12"};
const std::vector<std::string> kNutTexts = {"model", "tip"};
const std::vector<std::string> kEndNumbers = {"d0",  "hzv", "dm", "d1",  "d11", "d12", "L",
                                              "L1",  "L12", "L2", "L3",  "L5",  "L11", "L13",
                                              "d14", "d15", "L4", "L14", "L15"};
const std::vector<std::string> kBearingNumbers = {"d",   "De",  "B",   "d1",  "d2",  "De1",
                                                  "De2", "ngu", "ngm", "CB2", "CB3", "CB4"};

std::vector<Row> readRows(std::string_view table, const std::vector<std::string>& numbers,
                          const std::vector<std::string>& texts = {}) {
    CatalogueTable t = openShipped(table);
    std::vector<Row> rows;
    for (t.moveFirst(); !t.atEnd(); t.moveNext()) {
        Row r;
        r.index = rows.size() + 1;
        try {
            for (const auto& f : numbers)
                r.number[f] = t.readNumber(f);
            for (const auto& f : texts)
                r.text[f] = t.readText(f);
        } catch (const CatalogueError& e) {
            throw std::runtime_error(std::string(table) + " row " + std::to_string(r.index) + ": " +
                                     e.what());
        }
        rows.push_back(std::move(r));
    }
    return rows;
}

std::string pairName(const Row& r) {
    return formatNumber(r["d0"]) + "x" + formatNumber(r["hzv"]);
}

// "row 7 (40x10)" for tables keyed by screw, "row 7" otherwise.
std::string rowName(const Row& r) {
    std::string name = "row " + std::to_string(r.index);
    if (r.number.count("d0") && r.number.count("hzv")) name += " (" + pairName(r) + ")";
    return name;
}

// ---------------------------------------------------------------------------
// Every field that a calculation, a screen or a report reads holds a value.

struct TableFields {
    const char* table;
    std::vector<std::string> numbers; // read with readNumber somewhere
    std::vector<std::string> texts;   // read with readText only
};

void PrintTo(const TableFields& p, std::ostream* os) {
    *os << p.table;
}

class ShippedCatalogueFieldsTest : public ::testing::TestWithParam<TableFields> {};

TEST_P(ShippedCatalogueFieldsTest, EveryReadFieldIsFilled) {
    const TableFields& p = GetParam();
    CatalogueTable t = openShipped(p.table);
    ASSERT_GT(t.rowCount(), 0u) << p.table << " is empty";
    std::size_t index = 1;
    for (t.moveFirst(); !t.atEnd(); t.moveNext(), ++index) {
        for (const auto& f : p.numbers) {
            double v = 0;
            EXPECT_NO_THROW(v = t.readNumber(f)) << p.table << " row " << index << " field " << f;
            EXPECT_GT(v, 0) << p.table << " row " << index << " field " << f << " is not positive";
        }
        // Every field is also shown as text somewhere; none may read empty.
        std::vector<std::string> all = p.numbers;
        all.insert(all.end(), p.texts.begin(), p.texts.end());
        for (const auto& f : all) {
            std::string s;
            EXPECT_NO_THROW(s = t.readText(f)) << p.table << " row " << index << " field " << f;
            EXPECT_NE(s.find_first_not_of(" \t"), std::string::npos)
                << p.table << " row " << index << " field " << f << " reads as blank text";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Tables, ShippedCatalogueFieldsTest,
                         ::testing::Values(TableFields{"tiposlon", {"lambdaf", "lambdan"}, {"oslonci"}},
                                           TableFields{"vretena", kScrewNumbers, {}},
                                           TableFields{"Navrtke", kNutNumbers, kNutTexts},
                                           TableFields{"krajv", kEndNumbers, {}},
                                           TableFields{"NIPPON", kBearingNumbers, {"oznaka"}}),
                         [](const ::testing::TestParamInfo<TableFields>& info) {
                             return std::string(info.param.table);
                         });

// ---------------------------------------------------------------------------
// Stored orders: each scan takes the first adequate row.

struct StoredOrder {
    const char* table;
    const char* key;
    bool greatestAlone; // the greatest key on the last row alone (listing key)
    bool screwKeyed;    // rows carry d0 and hzv, named in messages
};

void PrintTo(const StoredOrder& p, std::ostream* os) {
    *os << p.table << " by " << p.key;
}

class ShippedCatalogueOrderTest : public ::testing::TestWithParam<StoredOrder> {};

TEST_P(ShippedCatalogueOrderTest, RowsAscendInTheirKey) {
    const StoredOrder& p = GetParam();
    std::vector<std::string> fields = {p.key};
    if (p.screwKeyed) fields.insert(fields.end(), {"d0", "hzv"});
    auto rows = readRows(p.table, fields);
    ASSERT_GE(rows.size(), 2u);
    for (std::size_t k = 1; k < rows.size(); ++k)
        EXPECT_GE(rows[k][p.key], rows[k - 1][p.key])
            << p.table << " " << rowName(rows[k]) << ": " << p.key << " " << formatNumber(rows[k][p.key])
            << " below the row before (" << formatNumber(rows[k - 1][p.key]) << ")";
    if (p.greatestAlone)
        EXPECT_GT(rows.back()[p.key], rows[rows.size() - 2][p.key])
            << p.table << ": the last row must hold the greatest " << p.key << " alone";
}

INSTANTIATE_TEST_SUITE_P(
    Tables, ShippedCatalogueOrderTest,
    ::testing::Values(StoredOrder{"vretena", "dj", true, true}, StoredOrder{"Navrtke", "Ca", false, true},
                      StoredOrder{"krajv", "d0", false, true}, StoredOrder{"NIPPON", "d", false, false}),
    [](const ::testing::TestParamInfo<StoredOrder>& info) { return std::string(info.param.table); });

TEST(ShippedCatalogueTest, ScrewListingShowsEveryScrewOnce) {
    CatalogueTable t = openShipped("vretena");
    std::vector<std::string> stored;
    for (t.moveFirst(); !t.atEnd(); t.moveNext())
        stored.push_back(t.readText("d0") + "x" + t.readText("hzv"));
    std::vector<std::string> listed;
    t.listToLast(
        "dj", [&](CatalogueTable& row) { listed.push_back(row.readText("d0") + "x" + row.readText("hzv")); });
    EXPECT_EQ(listed, stored);
}

// Screws of equal root diameter: the first of them is the strongest, so a
// look-up by dj never lands on a weaker screw than one that shares its dj.
TEST(ShippedCatalogueTest, EqualRootDiametersStartWithTheStrongestScrew) {
    auto rows = readRows("vretena", kScrewNumbers);
    for (std::size_t k = 1; k < rows.size(); ++k)
        if (rows[k]["dj"] == rows[k - 1]["dj"])
            EXPECT_LE(rows[k]["C"], rows[k - 1]["C"])
                << rowName(rows[k]) << " is stronger than " << rowName(rows[k - 1]) << " of the same dj";
}

// ---------------------------------------------------------------------------
// A pair (d0, hzv) names one row.

class ShippedCataloguePairsTest : public ::testing::TestWithParam<const char*> {};

TEST_P(ShippedCataloguePairsTest, EachScrewPairOccursOnce) {
    auto rows = readRows(GetParam(), {"d0", "hzv"});
    std::set<std::pair<double, double>> seen;
    for (const Row& r : rows)
        EXPECT_TRUE(seen.insert({r["d0"], r["hzv"]}).second)
            << GetParam() << " " << rowName(r) << " repeats an earlier pair";
}

INSTANTIATE_TEST_SUITE_P(Tables, ShippedCataloguePairsTest, ::testing::Values("vretena", "Navrtke", "krajv"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

// ---------------------------------------------------------------------------
// Coverage: every screw has its nut, its ends (25..63) and a bearing.

TEST(ShippedCatalogueTest, MountingCodesAreExactlyTheFour) {
    CatalogueTable t = openShipped("tiposlon");
    std::multiset<std::string> codes;
    for (t.moveFirst(); !t.atEnd(); t.moveNext())
        codes.insert(t.readText("oslonci"));
    EXPECT_EQ(codes, (std::multiset<std::string>{"oo", "uo", "us", "uu"}));

    // Stiffer ends carry more and turn faster: fixed-fixed first, fixed-free last.
    double lastF = 1e9, lastN = 1e9;
    for (const char* code : {"uu", "uo", "oo", "us"}) {
        ASSERT_TRUE(t.findText("oslonci", code)) << code;
        EXPECT_LT(t.readNumber("lambdaf"), lastF) << code;
        EXPECT_LT(t.readNumber("lambdan"), lastN) << code;
        lastF = t.readNumber("lambdaf");
        lastN = t.readNumber("lambdan");
    }
}

TEST(ShippedCatalogueTest, EveryScrewHasItsNut) {
    auto screws = readRows("vretena", kScrewNumbers);
    CatalogueTable nuts = openShipped("Navrtke");
    for (const Row& s : screws) {
        ASSERT_TRUE(nuts.findD0Hzv(s["d0"], s["hzv"])) << "no nut for screw " << pairName(s);
        EXPECT_EQ(nuts.readNumber("dj"), s["dj"]) << "nut " << pairName(s) << ": dj differs from the screw";
        EXPECT_EQ(nuts.readNumber("Ca"), s["C"])
            << "nut " << pairName(s) << ": Ca differs from the screw's C";
    }
    EXPECT_EQ(nuts.rowCount(), screws.size()) << "a nut without its screw";
}

TEST(ShippedCatalogueTest, EndDimensionsExactlyForNominalDiameters25To63) {
    auto screws = readRows("vretena", kScrewNumbers);
    CatalogueTable ends = openShipped("krajv");
    std::size_t covered = 0;
    for (const Row& s : screws) {
        bool inRange = s["d0"] >= 25 && s["d0"] <= 63;
        bool found = ends.findD0Hzv(s["d0"], s["hzv"]);
        EXPECT_EQ(found, inRange) << "screw " << pairName(s)
                                  << (inRange ? " has no end dimensions"
                                              : " has end dimensions out of range");
        if (!found) continue;
        ++covered;
        EXPECT_EQ(ends.readNumber("dm"), s["d"])
            << "screw " << pairName(s) << ": seat d differs from krajv dm";
    }
    EXPECT_EQ(ends.rowCount(), covered) << "end dimensions of a screw that is not in vretena";
}

TEST(ShippedCatalogueTest, BearingFitsEveryScrewSeat) {
    auto screws = readRows("vretena", kScrewNumbers);
    CatalogueTable bearings = openShipped("NIPPON");
    CatalogueTable ends = openShipped("krajv");
    for (const Row& s : screws) {
        ASSERT_TRUE(bearings.findAtLeast("d", s["d"]))
            << "no bearing bore reaches the seat of " << pairName(s);
        // The fixed-end seat takes a pair of the bearing the look-up gives.
        if (ends.findD0Hzv(s["d0"], s["hzv"]))
            EXPECT_GE(ends.readNumber("L"), 2 * bearings.readNumber("B"))
                << "screw " << pairName(s) << ": seat too short for two bearings of width "
                << bearings.readNumber("B");
    }
}

// Where two bearings share a bore the scan must meet the lighter one first.
TEST(ShippedCatalogueTest, SharedBoresListTheLighterBearingFirst) {
    auto rows = readRows("NIPPON", kBearingNumbers);
    for (std::size_t k = 1; k < rows.size(); ++k)
        if (rows[k]["d"] == rows[k - 1]["d"])
            EXPECT_GT(rows[k]["De"], rows[k - 1]["De"])
                << "NIPPON row " << rows[k].index << " is lighter than the row before of the same bore";
}

// A design whose required capacity stays below the largest Ca always gets a
// nut: the smallest nut above it. Re-choosing the screw by that nut's dj lands
// on a screw at least as strong as the nut.
TEST(ShippedCatalogueTest, NutScanServesEveryCapacityBelowTheLargest) {
    auto nutRows = readRows("Navrtke", {"Ca", "dj"});
    std::vector<double> ratings;
    for (const Row& r : nutRows)
        ratings.push_back(r["Ca"]);
    double largest = *std::max_element(ratings.begin(), ratings.end());

    std::vector<double> required = {0, 1, largest - 0.5};
    for (double ca : ratings) {
        required.push_back(ca - 0.5);
        if (ca < largest) required.push_back(ca); // a nut equal to Cp is passed over
    }
    CatalogueTable nuts = openShipped("Navrtke");
    CatalogueTable screws = openShipped("vretena");
    for (double cp : required) {
        ASSERT_TRUE(nuts.findAbove("Ca", cp)) << "no nut for Cp " << cp;
        double found = nuts.readNumber("Ca");
        double smallestAbove = largest;
        for (double ca : ratings)
            if (ca > cp) smallestAbove = std::min(smallestAbove, ca);
        EXPECT_EQ(found, smallestAbove) << "Cp " << cp << ": the scan passed over a weaker adequate nut";

        ASSERT_TRUE(screws.findAtLeast("dj", nuts.readNumber("dj"))) << "no screw for the nut of Cp " << cp;
        EXPECT_GE(screws.readNumber("C"), found) << "Cp " << cp << ": the screw re-chosen by dj "
                                                 << nuts.readNumber("dj") << " is weaker than the nut";
    }
    EXPECT_FALSE(nuts.findAbove("Ca", largest));
}

// ---------------------------------------------------------------------------
// Geometry: each table's rows agree as on a drawing.

struct Rule {
    const char* name;
    std::function<bool(const Row&)> holds;
};

void checkRules(const char* table, const std::vector<Row>& rows, const std::vector<Rule>& rules) {
    ASSERT_FALSE(rows.empty()) << table;
    for (const Row& r : rows)
        for (const Rule& rule : rules)
            EXPECT_TRUE(rule.holds(r)) << table << " " << rowName(r) << " breaks: " << rule.name;
}

bool same(double a, double b) {
    return std::fabs(a - b) < 1e-9;
}

TEST(ShippedCatalogueTest, ScrewsAreConsistent) {
    checkRules("vretena", readRows("vretena", kScrewNumbers),
               {
                   {"root diameter below nominal", [](const Row& r) { return r["dj"] < r["d0"]; }},
                   {"bearing seat below the root diameter", [](const Row& r) { return r["d"] < r["dj"]; }},
                   {"whole number of circuits", [](const Row& r) { return r["i"] == std::floor(r["i"]); }},
               });
}

// The nut from its collar end face: centring collar D3 x L2, flange D6 x L7
// with two flats D7, body D1 x L1; along the body the return tube (L11 from
// the flange, L10 long, L12 short of the end face) stands out to d4max.
TEST(ShippedCatalogueTest, NutsAreConsistent) {
    checkRules(
        "Navrtke", readRows("Navrtke", kNutNumbers, kNutTexts),
        {
            {"body D1 above d0", [](const Row& r) { return r["d1"] > r["d0"]; }},
            {"centring collar between screw and body (d0 < D3 < D1)",
             [](const Row& r) { return r["d0"] < r["D3"] && r["D3"] < r["d1"]; }},
            {"D6 > D4 > D1", [](const Row& r) { return r["D6"] > r["D4"] && r["D4"] > r["d1"]; }},
            {"holes clear the body (D4 - D5 > D1)", [](const Row& r) { return r["D4"] - r["d5"] > r["d1"]; }},
            {"holes inside the flange (D4 + D5 < D6)",
             [](const Row& r) { return r["D4"] + r["d5"] < r["D6"]; }},
            {"flats between body and flange rim (D1 < D7 < D6)",
             [](const Row& r) { return r["d1"] < r["D7"] && r["D7"] < r["D6"]; }},
            {"return tube over the body, under the flange rim (D1 < d4max < D6)",
             [](const Row& r) { return r["d1"] < r["d4max"] && r["d4max"] < r["D6"]; }},
            {"nut length L = L2 + L7 + L1",
             [](const Row& r) { return same(r["L"], r["L2"] + r["L7"] + r["L1"]); }},
            {"body length L1 = L11 + L10 + L12",
             [](const Row& r) { return same(r["L1"], r["L11"] + r["L10"] + r["L12"]); }},
            {"collar shorter than the flange (L2 < L7)", [](const Row& r) { return r["L2"] < r["L7"]; }},
            {"lubrication hole in mid-flange (L8 = L2 + L7/2)",
             [](const Row& r) { return same(r["L8"], r["L2"] + r["L7"] / 2); }},
            {"six holes up to d0 32, eight above",
             [](const Row& r) { return r.text.at("tip") == (r["d0"] <= 32 ? "1" : "2"); }},
            {"model names the screw",
             [](const Row& r) {
                 return r.text.at("model").find(" " + pairName(r) + "-") != std::string::npos;
             }},
        });
}

// The fixed end from its face: keyed journal d12 x L13 (keyway L11 long,
// L5 from the face), lock-nut thread d11 x L1, relief d1 x L2, bearing seat
// dm x L, then the plain shoulder L3 of the body. The simple end: journal
// d15 x L15, then the seat d14 x L4.
TEST(ShippedCatalogueTest, ScrewEndsAreConsistent) {
    checkRules(
        "krajv", readRows("krajv", kEndNumbers),
        {
            {"journal below seat below d0 (d12 < dm < d0)",
             [](const Row& r) { return r["d12"] < r["dm"] && r["dm"] < r["d0"]; }},
            {"lock-nut thread of the seat diameter (d11 = dm)",
             [](const Row& r) { return r["d11"] == r["dm"]; }},
            {"journal below relief below thread (d12 < d1 < d11)",
             [](const Row& r) { return r["d12"] < r["d1"] && r["d1"] < r["d11"]; }},
            {"end face to body shoulder L12 = L13 + L1 + L2 + L",
             [](const Row& r) { return same(r["L12"], r["L13"] + r["L1"] + r["L2"] + r["L"]); }},
            {"keyway within the journal (L5 + L11 < L13)",
             [](const Row& r) { return r["L5"] + r["L11"] < r["L13"]; }},
            {"relief narrower than the thread (L2 < L1)", [](const Row& r) { return r["L2"] < r["L1"]; }},
            {"body shoulder shorter than the seat (L3 < L)", [](const Row& r) { return r["L3"] < r["L"]; }},
            {"simple end d15 < d14 < d0",
             [](const Row& r) { return r["d15"] < r["d14"] && r["d14"] < r["d0"]; }},
            {"simple end length L14 = L15 + L4",
             [](const Row& r) { return same(r["L14"], r["L15"] + r["L4"]); }},
        });
}

TEST(ShippedCatalogueTest, BearingsAreConsistent) {
    auto rows = readRows("NIPPON", kBearingNumbers, {"oznaka"});
    checkRules(
        "NIPPON", rows,
        {
            {"d < d1 < d2 < De2 < De1 < De",
             [](const Row& r) {
                 return r["d"] < r["d1"] && r["d1"] < r["d2"] && r["d2"] < r["De2"] && r["De2"] < r["De1"] &&
                        r["De1"] < r["De"];
             }},
            {"oil runs faster than grease (ngu > ngm)", [](const Row& r) { return r["ngu"] > r["ngm"]; }},
            {"more bearings are stiffer (CB2 < CB3 < CB4)",
             [](const Row& r) { return r["CB2"] < r["CB3"] && r["CB3"] < r["CB4"]; }},
            {"designation names bore, outside diameter and width",
             [](const Row& r) {
                 return r.text.at("oznaka") == "AKL " + formatNumber(r["d"]) + "-" + formatNumber(r["De"]) +
                                                   "-" + formatNumber(r["B"]);
             }},
        });
}

} // namespace
} // namespace korvalis
