#pragma once
// Character codes of a line of UTF-16 text for a TrueType font: code points, with a
// surrogate pair joined into one and a lone surrogate as U+FFFD.

#include <cstdint>
#include <string_view>
#include <vector>

#include "toolkit/utf16.h"

namespace host::geo {
inline std::vector<uint32_t> CodePoints(std::u16string_view line) {
  std::vector<uint32_t> out;
  for (size_t i = 0; i < line.size(); ++i) {
    const char32_t c = tk::CodePointAt(line, i);
    out.push_back(tk::IsSurrogate(c) ? 0xFFFD : c);
  }
  return out;
}
}  // namespace host::geo
