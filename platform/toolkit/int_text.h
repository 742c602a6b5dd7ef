#pragma once
// The one reading of an integer typed by a user or written in a text file: the whole text,
// an optional '-', decimal digits, or with hex allowed "0x"/"0X" and hex digits.

#include <cstdint>
#include <string_view>

namespace tk {
enum class IntBase { Decimal, DecimalOrHex };

// ParseInteger(text, value, base) -> true when the whole of text is an integer that fits
// value; value is then set, else left as it was.
bool ParseInteger(std::string_view text, int64_t& value, IntBase base = IntBase::Decimal);
bool ParseInteger(std::string_view text, int& value, IntBase base = IntBase::Decimal);
}  // namespace tk
