// What the three reports share: runs of blanks for their columns and the
// header lines they open with.
#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace korvalis {

inline std::string blanks(std::size_t n) {
    return std::string(n, ' ');
}

// The nut report prints a line of 13 blanks where the others name the author.
enum class AuthorLine { Author, Blank };

// "PROGRAM ZA KORVALIS" after 30 blanks, " VELMORA - DORSANA" after 17 (so 18
// stand before VELMORA), then "Autor  Tarnovik" after 77 blanks or 13 blanks alone.
inline std::array<std::string, 3> headerLines(AuthorLine author) {
    return {blanks(30) + "PROGRAM ZA KORVALIS", blanks(17) + " VELMORA - DORSANA",
            author == AuthorLine::Author ? blanks(77) + "Autor  Tarnovik" : blanks(13)};
}

} // namespace korvalis
