// Numbers in the program's text files and status texts: the general number
// format (up to 15 significant digits, ".5" without its leading zero, 1E-07
// for tiny or huge magnitudes), always in the C locale.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The bare general form: "0.5" -> ".5", "-0.25" -> "-.25", 1e-7 -> "1E-07".
std::string GeneralNumber(double value);

// The general form with a blank in place of the sign of a number that is not
// negative (" .5", "-.25").
std::string SignedNumber(double value);

// As the files write a number: one blank before a non-negative number and one
// blank after it (" .5 ", "-.25 ").
std::string FileNumber(double value);
std::string FileNumber(int32_t value);

// "scientific": mantissa with two decimals and a signed two-digit exponent,
// as 1.00E-07.
std::string ScientificNumber(double value);

// Whether the value can be written in the general format and read back:
// finite, and its 15 digits do not round past the largest double.
bool Storable(double value);

// Reads a whole token as a number (C locale, blanks around it allowed).
// Returns nothing when the token is not a number or not Storable, as
// 1.7976931348623157E+308, whose 15 digits are beyond the largest double.
std::optional<double> ParseNumber(std::string_view text);

// Splits a line into the values it holds: separated by blanks, commas or tabs.
std::vector<std::string_view> SplitValues(std::string_view line);

// A text value: from the first non-blank character to a comma or the end of
// the line. Trailing blanks are kept (the grid unit names differ by them).
std::string TextValue(std::string_view line);

// Half to even, as the program rounds everywhere.
int32_t RoundHalfEven(double value);
