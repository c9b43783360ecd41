// Text and number conversions of the language the game was written in.
// Texts are UTF-8 inside the program; lengths and positions count characters.
#pragma once

#include <string>
#include <string_view>

namespace rt {

// Decimal text with a leading blank when n >= 0, "-" when negative.
std::string Str(long long n);
// Decimal text without the leading blank (implicit number-to-text).
std::string CStr(long long n);
// Numeric value of a text: leading blanks skipped, longest numeric prefix
// (sign, digits, one decimal point, exponent), 0 when none.
double Val(std::string_view s);
// Val taken to the nearest integer (half to even) and stored in 16 bits:
// error 6 when outside -32768..32767.
int ValI16(std::string_view s);
// Floor.
long long Int(double x);
// Rounding to nearest, half to even, as a store into an integer does.
long long Round(double x);

// Character-counting substring functions (characters of UTF-8 text).
long long Len(std::string_view s);
std::string Left(std::string_view s, long long n);
std::string Right(std::string_view s, long long n);
// Mid(s, start) and Mid(s, start, n); start counts from 1.
std::string Mid(std::string_view s, long long start);
std::string Mid(std::string_view s, long long start, long long n);

// Code page 932 <-> UTF-8 (iconv).  Unconvertible bytes become '?'.
std::string fromcp932(std::string_view bytes);
std::string tocp932(std::string_view utf8);

namespace detail {
// fromcp932 by a conversion call for the whole text, as it was done before
// the character tables (the reference they are checked against).
std::string fromcp932byconversion(std::string_view bytes);
}  // namespace detail

}  // namespace rt
