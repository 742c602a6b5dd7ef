/*
 * Lays out label text as font strokes and hands them to the plotter as paths in plotter units.
 * Draw takes the two cell vectors from Cell, derives an along axis and an up axis from them,
 * scales the glyphs into that frame and leaves the pen after the last cell. User-drawn characters
 * share Cell but steer the pen move by move. The font and its glyphs are loaded on first use and
 * kept for later labels, while codes without a glyph collect until Finish reports them.
 */
#include "host/geometry/hpgl_label.h"

#include <algorithm>
#include <cmath>

#include "host/geometry/hpgl_plotter.h"
#include "host/geometry/import_report.h"
#include "host/geometry/vector_readers.h"
#include "host/utf.h"
#include "seam/host_font.h"

namespace host::geo {
namespace {
constexpr char16_t kFontName[] = u"Roman Simplex";
constexpr double kPlotterUnitsPerCm = 400;

bool EndsLine(uint32_t c) { return c == u'\r' || c == u'\n'; }

// LO's shift of a line of the given width: its corner or middle on the pen, and for 11 to
// 19 half a character further out.
Pt2d OriginShift(int origin, double width, double w, double h) {
  // Origin 14 gives o = 4, so col 1 and row 0: the line is centred, and out lifts it by h / 2.
  // Values such as 0, 10 and 20 miss the range 1 to 9 and leave the label at the pen.
  const bool out = origin > 10;
  const int o = out ? origin - 10 : origin;
  if (o < 1 || o > 9) return Pt2d();
  const int col = (o - 1) / 3, row = (o - 1) % 3;  // col: left, centre, right; row: bottom, middle, top
  Pt2d s(-width * col / 2, -h * row / 2);
  if (out) s = s + Pt2d(col == 0 ? w / 2 : col == 2 ? -w / 2 : 0, row == 0 ? h / 2 : row == 2 ? -h / 2 : 0);
  return s;
}
}  // namespace

void HpglLabels::Cell(const HpglTextStyle& style, const HpglPlotter& plotter, Pt2d& across, Pt2d& down) {
  const Pt2d span = plotter.P2() - plotter.P1();
  double w = style.bRelativeSize ? style.dWidth / 100 * std::fabs(span.x) : style.dWidth * kPlotterUnitsPerCm;
  double h = style.bRelativeSize ? style.dHeight / 100 * std::fabs(span.y) : style.dHeight * kPlotterUnitsPerCm;
  // The negated test also catches NaN. The floor keeps both cell vectors longer than zero, because
  // callers divide by their lengths.
  if (!(std::fabs(w) > 1e-9) || !std::isfinite(w)) w = 1e-9;
  if (!(std::fabs(h) > 1e-9) || !std::isfinite(h)) h = 1e-9;
  Pt2d d = style.bRelativeDir ? Pt2d(style.dRun * span.x / 100, style.dRise * span.y / 100)
                              : Pt2d(style.dRun, style.dRise);
  d.Normalize();
  if (d == Pt2d()) d = Pt2d(1, 0);
  across = d * (1.5 * std::fabs(w));
  // This is d turned a quarter clockwise: a label running along (1, 0) has its next line towards
  // (0, -1).
  down = Pt2d(d.y, -d.x) * (2 * std::fabs(h));
}

int DrawUserCharacter(const std::vector<double>& v, const HpglTextStyle& style, HpglPlotter& plotter) {
  if (v.empty()) return 0;
  Pt2d across, down;
  HpglLabels::Cell(style, plotter, across, down);
  // down points below the baseline, so the negative factor makes grid y count upwards.
  const Pt2d gridX = across * (1.0 / 6), gridY = down * (-1.0 / 16);
  const Pt2d slant = across * (std::hypot(gridY.x, gridY.y) * style.dSlant / std::hypot(across.x, across.y));
  const Pt2d start = plotter.Pos();
  const bool wasDown = plotter.PenDown();
  plotter.SetPen(false);
  double x = 0, y = 0;
  int drawn = 0;
  for (size_t i = 0; i < v.size() && plotter.Points() <= MaxImportPoints(); ++i) {
    if (v[i] >= 99 || v[i] <= -99) {
      plotter.SetPen(v[i] >= 99);
    } else if (i + 1 < v.size()) {
      x += v[i];
      // The y is consumed with its x, so a y of 99 is an increment and no pen control. A last x
      // without a y is dropped.
      y += v[++i];
      plotter.MoveTo(start + gridX * x + gridY * y + slant * y);
      drawn |= plotter.PenDown() ? 1 : 0;
    }
  }
  // JumpTo ends the stroke in hand, so putting the pen back down afterwards draws nothing across
  // to the next cell.
  plotter.JumpTo(start + across);
  plotter.SetPen(wasDown);
  return drawn;
}

bool HpglLabels::Open() {
  // A failed attempt is remembered too, so later labels do not search for the font again.
  if (m_bTried) return m_font != nullptr;
  m_bTried = true;
  CFontMgr* fonts = gf_GetFontMgr();
  const FontRecord* record = fonts ? fonts->GetFontRecord(fonts->GetFontID(kFontName)) : nullptr;
  if (record && (record->m_nAttrib & FONT_ATTRIB_STROKE)) m_font = OpenVxtGlyphs(*record);
  if (!m_font) return false;
  double top = 0;
  for (const GlyphContour& c : GetGlyph(u'H').contours)
    for (const Pt2d& p : c.pts) top = std::max(top, p.y);
  // Draw divides by this height, hence the fallback when H has no point above the baseline.
  m_dCapHeight = top > 0 ? top : m_font->DesignHeight() * 2 / 3;
  return true;
}

const Glyph& HpglLabels::GetGlyph(uint32_t code) {
  // A map keeps its references valid as it grows, so the returned glyph outlives later lookups.
  auto [it, fresh] = m_glyphs.try_emplace(code);
  if (fresh) m_font->GetGlyph(code, it->second);
  return it->second;
}

bool HpglLabels::Draw(std::string_view text, const HpglTextStyle& style, HpglPlotter& plotter) {
  if (!Open()) return false;
  Pt2d across, down;
  Cell(style, plotter, across, down);
  const double advance = std::hypot(across.x, across.y), w = advance / 1.5;
  const double h = std::hypot(down.x, down.y) / 2;
  const Pt2d d = across * (1 / advance), n = down * (-1 / (2 * h));
  const double sx = advance / m_font->SingleAdvance(), sy = h / m_dCapHeight;
  // The font centres a glyph in its advance; a plotter's character is w wide, the rest of
  // the cell the space after it.
  const double body = -(advance - w) / 2;
  const Pt2d start = plotter.Pos();
  auto place = [&](double x, double y) { return start + d * x + n * y; };

  const std::vector<uint32_t> codes = m_font->Codes(Cp1252ToUtf16(text));
  double x = 0, y = 0;
  Pt2d shift;
  for (size_t i = 0; i < codes.size(); ++i) {
    // The width leaves out the gap after the last character: three cells with advance 150 and w
    // 100 are 3 * 150 - 50 = 400 wide.
    if (i == 0 || EndsLine(codes[i - 1])) {  // a line starts: LO places it by its width
      size_t cells = 0;
      for (size_t j = i; j < codes.size() && !EndsLine(codes[j]); ++j) cells += codes[j] >= 32 ? 1 : 0;
      shift = OriginShift(style.nOrigin, cells > 0 ? cells * advance - (advance - w) : 0, w, h);
    }
    const uint32_t c = codes[i];
    if (c == u'\r') {
      x = 0;
    } else if (c == u'\n') {
      // x stays as it is, so a line feed without a carriage return goes on in the same column.
      y -= 2 * h;
    } else if (c == u'\b') {
      x -= advance;
    } else if (c >= 32) {
      const Glyph& g = GetGlyph(c);
      if (!g.bFound) m_missing.insert(c);
      for (const GlyphContour& contour : g.contours) {
        std::vector<Pt2d> pts;
        for (const Pt2d& p : contour.pts) {
          const double gy = p.y * sy;
          pts.push_back(place(shift.x + x + body + p.x * sx + gy * style.dSlant, shift.y + y + gy));
        }
        // Path drops anything under two points, so a lone dot is doubled to survive.
        if (pts.size() == 1) pts.push_back(pts.front());
        plotter.Path(std::move(pts), contour.nKind == 3);
      }
      x += advance;
    }
  }
  plotter.JumpTo(place(shift.x + x, shift.y + y));
  return true;
}

void HpglLabels::Finish(ImportReport& report) const {
  if (!m_missing.empty()) report.Note(MissingGlyphNote(kFontName, m_missing));
}
}  // namespace host::geo
