#pragma once
// Writing the host's Vxt font files (layout in seam/host_font.h): the font tools and
// tests make their fonts with this.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace host {
struct VxtPoint {
  float x = 0, y = 0;
};
struct VxtStroke {
  uint8_t nKind = 2;  // 1 dots, 2 open polyline, 3 closed polyline
  std::vector<VxtPoint> points;
};
struct VxtFont {
  std::u16string strName;  // at most 63 units
  uint8_t nKind = 1;       // 1 stroke font, 4 dot-matrix font
  uint8_t nCharSet = 0;
  float fSingleAdvance = 0, fDoubleAdvance = 0, fDesignHeight = 1, fDescent = 0;
  std::map<uint32_t, std::vector<VxtStroke>> glyphs;  // code -> strokes
};

// EncodeVxt(font, bytes) -> true when font fits the format (name length, codes up to
// 0xFFFF, at most 1000 points and 65535 strokes per glyph, a positive design height); bytes
// is then the whole file. The glyph table runs up to the highest code in glyphs.
bool EncodeVxt(const VxtFont& font, std::string& bytes);
}  // namespace host
