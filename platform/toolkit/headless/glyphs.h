#pragma once
// The glyphs the headless backend draws text with: real fonts, matched to a FontDesc as the
// win32 backend's system matches them under Wine ("MS Sans Serif" is Wine's own bitmap
// font, other faces its fallback), so that a headless picture reads like the Win32 one.

#include <cstdint>
#include <map>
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

// A font at one size; its glyphs are rendered once and kept (a bounded number).
class TextFont {
public:
  virtual ~TextFont() = default;
  int Ascent() const { return m_nAscent; }  // baseline below the line's top
  int Height() const { return m_nHeight; }  // one line
  // The glyph of c (a missing one is the font's default glyph); valid until the next call.
  const Glyph& GlyphOf(char32_t c);

protected:
  virtual void Render(char32_t c, Glyph& g) = 0;
  int m_nAscent = 0, m_nHeight = 1;

private:
  std::map<char32_t, Glyph> m_cache;
};

// The font that draws desc, shared; null when no font file can be found on this machine
// (texts are then drawn as one box per character).
std::shared_ptr<TextFont> TextFontFor(const FontDesc& desc);

// Sizes past this are drawn this large: no window shows a bigger glyph.
constexpr int kMaxGlyphPixels = 256;
// The font of desc, made by the platform's glyph source (glyphs_freetype.cpp or
// glyphs_gdi.cpp) with desc's height already within kMaxGlyphPixels; null when it cannot.
std::shared_ptr<TextFont> OpenTextFont(const FontDesc& desc);
}  // namespace tk::headless
