#pragma once
// Character codes of a line of UTF-16 text for a TrueType font: code points, with a
// surrogate pair joined into one and a lone surrogate as U+FFFD.

#include <cstdint>
#include <string_view>
#include <vector>

namespace host::geo {
inline std::vector<uint32_t> CodePoints(std::u16string_view line) {
  std::vector<uint32_t> out;
  for (size_t i = 0; i < line.size(); ++i) {
    const uint32_t u = line[i];
    if (u >= 0xD800 && u < 0xDC00 && i + 1 < line.size() && line[i + 1] >= 0xDC00 &&
        line[i + 1] < 0xE000) {
      out.push_back(0x10000 + ((u - 0xD800) << 10) + (line[i + 1] - 0xDC00));
      ++i;
    } else {
      out.push_back(u >= 0xD800 && u < 0xE000 ? 0xFFFD : u);
    }
  }
  return out;
}
}  // namespace host::geo
