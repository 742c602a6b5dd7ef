#pragma once
// ASCII letter case and blanks, as the host compares names (like Windows: only A-Z and
// a-z fold).

#include <string>
#include <string_view>

namespace host {
inline char16_t LowerAscii(char16_t c) {
  return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c + 32) : c;
}
inline std::u16string LowerAscii(std::u16string_view s) {
  std::u16string out(s);
  for (char16_t& c : out) c = LowerAscii(c);
  return out;
}
inline bool EndsWithNoCase(std::u16string_view s, std::u16string_view tail) {
  if (s.size() < tail.size()) return false;
  for (size_t i = 0; i < tail.size(); ++i)
    if (LowerAscii(s[s.size() - tail.size() + i]) != LowerAscii(tail[i])) return false;
  return true;
}
inline bool IsBlank(char16_t c) { return c == u' ' || c == u'\t'; }
// TrimBlanks(s) -> s without the spaces and tabs at either end.
inline std::u16string_view TrimBlanks(std::u16string_view s) {
  size_t b = 0, e = s.size();
  while (b < e && IsBlank(s[b])) ++b;
  while (e > b && IsBlank(s[e - 1])) --e;
  return s.substr(b, e - b);
}
}  // namespace host
