// Splitting a fuzz input into entries.
#include "InputLines.h"

namespace korvalis::fuzz {

// Every line feed ends a line, so "a\n\nb" gives "a", "" and "b"; all other bytes, carriage
// returns too, stay in the entry.
InputLines::InputLines(const std::uint8_t* data, std::size_t size) {
    std::string line;
    for (std::size_t k = 0; k < size; ++k) {
        if (data[k] == '\n') {
            lines_.push_back(std::move(line));
            line.clear();
        } else {
            line.push_back(char(data[k]));
        }
    }
    // The text after the last line feed is pushed as well, so an empty input still yields one
    // empty line.
    lines_.push_back(std::move(line));
}

std::string InputLines::next() {
    return position_ < lines_.size() ? lines_[position_++] : std::string();
}

} // namespace korvalis::fuzz
