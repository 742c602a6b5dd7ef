#include "model/decimal.h"

std::u16string Numbered(std::u16string_view prefix, int n) {
  char16_t digits[12];
  char16_t* p = digits + 12;
  // Digits of the magnitude, taken from a negative value so that INT_MIN has one too.
  int v = n < 0 ? n : -n;
  do {
    *--p = static_cast<char16_t>(u'0' - v % 10);
    v /= 10;
  } while (v != 0);
  if (n < 0) *--p = u'-';
  std::u16string s(prefix);
  s.append(p, digits + 12);
  return s;
}
