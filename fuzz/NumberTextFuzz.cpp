// Any bytes through the complete-number reader, with a point and with a
// comma as the decimal separator, against a reading of its own: a text is a
// number only when, blanks before and after aside, strtod reads it whole and
// it holds nothing but digits, signs, an exponent letter and the separator
// (or is a whole "&H"/"&O" integer). Every number read, and any double at
// all, goes through the general number format and reads back to itself.
#include "FuzzCheck.h"

#include "common/NumberText.h"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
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
    for (const char* separator : {".", ","}) {
        const std::string text = formatNumber(value, separator);
        require(korvalis::fuzz::isDisplayNumber(text),
                "format of " + exact(value) + " from " + origin + " gave \"" + text + "\"");
        require(isGeneralFormat(text, separator), "format of " + exact(value) + " gave \"" + text + "\"");
        const std::optional<double> back = readCompleteNumber(text, separator);
        require(back.has_value(), "\"" + text + "\" does not read back as a number");
        const bool close = value == 0 ? *back == 0 : std::fabs(*back - value) <= 1e-14 * std::fabs(value);
        require(close,
                "format of " + exact(value) + " is \"" + text + "\", which reads back as " + exact(*back));
    }
}

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n';
}

// "&H" with hexadecimal or "&O" with octal digits and nothing else: whether
// it is one, and its value for up to 13 digits (exact in a double).
struct BasedInteger {
    bool is = false;
    std::optional<double> value;
};
BasedInteger basedInteger(std::string_view t) {
    if (t.size() < 3 || t[0] != '&') return {};
    const bool hex = t[1] == 'H' || t[1] == 'h';
    const bool octal = t[1] == 'O' || t[1] == 'o';
    const std::string_view digits = t.substr(2);
    const char* allowed = hex ? "0123456789abcdefABCDEF" : "01234567";
    if (!(hex || octal) || digits.find_first_not_of(allowed) != std::string_view::npos) return {};
    if (digits.size() > 13) return {true, std::nullopt};
    return {true, double(std::strtoull(std::string(digits).c_str(), nullptr, hex ? 16 : 8))};
}

// The reading of the text by strtod in the "C" locale, the separator put as
// a point, when the text holds only what a decimal number may hold.
void checkAgainstStrtod(std::string_view text, const std::string& separator) {
    const std::optional<double> read = readCompleteNumber(text, separator);
    std::string_view t = text;
    while (!t.empty() && isBlank(t.front()))
        t.remove_prefix(1);
    while (!t.empty() && isBlank(t.back()))
        t.remove_suffix(1);
    const std::string quoted = "\"" + std::string(text) + "\" with \"" + separator + "\"";

    const BasedInteger based = basedInteger(t);
    if (based.is) {
        if (based.value) require(read == based.value, quoted + " is " + exact(*based.value));
        return;
    }
    std::string plain;
    bool onlyNumberCharacters = !t.empty();
    for (std::size_t k = 0; k < t.size() && onlyNumberCharacters;) {
        if (t.substr(k, separator.size()) == separator) {
            plain.push_back('.');
            k += separator.size();
        } else if (std::strchr("0123456789+-eE", t[k]) && t[k] != '\0') {
            plain.push_back(t[k++]);
        } else {
            onlyNumberCharacters = false;
        }
    }
    if (!onlyNumberCharacters) {
        require(!read, quoted + " is no number but read as " + exact(*read));
        return;
    }
    errno = 0;
    char* end = nullptr;
    const double value = std::strtod(plain.c_str(), &end);
    const bool whole = end == plain.c_str() + plain.size();
    const bool outOfRange = errno == ERANGE;
    if (!whole) {
        require(!read, quoted + " is no number but read as " + exact(*read));
    } else if (!outOfRange) {
        require(read && *read == value,
                quoted + " is " + exact(value) + ", read " + (read ? exact(*read) : "nothing"));
    } else if (value == 0 || !std::isfinite(value)) {
        require(!read, quoted + " is out of range but read as " + exact(*read));
    } else {
        require(!read || *read == value, quoted + " is " + exact(value) + ", read " + exact(*read));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const char* separator : {".", ","}) {
        checkAgainstStrtod(text, separator);
        if (const std::optional<double> value = readCompleteNumber(text, separator)) {
            require(std::isfinite(*value), "reading the input gave " + exact(*value));
            checkRoundTrip(*value, "the input");
        }
    }

    // The same bytes taken as a double: every finite value, however it arose.
    if (size >= sizeof(double)) {
        double raw;
        std::memcpy(&raw, data, sizeof raw);
        if (std::isfinite(raw))
            checkRoundTrip(raw, "raw bytes");
        else
            require(formatNumber(raw).empty(), "a non-finite value was given a text");
    }
    return 0;
}
