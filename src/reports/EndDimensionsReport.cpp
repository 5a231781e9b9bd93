// The screw-end dimensions report, all at 10 points.
#include "reports/EndDimensionsReport.h"

#include "dimensions/DimensionCaptions.h"
#include "reports/ReportHeader.h"

#include <cstddef>

namespace korvalis {

// Lines are built top to bottom in print order: the header with the author line, two blank lines
// and the title, the fixed-end rows, the support-end rows, then the legend of symbols.
Report buildEndDimensionsReport(const EndDimensions& values) {
    Report report;
    auto add = [&](std::string text) { report.push_back({std::move(text), 10.0}); };
    // Each row reads its value through the member pointer stored in the caption table, so the
    // table decides both the caption and the field of values that is printed.
    auto row = [&](const EndDimensionRow& r) { add(blanks(20) + r.caption + blanks(14) + values.*r.value); };

    for (std::string& line : headerLines(AuthorLine::Author))
        add(std::move(line));
    add("");
    add("");
    add(blanks(18) + "PREPORUCENE VREDNOSTI KARAKTERISTICNIH MERA ZAVRSETKA ZAVOJNOG VRETENA");
    add("");
    add(blanks(31) + "NA MESTU UKLJESTENJA");
    add("");
    // The first kFixedEndRowCount entries of kEndDimensionRows are printed under the fixed-end
    // heading and the loop below prints the rest, so the split relies on that count matching the
    // table's order.
    for (std::size_t k = 0; k < kFixedEndRowCount; ++k)
        row(kEndDimensionRows[k]);
    add("");
    add(blanks(32) + "NA MESTU OSLONCA");
    for (std::size_t k = kFixedEndRowCount; k < kEndDimensionRows.size(); ++k)
        row(kEndDimensionRows[k]);
    add("");
    add(blanks(13) + "d [mm], d14 [mm] - precnici vretena na mestu lezaja");
    add(blanks(13) + "d5[mm] (d11[mm]) - precnik vretena na mestu SPIETH navrtke");
    add(blanks(13) + "d12 [mm] - precnik vretena na mestu kaisnika ");
    add(blanks(13) + "L12 [mm] - ukupna duzina kraja vretena na mestu ukljestenja");
    add(blanks(13) + "L14 [mm] - ukupna duzina kraja vretena na mestu oslonca");
    add("");
    add("");
    return report;
}

} // namespace korvalis
