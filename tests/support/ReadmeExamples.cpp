// The README's examples.
#include "ReadmeExamples.h"

#include "CatalogueFiles.h"

#include <sstream>
#include <stdexcept>

namespace korvalis::testing {

std::vector<std::string> readmeBlocks(std::string_view title, std::string_view language) {
    std::istringstream in(readFile(std::string(KORVALIS_SOURCE_DIR) + "/README.md"));
    const std::string heading = "## " + std::string(title);
    const std::string fence = "```" + std::string(language);
    std::vector<std::string> blocks;
    bool inSection = false, inBlock = false;
    for (std::string line; std::getline(in, line);) {
        // Each "## " heading switches the section on or off, so a section ends at the next
        // level-two heading; a "### " line does not match.
        if (line.starts_with("## ")) inSection = line == heading;
        if (!inSection) continue;
        // The closing fence is tested first, so a bare "```" inside a block ends it rather than
        // being kept as content.
        if (inBlock && line == "```") {
            inBlock = false;
        } else if (inBlock) {
            // Each kept line gets its newline back, so lines "a" and "b" give "a\nb\n".
            blocks.back() += line + "\n";
        } else if (line == fence) {
            inBlock = true;
            blocks.emplace_back();
        }
    }
    return blocks;
}

std::string readmeDesignFile() {
    const std::vector<std::string> blocks = readmeBlocks("Sačuvani proračun", "json");
    // Zero or several json blocks in the section both throw.
    if (blocks.size() != 1) throw std::runtime_error("README: not one design file in \"Sačuvani proračun\"");
    return blocks.front();
}

} // namespace korvalis::testing
