// Invariants of the catalogue that ships with the program: every rule of the
// catalogue (the tool's check), and what this catalogue keeps beyond them.
#include "catalogue/CatalogueTable.h"
#include "catalogue/tool/CatalogueRules.h"
#include "common/NumberText.h"

#include "support/FixtureCatalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace korvalis {
namespace {

CatalogueTable openShipped(std::string_view table) {
    return openCatalogueTable(testing::shippedCatalogue(), table, ".");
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
const std::vector<std::string> kNutNumbers = {"Ca", "dj", "d0",  "hzv", "d4max", "d1", "D3",
                                              "D4", "d5", "D6",  "D7",  "L",     "L1", "L2",
                                              "L7", "L8", "L10", "L11", "L12"};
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
// The catalogue's own rules, which the tool checks any catalogue by: tables,
// fields and values, the orders of the scans, one row per screw, its nut,
// ends and bearing, and the relations of the drawings.

TEST(ShippedCatalogueTest, KeepsEveryRuleOfTheCatalogue) {
    std::string listed;
    for (const CatalogueProblem& p : checkCatalogueFile(testing::shippedCatalogue()))
        listed += describe(p) + "\n";
    EXPECT_EQ(listed, "");
}

// ---------------------------------------------------------------------------
// Beyond the rules: what the shipped rows choose where any order or value
// would do.

// The ends listed by diameter, and the thickest screw alone on the last row.
TEST(ShippedCatalogueTest, EndsAscendInD0AndTheThickestScrewStandsLast) {
    auto ends = readRows("krajv", {"d0", "hzv"});
    for (std::size_t k = 1; k < ends.size(); ++k)
        EXPECT_GE(ends[k]["d0"], ends[k - 1]["d0"])
            << "krajv " << rowName(ends[k]) << " below the row before";
    auto screws = readRows("vretena", {"dj"});
    ASSERT_GE(screws.size(), 2u);
    EXPECT_GT(screws.back()["dj"], screws[screws.size() - 2]["dj"])
        << "the last row must hold the greatest dj alone";
}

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
        if (rows[k]["dj"] == rows[k - 1]["dj"]) {
            EXPECT_LE(rows[k]["C"], rows[k - 1]["C"])
                << rowName(rows[k]) << " is stronger than " << rowName(rows[k - 1]) << " of the same dj";
        }
}

// Stiffer ends carry more and turn faster: fixed-fixed first, fixed-free last.
TEST(ShippedCatalogueTest, StifferEndsHaveLargerCoefficients) {
    CatalogueTable t = openShipped("tiposlon");
    double lastF = 1e9, lastN = 1e9;
    for (const char* code : {"uu", "uo", "oo", "us"}) {
        ASSERT_TRUE(t.findText("oslonci", code)) << code;
        EXPECT_LT(t.readNumber("lambdaf"), lastF) << code;
        EXPECT_LT(t.readNumber("lambdan"), lastN) << code;
        lastF = t.readNumber("lambdaf");
        lastN = t.readNumber("lambdan");
    }
}

// Ends only where the dimension screen looks them up, d0 25 to 63.
TEST(ShippedCatalogueTest, NoEndDimensionsOutsideNominalDiameters25To63) {
    for (const Row& e : readRows("krajv", {"d0", "hzv"}))
        EXPECT_TRUE(e["d0"] >= 25 && e["d0"] <= 63) << "krajv " << rowName(e) << " out of range";
}

// Where two bearings share a bore the scan must meet the lighter one first.
TEST(ShippedCatalogueTest, SharedBoresListTheLighterBearingFirst) {
    auto rows = readRows("NIPPON", kBearingNumbers);
    for (std::size_t k = 1; k < rows.size(); ++k)
        if (rows[k]["d"] == rows[k - 1]["d"]) {
            EXPECT_GT(rows[k]["De"], rows[k - 1]["De"])
                << "NIPPON row " << rows[k].index << " is lighter than the row before of the same bore";
        }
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
// Geometry: the shipped drawings' own conventions.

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

// The shipped nuts' own design, beyond the relations every nut keeps: the
// collar shorter than the flange, the lubrication hole in mid-flange, the
// hole count of DIN 69051-5 and a model name that names the screw.
TEST(ShippedCatalogueTest, NutsFollowTheirDesign) {
    checkRules(
        "Navrtke", readRows("Navrtke", kNutNumbers, kNutTexts),
        {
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

// Every shipped nut has the optional limits too: its speed-diameter limit and
// its static rating, which for a ball nut lies well above the dynamic one.
TEST(ShippedCatalogueTest, EveryNutHasItsStaticRatingAboveItsDynamicOne) {
    checkRules("Navrtke", readRows("Navrtke", {"Ca", "d0", "hzv", "DNmax", "C0a"}),
               {
                   {"a speed-diameter limit (DNmax > 0)", [](const Row& r) { return r["DNmax"] > 0; }},
                   {"static rating above the dynamic one (C0a > 1.5 Ca)",
                    [](const Row& r) { return r["C0a"] > 1.5 * r["Ca"]; }},
               });
}

// The shipped ends' own design: the lock-nut thread of the seat diameter, a
// relief narrower than the thread, a body shoulder shorter than the seat.
TEST(ShippedCatalogueTest, ScrewEndsFollowTheirDesign) {
    checkRules(
        "krajv", readRows("krajv", kEndNumbers),
        {
            {"lock-nut thread of the seat diameter (d11 = dm)",
             [](const Row& r) { return r["d11"] == r["dm"]; }},
            {"relief narrower than the thread (L2 < L1)", [](const Row& r) { return r["L2"] < r["L1"]; }},
            {"body shoulder shorter than the seat (L3 < L)", [](const Row& r) { return r["L3"] < r["L"]; }},
        });
}

// Every shipped bearing has its load ratings, the static one above the
// dynamic one as for every thrust ball bearing of this kind, and a bearing
// of a larger section never rates below a smaller one of the same bore.
TEST(ShippedCatalogueTest, EveryBearingHasItsLoadRatings) {
    const std::vector<Row> rows = readRows("NIPPON", {"d", "De", "Ca", "C0a"});
    checkRules("NIPPON", rows,
               {
                   {"static rating above the dynamic one (C0a > Ca > 0)",
                    [](const Row& r) { return r["C0a"] > r["Ca"] && r["Ca"] > 0; }},
               });
    for (std::size_t k = 1; k < rows.size(); ++k)
        if (rows[k]["d"] == rows[k - 1]["d"]) {
            EXPECT_GT(rows[k]["Ca"], rows[k - 1]["Ca"]) << rowName(rows[k]);
            EXPECT_GT(rows[k]["C0a"], rows[k - 1]["C0a"]) << rowName(rows[k]);
        }
}

TEST(ShippedCatalogueTest, BearingDesignationsNameTheirSize) {
    auto rows = readRows("NIPPON", kBearingNumbers, {"oznaka"});
    checkRules("NIPPON", rows,
               {
                   {"designation names bore, outside diameter and width",
                    [](const Row& r) {
                        return r.text.at("oznaka") == "AKL " + formatNumber(r["d"]) + "-" +
                                                          formatNumber(r["De"]) + "-" + formatNumber(r["B"]);
                    }},
               });
}

} // namespace
} // namespace korvalis
