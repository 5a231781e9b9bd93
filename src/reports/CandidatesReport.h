// The candidates as texts: one line per screw for the screen's table and for
// paper, the question before a screw that fails a check is chosen, and the
// printed list.
#pragma once

#include "calculation/Candidates.h"
#include "common/Verdict.h"
#include "reports/Chart.h"
#include "reports/ReportLine.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace korvalis {

enum class CandidateColumn {
    Row,           // position in the catalogue, from 1
    Screw,         // d0 x hzv
    RootDiameter,  // dj
    Rating,        // C
    Required,      // Cp at its own lead
    Life,          // Lh10
    CriticalSpeed, // n / ndop
    Buckling,      // Qmax / Fdop
    StaticSafety,  // fs
    SpeedDiameter, // d0 · n / DNmax
    Bearing,       // oznaka
    BearingSpeed,  // n / ngr
    BearingLife,   // L10h / Lh of the bearings carrying the load
    Stiffness,     // Rsis
    Overall,       // every check met, or how many not
    Note,          // the program's proposal, the least sound, the engineer's choice
};
inline constexpr std::size_t kCandidateColumns = 16;

// The column headings, in the order of CandidateColumn.
const std::array<std::string, kCandidateColumns>& candidateHeadings();

struct CandidateCell {
    std::string text;               // "—" where there is no value
    double key = 0;                 // the number it shows, for sorting; NaN: none
    std::optional<Verdict> verdict; // the check it shows
};

struct CandidateLine {
    std::size_t row = 0; // position in the catalogue, from 0
    std::array<CandidateCell, kCandidateColumns> cells;
    bool sound = false;
    bool proposed = false, inForce = false, firstSound = false;

    const CandidateCell& cell(CandidateColumn c) const { return cells[std::size_t(c)]; }
};

std::vector<CandidateLine> candidateLines(const Candidates& candidates, const std::string& decimalSeparator);

// Before a screw that fails a check, or has no nut in the catalogue, is put
// in force: "Vreteno 40x5 ne ispunjava: Kritični broj obrtaja, Brzinski
// faktor navrtke. Ipak ga izabrati?" Empty for a sound screw.
std::string choiceQuestion(const ScrewDesign& screw, const std::string& decimalSeparator);

// What the printed list says above its table.
struct CandidatesSummary {
    std::string proposed;   // the program's screw
    std::string firstSound; // the least screw that meets every check; empty: none
    std::string engineers;  // the engineer's screw in force; empty: the program's is
    bool onlySound = false; // the list shows the sound screws alone
};

CandidatesSummary candidatesSummary(const Candidates& candidates, bool onlySound,
                                    const std::string& decimalSeparator);

// The candidates' margins: for each screw given (in that order) the ratios
// n / ndop, Qmax / Fdop, Cp / C, d0 · n / DN and n / ngr as bars against the
// limit 1, a bar whose check is not met marked failing; the program's screw
// marked "P", the engineer's "I". A ratio the catalogue gives no limit for is
// a bar of 0.
Chart candidatesMarginsChart(const Candidates& candidates, const std::vector<std::size_t>& shown,
                             const std::string& decimalSeparator);

// The list on paper: the header, the summary, then the table in plain lines,
// one screw per line, in the order given (as the screen shows them), then
// the chart of their margins when given.
Report buildCandidatesReport(const CandidatesSummary& summary, const std::vector<CandidateLine>& shown,
                             const std::optional<Chart>& margins = std::nullopt);

} // namespace korvalis
