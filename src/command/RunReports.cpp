// The reports of a computed design.
#include "command/RunReports.h"

#include "common/NumberText.h"
#include "designfile/DesignFile.h"
#include "reports/CalculationSheet.h"
#include "reports/DriveCharts.h"
#include "reports/DriveSheet.h"
#include "reports/ResultsReport.h"

namespace korvalis {

// Drops everything up to the last '/' and a trailing "." plus the design-file suffix. The suffix
// is removed only when something precedes it, so a name that is just the suffix is kept whole.
std::string designBaseName(std::string_view path) {
    const std::size_t slash = path.find_last_of('/');
    std::string name(slash == std::string_view::npos ? path : path.substr(slash + 1));
    const std::string suffix = std::string(".") + kDesignFileSuffix;
    if (name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
        name.resize(name.size() - suffix.size());
    return name;
}

std::vector<NamedReport> runReports(const DesignRun& run, const RunCatalogue& catalogue,
                                    const std::string& sep) {
    if (run.refused) return {};
    std::string base = designBaseName(run.file);
    // A study value adds the entry path after its first dot and the value written with a point.
    // For example, unsupportedLength at 500 gives "-unsupportedLength-500", so each value's PDF
    // files get distinct names.
    if (run.varied) {
        const std::string& path = run.varied->entry.path;
        // The value with a point, whatever the locale, as the program names its PDF files.
        base += "-" + path.substr(path.find('.') + 1) + "-" + formatNumber(run.varied->value, ".");
    }
    const Calculation& c = run.calculation;
    std::vector<NamedReport> reports;
    reports.push_back({base + "-rezultati.pdf", buildResultsReport(resultsTextsOf(c, sep))});
    reports.push_back({base + "-proracun.pdf", buildCalculationSheetReport(buildCalculationSheet(
                                                   c, sep, catalogueDescription(catalogue.location)))});
    // The drive report is added only when the trace holds a drive, so a run gives two or three
    // reports.
    if (const auto& drive = c.trace().drive)
        reports.push_back(
            {base + "-pogon.pdf", buildDriveReport(driveSections(*drive, sep), driveScrewText(*drive, sep),
                                                   driveCharts(*drive, sep))});
    return reports;
}

} // namespace korvalis
