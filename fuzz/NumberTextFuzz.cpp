// Any bytes through the leading-number parse and back through the general
// number format: the parse gives a finite number, its text is a plain number
// of at most 15 significant digits that parses back to the same value.
#include "FuzzCheck.h"

#include "common/NumberText.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

using namespace korvalis;
using korvalis::fuzz::require;

namespace {

std::string exact(double v) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.17g", v);
    return buf;
}

// -digits[sep digits][E(+|-)digits], with at most 15 significant digits and
// no trailing zero after the separator.
bool isGeneralFormat(std::string_view text, std::string_view separator) {
    std::size_t k = 0;
    if (k < text.size() && text[k] == '-') ++k;
    std::size_t significant = 0;
    bool leading = true;
    auto digits = [&](bool countThem) {
        const std::size_t start = k;
        while (k < text.size() && text[k] >= '0' && text[k] <= '9') {
            if (countThem && !(leading && text[k] == '0')) {
                leading = false;
                ++significant;
            }
            ++k;
        }
        return k > start;
    };
    if (!digits(true)) return false;
    if (text.substr(k, separator.size()) == separator) {
        k += separator.size();
        const std::size_t start = k;
        if (!digits(true) || text[k - 1] == '0' || k == start) return false;
    }
    if (k < text.size() && text[k] == 'E') {
        ++k;
        if (k >= text.size() || (text[k] != '+' && text[k] != '-')) return false;
        ++k;
        if (!digits(false)) return false;
    }
    return k == text.size() && significant <= 15;
}

void checkRoundTrip(double value, const std::string& origin) {
    const std::string text = formatNumber(value, ".");
    const std::string withComma = formatNumber(value, ",");
    require(korvalis::fuzz::isDisplayNumber(text) && korvalis::fuzz::isDisplayNumber(withComma),
            "format of " + exact(value) + " from " + origin + " gave \"" + text + "\"");
    require(isGeneralFormat(text, ".") && isGeneralFormat(withComma, ","),
            "format of " + exact(value) + " gave \"" + text + "\" / \"" + withComma + "\"");
    const double back = parseLeadingNumber(text);
    require(std::isfinite(back), "\"" + text + "\" parsed to " + exact(back));
    const bool close = value == 0 ? back == 0 : std::fabs(back - value) <= 1e-14 * std::fabs(value);
    require(close, "format of " + exact(value) + " is \"" + text + "\", which parses back to " + exact(back));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const double value = parseLeadingNumber(text);
    require(std::isfinite(value), "parse of the input gave " + exact(value));
    checkRoundTrip(value, "the parse");

    // The same bytes taken as a double: every finite value, however it arose.
    if (size >= sizeof(double)) {
        double raw;
        std::memcpy(&raw, data, sizeof raw);
        if (std::isfinite(raw)) checkRoundTrip(raw, "raw bytes");
        else require(formatNumber(raw).empty(), "a non-finite value was given a text");
    }
    return 0;
}
