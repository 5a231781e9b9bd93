// Failure reporting for the fuzz targets: a broken property prints what broke
// and aborts, which libFuzzer records as a crash with the input that caused it.
#pragma once

#include <string>
#include <string_view>

namespace korvalis::fuzz {

[[noreturn]] void fail(const std::string& what);

inline void require(bool condition, const std::string& what) {
    if (!condition) fail(what);
}

// A text that stands for a number on screen or paper: not empty, and no
// "nan" or "inf" in any letter case.
bool isDisplayNumber(std::string_view text);

// True when the text holds "nan" or "inf" in any letter case.
bool mentionsNonNumber(std::string_view text);

// True when the text holds a run of more digits than a number format writes
// (15 significant digits after at most five zeros): a figure written in full
// where it needed an exponent.
bool holdsOverlongNumber(std::string_view text);

} // namespace korvalis::fuzz
