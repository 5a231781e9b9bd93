// Leading-number parse and general number format.
#include "common/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

namespace korvalis {
namespace {

bool isSkipped(char c) { return c == ' ' || c == '\t' || c == '\n'; }

int digitValue(char c, int base) {
    int v = -1;
    if (c >= '0' && c <= '9') v = c - '0';
    else if (c >= 'a' && c <= 'f') v = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F') v = c - 'A' + 10;
    return v >= 0 && v < base ? v : -1;
}

double finiteOrZero(double v) { return std::isfinite(v) ? v : 0.0; }

} // namespace

double parseLeadingNumber(std::string_view text) {
    std::string s;
    s.reserve(text.size());
    for (char c : text)
        if (!isSkipped(c)) s.push_back(c);

    if (s.size() >= 2 && s[0] == '&') {
        int base = 0;
        if (s[1] == 'H' || s[1] == 'h') base = 16;
        else if (s[1] == 'O' || s[1] == 'o') base = 8;
        if (base != 0) {
            double v = 0;
            for (std::size_t k = 2; k < s.size(); ++k) {
                int dv = digitValue(s[k], base);
                if (dv < 0) break;
                v = v * base + dv;
            }
            return finiteOrZero(v);
        }
        return 0.0;
    }

    // Collect the longest prefix of the form [sign] digits [. digits] [E [sign] digits].
    std::size_t k = 0;
    std::string number;
    if (k < s.size() && (s[k] == '+' || s[k] == '-')) number.push_back(s[k++]);
    bool anyDigit = false;
    while (k < s.size() && s[k] >= '0' && s[k] <= '9') { number.push_back(s[k++]); anyDigit = true; }
    if (k < s.size() && s[k] == '.') {
        number.push_back(s[k++]);
        while (k < s.size() && s[k] >= '0' && s[k] <= '9') { number.push_back(s[k++]); anyDigit = true; }
    }
    if (!anyDigit) return 0.0;
    if (k < s.size() && (s[k] == 'E' || s[k] == 'e')) {
        std::size_t e = k + 1;
        std::string exponent = "e";
        if (e < s.size() && (s[e] == '+' || s[e] == '-')) exponent.push_back(s[e++]);
        bool expDigit = false;
        while (e < s.size() && s[e] >= '0' && s[e] <= '9') { exponent.push_back(s[e++]); expDigit = true; }
        if (expDigit) number += exponent;
    }
    // from_chars reads the point whatever the locale: the toolkit sets the
    // process locale from the user's settings, where the separator may be a comma.
    const char* first = number.data();
    if (*first == '+') ++first;
    double v = 0;
    const auto [end, ec] = std::from_chars(first, number.data() + number.size(), v);
    if (ec != std::errc() || !std::isfinite(v)) return 0.0; // out of range
    return v;
}

NumberEntry readNumberEntry(std::string_view text) {
    if (text.empty()) return {NumberEntryKind::Empty, 0};
    const double value = parseLeadingNumber(text);
    if (!(value > 0)) return {NumberEntryKind::NotPositive, 0};
    return {NumberEntryKind::Number, value};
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
        if (*p == '.') out += decimalSeparator;
        else if (*p == 'e') out.push_back('E');
        else out.push_back(*p);
    }
    return out;
}

std::string formatSignificant(double value, std::string_view decimalSeparator) {
    if (!std::isfinite(value)) return "—";
    if (value == 0) return "0";
    constexpr int kDigits = 4;
    const int magnitude = int(std::floor(std::log10(std::fabs(value))));
    const int decimals = std::max(0, kDigits - 1 - magnitude);
    char buf[400];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
    if (ec != std::errc()) return "—";
    std::string text(buf, end);
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
    }
    if (text == "-0") text = "0";
    std::string out;
    for (char c : text) {
        if (c == '.') out += decimalSeparator;
        else out.push_back(c);
    }
    return out;
}

} // namespace korvalis
