// File helpers for the catalogue tool's tests.
#include "CatalogueFiles.h"

#include "FixtureCatalogue.h"
#include "catalogue/tool/CatalogueExport.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <sys/wait.h>

namespace korvalis::testing {

// Binary mode keeps CR LF line ends and every other byte as stored.
std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    // The iterator pair copies every byte up to the end of the file into the returned string.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const std::filesystem::path& file, const std::string& bytes) {
    // trunc drops any earlier contents. The single check after the write covers both a failed open
    // and a failed write.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

void appendLine(const std::filesystem::path& file, const std::string& line) {
    // Rewrites the whole file. If the last line had no line end, the new text joins that line.
    writeFile(file, readFile(file) + line + "\n");
}

void replaceLine(const std::filesystem::path& file, std::size_t n, const std::string& text) {
    std::string bytes = readFile(file);
    std::size_t start = 0;
    for (std::size_t k = 1; k < n; ++k) {
        start = bytes.find('\n', start);
        if (start == std::string::npos)
            throw std::runtime_error("no line " + std::to_string(n) + " in " + file.string());
        ++start;
    }
    // Stopping at \r or \n keeps a CRLF end whole. In "a,b\r\n", only "a,b" is replaced. A last
    // line without an end runs to the end of the file.
    std::size_t end = bytes.find_first_of("\r\n", start);
    if (end == std::string::npos) end = bytes.size();
    writeFile(file, bytes.replace(start, end - start, text));
}

void replaceText(const std::filesystem::path& file, const std::string& from, const std::string& to) {
    std::string bytes = readFile(file);
    const std::size_t at = bytes.find(from);
    if (at == std::string::npos) throw std::runtime_error("no \"" + from + "\" in " + file.string());
    writeFile(file, bytes.replace(at, from.size(), to));
}

void exportShipped(const std::filesystem::path& directory) {
    const ExportResult result = exportCatalogue(shippedCatalogue(), directory);
    // Only the first problem is described in the thrown message.
    if (!result.problems.empty())
        throw std::runtime_error("export of the shipped catalogue: " + describe(result.problems[0]));
}

int run(const std::string& commandLine) {
    const int status = std::system(commandLine.c_str());
    // std::system returns a wait status. This yields the exit code when the command exited
    // normally, and -1 when, for example, a signal ended it.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace korvalis::testing
