/*
 * Turns DXF text into outlines and draws them. ShapeText lays a string out in the font of
 * d.textStyle, and DrawShape sends the result through the transforms as one fill or as separate
 * strokes. DrawShape asks for that font again, so d.textStyle must not change between the two
 * calls. InkWidth and Advance measure laid-out text, and TextCodes resolves a string's escapes
 * before it is shaped.
 */
#include "host/geometry/dxf_text_shape.h"

#include <cmath>

#include "host/geometry/dxf_text_font.h"
#include "host/geometry/text_layout.h"
#include "seam/host_entity.h"
#include "seam/host_font.h"
#include "toolkit/utf16.h"

namespace host::geo::dxf {
namespace {
constexpr size_t kPointsPerChar = 16;

// The -1 for any other character is what ends the digit scan in TextCodes.
int HexDigit(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  return -1;
}

void Append(std::u16string& out, uint32_t cp) {
  if (cp <= 0x10FFFF) tk::AppendUtf16(out, cp);
}
}  // namespace

bool ShapeText(Drawing& d, const std::u16string& text, double height, int align, double lineStep,
               std::vector<Polyline>& lines) {
  lines.clear();
  // A glyph takes a few dozen points at most: a text that cannot fit is refused before it
  // is laid out.
  if (!d.bTexts || !d.Room(text.size() * kPointsPerChar)) return true;
  const Drawing::TextFont& font = StyleFont(d);
  if (font.nFont < 0) return false;
  CEntText t;
  t.m_nFont = font.nFont;
  t.m_dWidth = 0;  // the font's own proportions
  t.m_dHeight = height * font.dCapScale;  // a DXF text's height is that of its capitals
  // The layout takes the gap between lines, not the step. With height 10, scale 1.25 and a step of
  // 16 the letters are 12.5 and the gap 3.5; a step of 10 gives -2.5.
  t.m_dLineSpace = lineStep - t.m_dHeight;
  t.m_nAlignType = align;
  t.m_strText = text;
  lines = LayoutText(t, &d.Report());
  return true;
}

void DrawShape(Drawing& d, const std::vector<Polyline>& lines, const Affine& local, const Affine& m) {
  const Affine all = local.Then(m);
  if (lines.empty()) return;
  if (StyleFont(d).bOutline) {  // a TrueType text is the fill of its glyphs' outlines
    std::vector<std::vector<Vec3>> rings;
    for (const Polyline& l : lines) {
      rings.emplace_back();
      for (const Pt2d& p : l.pts) rings.back().push_back({p.x, p.y, 0});
    }
    d.Fill(all, rings);
    return;
  }
  std::vector<Vec3> pts;
  for (const Polyline& l : lines) {
    if (!d.Ok()) return;
    pts.clear();
    for (const Pt2d& p : l.pts) pts.push_back({p.x, p.y, 0});
    // Line closes the stroke itself, so a repeated first point is dropped. If only two points
    // remain, the stroke is drawn open and not traced twice.
    if (l.bClosed && pts.size() > 1 && pts.back().x == pts.front().x && pts.back().y == pts.front().y) pts.pop_back();
    d.Line(all, pts, l.bClosed && pts.size() > 2);
  }
}

double InkWidth(const std::vector<Polyline>& lines) {
  double lo = INFINITY, hi = -INFINITY;
  for (const Polyline& l : lines)
    for (const Pt2d& p : l.pts) {
      lo = std::fmin(lo, p.x);
      hi = std::fmax(hi, p.x);
    }
  // Without points lo stays above hi, which gives 0.
  return hi > lo ? hi - lo : 0;
}

double Advance(Drawing& d, const std::u16string& line, double height) {
  // The line laid out from its start and to its end: its first point moves by the advance.
  std::vector<Polyline> from, to;
  if (!ShapeText(d, line, height, 0, height, from) || !ShapeText(d, line, height, 2, height, to)) return 0;
  if (from.empty() || to.empty() || from[0].pts.empty() || to[0].pts.empty()) return 0;
  // A first point at x = 1 when starting at 0 and at x = -29 when ending there gives an advance of
  // 30, which takes in the space beside the ink that InkWidth leaves out.
  return from[0].pts[0].x - to[0].pts[0].x;
}

std::u16string TextCodes(std::u16string_view s) {
  std::u16string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == u'%' && i + 2 < s.size() && s[i + 1] == u'%') {
      const char16_t c = s[i + 2];
      const char16_t lc = c >= u'A' && c <= u'Z' ? char16_t(c - u'A' + u'a') : c;
      if (lc == u'd') out += u'\u00B0';
      else if (lc == u'p') out += u'\u00B1';
      else if (lc == u'c') out += u'\u00D8';
      else if (c == u'%') out += u'%';
      else if (c >= u'0' && c <= u'9') {
        uint32_t n = 0;
        size_t j = i + 2;
        // Takes three digits at most: "%%065" gives A, and "%%1234" gives character 123 followed
        // by a plain 4.
        for (; j < s.size() && j < i + 5 && s[j] >= u'0' && s[j] <= u'9'; ++j) n = n * 10 + (s[j] - u'0');
        Append(out, n);
        i = j - 1;
        continue;
      } else if (lc != u'u' && lc != u'o' && lc != u'k') {
        // An unknown code is kept as written.
        out += s.substr(i, 3);
      }
      i += 2;
      continue;
    }
    if (s[i] == u'\\' && i + 6 < s.size() && (s[i + 1] == u'U' || s[i + 1] == u'u') && s[i + 2] == u'+') {
      uint32_t cp = 0;
      size_t j = i + 3;
      for (; j < s.size() && j < i + 7 && HexDigit(s[j]) >= 0; ++j) cp = cp * 16 + HexDigit(s[j]);
      // Needs exactly four hex digits, as in \U+00B0; with fewer, the backslash and what follows
      // are copied as plain text.
      if (j - (i + 3) == 4) {
        Append(out, cp);
        i = j - 1;
        continue;
      }
    }
    out += s[i];
  }
  return out;
}
}  // namespace host::geo::dxf
