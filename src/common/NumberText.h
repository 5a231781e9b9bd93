// Reading numbers out of typed text and writing numbers as display text.
#pragma once

#include <string>
#include <string_view>

namespace korvalis {

// Reads the number a text begins with. Blanks, tabs and line feeds are
// ignored wherever they stand; then an optional sign, digits with at most one
// '.', an optional exponent (E or e, optional sign, digits). Reading stops at
// the first character that does not fit. "&H" and "&O" read hexadecimal and
// octal integers. Text without a leading number, and a number too large or
// too small to hold as a finite non-zero double, read as 0.
double parseLeadingNumber(std::string_view text);

// The field check of a typed number entry (stroke, speeds, forces, lengths,
// life, safety factor: magnitudes only): a text without any character stops
// the confirmation silently, a text that reads as 0 or as a negative number
// is refused, any other text gives its number.
enum class NumberEntryKind {
    Empty,       // no characters at all
    NotPositive, // reads as 0 (no leading number) or as a negative number
    Number,      // a positive number
};
struct NumberEntry {
    NumberEntryKind kind;
    double value; // the number read (0 unless kind is Number)
};
NumberEntry readNumberEntry(std::string_view text);

// General number format: at most 15 significant digits, no trailing zeros,
// no separator when whole, no thousands separators, leading minus, no
// leading blank. Very large or very small magnitudes use an exponent
// ("1E+15", "1E-05"). A value that is not finite gives an empty text.
std::string formatNumber(double value, std::string_view decimalSeparator = ".");

// Four significant digits, for the figures of the calculation sheet: 23.68,
// 0.003873, 1000; a value of 10000 or more as its whole number in full
// (59591, never 5.959E+04). No trailing zeros, no exponent; a value that is
// not finite gives "—".
std::string formatSignificant(double value, std::string_view decimalSeparator = ".");

} // namespace korvalis
