// Glyphs through FreeType from the font files Debian installs: Wine's own "MS Sans Serif"
// (fonts-wine, the bitmap strikes Wine draws the dialogs with), Wine's Tahoma for the shell
// dialog faces, and DejaVu Sans, Wine's fallback, for every other face.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdlib>
#include <string>

#include "toolkit/headless/glyphs.h"

namespace tk::headless {
namespace {
constexpr const char* kWineFonts = "/usr/share/wine/fonts/";
constexpr const char* kDejaVu = "/usr/share/fonts/truetype/dejavu/";

std::u16string Lower(std::u16string s) {
  for (char16_t& c : s)
    if (c >= u'A' && c <= u'Z') c = char16_t(c - u'A' + u'a');
  return s;
}

// The file a face name is drawn from, as Wine's font matching picks it.
std::string FileFor(const FontDesc& d, bool& bitmapStrikes) {
  const std::u16string face = Lower(d.strFaceName);
  const bool bold = d.nWeight >= FW_SEMIBOLD;
  bitmapStrikes = face.empty() || face == u"ms sans serif" || face == u"helv";
  if (bitmapStrikes) return std::string(kWineFonts) + "ms_sans_serif.ttf";
  if (face == u"tahoma" || face == u"ms shell dlg" || face == u"ms shell dlg 2")
    return std::string(kWineFonts) + (bold ? "tahomabd.ttf" : "tahoma.ttf");
  return std::string(kDejaVu) + (bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf");
}

FT_Library Library() {
  static FT_Library s_lib = [] {
    FT_Library lib = nullptr;
    if (FT_Init_FreeType(&lib) != 0) lib = nullptr;
    return lib;
  }();
  return s_lib;
}

class FtFont final : public TextFont {
public:
  FtFont(FT_Face face, bool embolden) : m_face(face), m_bEmbolden(embolden) {
    m_nAscent = int(face->size->metrics.ascender >> 6);
    m_nHeight = std::max(1, int((face->size->metrics.ascender - face->size->metrics.descender) >> 6));
  }
  ~FtFont() override { FT_Done_Face(m_face); }

private:
  void Render(char32_t c, Glyph& g) override {
    if (FT_Load_Char(m_face, c, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0) return;
    const FT_GlyphSlot slot = m_face->glyph;
    const FT_Bitmap& bm = slot->bitmap;
    const int extra = m_bEmbolden ? 1 : 0;
    g.advance = int(slot->advance.x >> 6) + extra;
    g.left = slot->bitmap_left;
    g.top = slot->bitmap_top;
    g.width = int(bm.width) + (bm.width > 0 ? extra : 0);
    g.height = int(bm.rows);
    g.ink.assign(size_t(g.width) * size_t(g.height), 0);
    for (int y = 0; y < int(bm.rows); ++y)
      for (int x = 0; x < int(bm.width); ++x) {
        const unsigned char* row = bm.buffer + std::ptrdiff_t(y) * bm.pitch;
        bool on = bm.pixel_mode == FT_PIXEL_MODE_MONO ? ((row[x >> 3] >> (7 - (x & 7))) & 1) != 0 : row[x] >= 128;
        if (!on) continue;
        g.ink[size_t(y) * g.width + x] = 1;
        if (extra) g.ink[size_t(y) * g.width + x + 1] = 1;
      }
  }

  FT_Face m_face;
  bool m_bEmbolden;
};

// Picks the bitmap strike nearest to the asked size: a character height (a negative
// nHeight) against the strike's ascent, a cell height against its whole height.
void SelectStrike(FT_Face face, int nHeight) {
  int best = 0, bestDiff = INT32_MAX;
  for (int i = 0; i < face->num_fixed_sizes; ++i) {
    FT_Select_Size(face, i);
    int have = nHeight < 0 ? int(face->size->metrics.ascender >> 6) : face->available_sizes[i].height;
    int diff = std::abs(have - std::abs(nHeight));
    if (diff < bestDiff) best = i, bestDiff = diff;
  }
  FT_Select_Size(face, best);
}
}  // namespace

std::shared_ptr<TextFont> OpenTextFont(const FontDesc& d) {
  FT_Library lib = Library();
  if (!lib) return nullptr;
  bool strikes = false;
  const std::string file = FileFor(d, strikes);
  FT_Face face = nullptr;
  if (FT_New_Face(lib, file.c_str(), 0, &face) != 0) return nullptr;
  const int asked = d.nHeight == 0 ? -11 : d.nHeight;
  if (face->num_fixed_sizes > 0 && !FT_IS_SCALABLE(face)) {
    SelectStrike(face, asked);
  } else {
    FT_Size_RequestRec req{};
    req.type = asked < 0 ? FT_SIZE_REQUEST_TYPE_NOMINAL : FT_SIZE_REQUEST_TYPE_CELL;
    req.height = FT_Long(std::abs(asked)) << 6;
    if (FT_Request_Size(face, &req) != 0) {
      FT_Done_Face(face);
      return nullptr;
    }
  }
  const bool embolden = strikes && d.nWeight >= FW_SEMIBOLD;
  return std::make_shared<FtFont>(face, embolden);
}
}  // namespace tk::headless
