// End and nut dimensions of a screw, the nut frame caption, and the
// catalogue browser's listings.
#include "dimensions/CatalogueListings.h"
#include "dimensions/FindEndAndNutDimensions.h"

#include "support/FixtureCatalogue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvalis {
namespace {

using testing::FixtureCatalogue;
using Texts = std::vector<std::string>;

// Column order matters: the INSERTs below give their values in this order. d11 is declared REAL
// but receives texts such as 'M17x1'; SQLite keeps a text that is not a number as a text.
const char* kEndColumns =
    "d0 REAL, hzv REAL, dm REAL, d1 REAL, d11 REAL, d12 REAL, L REAL, L1 REAL, L2 REAL, L3 REAL, "
    "L5 REAL, L11 REAL, L12 REAL, L13 REAL, d14 REAL, d15 REAL, L4 REAL, L14 REAL, L15 REAL";
// Ca, dj, d0 and hzv come before the nut's model and its measures; the last column, tip, is a
// text.
const char* kNutColumns =
    "Ca REAL, dj REAL, d0 REAL, hzv REAL, model TEXT, d4max REAL, d1 REAL, D3 REAL, D4 REAL, d5 REAL, "
    "D6 REAL, D7 REAL, L REAL, L1 REAL, L2 REAL, L7 REAL, L8 REAL, L10 REAL, L11 REAL, L12 REAL, tip TEXT";

// krajv: (40, 10) twice, (40, 5) before them; navrtke lacks (63, 10).
std::string catalogueSql() {
    // The second (40, 10) row of each table holds only filler values, so reading it instead of the
    // first would fail the checks. The nut table is created as "Navrtke", while SQLite matches
    // table names without regard to case. (40, 5) and (63, 10) have end rows but no nut row.
    return std::string("CREATE TABLE krajv (") + kEndColumns + ");" +
           "INSERT INTO krajv VALUES (25, 5, 17, 16.5, 'M17x1', 14, 20, 18, 10, 12, 6, 2, 55, 4, 17, 15, 20, "
           "35, 5);"
           "INSERT INTO krajv VALUES (40, 5, 25, 24, 'M25x1.5', 20, 26, 22, 11, 13, 7, 3, 70, 5, 25, 22, 26, "
           "45, 6);"
           "INSERT INTO krajv VALUES (40, 10, 30, 29.5, 'M30x1.5', 25, 28, 24, 12, 14, 8, 4, 80, 6, 30, 27, "
           "28, 50, 7);"
           "INSERT INTO krajv VALUES (40, 10, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, "
           "99, 99);"
           "INSERT INTO krajv VALUES (63, 10, 45, 44, 'M45x1.5', 40, 40, 30, 14, 16, 10, 5, 110, 8, 45, 40, "
           "40, 70, 9);"
           "CREATE TABLE Navrtke (" +
           kNutColumns + ");" +
           "INSERT INTO Navrtke VALUES (9000, 21, 25, 5, 'FDM 25x5', 25.5, 40, 62, 51, 6.6, 62, 48, 50, 10, "
           "10, 12, 8, 40, 5, 12, '1');"
           "INSERT INTO Navrtke VALUES (30000, 34, 40, 10, 'FDM 40x10', 40.5, 63, 93, 78, 9, 93, 70, 95, 14, "
           "14, 16, 10, 70, 7, 16, '2');"
           "INSERT INTO Navrtke VALUES (31000, 34, 40, 10, 'drugi', 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, "
           "1, 1, '1');";
}

TEST(FindEndAndNutDimensionsTest, ReadsEveryFieldOfTheFirstMatchingRows) {
    FixtureCatalogue cat(catalogueSql());
    // With "," the number 29.5 prints as "29,5", while a stored text such as "M30x1.5" is left as
    // it is.
    auto found = findEndAndNutDimensions(40, 10, cat.location(), ",");
    ASSERT_TRUE(found.done()) << found.message;
    EXPECT_TRUE(found.message.empty());

    // The 17 texts follow the krajv columns after d0 and hzv, in order: 30 is dm and 29.5 is d1.
    EndDimensions ends{"30", "29,5", "M30x1.5", "25", "28", "24", "12", "14", "8",
                       "4",  "80",   "6",       "30", "27", "28", "50", "7"};
    EXPECT_EQ(found.ends, ends); // d from the column dm; numbers with the locale's comma
    // The nut texts are the model followed by the columns from d4max to tip; Ca, dj, d0 and hzv
    // are not among them.
    NutDimensions nut{"FDM 40x10", "40,5", "63", "93", "78", "9", "93", "70", "95",
                      "14",        "14",   "16", "10", "70", "7", "16", "2"};
    EXPECT_EQ(found.nut, nut); // D1 from d1, D5 from d5
}

struct LookupCase {
    const char* name;
    double d0, hzv;
    DimensionsResult reason;
};

class DimensionsRange : public ::testing::TestWithParam<LookupCase> {};

// The range 25 to 63 includes both ends. On NoData the fixed message is given and both dimension
// groups stay empty.
TEST_P(DimensionsRange, LooksUpOnlyScrewsFrom25To63) {
    const LookupCase& c = GetParam();
    FixtureCatalogue cat(catalogueSql());
    auto found = findEndAndNutDimensions(c.d0, c.hzv, cat.location(), ".");
    EXPECT_EQ(found.reason, c.reason);
    if (c.reason == DimensionsResult::NoData) {
        EXPECT_EQ(found.message, "U bazi ne postoje podaci za proracunato vreteno");
        EXPECT_EQ(found.ends, EndDimensions{});
        EXPECT_EQ(found.nut, NutDimensions{});
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DimensionsRange,
    ::testing::Values(LookupCase{"LowerBoundIncluded", 25, 5, DimensionsResult::Done},
                      LookupCase{"BelowRange", 24.9, 5, DimensionsResult::NoData},
                      LookupCase{"AboveRange", 63.1, 10, DimensionsResult::NoData},
                      LookupCase{"PairMissingFromEnds", 40, 7, DimensionsResult::NoData},
                      // (63, 10) has its ends but no nut; the upper bound itself passes the range test.
                      LookupCase{"PairMissingFromNuts", 63, 10, DimensionsResult::NoData}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FindEndAndNutDimensionsTest, UpperBoundIsLookedUp) {
    // Adding a nut row for (63, 10) makes the upper bound itself a successful lookup.
    std::string sql = catalogueSql() +
                      "INSERT INTO Navrtke VALUES (90000, 56, 63, 10, 'FDM 63x10', 1, 1, 1, 1, 1, 1, 1, 1, "
                      "1, 1, 1, 1, 1, 1, 1, '2');";
    FixtureCatalogue cat(sql);
    auto found = findEndAndNutDimensions(63, 10, cat.location(), ".");
    ASSERT_TRUE(found.done()) << found.message;
    EXPECT_EQ(found.ends.dm, "45");
    EXPECT_EQ(found.nut.model, "FDM 63x10");
}

TEST(FindEndAndNutDimensionsTest, TheEndTableIsOpenedBeforeTheRangeTest) {
    FixtureCatalogue cat("CREATE TABLE vretena (d0 REAL);");
    // d0 100 is outside the range, yet the missing table is reported, so the table is opened
    // before the range test.
    auto found = findEndAndNutDimensions(100, 10, cat.location(), ".");
    EXPECT_EQ(found.reason, DimensionsResult::CatalogueFault);
    EXPECT_EQ(found.message, "U katalogu vretena.sqlite nema tabele krajv.");
}

TEST(FindEndAndNutDimensionsTest, AnEmptyCellIsACatalogueFault) {
    // A row holding only d0 and hzv leaves the other fields NULL. The fault names dm, the first
    // field read after the keys.
    std::string sql = std::string("CREATE TABLE krajv (") + kEndColumns + ");" +
                      "INSERT INTO krajv (d0, hzv) VALUES (40, 10);";
    FixtureCatalogue cat(sql);
    auto found = findEndAndNutDimensions(40, 10, cat.location(), ".");
    EXPECT_EQ(found.reason, DimensionsResult::CatalogueFault);
    EXPECT_EQ(found.message, "U tabeli krajv kataloga polje dm je prazno.");
}

TEST(FindEndAndNutDimensionsTest, ReadsTheSizesAsNumbersForTheDrawings) {
    FixtureCatalogue cat(catalogueSql());
    auto found = findEndAndNutDimensions(40, 10, cat.location(), ",");
    ASSERT_TRUE(found.done()) << found.message;
    // The thread stored as a text is shown as it is, but draws nothing.
    EXPECT_EQ(found.ends.d11, "M30x1.5");
    // The endMeasures fail on d11 because it is not a number, while the end texts are still
    // returned.
    EXPECT_FALSE(found.endMeasures.value);
    EXPECT_EQ(found.endMeasures.problem, "U tabeli krajv kataloga polje d11 ne sadrži broj.");
    ASSERT_TRUE(found.nutMeasures.value) << found.nutMeasures.problem;
    // The nut measures start with d0, hzv and dj and run from d4max to L12. The last value, 8,
    // comes from the tip text '2'.
    const NutMeasures nut{40, 10, 34, 40.5, 63, 93, 78, 9, 93, 70, 95, 14, 14, 16, 10, 70, 7, 16, 8};
    EXPECT_EQ(*found.nutMeasures.value, nut); // flange shape 2: eight holes
}

TEST(NutFrameCaptionTest, EndsInTheNominalDiameter) {
    // A whole d0 prints without decimals, and 40.5 prints with the separator that was passed in.
    EXPECT_EQ(nutFrameCaption(40, "."), "preporucene mere navrtke za vreteno nazivnog precnika d0 40");
    EXPECT_EQ(nutFrameCaption(40.5, ","), "preporucene mere navrtke za vreteno nazivnog precnika d0 40,5");
}

// ---- catalogue browser --------------------------------------------------------

TEST(ListCatalogueScrewsTest, ListsEveryScrewInStoredOrder) {
    // The columns i, ki and d are in the table but appear in no list.
    FixtureCatalogue cat(R"sql(
        CREATE TABLE vretena (d0 REAL, hzv REAL, dj REAL, C REAL, i REAL, ki REAL, d REAL);
        INSERT INTO vretena VALUES (16, 5, 13.32, 7310, 3, 10, 12);
        INSERT INTO vretena VALUES (20, 5, 17.32, 14900, 4, 11, 15);
        INSERT INTO vretena VALUES (25, 10, 21.74, 22100, 4, 13, 17);)sql");
    auto list = listCatalogueScrews(cat.location(), ",");
    ASSERT_TRUE(list.done()) << list.message;
    EXPECT_EQ(list.d0, (Texts{"16", "20", "25"}));          // List1
    EXPECT_EQ(list.dj, (Texts{"13,32", "17,32", "21,74"})); // List2
    EXPECT_EQ(list.hzv, (Texts{"5", "5", "10"}));           // List3
    EXPECT_EQ(list.C, (Texts{"7310", "14900", "22100"}));   // List4
}

TEST(ListEndDimensionsTest, FillsBothGroupsFromTheSameRows) {
    FixtureCatalogue cat(catalogueSql());
    auto list = listEndDimensions(cat.location(), ".");
    ASSERT_TRUE(list.done()) << list.message;
    // The listing keeps both (40, 10) rows, filler row included, so it does not skip duplicates
    // the way the lookup does.
    const Texts d0{"25", "40", "40", "40", "63"};
    EXPECT_EQ(list.d0, d0);      // List1
    EXPECT_EQ(list.d0Lower, d0); // List15
    EXPECT_EQ(list.hzv, (Texts{"5", "5", "10", "10", "10"}));
    EXPECT_EQ(list.hzvLower, list.hzv);
    EXPECT_EQ(list.L, (Texts{"20", "26", "28", "99", "40"}));
    EXPECT_EQ(list.L1, (Texts{"18", "22", "24", "99", "30"}));
    EXPECT_EQ(list.dm, (Texts{"17", "25", "30", "99", "45"}));                    // column "d [mm]"
    // d11 stays a text, so the thread sizes list as stored.
    EXPECT_EQ(list.d11, (Texts{"M17x1", "M25x1.5", "M30x1.5", "99", "M45x1.5"})); // column "d5 [mm]"
    EXPECT_EQ(list.d12, (Texts{"14", "20", "25", "99", "40"}));
    EXPECT_EQ(list.L12, (Texts{"55", "70", "80", "99", "110"}));
    EXPECT_EQ(list.L4, (Texts{"20", "26", "28", "99", "40"}));
    EXPECT_EQ(list.L14, (Texts{"35", "45", "50", "99", "70"}));
    EXPECT_EQ(list.d15, (Texts{"15", "22", "27", "99", "40"}));
    EXPECT_EQ(list.d14, (Texts{"17", "25", "30", "99", "45"}));
}

TEST(ListEndDimensionsTest, OneRowIsListedOnceInEveryList) {
    std::string sql = std::string("CREATE TABLE krajv (") + kEndColumns + ");" +
                      "INSERT INTO krajv VALUES (32, 5, 20, 19, 20, 16, 22, 18, 10, 12, 6, 2, 60, 4, 20, 17, "
                      "22, 40, 5);";
    FixtureCatalogue cat(sql);
    auto list = listEndDimensions(cat.location(), ".");
    ASSERT_TRUE(list.done());
    // Each of the 14 lists gets exactly one entry per catalogue row.
    for (const Texts* column :
         {&list.d0, &list.hzv, &list.L, &list.L1, &list.dm, &list.d11, &list.d12, &list.L12, &list.L4,
          &list.L14, &list.d15, &list.d14, &list.hzvLower, &list.d0Lower})
        EXPECT_EQ(column->size(), 1u);
}

struct ListingFailure {
    const char* name;
    const char* sql;
    // Selects which listing the case calls.
    bool ends; // listEndDimensions, else listCatalogueScrews
    ListingResult reason;
    const char* message;
};

class ListingRefusal : public ::testing::TestWithParam<ListingFailure> {};

// On failure both listings return with their lists empty; two lists of each are checked.
TEST_P(ListingRefusal, ReportsWithoutLists) {
    const ListingFailure& c = GetParam();
    FixtureCatalogue cat(c.sql);
    if (c.ends) {
        auto list = listEndDimensions(cat.location(), ".");
        EXPECT_EQ(list.reason, c.reason);
        EXPECT_EQ(list.message, c.message);
        EXPECT_TRUE(list.d0.empty() && list.L4.empty());
    } else {
        auto list = listCatalogueScrews(cat.location(), ".");
        EXPECT_EQ(list.reason, c.reason);
        EXPECT_EQ(list.message, c.message);
        EXPECT_TRUE(list.d0.empty() && list.C.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ListingRefusal,
    ::testing::Values(
        ListingFailure{"EmptyScrewTable", "CREATE TABLE vretena (d0 REAL, hzv REAL, dj REAL, C REAL);", false,
                       ListingResult::EmptyTable,
                       "U katalogu nema nijednog vretena za prikaz. Dopuniti tabelu vretena u katalogu !"},
        ListingFailure{"EmptyEndTable", "CREATE TABLE krajv (d0 REAL);", true, ListingResult::EmptyTable,
                       "U katalogu nema preporučenih mera krajeva vretena za prikaz. "
                       "Dopuniti tabelu krajv u katalogu !"},
        ListingFailure{"MissingScrewTable", "CREATE TABLE krajv (d0 REAL);", false,
                       ListingResult::CatalogueFault, "U katalogu vretena.sqlite nema tabele vretena."},
        ListingFailure{"MissingFieldHalfwayThrough",
                       "CREATE TABLE krajv (d0 REAL, hzv REAL, dm REAL, d11 REAL, d12 REAL, L REAL, L1 REAL, "
                       "L12 REAL); INSERT INTO krajv VALUES (25, 5, 1, 1, 1, 1, 1, 1);",
                       true, ListingResult::CatalogueFault, "U tabeli krajv kataloga nema polja L4."}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace korvalis
