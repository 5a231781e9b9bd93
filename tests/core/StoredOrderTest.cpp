// A catalogue edited directly, with a row appended out of order: the steps
// whose lookup takes the first row that reaches a threshold refuse it and
// name the table and the row; exact lookups and the listings go on.
#include "catalogue/StoredOrder.h"
#include "catalogue/CatalogueTable.h"
#include "design/ComputeDutyCycle.h"
#include "design/SelectSupportBearing.h"
#include "design/SizeNewScrew.h"
#include "dimensions/CatalogueListings.h"
#include "dimensions/FindEndAndNutDimensions.h"
#include "existing/CheckExistingScrew.h"

#include "support/CatalogueFiles.h"
#include "support/FixtureCatalogue.h"
#include "support/ShippedDesigns.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace korvalis {
namespace {

using testing::FixtureCatalogue;

// The shipped catalogue with one more statement at the end of its source.
std::string shippedWith(const std::string& sql) {
    // One transaction: a statement each would wait for the disk every time.
    return "BEGIN;" + testing::readFile(std::string(KORVALIS_SOURCE_DIR) + "/data/vretena.sql") + sql +
           "COMMIT;";
}

const char* kAppendedScrew = "INSERT INTO vretena VALUES (16, 10, 13.32, 5800, 2, 7.79, 12);";
const char* kAppendedNut =
    "INSERT INTO Navrtke VALUES (5800, 13.32, 16, 10, 'FDN 16x10-2', 35, 28, 26, 38, 5.5, "
    "48, 40, 45, 30, 5, 10, 10, 24, 3, 3, '1', 70000, 8900);";
const char* kAppendedBearing =
    "INSERT INTO NIPPON VALUES (12, 32, 10, 18, 20, 26, 24, 'AKL 12-32-10', 12000, 9000, 400, 600, 800, "
    "9000, 12000);";

// The hand-checked design at the start of each step.
DesignRecord entered() {
    return testing::handCheckedInputs();
}

DutyCycle dutyRows() {
    return testing::kHandCheckedDesign.duty;
}

DesignRecord sized() {
    DesignRecord r = entered();
    EXPECT_TRUE(sizeNewScrew(r, testing::shippedCatalogue(), ".").done());
    return r;
}

DesignRecord dutyDone() {
    DesignRecord r = sized();
    EXPECT_TRUE(computeDutyCycle(r, dutyRows(), testing::shippedCatalogue(), ".").done());
    return r;
}

struct RefusalCase {
    const char* name;
    const char* appended;
    DesignRecord (*start)();
    // Runs the step; its message when it refused for a catalogue fault, else "".
    std::string (*step)(DesignRecord&, const CatalogueLocation&);
    const char* message;
};

void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << c.name;
}

class OutOfOrderRefusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(OutOfOrderRefusal, StepRefusesNamingTableAndRowAndWritesNothing) {
    const RefusalCase& c = GetParam();
    FixtureCatalogue cat(shippedWith(c.appended));
    DesignRecord r = c.start();
    const DesignRecord before = r;
    EXPECT_EQ(c.step(r, cat.location()), c.message);
    EXPECT_EQ(r, before);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, OutOfOrderRefusal,
    ::testing::Values(
        RefusalCase{
            "Sizing", kAppendedScrew, entered,
            [](DesignRecord& r, const CatalogueLocation& c) {
                auto o = sizeNewScrew(r, c, ",");
                return o.reason == SizingResult::CatalogueFault ? o.message : "";
            },
            "Tabela vretena u katalogu nije uređena po rastućim vrednostima polja dj: red 23 (d0 16, hzv 10) "
            "sa dj "
            "13,32 stoji posle reda 22 sa dj 74,91. Program uzima prvi odgovarajući red, pa bi izbor bio "
            "pogrešan. Urediti katalog alatom korvalis-katalog (uvezi)."},
        RefusalCase{
            "DutyCycle", kAppendedNut, sized,
            [](DesignRecord& r, const CatalogueLocation& c) {
                auto o = computeDutyCycle(r, dutyRows(), c, ",");
                return o.reason == DutyCycleResult::CatalogueFault ? o.message : "";
            },
            "Tabela Navrtke u katalogu nije uređena po rastućim vrednostima polja Ca: red 23 (d0 16, hzv 10) "
            "sa Ca "
            "5800 stoji posle reda 22 sa Ca 134300. Program uzima prvi odgovarajući red, pa bi izbor bio "
            "pogrešan. Urediti katalog alatom korvalis-katalog (uvezi)."},
        // The duty cycle moves this design to a larger screw, found again in vretena.
        RefusalCase{
            "DutyCycleScrews", kAppendedScrew, sized,
            [](DesignRecord& r, const CatalogueLocation& c) {
                auto o = computeDutyCycle(r, dutyRows(), c, ",");
                return o.reason == DutyCycleResult::CatalogueFault ? o.message : "";
            },
            "Tabela vretena u katalogu nije uređena po rastućim vrednostima polja dj: red 23 (d0 16, hzv 10) "
            "sa dj "
            "13,32 stoji posle reda 22 sa dj 74,91. Program uzima prvi odgovarajući red, pa bi izbor bio "
            "pogrešan. Urediti katalog alatom korvalis-katalog (uvezi)."},
        RefusalCase{"Bearing", kAppendedBearing, dutyDone,
                    [](DesignRecord& r, const CatalogueLocation& c) {
                        auto o = selectSupportBearing(r, "Podmazivanje uljem", "Tri lezaja u paketu", c, ",");
                        return o.reason == BearingResult::CatalogueFault ? o.message : "";
                    },
                    "Tabela NIPPON u katalogu nije uređena po rastućim vrednostima polja d: red 15 sa d 12 "
                    "stoji posle reda 14 "
                    "sa d 60. Program uzima prvi odgovarajući red, pa bi izbor bio pogrešan. Urediti katalog "
                    "alatom korvalis-katalog (uvezi)."}),
    [](const auto& info) { return std::string(info.param.name); });

// Looked up by d0 and hzv exactly, or listed whole, a row is found wherever it stands.
TEST(StoredOrderTest, ExactLookupsAndListingsDoNotDependOnTheOrder) {
    FixtureCatalogue cat(shippedWith(std::string(kAppendedScrew) + kAppendedNut));
    DesignRecord existing;
    existing.d0 = 16;
    existing.hzv = 10;
    existing.Qmax = 500;
    existing.Ln = 800;
    existing.kFiks = 4;
    existing.fiksniTekst = "oba";
    const auto checked = checkExistingScrew(existing, cat.location(), ".");
    ASSERT_TRUE(checked.done()) << checked.message;
    EXPECT_EQ(existing.C, 5800);

    const ScrewListing listing = listCatalogueScrews(cat.location(), ".");
    ASSERT_TRUE(listing.done()) << listing.message;
    ASSERT_EQ(listing.d0.size(), 23u);
    EXPECT_EQ(listing.hzv.back(), "10");

    const DimensionsLookup dimensions = findEndAndNutDimensions(40, 10, cat.location(), ".");
    EXPECT_TRUE(dimensions.done()) << dimensions.message;
}

// Rows without a number in the key are left to the read that meets them.
TEST(StoredOrderTest, ScansCompareOnlyTheRowsThatHoldANumber) {
    FixtureCatalogue cat(
        "CREATE TABLE NIPPON (d REAL, oznaka TEXT);"
        "INSERT INTO NIPPON VALUES (15, 'a'), (NULL, 'b'), (17, 'c'), ('x', 'd'), (16, 'e');");
    CatalogueTable t = openCatalogueTable(cat.location(), "NIPPON", ".");
    const auto found = descents(t, "d");
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].row, 4u);
    EXPECT_EQ(found[0].rowBefore, 2u);
    try {
        t.findAtLeast("d", 10);
        FAIL() << "a table out of order was scanned";
    } catch (const CatalogueError& e) {
        EXPECT_EQ(e.fault(), CatalogueFault::OutOfOrder);
    }
    FixtureCatalogue inOrder("CREATE TABLE NIPPON (d REAL); INSERT INTO NIPPON VALUES (15), (NULL), (17);");
    CatalogueTable sound = openCatalogueTable(inOrder.location(), "NIPPON", ".");
    EXPECT_TRUE(sound.findAtLeast("d", 10));
    EXPECT_EQ(sound.readNumber("d"), 15);
    EXPECT_THROW(sound.findAbove("d", 15), CatalogueError); // the empty cell, as before
}

} // namespace
} // namespace korvalis
