/*
 * Reads text as a sign and an unsigned magnitude, and writes value only after every check has
 * passed. The int overload runs the 64-bit one and then narrows the range, so both accept the same
 * forms.
 */
#include "toolkit/int_text.h"

#include <charconv>
#include <limits>

namespace tk {
bool ParseInteger(std::string_view text, int64_t& value, IntBase base) {
  const bool negative = !text.empty() && text[0] == '-';
  std::string_view digits = negative ? text.substr(1) : text;
  int radix = 10;
  // A bare "0x" stays decimal and fails at the 'x'.
  if (base == IntBase::DecimalOrHex && digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
    digits.remove_prefix(2);
    radix = 16;
  }
  // from_chars would take a second sign ("--5", "0x-5"); only digits may follow.
  if (digits.empty() || digits[0] == '-' || digits[0] == '+') return false;
  uint64_t magnitude = 0;
  const char* end = digits.data() + digits.size();
  const auto [ptr, ec] = std::from_chars(digits.data(), end, magnitude, radix);
  if (ec != std::errc() || ptr != end) return false;
  constexpr uint64_t kMax = static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
  // The negative side reaches one further: 9223372036854775808 is accepted only after a '-'.
  if (magnitude > kMax + (negative ? 1 : 0)) return false;
  // Negating while unsigned avoids the signed overflow that the lowest int64_t would cause.
  value = negative ? static_cast<int64_t>(0 - magnitude) : static_cast<int64_t>(magnitude);
  return true;
}

bool ParseInteger(std::string_view text, int& value, IntBase base) {
  int64_t wide = 0;
  if (!ParseInteger(text, wide, base) || wide < std::numeric_limits<int>::min() ||
      wide > std::numeric_limits<int>::max())
    return false;
  value = static_cast<int>(wide);
  return true;
}
}  // namespace tk
