// The examples of the README that tests hold the program to: the code blocks
// of a section, by their language.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace korvalis::testing {

// The code blocks ("```LANGUAGE" to "```") of the README's section that
// begins with "## TITLE", in order, each without its fences.
std::vector<std::string> readmeBlocks(std::string_view title, std::string_view language);

// The design file of "Sačuvani proračun": the hand-checked design with the
// drive and the engineer's own screw 50x10.
std::string readmeDesignFile();

} // namespace korvalis::testing
