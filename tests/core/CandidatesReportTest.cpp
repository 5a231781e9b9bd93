// The candidates as texts: the table's lines, the question before a screw
// that fails a check, and the printed list.
#include "reports/CandidatesReport.h"
#include "common/Utf8.h"
#include "design/ComputeDutyCycle.h"
#include "design/SelectSupportBearing.h"
#include "design/SizeNewScrew.h"

#include "support/CatalogueFiles.h"
#include "support/FixtureCatalogue.h"
#include "support/ShippedDesigns.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

namespace korvalis {
namespace {

using testing::oneRegime;

// The example of the program's rule (see CandidatesTest): 63x20,
// though 25x20 meets every check; 80x10 fails its nut's DN value.
const testing::NewDesign kRuleEndsOn63x20{"uo",  1200, 300, 10000, 1400, oneRegime("100", "10000"),
                                          20000, 1.2};

// One run of the new-design road kept whole: the record and trace feed chooseScrew and
// weighCandidates again later, while the report functions read only the candidates.
struct Weighed {
    DesignRecord record;
    DesignTrace trace;
    Candidates candidates;
};

// Runs sizing, duty cycle and the bearing step (oil, three bearings) on one catalogue, each step
// reading the record the step before filled in, then weighs every screw; only the weighing's
// outcome is checked here.
Weighed weighed(const CatalogueLocation& catalogue = testing::shippedCatalogue()) {
    Weighed w;
    w.record = testing::inputsOf(kRuleEndsOn63x20);
    const SizingOutcome sizing = sizeNewScrew(w.record, catalogue, ".");
    w.trace.beginNewDesign(sizing.trace);
    const DutyCycleOutcome duty = computeDutyCycle(w.record, kRuleEndsOn63x20.duty, catalogue, ".");
    w.trace.duty = duty.trace;
    const BearingOutcome bearing =
        selectSupportBearing(w.record, "Podmazivanje uljem", "Tri lezaja u paketu", catalogue, ".");
    w.trace.bearing = bearing.trace;
    const CandidatesOutcome c = weighCandidates(w.record, w.trace, catalogue, ".");
    EXPECT_TRUE(c.done()) << c.message;
    w.candidates = c.trace;
    return w;
}

// Finds a line by the text of its Screw cell, such as "63x20"; an absent screw throws, so a test
// fails with the screw's name.
const CandidateLine& lineOf(const std::vector<CandidateLine>& lines, const std::string& screw) {
    for (const CandidateLine& l : lines)
        if (l.cell(CandidateColumn::Screw).text == screw) return l;
    throw std::runtime_error("no line " + screw);
}

// One line per catalogue row, 22 in all, with figures formatted with the comma separator given
// here.
TEST(CandidateLinesTest, EachScrewWithItsFiguresVerdictsAndNotes) {
    const Weighed w = weighed();
    const std::vector<CandidateLine> lines = candidateLines(w.candidates, ",");
    ASSERT_EQ(lines.size(), 22u);

    const CandidateLine& own = lineOf(lines, "63x20");
    using C = CandidateColumn;
    EXPECT_TRUE(own.proposed && own.inForce && own.sound);
    EXPECT_EQ(own.cell(C::Row).text, "19");
    EXPECT_EQ(own.cell(C::RootDiameter).text, "55,47");
    EXPECT_EQ(own.cell(C::Rating).text, "134300");
    EXPECT_EQ(own.cell(C::Bearing).text, "AKL 50-100-20");
    // The text is rounded for the screen, while the key keeps the record's unrounded Rsis for
    // sorting or comparison.
    EXPECT_EQ(own.cell(C::Stiffness).text, "294,3"); // as the results screen shows Rsis
    EXPECT_EQ(own.cell(C::Stiffness).key, w.record.Rsis);
    EXPECT_EQ(own.cell(C::Overall).text, "sve ispunjene");
    EXPECT_EQ(own.cell(C::Overall).verdict, Verdict::Met);
    EXPECT_EQ(own.cell(C::Note).text, "predlog programa");

    const CandidateLine& least = lineOf(lines, "25x20");
    EXPECT_TRUE(least.firstSound);
    EXPECT_EQ(least.cell(C::Note).text, "najmanje ispravno");

    const CandidateLine& fine = lineOf(lines, "80x10");
    EXPECT_FALSE(fine.sound);
    EXPECT_EQ(fine.cell(C::SpeedDiameter).text, "1,143");
    EXPECT_EQ(fine.cell(C::SpeedDiameter).verdict, Verdict::NotMet);
    // The key is the exact ratio 80000 / 70000 = 1.142857…, which the text rounds to three
    // decimals as "1,143".
    EXPECT_DOUBLE_EQ(fine.cell(C::SpeedDiameter).key, 80000.0 / 70000);
    EXPECT_EQ(fine.cell(C::CriticalSpeed).verdict, Verdict::Met);
    EXPECT_EQ(fine.cell(C::Overall).text, "nije ispunjeno: 1");
    EXPECT_EQ(fine.cell(C::Overall).verdict, Verdict::NotMet);
    EXPECT_EQ(fine.cell(C::Note).text, "");
}

TEST(CandidateLinesTest, AScrewWithoutNutOrBearingHasNoFigureForThem) {
    // Only the screw row is added, with no nut row and a bearing seat of 70 mm, so as the last
    // stored row it lacks both its nut and its bearing.
    const testing::FixtureCatalogue fixture(
        "BEGIN;" + testing::readFile(std::string(KORVALIS_SOURCE_DIR) + "/data/vretena.sql") +
        "INSERT INTO vretena VALUES (100, 20, 90, 150000, 5, 30, 70); COMMIT;");
    const Weighed w = weighed(fixture.location());
    const std::vector<CandidateLine> lines = candidateLines(w.candidates, ".");
    const CandidateLine& last = lines.back();
    using C = CandidateColumn;
    EXPECT_EQ(last.cell(C::Screw).text, "100x20");
    EXPECT_EQ(last.cell(C::StaticSafety).text, "—");
    // A figure that cannot be worked out shows a dash and keeps NaN as its key.
    EXPECT_TRUE(std::isnan(last.cell(C::StaticSafety).key));
    EXPECT_EQ(last.cell(C::SpeedDiameter).text, "—");
    EXPECT_EQ(last.cell(C::Bearing).text, "nema ležaja");
    EXPECT_EQ(last.cell(C::BearingSpeed).text, "—");
    EXPECT_EQ(last.cell(C::Stiffness).text, "—");
    EXPECT_EQ(last.cell(C::Overall).text, "nema navrtke");
    EXPECT_EQ(last.cell(C::Note).text, "navrtka nije u katalogu, ležaj nije u katalogu");
}

TEST(CandidateLinesTest, TheQuestionNamesTheFailingChecks) {
    const Weighed w = weighed();
    // Rows are taken by their stored index; index 14 is checked to be 40x5 before its question is.
    const auto row = [&](std::size_t k) -> const ScrewDesign& { return w.candidates.rows[k]; };
    EXPECT_EQ(screwName(row(14).screw, "."), "40x5");
    EXPECT_EQ(choiceQuestion(row(14), ","),
              "Vreteno 40x5 ne ispunjava: Kritični broj obrtaja, Brzinski faktor navrtke. Ipak ga izabrati?");
    // A sound row needs no question, so its question is empty.
    EXPECT_EQ(choiceQuestion(row(*w.candidates.firstSound), ","), "");
}

TEST(CandidatesReportTest, OneScrewPerLineAsShownWithTheSummaryAbove) {
    Weighed w = weighed();
    // The engineer's screw in force, the list filtered to the sound screws.
    ASSERT_TRUE(
        chooseScrew(w.record, w.trace, w.candidates.rows[7].screw, testing::shippedCatalogue(), ".").done());
    const Candidates c = weighCandidates(w.record, w.trace, testing::shippedCatalogue(), ".").trace;
    std::vector<CandidateLine> shown;
    // Only the sound lines go into the report, as a screen filtered to sound screws would show.
    for (const CandidateLine& l : candidateLines(c, ","))
        if (l.sound) shown.push_back(l);
    ASSERT_EQ(shown.size(), 10u); // 25x20, 32x10, 32x20, 40x10, 40x20, 50x20, 50x10, 63x20, 63x10, 80x20

    const Report report = buildCandidatesReport(candidatesSummary(c, true, ","), shown);
    std::vector<std::string> texts;
    for (const ReportLine& l : report)
        texts.push_back(l.text);
    // Index of the first line that starts with the prefix (rfind at position 0 only matches
    // there); a miss records a failure and returns texts.size(), which makes the ordering checks
    // below fail too.
    auto at = [&](const std::string& start) {
        for (std::size_t k = 0; k < texts.size(); ++k)
            if (texts[k].rfind(start, 0) == 0) return k;
        ADD_FAILURE() << "no line " << start;
        return texts.size();
    };
    // The title is indented by 30 spaces.
    EXPECT_EQ(texts.at(4), std::string(30, ' ') + "IZBOR VRETENA");
    EXPECT_LT(at("  Predlog programa: 63x20"), at("  R. br."));
    EXPECT_LT(at("  Najmanje vreteno koje ispunjava sve provere: 25x20"), at("  R. br."));
    EXPECT_LT(at("  Vreteno izabrao konstruktor: 25x20"), at("  R. br."));
    EXPECT_LT(at("  Prikazana su samo ispravna vretena."), at("  R. br."));

    // The summary lines come before this heading, which starts the table.
    const std::size_t heading = at("  R. br.");
    // The heading is followed directly by one line per shown screw, with nothing after the last.
    ASSERT_EQ(texts.size(), heading + 1 + shown.size());
    EXPECT_EQ(texts[heading],
              "  R. br.  Vreteno  dj [mm]   C [N]  Cp [N]  Lh10 [h]  n/ndop  Qmax/Fdop     fs  d0·n/DN  Ležaj"
              "            n/ngr  L10h/Lh  Rsis [N/µm]  Provere");
    // The bearings' life of 25x20: AKL 17-47-15, Ca,set = 2^0.7 · 21900 N
    // against Cp(hzv) = 10121 N, (35577 / 10121)³ = 43,43.
    EXPECT_EQ(texts[heading + 1], "       8  25x20      22,32   12600   10121     38588  0,5552     0,2532  "
                                  "11,45   0,1786  AKL 17-47-15"
                                  "    0,0625    43,43       107,12  sve ispunjene");
    // Widths are counted in characters rather than bytes, since µ, ž and · take more than one byte
    // in UTF-8; 152 is the limit the comment on the next line gives.
    for (std::size_t k = heading; k < texts.size(); ++k) {
        EXPECT_LE(charCount(texts[k]), 152u) << texts[k]; // a landscape Letter page at 8 points
        EXPECT_EQ(report[k].pointSize, 8);
    }
}

} // namespace
} // namespace korvalis
