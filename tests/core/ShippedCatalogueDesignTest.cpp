// One complete new design on the catalogue that ships with the program, from
// the inputs to the printed results, with every figure worked out by hand.
#include "common/NumberText.h"
#include "design/ComputeDutyCycle.h"
#include "design/SelectSupportBearing.h"
#include "design/SizeNewScrew.h"
#include "dimensions/CatalogueListings.h"
#include "dimensions/FindEndAndNutDimensions.h"
#include "existing/CheckExistingScrew.h"
#include "reports/ResultsReport.h"

#include "support/FixtureCatalogue.h"
#include "support/ShippedDesigns.h"

#include <gtest/gtest.h>

#include <string>

namespace korvalis {
namespace {

// Inputs of the design: stroke 1000 mm, rapid traverse 10000 mm/min,
// Qmax 1500 daN, Lf 1200 mm, Ln 1400 mm, Lh 20000 h, "Uobicajeni uslovi rada"
// (fw 1.5), "uklještenje-oslonac" (uo: lambdaf 2, lambdan 3.927), both
// bearings fixed axially. Duty cycle (400 daN, 5000 mm/min, 20 %),
// (800, 1000, 50), (1500, 200, 30). Bearings oiled, three in a package.
DesignRecord enteredInputs() {
    return testing::handCheckedInputs();
} // the first design of a run

TEST(ShippedCatalogueDesignTest, CompleteNewDesign) {
    const CatalogueLocation catalogue = testing::shippedCatalogue();
    DesignRecord r = enteredInputs();

    // Sizing. djminF = 0.1306 * (1200^2 * 1500 / 2)^0.25 = 0.1306 * 181.28 = 23.68:
    // the 25 mm screws (dj 21.74, 22.32) are too thin, 32x10 (dj 26.91) is first.
    // nbh = 10000 / 10 = 1000 o/min; djminN = 1.96 * 195 / 3.927^2 = 24.78: again
    // dj 26.91, not larger, so buckling governs.
    auto sized = sizeNewScrew(r, catalogue, ",");
    ASSERT_TRUE(sized.done()) << sized.message;
    EXPECT_EQ(r.djF, 26.91);
    EXPECT_EQ(r.djN, 26.91);
    EXPECT_EQ(r.kriterijum, "1");
    EXPECT_EQ(r.nbh, 1000);
    EXPECT_EQ(r.d0, 32);
    EXPECT_EQ(r.hzv, 10);
    EXPECT_EQ(r.dj, 26.91);
    EXPECT_EQ(r.C, 56400);
    EXPECT_EQ(r.i, 5);
    EXPECT_EQ(r.ki, 14.68);
    EXPECT_EQ(r.d, 25);

    // Duty cycle with lead 10: speeds 500, 100, 20 o/min, nm = 156, Qm = 694.47 daN,
    // L = 187.2 million revolutions, Cp = 187.2^(1/3) * 694.47 * 1.5 * 10 = 59591 N.
    // The nut of the 32x10 screw carries 56400 N only; the first nut above Cp is
    // FDN 40x10-5 (63400 N) for dj 34.91 > 26.91, so the design moves to 40x10.
    DutyCycle rows;
    rows[0] = {"400", "5000", "20"};
    rows[1] = {"800", "1000", "50"};
    rows[2] = {"1500", "200", "30"};
    auto duty = computeDutyCycle(r, rows, catalogue, ",");
    ASSERT_TRUE(duty.done()) << duty.message;
    EXPECT_NEAR(r.Cp, 59590.967881925666, 1e-8);
    EXPECT_EQ(r.djC, 34.91);
    EXPECT_EQ(r.d0, 40);
    EXPECT_EQ(r.hzv, 10);
    EXPECT_EQ(r.dj, 34.91);
    EXPECT_EQ(r.C, 63400);
    EXPECT_EQ(r.i, 5);
    EXPECT_EQ(r.ki, 17.69);
    EXPECT_EQ(r.d, 30);
    // Rnt = 2 * ((17.69*5)^2 * 15000)^(1/3) = 2 * 489.59 = 979.17; Rn = 587.50.
    EXPECT_NEAR(r.Rnt, 979.1719716829422, 1e-9);
    EXPECT_NEAR(r.Rn, 587.5031830097653, 1e-9);
    // A = 0.785 * 74.91^2 / 4 = 1101.26 mm^2; Rs = 4 * A * 21e4 / (1e3 * 1400) = 660.76.
    EXPECT_NEAR(r.Rs, 660.7550787749999, 1e-9);

    // Bearing: the first bore reaching d = 30 is AKL 30-62-15; oil 5600 o/min;
    // three bearings CB3 = 1520 N/um. 1/Rsis = 1/660.76 + 1/587.50 + 1/1520
    // = 0.0038734, Rsis = 258.169 cut to 258.16.
    auto bearing = selectSupportBearing(r, "Podmazivanje uljem", "Tri lezaja u paketu", catalogue, ",");
    ASSERT_TRUE(bearing.done()) << bearing.message;
    EXPECT_EQ(r.podmazivanje, "ulje");
    EXPECT_EQ(r.brojLezaja, "tri");
    EXPECT_EQ(r.d, 30);
    EXPECT_EQ(r.De, 62);
    EXPECT_EQ(r.B, 15);
    EXPECT_EQ(r.d1, 39.6);
    EXPECT_EQ(r.d2, 43.4);
    EXPECT_EQ(r.De1, 52.4);
    EXPECT_EQ(r.De2, 48.6);
    EXPECT_EQ(r.oznaka, "AKL 30-62-15");
    EXPECT_EQ(r.ngr, 5600);
    EXPECT_EQ(r.Rl, 1520);
    EXPECT_EQ(r.Rsis, 258.16);

    // The screw's ends and nut, numbers with the locale's comma.
    auto dims = findEndAndNutDimensions(r.d0, r.hzv, catalogue, ",");
    ASSERT_TRUE(dims.done()) << dims.message;
    EXPECT_EQ(dims.ends, (EndDimensions{"30", "27,7", "30", "25", "30", "16", "4", "7", "5", "50", "110",
                                        "60", "30", "28,6", "21", "24,75", "3,75"}));
    EXPECT_EQ(dims.nut, (NutDimensions{"FDN 40x10-5", "73", "63", "60", "78", "9", "93", "70", "83", "62",
                                       "7", "14", "14", "52", "5", "5", "2"}));
    EXPECT_EQ(nutFrameCaption(r.d0, ","), "preporucene mere navrtke za vreteno nazivnog precnika d0 40");

    // The printed results carry the figures as the results screen shows them.
    ResultsTexts texts;
    texts.nominalDiameter = formatNumber(r.d0, ",");
    texts.lead = formatNumber(r.hzv, ",");
    texts.systemStiffness = formatNumber(r.Rsis, ",");
    texts.designation = r.oznaka;
    texts.limitingSpeed = formatNumber(r.ngr, ",");
    Report report = buildResultsReport(texts);
    ASSERT_EQ(report.size(), 54u);
    EXPECT_EQ(report[36].text, std::string(30, ' ') + "Nazivni precnik zavojnog vretena do [mm]" +
                                   std::string(11, ' ') + "40");
    EXPECT_EQ(report[41].text, std::string(30, ' ') + "Staticka krutost sistema [N / micro m]" +
                                   std::string(13, ' ') + "258,16");
    EXPECT_EQ(report[47].text,
              std::string(30, ' ') + "Oznaka lezaja" + std::string(46, ' ') + "AKL 30-62-15");
}

TEST(ShippedCatalogueDesignTest, ExistingScrewCheckAgreesWithTheDesign) {
    // The same screw 40x10, force, Ln and fixing on the existing-screw road.
    const CatalogueLocation catalogue = testing::shippedCatalogue();
    DesignRecord r = enteredInputs();
    r.d0 = 40;
    r.hzv = 10;
    ASSERT_TRUE(checkExistingScrew(r, catalogue, ",").done());
    EXPECT_EQ(r.dj, 34.91);
    EXPECT_DOUBLE_EQ(r.Rs, 660.7550787749999);
    EXPECT_DOUBLE_EQ(r.Rnt, 979.1719716829422);
}

TEST(ShippedCatalogueDesignTest, BrowserListsEveryRowOnce) {
    const CatalogueLocation catalogue = testing::shippedCatalogue();
    auto screws = listCatalogueScrews(catalogue, ".");
    ASSERT_TRUE(screws.done()) << screws.message;
    ASSERT_EQ(screws.d0.size(), 22u);
    EXPECT_EQ(screws.d0.front() + "x" + screws.hzv.front(), "16x16");
    EXPECT_EQ(screws.dj.back(), "74.91");

    auto ends = listEndDimensions(catalogue, ".");
    ASSERT_TRUE(ends.done()) << ends.message;
    ASSERT_EQ(ends.d0.size(), 15u); // both 63 rows, 63x10 and 63x20
    EXPECT_EQ(ends.hzv[13], "10");
    EXPECT_EQ(ends.hzv[14], "20");
    EXPECT_EQ(ends.L4.size(), 15u);
}

} // namespace
} // namespace korvalis
