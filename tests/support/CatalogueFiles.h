// Files for the tests of the catalogue's export, check and import: whole
// files read and written, single lines of a CSV file changed in place.
#pragma once

#include <filesystem>
#include <string>

namespace korvalis::testing {

std::string readFile(const std::filesystem::path& file);
void writeFile(const std::filesystem::path& file, const std::string& bytes);

// Adds one line at the end of the file ("\n" ends it).
void appendLine(const std::filesystem::path& file, const std::string& line);
// Replaces the text of line n (counted from 1), keeping its line end.
void replaceLine(const std::filesystem::path& file, std::size_t n, const std::string& text);
// Replaces the first occurrence of `from`; throws when there is none.
void replaceText(const std::filesystem::path& file, const std::string& from, const std::string& to);

// The shipped catalogue exported as CSV into the directory.
void exportShipped(const std::filesystem::path& directory);

// Runs a shell command line; its exit status, or -1 when it did not exit.
int run(const std::string& commandLine);

} // namespace korvalis::testing
