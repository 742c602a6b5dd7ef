/*
 * Turns a text's string into placed polylines, line by line. Each line takes two passes: the first
 * fetches its glyphs and sums their advances, because a centred or end-aligned line needs its
 * whole width before its first point can be placed. The second scales each contour, shifts it
 * along the line and maps it through the text's matrix and base point.
 */
#include "host/geometry/text_layout.h"

#include <cmath>
#include <set>
#include <string_view>

#include "host/geometry/glyph_cache.h"
#include "host/geometry/glyph_source.h"
#include "host/geometry/import_report.h"
#include "seam/host_entity.h"
#include "seam/host_font.h"

namespace host::geo {
namespace {
// The TrueType bit is tested first, so it wins if a stroke or dot bit is set too. Null, for an
// unknown id or no such bit, makes LayoutText return no curves.
std::unique_ptr<GlyphSource> OpenFont(int id) {
  const FontRecord* record = gf_GetFontMgr()->GetFontRecord(id);
  if (!record) return nullptr;
  if (record->m_nAttrib & FONT_ATTRIB_TRUETYPE) return OpenTrueTypeGlyphs(*record);
  if (record->m_nAttrib & (FONT_ATTRIB_STROKE | FONT_ATTRIB_DOT)) return OpenVxtGlyphs(*record);
  return nullptr;
}

// Without this a NaN or infinite spacing or advance would spread through x to every later glyph of
// the line.
double Finite(double v) { return std::isfinite(v) ? v : 0.0; }

// The results are views into text, which must outlive them. "A\n" gives "A" and an empty line; an
// empty text gives one empty line.
std::vector<std::u16string_view> Lines(std::u16string_view text) {
  std::vector<std::u16string_view> lines;
  std::u16string_view rest(text);
  while (true) {
    const size_t lf = rest.find(u'\n');
    std::u16string_view line = rest.substr(0, lf);
    if (!line.empty() && line.back() == u'\r') line.remove_suffix(1);
    lines.push_back(line);
    if (lf == std::u16string_view::npos) return lines;
    rest.remove_prefix(lf + 1);
  }
}
}  // namespace

std::vector<Polyline> LayoutText(const CEntText& text, ImportReport* report) {
  const double height = text.m_dHeight;
  if (!(height > 0) || !std::isfinite(height)) return {};
  std::unique_ptr<GlyphSource> font = OpenFont(text.m_nFont);
  if (!font) return {};
  const double sy = height / font->DesignHeight();
  const double width = text.m_dWidth;
  const double sx = width > 0 && std::isfinite(width) ? width / font->SingleAdvance() : sy;
  const double space = Finite(text.m_dCharSpace);
  const double pitch = height + Finite(text.m_dLineSpace);
  const CMatrix2d& m = text.m_matPlace;
  const Pt2d base = text.m_ptBase;
  auto place = [&](double x, double y) {
    return Pt2d(base.x + m.a * x + m.c * y, base.y + m.b * x + m.d * y);
  };

  // Held until return, as row keeps pointers to cached glyphs.
  const std::unique_lock<std::mutex> hold = LockGlyphCache();
  std::set<uint32_t> missing;
  std::vector<Polyline> out;
  const std::vector<std::u16string_view> lines = Lines(text.m_strText);
  for (size_t li = 0; li < lines.size(); ++li) {
    std::vector<const Glyph*> row;
    double lineWidth = 0;
    for (uint32_t code : font->Codes(lines[li])) {
      const Glyph& glyph = CachedGlyph(text.m_nFont, *font, code);
      if (!glyph.bFound && code >= 32) missing.insert(code);
      row.push_back(&glyph);
      lineWidth += Finite(glyph.dAdvance) * sx + space;
    }
    // No space follows the last character: three advances of 5 with space 1 sum to 18, less 1 is
    // 17, so a centred line starts at -8.5.
    if (!row.empty()) lineWidth -= space;
    double x = text.m_nAlignType == 0 ? 0.0 : text.m_nAlignType == 1 ? -lineWidth / 2 : -lineWidth;
    const double y = -double(li) * pitch;
    for (const Glyph* g : row) {
      for (const GlyphContour& c : g->contours) {
        Polyline line;
        for (const Pt2d& p : c.pts) line.pts.push_back(place(x + p.x * sx, y + p.y * sy));
        if (c.nKind == 1 || line.pts.size() == 1) {
          for (const Pt2d& p : line.pts) out.push_back({{p, p}, false});
          continue;
        }
        if (c.nKind == 3) {
          if (!(line.pts.back() == line.pts.front())) line.pts.push_back(line.pts.front());
          // A triangle has 4 points once closed; two distinct points give only 3 and stay open.
          line.bClosed = line.pts.size() >= 4;
        }
        out.push_back(std::move(line));
      }
      x += Finite(g->dAdvance) * sx + space;
    }
  }
  if (report && !missing.empty())
    report->Note(MissingGlyphNote(gf_GetFontMgr()->GetFontName(text.m_nFont), missing));
  return out;
}
}  // namespace host::geo
