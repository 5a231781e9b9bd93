// One printed line: its text and the font size in points it is printed at,
// or a chart drawn across the page.
#pragma once

#include "reports/Chart.h"

#include <optional>
#include <string>
#include <vector>

namespace korvalis {

struct ReportLine {
    std::string text;
    std::optional<double> pointSize; // empty: the size the printer font has before the report sets one
    std::optional<Chart> chart = std::nullopt; // a chart in place of the text

    bool operator==(const ReportLine&) const = default;
};

using Report = std::vector<ReportLine>;

} // namespace korvalis
