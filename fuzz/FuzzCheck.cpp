// Failure reporting for the fuzz targets.
#include "FuzzCheck.h"

#include <cstdio>
#include <cstdlib>

namespace korvalis::fuzz {

// Prints to stderr and then aborts; the flush comes first so the message reaches the log before
// the process ends, since abort does not flush streams.
void fail(const std::string& what) {
    std::fprintf(stderr, "\n*** KORVALIS property broken: %s\n", what.c_str());
    std::fflush(stderr);
    std::abort();
}

bool mentionsNonNumber(std::string_view text) {
    // Folds only ASCII capitals, so bytes of other letters pass unchanged and "NaN", "nAn" or
    // "INF" all match.
    auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; };
    // Writing the bound as k + 3 <= size keeps texts shorter than three from underflowing; "in" or
    // an empty text gives false, and "1.#INF" matches at k = 3.
    for (std::size_t k = 0; k + 3 <= text.size(); ++k) {
        const char a = lower(text[k]), b = lower(text[k + 1]), c = lower(text[k + 2]);
        if ((a == 'n' && b == 'a' && c == 'n') || (a == 'i' && b == 'n' && c == 'f')) return true;
    }
    return false;
}

bool holdsOverlongNumber(std::string_view text) {
    constexpr std::size_t kLongestRun = 20;
    std::size_t run = 0;
    for (char c : text) {
        // Any non-digit, a separator included, resets the run: twenty digits in a row give false,
        // twenty-one give true.
        run = (c >= '0' && c <= '9') ? run + 1 : 0;
        if (run > kLongestRun) return true;
    }
    return false;
}

bool isDisplayNumber(std::string_view text) {
    return !text.empty() && !mentionsNonNumber(text);
}

} // namespace korvalis::fuzz
