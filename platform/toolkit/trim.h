#pragma once
// The one trimming of a line or a word read from text: blanks (space, tab, carriage return)
// off both ends.

#include <string_view>

namespace tk {
constexpr bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

constexpr std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}
}  // namespace tk
