#pragma once
// Text helpers of the host: numbers in text and character codes. All are independent of
// the C locale (a decimal-comma locale changes nothing).

#include <cstdint>
#include <string>

// ATOF(text) -> the double read from the longest valid prefix of text, as C's atof:
// leading blanks, optional sign, digits with an optional '.' and exponent, a hexadecimal
// number after "0x" (binary exponent after 'p'), or "inf"/"nan".
// Null, "" and text without a number give 0.0. Out-of-range values give +-inf or 0.
double ATOF(const char16_t* text);
inline double ATOF(const std::u16string& text) { return ATOF(text.c_str()); }

// gf_GetFloatStr(value, decimals) -> value in fixed notation with that many decimals
// ("%.*f" in the C locale), rounded to nearest. decimals is clamped to 0..30. NaN gives
// "nan", infinities "inf" and "-inf".
std::u16string gf_GetFloatStr(double value, int decimals);

// gf_AsciiToDoubleByte(text, codes, size) -> the number of codes written to codes (at
// most size, stopping at text's terminating NUL). Each UTF-16 unit becomes one code: units
// U+0000..U+00FF give their value (below 256, single-byte), any other unit is the code
// itself (256 and above, double-byte). Null text or codes, or size <= 0, give 0.
int gf_AsciiToDoubleByte(const char16_t* text, uint16_t* codes, int size);
