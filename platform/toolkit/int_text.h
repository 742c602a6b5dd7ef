#pragma once
// The one reading of an integer typed by a user or written in a text file: the whole text,
// an optional '-', decimal digits, or with hex allowed "0x"/"0X" and hex digits.

#include <climits>
#include <cstdint>
#include <string_view>

namespace tk {
enum class IntBase { Decimal, DecimalOrHex };

// ParseInteger(text, value, base) -> true when the whole of text is an integer that fits
// value; value is then set, else left as it was.
bool ParseInteger(std::string_view text, int64_t& value, IntBase base = IntBase::Decimal);
bool ParseInteger(std::string_view text, int& value, IntBase base = IntBase::Decimal);

// LeadingInt(text) -> the integer at the start of text, as C's atoi reads one: optional
// blanks, an optional sign and the digits that follow, up to the first other character
// ("12.7" -> 12, letters -> 0); held to the int range.
inline int LeadingInt(std::u16string_view text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == u' ' || text[i] == u'\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) negative = text[i++] == u'-';
  long long value = 0;
  for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
    value = value * 10 + (text[i] - u'0');
    if (value > static_cast<long long>(INT_MAX) + 1) value = static_cast<long long>(INT_MAX) + 1;
  }
  if (negative) value = -value;
  if (value > INT_MAX) value = INT_MAX;
  return static_cast<int>(value);
}
}  // namespace tk
