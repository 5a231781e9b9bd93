// Typed numbers read whole, and the general number format.
#include "common/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

namespace korvalis {
namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

int digitValue(char c, int base) {
    int v = -1;
    if (c >= '0' && c <= '9')
        v = c - '0';
    else if (c >= 'a' && c <= 'f')
        v = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
        v = c - 'A' + 10;
    return v >= 0 && v < base ? v : -1;
}

// "&H" or "&O" and at least one digit of that base, nothing else.
std::optional<double> readBasedInteger(std::string_view text) {
    int base = 0;
    if (text[1] == 'H' || text[1] == 'h')
        base = 16;
    else if (text[1] == 'O' || text[1] == 'o')
        base = 8;
    if (base == 0 || text.size() == 2) return std::nullopt;
    double v = 0;
    for (std::size_t k = 2; k < text.size(); ++k) {
        const int digit = digitValue(text[k], base);
        if (digit < 0) return std::nullopt;
        v = v * base + digit;
    }
    if (!std::isfinite(v)) return std::nullopt;
    return v;
}

} // namespace

std::optional<double> readCompleteNumber(std::string_view text, std::string_view decimalSeparator) {
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    if (text.size() >= 2 && text[0] == '&') return readBasedInteger(text);

    // [sign] digits [separator digits] [E [sign] digits], copied with a point
    // for from_chars, which reads the point whatever the process locale.
    std::string number;
    std::size_t k = 0;
    auto digits = [&] {
        const std::size_t start = k;
        while (k < text.size() && isDigit(text[k]))
            number.push_back(text[k++]);
        return k - start;
    };
    if (k < text.size() && (text[k] == '+' || text[k] == '-')) {
        if (text[k] == '-') number.push_back('-');
        ++k;
    }
    std::size_t mantissa = digits();
    if (!decimalSeparator.empty() && text.substr(k, decimalSeparator.size()) == decimalSeparator) {
        number.push_back('.');
        k += decimalSeparator.size();
        mantissa += digits();
    }
    if (mantissa == 0) return std::nullopt;
    if (k < text.size() && (text[k] == 'E' || text[k] == 'e')) {
        number.push_back('e');
        ++k;
        if (k < text.size() && (text[k] == '+' || text[k] == '-')) number.push_back(text[k++]);
        if (digits() == 0) return std::nullopt;
    }
    if (k != text.size()) return std::nullopt;

    double v = 0;
    const char* end = number.data() + number.size();
    const auto [last, ec] = std::from_chars(number.data(), end, v);
    if (ec != std::errc() || last != end || !std::isfinite(v)) return std::nullopt; // out of range
    return v;
}

NumberEntry readNumberEntry(std::string_view text, std::string_view decimalSeparator) {
    if (text.empty()) return {NumberEntryKind::Empty, 0};
    const std::optional<double> value = readCompleteNumber(text, decimalSeparator);
    if (!value || !(*value > 0)) return {NumberEntryKind::NotPositive, 0};
    return {NumberEntryKind::Number, *value};
}

std::string formatNumber(double value, std::string_view decimalSeparator) {
    if (!std::isfinite(value)) return {};
    if (value == 0) value = 0; // drops the sign of -0
    // Rounding to 15 digits carries the largest magnitudes past the largest
    // double, a text that would read back as nothing; those are cut instead.
    constexpr double kLargestShown = 1.79769313486231e308;
    if (std::fabs(value) > kLargestShown) value = std::copysign(kLargestShown, value);
    // to_chars writes '.' whatever the locale, as printf's %.15G would in "C".
    char buf[64];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 15);
    std::string out;
    for (const char* p = buf; ec == std::errc() && p != end; ++p) {
        if (*p == '.')
            out += decimalSeparator;
        else if (*p == 'e')
            out.push_back('E');
        else
            out.push_back(*p);
    }
    return out;
}

std::string formatSignificant(double value, std::string_view decimalSeparator) {
    if (!std::isfinite(value)) return "—";
    if (value == 0) return "0";
    constexpr int kDigits = 4;
    const int magnitude = int(std::floor(std::log10(std::fabs(value))));
    // Beyond 15 digits in full, or six zeros after the point, the four digits
    // go with an exponent, as the general number format writes it.
    const bool exponent = magnitude >= 15 || magnitude < -6;
    const int decimals = std::max(0, kDigits - 1 - magnitude);
    char buf[64];
    const auto [end, ec] =
        exponent ? std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, kDigits - 1)
                 : std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
    if (ec != std::errc()) return "—";
    std::string text(buf, end);
    const std::size_t e = text.find('e');
    std::string mantissa = text.substr(0, e), power = e == std::string::npos ? "" : text.substr(e);
    if (mantissa.find('.') != std::string::npos) {
        while (mantissa.back() == '0')
            mantissa.pop_back();
        if (mantissa.back() == '.') mantissa.pop_back();
    }
    if (mantissa == "-0") mantissa = "0";
    std::string out;
    for (char c : mantissa + power) {
        if (c == '.')
            out += decimalSeparator;
        else if (c == 'e')
            out.push_back('E');
        else
            out.push_back(c);
    }
    return out;
}

} // namespace korvalis
