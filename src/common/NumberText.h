// Reading typed numbers and writing numbers as display text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace korvalis {

// Reads a typed entry that is one complete number, or nothing when it is not.
// Blanks, tabs and line feeds before and after the number are passed over;
// the number is an optional sign, digits with at most one decimal separator
// (digits on one side of it are enough: "5", ".5", "5."), and an optional
// exponent (E or e, an optional sign, digits); or "&H" followed by
// hexadecimal digits, "&O" followed by octal digits (H, O and the digits in
// either letter case). decimalSeparator is that of the user's locale ("." or
// ","); the other of the two is no digit group and, like any other character
// that does not fit, makes the entry no number: "3o0", "300x", "1,2,3" with
// ".", "1.5" with ",", "1e", "-", "1 500" and an empty text all give nothing.
// A number too large or too small to hold as a finite non-zero double gives
// nothing too; 0 and negative numbers are numbers (a rule that wants a
// magnitude refuses them itself, as readNumberEntry does).
// Every screen and entry rule reads its typed numbers here, a screen with the
// separator of the calculation (set from the user's locale); a text that
// gives nothing is refused as an empty or zero entry of that screen would
// be, never read as part of itself.
std::optional<double> readCompleteNumber(std::string_view text, std::string_view decimalSeparator);

// The field check of a typed number entry (stroke, speeds, forces, lengths,
// life, safety factor: magnitudes only): a text without any character stops
// the confirmation silently; a text that is not one complete number, or that
// reads as 0 or as a negative number, is refused; any other text gives its
// number.
enum class NumberEntryKind {
    Empty,       // no characters at all
    NotPositive, // not one complete number, or 0, or a negative number
    Number,      // a positive number
};
struct NumberEntry {
    NumberEntryKind kind;
    double value; // the number read (0 unless kind is Number)
};
NumberEntry readNumberEntry(std::string_view text, std::string_view decimalSeparator);

// General number format: at most 15 significant digits, no trailing zeros,
// no separator when whole, no thousands separators, leading minus, no
// leading blank. Very large or very small magnitudes use an exponent
// ("1E+15", "1E-05"). A value that is not finite gives an empty text.
std::string formatNumber(double value, std::string_view decimalSeparator = ".");

// Four significant digits, for the figures of the calculation sheet: 23.68,
// 0.003873, 1000; a value of 10000 or more as its whole number in full
// (59591, never 5.959E+04). No trailing zeros; an exponent only beyond 15
// digits in full or below 0.000001 ("1E+308", "1,235E-07"), so that no
// figure runs to hundreds of digits; a value that is not finite gives "—".
std::string formatSignificant(double value, std::string_view decimalSeparator = ".");

} // namespace korvalis
