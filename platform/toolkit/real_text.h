#pragma once
// The one writing and the one whole-text reading of a real number in a text file or on a
// command line: C's own format, the shortest text that reads back to the same double.

#include <charconv>
#include <string>
#include <string_view>

namespace tk {
// ShortestText(value) -> the shortest text that reads back to value ("nan", "inf" and
// "-inf" for those).
inline std::string ShortestText(double value) {
  char buf[32];
  return std::string(buf, std::to_chars(buf, buf + sizeof buf, value).ptr);
}

// ParseReal(text, value) -> true when the whole of text is a number (no blanks, no '+';
// "nan" and "inf" are numbers); value is then set.
inline bool ParseReal(std::string_view text, double& value) {
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return !text.empty() && ec == std::errc() && ptr == end;
}
}  // namespace tk
