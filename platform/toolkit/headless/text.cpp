// Text on the headless drawing surface: laid out and drawn with the glyphs of a real font
// (glyphs.h), or, where no font file is found, as one box per character.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "toolkit/dc.h"
#include "toolkit/headless/glyphs.h"
#include "toolkit/headless/surface.h"
#include "toolkit/utf16.h"

namespace {
using tk::headless::TextFont;

// Saturates instead of wrapping, so a 64-bit layout result still fits a CRect field or the return
// value: 3000000000 becomes 2147483647.
int ClampInt(int64_t v) { return int(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

// The index goes on by reference, so the call may move it; DrawLine saves its value first to know
// where the character began.
char32_t At(std::u16string_view s, size_t& i) { return tk::CodePointAt(s, i); }

// How wide and high text comes out: a font's glyphs, or cells of a fixed size.
struct Measure {
  std::shared_ptr<TextFont> font;
  int64_t cw = 1, ch = 13;

  explicit Measure(const FontDesc& d) : font(tk::headless::TextFontFor(d)) {
    // Without a font the height is the size of nHeight, whatever its sign, or 13 when it is zero.
    // The value is widened before std::abs, so negating the smallest int cannot overflow.
    ch = font ? font->Height() : d.nHeight != 0 ? std::abs(int64_t(d.nHeight)) : 13;
    // Used only without a font: nHeight -16 and no nWidth give cells 16 high and 8 wide.
    cw = d.nWidth > 0 ? d.nWidth : std::max<int64_t>(1, ch / 2);
  }
  // A tab is measured as a space, the same swap DrawLine makes, so measured and drawn widths
  // agree.
  int64_t Advance(char32_t c) const { return font ? font->GlyphOf(c == u'\t' ? U' ' : c).advance : cw; }
  int64_t Width(std::u16string_view s) const {
    int64_t w = 0;
    for (size_t i = 0; i < s.size(); ++i) w += Advance(At(s, i));
    return w;
  }
};

// The text as shown: without DT_NOPREFIX an '&' marks the next character (underlined) and
// "&&" is one '&'. *mark: the marked character's index, or npos.
std::u16string Shown(std::u16string_view text, unsigned fmt, size_t* mark) {
  *mark = std::u16string::npos;
  if (fmt & DT_NOPREFIX) return std::u16string(text);
  std::u16string out;
  for (size_t i = 0; i < text.size(); ++i) {
    // An '&' at the very end has nothing to mark and stays as text. "&Save && E&xit" comes out as
    // "Save & Exit" with *mark 0: the second marker is removed too, but only the first sets the
    // mark.
    if (text[i] == u'&' && i + 1 < text.size()) {
      ++i;
      if (text[i] != u'&' && *mark == std::u16string::npos) *mark = out.size();
    }
    out.push_back(text[i]);
  }
  return out;
}

struct Line {
  std::u16string text;
  size_t start = 0;  // where it begins in the shown text
};

// Returns at least one line, because the last push runs for empty text too; "a\n" without
// DT_SINGLELINE gives "a" and an empty line.
std::vector<Line> BreakLines(std::u16string_view text, unsigned fmt, const Measure& m, int64_t width) {
  std::vector<Line> lines;
  Line cur;
  int64_t curWidth = 0;
  auto push = [&](size_t next) {
    lines.push_back(cur);
    cur = Line{{}, next};
    curWidth = 0;
  };
  for (size_t i = 0; i < text.size(); ++i) {
    char16_t c = text[i];
    if ((c == u'\r' || c == u'\n') && !(fmt & DT_SINGLELINE)) {
      // CR LF is one break: the LF is skipped here, so the next line starts after both.
      if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
      push(i + 1);
      continue;
    }
    cur.text.push_back(c);  // a line break on a single line is drawn as the font draws it
    curWidth += m.Advance(c);
    // The check runs after the character is added, and a box without width never wraps. A word
    // with no space before it, or only one at index 0, stays whole and runs past the box.
    if ((fmt & DT_WORDBREAK) && !(fmt & DT_SINGLELINE) && width > 0 && curWidth > width) {
      size_t sp = cur.text.find_last_of(u' ');
      if (sp != std::u16string::npos && sp > 0) {
        // The space at the break belongs to neither line. "ab cd" in cells 8 wide and a width of
        // 32 overflows at 'd' (40): "ab" is pushed and "cd" goes on with start 3 and width 16.
        std::u16string rest = cur.text.substr(sp + 1);
        size_t restStart = cur.start + sp + 1;
        cur.text.resize(sp);
        push(restStart);
        cur.text = rest;
        curWidth = m.Width(rest);
      }
    }
  }
  push(text.size());
  return lines;
}

void Ink(TkDC* dc, const CRect& clip, int64_t x, int64_t y, COLORREF c) {
  // Tested in 64 bits before the casts to int, with right and bottom exclusive, so a far-off
  // coordinate is dropped and cannot wrap into the raster.
  if (x < clip.left || x >= clip.right || y < clip.top || y >= clip.bottom) return;
  dc->raster->Put(int(x), int(y), c);
}

// One line from its top-left corner; underlined at shown index mark (npos: none).
void DrawLine(TkDC* dc, const Line& l, const Measure& m, int64_t x, int64_t y, const CRect& clip, size_t mark) {
  for (size_t i = 0; i < l.text.size() && x <= clip.right; ++i) {
    const size_t at = i;
    const char32_t c = At(l.text, i);
    const int64_t adv = m.Advance(c);
    // Characters wholly left of the clip are not drawn, but x still moves past them.
    if (x + adv >= clip.left) {
      if (m.font) {
        const tk::headless::Glyph& g = m.font->GlyphOf(c == u'\t' ? U' ' : c);
        // The baseline lies Ascent() below the line's top, and g.top counts upwards from it to the
        // glyph's first row.
        const int64_t gx = x + g.left, gy = y + m.font->Ascent() - g.top;
        for (int py = 0; py < g.height; ++py)
          for (int px = 0; px < g.width; ++px)
            if (g.ink[size_t(py) * g.width + px]) Ink(dc, clip, gx + px, gy + py, dc->text);
      } else if (c != u' ' && c != u'\t') {
        // The box is inset from its cell so that neighbours stay apart: a 6 by 13 cell at 0,0 gets
        // an outline over columns 1 to 4 and rows 2 to 11. The loops are cut to the clip, so a
        // huge cell costs only its visible pixels.
        const int64_t inX = m.cw > 2 ? 1 : 0, inY = m.ch > 4 ? 2 : 0;
        for (int64_t py = std::max<int64_t>(y + inY, clip.top); py < std::min<int64_t>(y + m.ch - 1, clip.bottom); ++py)
          for (int64_t px = std::max<int64_t>(x + inX, clip.left); px < std::min<int64_t>(x + adv - inX, clip.right); ++px) {
            bool edge = py == y + inY || py == y + m.ch - 2 || px == x + inX || px == x + adv - inX - 1;
            if (edge) Ink(dc, clip, px, py, dc->text);
          }
      }
      // The mark counts in the whole shown text, so the line's start is added to the index within
      // the line.
      if (l.start + at == mark) {
        const int64_t uy = y + (m.font ? m.font->Ascent() + 1 : m.ch - 1);
        for (int64_t px = x; px < x + adv - (m.font ? 1 : 0); ++px) Ink(dc, clip, px, uy, dc->text);
      }
    }
    x += adv;
  }
}
}  // namespace

int CDC::DrawText(std::u16string_view text, CRect* pRect, unsigned nFormat) {
  if (!pRect) return 0;
  FontDesc font = m_pFont && m_pFont->m_bCreated ? m_pFont->m_desc : FontDesc();
  const Measure m(font);
  // Sizes in 64 bits: a rectangle or a font may be far larger than any surface.
  const int64_t boxW = int64_t(pRect->right) - pRect->left, boxH = int64_t(pRect->bottom) - pRect->top;
  size_t mark;
  // Shown sets mark before BreakLines runs, and each Line holds its own copy of the text, so the
  // temporary string may go afterwards.
  const std::vector<Line> lines = BreakLines(Shown(text, nFormat, &mark), nFormat, m, boxW);
  int64_t widest = 0;
  for (const auto& l : lines) widest = std::max(widest, m.Width(l.text));
  const int64_t height = int64_t(lines.size()) * m.ch;
  // Measuring only: left and top stay, the old width has already served for wrapping, and nothing
  // is drawn or recorded.
  if (nFormat & DT_CALCRECT) {
    pRect->right = ClampInt(pRect->left + widest);
    pRect->bottom = ClampInt(pRect->top + height);
    return ClampInt(height);
  }
  int64_t y = pRect->top;
  if (nFormat & DT_SINGLELINE) {
    // A 13 high line in a 20 high box starts 3 below its top.
    if (nFormat & DT_VCENTER) y = pRect->top + (boxH - m.ch) / 2;
    else if (nFormat & DT_BOTTOM) y = pRect->bottom - m.ch;
  }
  CRect clip;
  if (!clip.IntersectRect((nFormat & DT_NOCLIP) ? m_hDC->clip : *pRect, m_hDC->clip)) clip = CRect();
  for (const auto& l : lines) {
    if (y > m_hDC->clip.bottom) break;
    const int64_t w = m.Width(l.text);
    int64_t x = pRect->left;
    if (nFormat & DT_CENTER) x = pRect->left + (boxW - w) / 2;
    else if (nFormat & DT_RIGHT) x = pRect->right - w;
    if (y + m.ch >= m_hDC->clip.top && !clip.IsRectEmpty()) {
      // The background goes down before the glyphs, which it would otherwise cover.
      if (m_hDC->bkMode == OPAQUE) {
        CRect box, cell(ClampInt(x), ClampInt(y), ClampInt(x + w), ClampInt(y + m.ch));
        if (box.IntersectRect(cell, clip))
          for (int py = box.top; py < box.bottom; ++py)
            for (int px = box.left; px < box.right; ++px) m_hDC->raster->Put(px, py, m_hDC->bk);
      }
      DrawLine(m_hDC, l, m, x, y, clip, mark);
    }
    y += m.ch;
  }
  // Recorded with its '&' markers as passed in, even when clipping left nothing to draw.
  m_hDC->raster->texts.push_back({std::u16string(text), font, *pRect, nFormat, m_hDC->text});
  return ClampInt(height);
}
