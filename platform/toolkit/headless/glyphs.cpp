// The glyph and font caches both glyph sources share.
#include "toolkit/headless/glyphs.h"

#include <algorithm>
#include <mutex>
#include <string>
#include <tuple>

namespace tk::headless {
namespace {
// Keeps each font's rendered glyphs and the opened fonts in two bounded caches, either of which is
// emptied whole when full. TextFontFor shares fonts by description, and GlyphOf calls the virtual
// Render only for a character its font has not cached.
constexpr size_t kMaxCachedGlyphs = 4096;
constexpr size_t kMaxCachedFonts = 64;
}  // namespace

const Glyph& TextFont::GlyphOf(char32_t c) {
  // Emptied before the insertion, so that the reference returned stays valid.
  if (m_cache.size() >= kMaxCachedGlyphs) m_cache.clear();
  auto [it, fresh] = m_cache.try_emplace(c);
  if (fresh) Render(c, it->second);
  return it->second;
}

std::shared_ptr<TextFont> TextFontFor(const FontDesc& desc) {
  static std::mutex s_lock;
  static std::map<std::tuple<std::u16string, int, int, bool>, std::shared_ptr<TextFont>> s_fonts;
  FontDesc d = desc;
  d.nHeight = std::clamp(d.nHeight, -kMaxGlyphPixels, kMaxGlyphPixels);
  std::lock_guard<std::mutex> hold(s_lock);
  auto key = std::make_tuple(d.strFaceName, d.nHeight, d.nWeight, d.bItalic);
  auto it = s_fonts.find(key);
  if (it != s_fonts.end()) return it->second;
  // Callers keep their fonts alive through their own shares.
  if (s_fonts.size() >= kMaxCachedFonts) s_fonts.clear();
  return s_fonts[key] = OpenTextFont(d);
}
}  // namespace tk::headless
