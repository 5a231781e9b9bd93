// The nut dimensions report, all at 10 points.
#include "reports/NutReport.h"

#include "dimensions/DimensionCaptions.h"
#include "reports/ReportHeader.h"

#include <cstddef>

namespace korvalis {
namespace {

// Caption rows 2..8 (D1 to L) and the flange shape print the value right after the caption.
bool isCloseRow(std::size_t k) {
    return (k >= 2 && k <= 8) || k == 16;
}

} // namespace

Report buildNutReport(const std::string& frameCaption, const NutDimensions& values) {
    Report report;
    auto add = [&](std::string text) { report.push_back({std::move(text), 10.0}); };
    auto row = [&](std::size_t k) {
        const NutDimensionRow& r = kNutDimensionRows[k];
        add(blanks(20) + r.caption + (isCloseRow(k) ? "" : blanks(14)) + values.*r.value);
    };

    for (std::string& line : headerLines(AuthorLine::Blank))
        add(std::move(line));
    add("");
    add(blanks(33) + frameCaption);
    add("");
    row(0); // Model
    add(blanks(22) + "navrtka sa recirkulacinim kuglicama, dvodelna prednapregnuta");
    for (std::size_t k = 1; k < kNutDimensionRows.size(); ++k)
        row(k);
    add("");
    add(blanks(19) + "D6 [mm] - spoljasnji precnik prirubnice ");
    add(blanks(19) + "L  [mm] - duzina navrtke");
    add(blanks(19) + "L7 [mm] - sirina prirubnice");
    return report;
}

} // namespace korvalis
