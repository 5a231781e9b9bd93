// The printed reports of a computed design, for PDF files: the results
// report, the calculation sheet and, where the drive was computed, the
// drive report, each as the program's screens print it.
#pragma once

#include "command/DesignRun.h"
#include "reports/ReportLine.h"

#include <string>
#include <string_view>
#include <vector>

namespace korvalis {

struct NamedReport {
    std::string fileName; // "osa-x-rezultati.pdf"
    Report report;
};

// The design file's name without its folder and its ".korvalis": "osa-x".
std::string designBaseName(std::string_view path);

// The reports of a finished run, named after its file ("IME-rezultati.pdf",
// "IME-proracun.pdf", "IME-pogon.pdf"); a study's value adds the entry and
// the value ("IME-unsupportedLength-500-rezultati.pdf"). The calculation
// sheet names the catalogue. None for a refused run.
std::vector<NamedReport> runReports(const DesignRun& run, const RunCatalogue& catalogue,
                                    const std::string& decimalSeparator);

} // namespace korvalis
