// Glyphs on Windows: each one drawn by the system into a small bitmap, with the system's
// own font matching, so that the headless backend draws what a Win32 dialog shows.
// The system's names are the toolkit's here (defs.h steps aside), and its renaming macros go.
#define TAVREL_TOOLKIT_WIN32_IMPL
#include <windows.h>
#undef CreateFont
#undef CreateFontIndirect
#undef DrawText

#include <algorithm>
#include <string>

#include "toolkit/win32/gdi_bitmap.h"
#include "toolkit/headless/glyphs.h"
#include "toolkit/utf16.h"

namespace tk::headless {
namespace {
class GdiFont final : public TextFont {
public:
  GdiFont(HDC dc, HFONT font) : m_dc(dc), m_font(font) {
    SelectObject(m_dc, m_font);
    TEXTMETRICW tm{};
    GetTextMetricsW(m_dc, &tm);
    m_nAscent = int(tm.tmAscent);
    m_nHeight = std::max(1, int(tm.tmHeight));
  }
  ~GdiFont() override {
    DeleteDC(m_dc);
    DeleteObject(m_font);
  }

private:
  void Render(char32_t c, Glyph& g) override {
    std::u16string text;
    tk::AppendUtf16(text, c);
    const auto* units = reinterpret_cast<const wchar_t*>(text.c_str());
    const int n = int(text.size());
    SIZE size{};
    GetTextExtentPoint32W(m_dc, units, n, &size);
    g.advance = int(size.cx);
    // Drawn with room on both sides for ink that reaches past the advance.
    const int pad = m_nHeight, w = g.advance + 2 * pad, h = m_nHeight;
    const GdiBitmap bmp(m_dc, w, h);
    if (!bmp) return;
    RECT all{0, 0, w, h};
    FillRect(m_dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    SetBkMode(m_dc, TRANSPARENT);
    SetTextColor(m_dc, RGB(0, 0, 0));
    TextOutW(m_dc, pad, 0, units, n);
    const uint32_t* px = bmp.Pixels();
    int x0 = w, x1 = -1, y0 = h, y1 = -1;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        if ((px[size_t(y) * w + x] & 0xFF) < 128) x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    if (x1 >= x0) {
      g.left = x0 - pad;
      g.top = m_nAscent - y0;
      g.width = x1 - x0 + 1;
      g.height = y1 - y0 + 1;
      g.ink.assign(size_t(g.width) * size_t(g.height), 0);
      for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) g.ink[size_t(y - y0) * g.width + (x - x0)] = (px[size_t(y) * w + x] & 0xFF) < 128;
    }
  }

  HDC m_dc;
  HFONT m_font;
};
}  // namespace

std::shared_ptr<TextFont> OpenTextFont(const FontDesc& d) {
  LOGFONTW lf{};
  lf.lfHeight = d.nHeight == 0 ? -11 : d.nHeight;
  lf.lfWeight = d.nWeight;
  lf.lfItalic = d.bItalic;
  lf.lfCharSet = d.nCharSet;
  lf.lfQuality = NONANTIALIASED_QUALITY;
  const std::u16string face = d.strFaceName.empty() ? u"MS Sans Serif" : d.strFaceName;
  std::copy_n(face.begin(), std::min<size_t>(face.size(), LF_FACESIZE - 1), lf.lfFaceName);
  HFONT font = CreateFontIndirectW(&lf);
  HDC dc = font ? CreateCompatibleDC(nullptr) : nullptr;
  if (!dc) {
    if (font) DeleteObject(font);
    return nullptr;
  }
  return std::make_shared<GdiFont>(dc, font);
}
}  // namespace tk::headless
