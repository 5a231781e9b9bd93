// What korvalis-proracun prints of its runs: lines of text, a CSV table or
// one JSON document. Text and CSV write numbers with the locale's decimal
// separator; JSON with a point.
#pragma once

#include "command/DesignRun.h"

#include <string>
#include <string_view>
#include <vector>

namespace korvalis {

// A finished run: a block of lines, the file's name first, then the program's
// proposal, the screw in force, the bearing, the system stiffness, the
// motor's requirements (with a drive), each check with its verdict, the
// checks' status and a warning where there is one; a refused file gives
// nothing here (its message goes to standard error). A study's value gives
// one line, refused or not.
std::vector<std::string> textLines(const DesignRun& run, const RunCatalogue& catalogue,
                                   std::string_view decimalSeparator);

// "korvalis-proracun: FILE: message", with the study's value after the file.
std::string refusalLine(const DesignRun& run, std::string_view decimalSeparator);

// The CSV table: a row of headings, then a row per run. Fields are separated
// by a comma, or by a semicolon where the decimal separator is a comma; a
// field that holds the separator, a quote or a line break is quoted. The
// columns of the checks are those of every check the runs hold, in the order
// they first appear.
std::string csvTable(const std::vector<DesignRun>& runs, const RunCatalogue& catalogue,
                     std::string_view decimalSeparator);

// The JSON document of the runs (README, "Proračun iz komandne linije").
std::string jsonDocument(const std::vector<DesignRun>& runs, const RunCatalogue& catalogue);

} // namespace korvalis
