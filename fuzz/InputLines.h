// A fuzz input read as the entries of a screen: one entry per line. A line
// feed cannot be typed into a one-line entry field, so it only separates.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace korvalis::fuzz {

class InputLines {
  public:
    InputLines(const std::uint8_t* data, std::size_t size);

    // The next line, or an empty text once the input is used up.
    std::string next();

  private:
    std::vector<std::string> lines_;
    std::size_t position_ = 0;
};

} // namespace korvalis::fuzz
