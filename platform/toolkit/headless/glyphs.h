#pragma once
// The glyphs the headless backend draws text with: real fonts, matched to a FontDesc as the
// win32 backend's system matches them under Wine ("MS Sans Serif" is Wine's own bitmap
// font, other faces its fallback), so that a headless picture reads like the Win32 one.

#include <cstdint>
#include <memory>
#include <vector>

#include "toolkit/dc.h"

namespace tk::headless {
struct Glyph {
  int advance = 0;        // pixels from this glyph's pen position to the next one's
  int left = 0;           // the ink's left edge, from the pen position
  int top = 0;            // the ink's top row, above the baseline
  int width = 0, height = 0;
  std::vector<uint8_t> ink;  // width * height, row by row; nonzero where the glyph is drawn
};

class TextFont {
public:
  virtual ~TextFont() = default;
  virtual int Ascent() const = 0;  // baseline below the line's top
  virtual int Height() const = 0;  // one line
  // The glyph of c (a missing one is the font's default glyph); valid until the next call.
  virtual const Glyph& GlyphOf(char32_t c) = 0;
};

// The font that draws desc, shared; null when no font file can be found on this machine
// (texts are then drawn as one box per character).
std::shared_ptr<TextFont> TextFontFor(const FontDesc& desc);
}  // namespace tk::headless
