// The three printed reports, line by line, with filled and with empty values.
#include "reports/EndDimensionsReport.h"
#include "reports/NutReport.h"
#include "reports/ResultsReport.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace korvalis {
namespace {

std::string blanks(std::size_t n) {
    return std::string(n, ' ');
}

// A caption filled with trailing blanks to the given width.
std::string padded(const std::string& caption, std::size_t width) {
    // Guards the subtraction below: a caption longer than the width would make width -
    // caption.size() wrap around as an unsigned size.
    EXPECT_LE(caption.size(), width);
    return caption + blanks(width - caption.size());
}

// Line n of a report, counted from 1 as the report tables count.
const ReportLine& line(const Report& report, std::size_t n) {
    // at() throws for a line past the end, so a short report fails the test instead of being read
    // out of bounds.
    return report.at(n - 1);
}

// Every text gets a distinct value so each report line can be traced to its source. Duty rows 4 to
// 6 are left empty.
ResultsTexts filledResults() {
    ResultsTexts t;
    t.stroke = "1500 mm";
    t.rapidTraverseSpeed = "10000";
    t.axialForce = "1000";
    t.supportDistance = "1200";
    t.life = "20000";
    t.operatingConditions = "Miran rad bez udara";
    t.mountingType = "uklještenje-oslonac";
    t.axialFixing = "oba";
    t.load = {"400", "800", "1500", "", "", ""};
    t.speed = {"5000", "1000", "200", "", "", ""};
    t.share = {"20", "50", "30", "", "", ""};
    t.nominalDiameter = "40";
    t.lead = "10";
    // Values go in as finished text, so "178,33" must come out unchanged, comma included.
    t.systemStiffness = "178,33";
    t.designation = "AKL 30-62-15";
    t.bore = "30";
    t.outerDiameter = "62";
    t.width = "15";
    t.limitingSpeed = "5600";
    t.lubrication = "ulje";
    t.package = "Dva lezaja u paketu";
    return t;
}

// ---- results report -------------------------------------------------------

TEST(ResultsReportTest, FontSizesFollowTheLayout) {
    Report report = buildResultsReport(filledResults());
    // Both filled and empty texts give 54 lines, so line numbers below stay fixed.
    ASSERT_EQ(report.size(), 54u);
    for (std::size_t n = 1; n <= report.size(); ++n) {
        std::optional<double> expected = 10.0;
        if (n <= 2)
            expected = std::nullopt;
        else if (n <= 10 || (n >= 19 && n <= 21) || n == 34 || n == 45)
            expected = 12.0;
        EXPECT_EQ(line(report, n).pointSize, expected) << "line " << n;
    }
}

TEST(ResultsReportTest, FilledValues) {
    Report r = buildResultsReport(filledResults());
    ASSERT_EQ(r.size(), 54u);
    EXPECT_EQ(line(r, 1).text, "");
    EXPECT_EQ(line(r, 2).text, "");
    EXPECT_EQ(line(r, 3).text, blanks(30) + "PROGRAM ZA KORVALIS");
    EXPECT_EQ(line(r, 4).text, blanks(18) + "VELMORA - DORSANA");
    EXPECT_EQ(line(r, 5).text, blanks(77) + "Autor  Tarnovik");
    EXPECT_EQ(line(r, 8).text, blanks(30) + "ULAZNI PODACI");
    EXPECT_EQ(line(r, 11).text, blanks(30) + padded("Maksimalni hod klizaca [mm]", 69) + "1500 mm");
    EXPECT_EQ(line(r, 12).text,
              blanks(30) + padded("Brzina klizaca u brzom hodu Vs(bh) [mm/min]", 61) + "10000");
    EXPECT_EQ(line(r, 13).text,
              blanks(30) + padded("Maksimalna aksijalna pritisna sila na vretenu Qmax [daN]", 61) + "1000");
    EXPECT_EQ(line(r, 16).text, blanks(30) + padded("Uslovi rada masine", 69) + "Miran rad bez udara");
    EXPECT_EQ(line(r, 17).text, blanks(30) + padded("Tip ulezistenja vretena", 69) + "uklještenje-oslonac");
    EXPECT_EQ(line(r, 18).text, blanks(30) + padded("Broj aksijalno fiksnih lezajeva", 61) + "oba");
    EXPECT_EQ(line(r, 21).text, blanks(30) + "REZIM RADA");
    // Duty columns are spaced by exactly ten blanks, not placed at fixed widths, so where a column
    // starts depends on the length of the values before it.
    EXPECT_EQ(line(r, 24).text, blanks(30) + " Qj [daN]" + blanks(10) + "Vs [mm/min]" + blanks(10) + "q [%]");
    EXPECT_EQ(line(r, 25).text, "");
    EXPECT_EQ(line(r, 26).text, blanks(30) + "400" + blanks(10) + "5000" + blanks(10) + "20");
    EXPECT_EQ(line(r, 28).text, blanks(30) + "1500" + blanks(10) + "200" + blanks(10) + "30");
    // An empty duty row still holds 30 + 10 + 10 blanks, because the spacers are written even when
    // all three values are empty.
    EXPECT_EQ(line(r, 29).text, blanks(50)); // a duty row left empty
    EXPECT_EQ(line(r, 31).text, blanks(50));
    EXPECT_EQ(line(r, 34).text, blanks(29) + "PARAMETRI ZAVOJNOG VRETENA");
    EXPECT_EQ(line(r, 37).text, blanks(30) + padded("Nazivni precnik zavojnog vretena do [mm]", 51) + "40");
    EXPECT_EQ(line(r, 38).text, blanks(30) + padded("Korak zavojnog vretena hzv [mm]", 51) + "10");
    EXPECT_EQ(line(r, 41).text, blanks(33) + "STATICKA KRUTOST SISTEMA");
    EXPECT_EQ(line(r, 42).text, blanks(30) + padded("Staticka krutost sistema [N / micro m]", 51) + "178,33");
    EXPECT_EQ(line(r, 45).text, blanks(28) + "LEZAJEVI");
    EXPECT_EQ(line(r, 48).text, blanks(30) + padded("Oznaka lezaja", 59) + "AKL 30-62-15");
    EXPECT_EQ(line(r, 49).text, blanks(30) + padded("Provrt lezaja d [mm]", 59) + "30");
    EXPECT_EQ(line(r, 50).text, blanks(30) + padded("Spoljni precnik lezaja D [mm]", 51) + "62");
    EXPECT_EQ(line(r, 51).text, blanks(30) + padded("Sirina lezaja B [mm]", 59) + "15");
    EXPECT_EQ(line(r, 52).text, blanks(30) + padded("Granicni broj obrtaja lezaja ngr [o/min]", 51) + "5600");
    EXPECT_EQ(line(r, 53).text, blanks(30) + padded("Nacin podmazivanja", 59) + "ulje");
    EXPECT_EQ(line(r, 54).text, blanks(30) + padded("Broj lezajeva u paketu", 59) + "Dva lezaja u paketu");
}

TEST(ResultsReportTest, EmptyValuesLeaveLinesEndingInTheirBlanks) {
    // The existing-screw road leaves the input and duty labels empty.
    Report r = buildResultsReport(ResultsTexts{});
    ASSERT_EQ(r.size(), 54u);
    EXPECT_EQ(line(r, 11).text, blanks(30) + padded("Maksimalni hod klizaca [mm]", 69));
    // 30 leading blanks plus a caption padded to 69, with nothing after.
    EXPECT_EQ(line(r, 11).text.size(), 99u);
    // 30 + 61 for the Qmax row.
    EXPECT_EQ(line(r, 14).text.size(), 91u);
    // 30 + 51 for the diameter row.
    EXPECT_EQ(line(r, 37).text.size(), 81u);
    // 30 + 59 for the package row.
    EXPECT_EQ(line(r, 54).text.size(), 89u);
    for (std::size_t n = 26; n <= 31; ++n)
        EXPECT_EQ(line(r, n).text, blanks(50)) << "line " << n;
    EXPECT_EQ(line(r, 24).text, blanks(30) + " Qj [daN]" + blanks(10) + "Vs [mm/min]" + blanks(10) + "q [%]");
    // Lines that stay empty in this layout whatever the values.
    for (std::size_t n : {1, 2, 6, 7, 9, 10, 19, 20, 22, 23, 25, 32, 33, 35, 36, 39, 40, 43, 44, 46, 47})
        EXPECT_EQ(line(r, n).text, "") << "line " << n;
}

// ---- end dimensions report ---------------------------------------------------

EndDimensions filledEnds() {
    return EndDimensions{"30", "29,5", "M30x1.5", "25", "28", "24", "12", "14", "8",
                         "4",  "80",   "6",       "30", "27", "28", "50", "7"};
}

TEST(EndDimensionsReportTest, FilledValues) {
    Report r = buildEndDimensionsReport(filledEnds());
    ASSERT_EQ(r.size(), 36u);
    for (const ReportLine& l : r)
        EXPECT_EQ(l.pointSize, 10.0);
    EXPECT_EQ(line(r, 1).text, blanks(30) + "PROGRAM ZA KORVALIS");
    EXPECT_EQ(line(r, 2).text, blanks(17) + " VELMORA - DORSANA");
    EXPECT_EQ(line(r, 3).text, blanks(77) + "Autor  Tarnovik");
    EXPECT_EQ(line(r, 4).text, "");
    EXPECT_EQ(line(r, 5).text, "");
    EXPECT_EQ(line(r, 6).text,
              blanks(18) + "PREPORUCENE VREDNOSTI KARAKTERISTICNIH MERA ZAVRSETKA ZAVOJNOG VRETENA");
    EXPECT_EQ(line(r, 8).text, blanks(31) + "NA MESTU UKLJESTENJA");
    EXPECT_EQ(line(r, 9).text, "");
    // 21 blanks before d: the caption itself begins with one.
    EXPECT_EQ(line(r, 10).text, blanks(21) + "d    [mm]" + blanks(14) + "30");
    EXPECT_EQ(line(r, 11).text, blanks(20) + "d1   [mm]" + blanks(14) + "29,5");
    // Captions differ in length ("d11 [mm]" is one shorter than "d1   [mm]"), and values follow
    // after a fixed fourteen blanks, so the values are not aligned.
    EXPECT_EQ(line(r, 12).text, blanks(20) + "d11 [mm]" + blanks(14) + "M30x1.5");
    EXPECT_EQ(line(r, 14).text, blanks(20) + "L      [mm]" + blanks(14) + "28");
    EXPECT_EQ(line(r, 18).text, blanks(20) + "L5    [mm]" + blanks(14) + "8");
    EXPECT_EQ(line(r, 21).text, blanks(20) + "L13  [mm]" + blanks(14) + "6");
    EXPECT_EQ(line(r, 22).text, "");
    EXPECT_EQ(line(r, 23).text, blanks(32) + "NA MESTU OSLONCA");
    EXPECT_EQ(line(r, 24).text, blanks(20) + "d14 [mm]" + blanks(14) + "30");
    EXPECT_EQ(line(r, 26).text, blanks(20) + "L4    [mm]" + blanks(14) + "28");
    EXPECT_EQ(line(r, 28).text, blanks(20) + "L15  [mm]" + blanks(14) + "7");
    EXPECT_EQ(line(r, 29).text, "");
    EXPECT_EQ(line(r, 30).text, blanks(13) + "d [mm], d14 [mm] - precnici vretena na mestu lezaja");
    EXPECT_EQ(line(r, 31).text, blanks(13) + "d5[mm] (d11[mm]) - precnik vretena na mestu SPIETH navrtke");
    // The caption keeps its trailing blank.
    EXPECT_EQ(line(r, 32).text, blanks(13) + "d12 [mm] - precnik vretena na mestu kaisnika ");
    EXPECT_EQ(line(r, 33).text, blanks(13) + "L12 [mm] - ukupna duzina kraja vretena na mestu ukljestenja");
    EXPECT_EQ(line(r, 34).text, blanks(13) + "L14 [mm] - ukupna duzina kraja vretena na mestu oslonca");
    EXPECT_EQ(line(r, 35).text, "");
    EXPECT_EQ(line(r, 36).text, "");
}

TEST(EndDimensionsReportTest, EmptyValuesLeaveRowsEndingInFourteenBlanks) {
    Report r = buildEndDimensionsReport(EndDimensions{});
    ASSERT_EQ(r.size(), 36u);
    EXPECT_EQ(line(r, 10).text, blanks(21) + "d    [mm]" + blanks(14));
    EXPECT_EQ(line(r, 21).text, blanks(20) + "L13  [mm]" + blanks(14));
    EXPECT_EQ(line(r, 28).text, blanks(20) + "L15  [mm]" + blanks(14));
    for (std::size_t n = 10; n <= 28; ++n) {
        if (n == 22 || n == 23) continue;
        EXPECT_EQ(line(r, n).text.substr(line(r, n).text.size() - 14), blanks(14)) << "line " << n;
    }
}

// ---- nut report --------------------------------------------------------------

NutDimensions filledNut() {
    return NutDimensions{"FDM 40x10", "40,5", "80", "93", "78", "9", "93", "70", "95",
                         "80",        "14",   "16", "10", "70", "7", "16", "2"};
}

const std::string kCaption = "preporucene mere navrtke za vreteno nazivnog precnika d0 40";

TEST(NutReportTest, FilledValues) {
    Report r = buildNutReport(kCaption, filledNut());
    ASSERT_EQ(r.size(), 28u);
    for (const ReportLine& l : r)
        EXPECT_EQ(l.pointSize, 10.0);
    EXPECT_EQ(line(r, 1).text, blanks(30) + "PROGRAM ZA KORVALIS");
    EXPECT_EQ(line(r, 2).text, blanks(17) + " VELMORA - DORSANA");
    EXPECT_EQ(line(r, 3).text, blanks(13)); // no author line
    EXPECT_EQ(line(r, 4).text, "");
    EXPECT_EQ(line(r, 5).text, blanks(33) + kCaption);
    EXPECT_EQ(line(r, 6).text, "");
    EXPECT_EQ(line(r, 7).text, blanks(20) + "Model" + blanks(14) + "FDM 40x10");
    // A fixed description line, not one of the values.
    EXPECT_EQ(line(r, 8).text, blanks(22) + "navrtka sa recirkulacinim kuglicama, dvodelna prednapregnuta");
    EXPECT_EQ(line(r, 9).text, blanks(20) + "d4max [mm]" + blanks(14) + "40,5");
    // Close rows: the value right after "[mm]".
    EXPECT_EQ(line(r, 10).text, blanks(20) + "D1" + blanks(9) + "[mm]80");
    EXPECT_EQ(line(r, 13).text, blanks(20) + "D5" + blanks(9) + "[mm]9");
    EXPECT_EQ(line(r, 15).text, blanks(20) + "D7" + blanks(9) + "[mm]70");
    EXPECT_EQ(line(r, 16).text, blanks(20) + "L" + blanks(12) + "[mm]95");
    // Spaced rows again from L1.
    EXPECT_EQ(line(r, 17).text, blanks(20) + "L1   [mm]" + blanks(14) + "80");
    EXPECT_EQ(line(r, 20).text, blanks(20) + "L8   [mm]" + blanks(14) + "10");
    EXPECT_EQ(line(r, 23).text, blanks(20) + "L12 [mm]" + blanks(14) + "16");
    // The flange shape is appended right after its caption, with no blank between.
    EXPECT_EQ(line(r, 24).text, blanks(20) + "Oblik prirubnice2");
    EXPECT_EQ(line(r, 25).text, "");
    EXPECT_EQ(line(r, 26).text, blanks(19) + "D6 [mm] - spoljasnji precnik prirubnice ");
    EXPECT_EQ(line(r, 27).text, blanks(19) + "L  [mm] - duzina navrtke");
    EXPECT_EQ(line(r, 28).text, blanks(19) + "L7 [mm] - sirina prirubnice");
}

TEST(NutReportTest, EmptyValues) {
    // An empty caption and empty dimensions still give all 28 lines.
    Report r = buildNutReport("", NutDimensions{});
    ASSERT_EQ(r.size(), 28u);
    // The caption line keeps its 33 leading blanks even with no caption.
    EXPECT_EQ(line(r, 5).text, blanks(33));
    EXPECT_EQ(line(r, 7).text, blanks(20) + "Model" + blanks(14));
    // A close row pads its caption out to "[mm]" and adds nothing after it when the value is
    // empty.
    EXPECT_EQ(line(r, 10).text, blanks(20) + "D1         [mm]");
    EXPECT_EQ(line(r, 17).text, blanks(20) + "L1   [mm]" + blanks(14));
    EXPECT_EQ(line(r, 24).text, blanks(20) + "Oblik prirubnice");
}

} // namespace
} // namespace korvalis
