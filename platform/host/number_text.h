#pragma once
// Numbers in text, independent of the C locale: what ATOF, gf_GetFloatStr and the INI
// service share.

#include <string>
#include <string_view>

namespace host {
// ParseDouble(text) -> the double of the longest valid decimal prefix after leading
// white space, as C's atof; 0.0 when there is none.
double ParseDouble(std::u16string_view text);
// FormatShortest(value) -> the shortest text that reads back to the same double.
std::u16string FormatShortest(double value);
}  // namespace host
