// UTF-8 as the program takes texts apart, by one rule: a character is one
// code point in its shortest form of one to four bytes, no surrogate
// (U+D800 to U+DFFF) and nothing past U+10FFFF. The catalogue's CSV files
// are checked by it, its texts shown in messages and the reports' columns
// counted on paper.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace korvalis {

struct Utf8Char {
    char32_t code;      // the code point
    std::size_t length; // its bytes, 1 to 4
};

// The character that starts at byte `at`, or none where the bytes there
// (to the end of the text) are no UTF-8 character.
std::optional<Utf8Char> decodeUtf8(std::string_view text, std::size_t at);

// The byte where the text stops being UTF-8; none when all of it is.
std::optional<std::size_t> firstNotUtf8(std::string_view text);

// Characters on paper: the characters of the text, each byte that is no
// UTF-8 counted as one (it prints as one replacement mark).
std::size_t charCount(std::string_view text);

// The bytes of the first `chars` characters, counted as charCount counts them.
std::size_t byteLengthOf(std::string_view text, std::size_t chars);

} // namespace korvalis
