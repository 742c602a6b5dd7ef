#include "host/number_text.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <limits>
#include <string>

#include "plugin/host_text.h"

namespace host {
namespace {
bool IsSpace(char16_t c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The decimal exponent of the number at the start of s (digits, '.', exponent), to tell an
// overflow from an underflow when the value is out of the double's range.
long long DecimalMagnitude(std::string_view s) {
  size_t i = 0;
  long long intDigits = 0, leadingFracZeros = 0;
  bool seenNonZero = false;
  while (i < s.size() && IsDigit(s[i])) {
    if (s[i] != '0' || seenNonZero) ++intDigits, seenNonZero = true;
    ++i;
  }
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (!seenNonZero && i < s.size() && s[i] == '0') ++leadingFracZeros, ++i;
    while (i < s.size() && IsDigit(s[i])) ++i;
  }
  long long exp = 0;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    bool neg = i < s.size() && s[i] == '-';
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) ++i;
    while (i < s.size() && IsDigit(s[i])) {
      if (exp < 100000000) exp = exp * 10 + (s[i] - '0');
      ++i;
    }
    if (neg) exp = -exp;
  }
  return exp + (intDigits > 0 ? intDigits : -leadingFracZeros);
}
}  // namespace

double ParseDouble(std::u16string_view text) {
  size_t i = 0;
  while (i < text.size() && IsSpace(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) negative = text[i++] == u'-';
  // The units a decimal number or "inf"/"nan" can hold; a sign only after an exponent mark.
  std::string ascii;
  for (; i < text.size(); ++i) {
    char16_t c = text[i];
    bool sign = (c == u'+' || c == u'-') && !ascii.empty() &&
                (ascii.back() == 'e' || ascii.back() == 'E');
    bool part = (c >= u'0' && c <= u'9') || c == u'.' || (c >= u'a' && c <= u'z') ||
                (c >= u'A' && c <= u'Z');
    if (!part && !sign) break;
    ascii += static_cast<char>(c);
  }
  if (ascii.empty()) return 0.0;
  double value = 0.0;
  auto [end, ec] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
  if (ec == std::errc::result_out_of_range)
    value = DecimalMagnitude(ascii) > 0 ? std::numeric_limits<double>::infinity() : 0.0;
  else if (ec != std::errc())
    return 0.0;
  (void)end;
  return negative ? -value : value;
}

int ParseIntPrefix(std::u16string_view text) {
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

std::u16string FormatShortest(double value) {
  char buf[64];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  if (ec != std::errc()) return u"0";
  return std::u16string(buf, end);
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
