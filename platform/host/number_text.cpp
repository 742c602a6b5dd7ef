#include "host/number_text.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <limits>
#include <string>

#include "seam/host_text.h"
#include "toolkit/real_text.h"

namespace host {
namespace {
bool IsSpace(char16_t c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsHexDigit(char c) {
  return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// The order of magnitude of the number at the start of s (digits, '.', exponent): positive
// for a number too large for a double, negative for one too small, to tell an overflow from
// an underflow. Hexadecimal numbers count 4 bits a digit and a binary exponent after 'p'.
long long Magnitude(std::string_view s, bool hex) {
  auto digit = [&](char c) { return hex ? IsHexDigit(c) : IsDigit(c); };
  const long long perDigit = hex ? 4 : 1;
  const char mark = hex ? 'p' : 'e';
  size_t i = 0;
  long long intDigits = 0, leadingFracZeros = 0;
  bool seenNonZero = false;
  while (i < s.size() && digit(s[i])) {
    if (s[i] != '0' || seenNonZero) ++intDigits, seenNonZero = true;
    ++i;
  }
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (!seenNonZero && i < s.size() && s[i] == '0') ++leadingFracZeros, ++i;
    while (i < s.size() && digit(s[i])) ++i;
  }
  long long exp = 0;
  if (i < s.size() && (s[i] == mark || s[i] == mark - 32)) {
    ++i;
    bool neg = i < s.size() && s[i] == '-';
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) ++i;
    while (i < s.size() && IsDigit(s[i])) {
      if (exp < 100000000) exp = exp * 10 + (s[i] - '0');
      ++i;
    }
    if (neg) exp = -exp;
  }
  return exp + perDigit * (intDigits > 0 ? intDigits : -leadingFracZeros);
}
}  // namespace

double ParseDouble(std::u16string_view text) {
  size_t i = 0;
  while (i < text.size() && IsSpace(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) negative = text[i++] == u'-';
  // "0x" starts a hexadecimal number, as for C's atof; without a digit after it the number
  // is the "0" alone.
  const bool hex = i + 1 < text.size() && text[i] == u'0' && (text[i + 1] | 0x20) == u'x';
  if (hex) i += 2;
  // The units a number or "inf"/"nan" can hold; a sign only after an exponent mark.
  std::string ascii;
  for (; i < text.size(); ++i) {
    char16_t c = text[i];
    bool sign = (c == u'+' || c == u'-') && !ascii.empty() &&
                ((ascii.back() | 0x20) == (hex ? 'p' : 'e'));
    bool part = (c >= u'0' && c <= u'9') || c == u'.' || (c >= u'a' && c <= u'z') ||
                (c >= u'A' && c <= u'Z');
    if (!part && !sign) break;
    ascii += static_cast<char>(c);
  }
  if (hex && (ascii.empty() || (!IsHexDigit(ascii[0]) && !(ascii[0] == '.' && ascii.size() > 1 &&
                                                            IsHexDigit(ascii[1])))))
    return negative ? -0.0 : 0.0;  // the "0" before the 'x', with its sign
  if (ascii.empty()) return 0.0;
  double value = 0.0;
  const auto format = hex ? std::chars_format::hex : std::chars_format::general;
  auto [end, ec] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value, format);
  if (ec == std::errc::result_out_of_range)
    value = Magnitude(ascii, hex) > 0 ? std::numeric_limits<double>::infinity() : 0.0;
  else if (ec != std::errc())
    return 0.0;
  (void)end;
  return negative ? -value : value;
}

std::u16string FormatShortest(double value) {
  const std::string text = tk::ShortestText(value);
  return std::u16string(text.begin(), text.end());
}
}  // namespace host

double ATOF(const char16_t* text) {
  return text ? host::ParseDouble(std::u16string_view(text)) : 0.0;
}

std::u16string gf_GetFloatStr(double value, int decimals) {
  if (decimals < 0) decimals = 0;
  if (decimals > 30) decimals = 30;
  char buf[400];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
  if (ec != std::errc()) return u"0";
  std::u16string out(buf, end);
  if (out == u"-nan") out = u"nan";
  return out;
}

int gf_AsciiToDoubleByte(const char16_t* text, uint16_t* codes, int size) {
  if (!text || !codes || size <= 0) return 0;
  int n = 0;
  for (; n < size && text[n]; ++n) codes[n] = text[n];
  return n;
}
