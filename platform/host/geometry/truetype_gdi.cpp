// TrueType glyph outlines through GDI (GetGlyphOutlineW), by the font's face name.
#include <windows.h>

#include <mutex>
#include <set>
#include <string>

#include "host/geometry/curve_flatten.h"
#include "host/geometry/glyph_source.h"
#include "host/geometry/truetype_codes.h"

namespace host::geo {
namespace {
// Outlines are asked for at this em size in pixels and read in design units of it.
constexpr int kEm = 2048;

// FIXED is a signed whole part plus an unsigned fraction in 65536ths, so value -2 with fract 32768
// is -1.5.
double Fix(const FIXED& f) { return f.value + f.fract / 65536.0; }
Pt2d P(const POINTFX& p) { return Pt2d(Fix(p.x), Fix(p.y)); }

// A font file named in the record is made known to GDI once, for this process only.
void AddPrivateFontFile(const std::u16string& file) {
  static std::mutex lock;
  static std::set<std::u16string> added;
  if (file.empty()) return;
  std::lock_guard<std::mutex> hold(lock);
  // The name is recorded before GDI is asked, so a file that fails to load is not tried again.
  if (!added.insert(file).second) return;
  ::AddFontResourceExW(reinterpret_cast<const wchar_t*>(file.c_str()), FR_PRIVATE, nullptr);
}

// The buffer is a run of polygons, each a header with its start point followed by curve records,
// cb bytes in all. A size that does not fit ends the parse; contours already finished stay in out,
// the current one is dropped.
void ParseOutline(const BYTE* data, DWORD size, double tol, std::vector<GlyphContour>& out) {
  const BYTE* end = data + size;
  while (data + sizeof(TTPOLYGONHEADER) <= end) {
    const auto* head = reinterpret_cast<const TTPOLYGONHEADER*>(data);
    // A cb smaller than the header must stop the loop: with zero, data would never move on.
    if (head->cb < sizeof(TTPOLYGONHEADER) || head->cb > DWORD(end - data)) return;
    const BYTE* polyEnd = data + head->cb;
    GlyphContour c{3, {P(head->pfxStart)}};
    const BYTE* p = data + sizeof(TTPOLYGONHEADER);
    while (p + offsetof(TTPOLYCURVE, apfx) <= polyEnd) {
      const auto* curve = reinterpret_cast<const TTPOLYCURVE*>(p);
      // The structure declares just one point in apfx, so the true length is counted from that
      // member's offset.
      const size_t bytes = offsetof(TTPOLYCURVE, apfx) + curve->cpfx * sizeof(POINTFX);
      if (p + bytes > polyEnd) return;
      const POINTFX* pts = curve->apfx;
      if (curve->wType == TT_PRIM_LINE) {
        for (WORD i = 0; i < curve->cpfx; ++i) c.pts.push_back(P(pts[i]));
      } else if (curve->wType == TT_PRIM_QSPLINE) {
        // B-spline control points: each pair's midpoint is an on-curve point.
        for (WORD i = 0; i + 1 < curve->cpfx; ++i) {
          const Pt2d ctrl = P(pts[i]);
          // Points A, B, C make two curves: control A ending midway between A and B, then control
          // B ending at C. With A (0, 0) and B (4, 2) the join is (2, 1). Only the last point lies
          // on the curve as stored.
          const Pt2d to = i + 2 < curve->cpfx ? (ctrl + P(pts[i + 1])) * 0.5 : P(pts[i + 1]);
          FlattenQuad(c.pts.back(), ctrl, to, tol, c.pts);
        }
      } else if (curve->wType == TT_PRIM_CSPLINE) {
        // Cubic points come in threes, two controls and an end; each curve starts at the last
        // point already in the contour.
        for (WORD i = 0; i + 2 < curve->cpfx; i += 3)
          FlattenCubic(c.pts.back(), P(pts[i]), P(pts[i + 1]), P(pts[i + 2]), tol, c.pts);
      }
      p += bytes;
    }
    out.push_back(std::move(c));
    data = polyEnd;
  }
}

class GdiGlyphs : public GlyphSource {
public:
  // Must succeed before GetGlyph is called. After a failure the destructor frees whichever handles
  // were made.
  bool Open(const FontRecord& record) {
    AddPrivateFontFile(record.m_strFile);
    LOGFONTW lf = {};
    // A negative height asks for the em height; a positive one would mean the cell height and
    // change the scale.
    lf.lfHeight = -kEm;
    lf.lfCharSet = record.m_nCharSet;
    lf.lfOutPrecision = OUT_TT_ONLY_PRECIS;
    lf.lfQuality = PROOF_QUALITY;
    const std::u16string& name = record.m_strName;
    // Stops at 31 units so that the zeroed last element still ends the name.
    for (size_t i = 0; i < name.size() && i < LF_FACESIZE - 1; ++i) lf.lfFaceName[i] = name[i];
    m_dc = ::CreateCompatibleDC(nullptr);
    m_font = ::CreateFontIndirectW(&lf);
    if (!m_dc || !m_font) return false;
    m_old = ::SelectObject(m_dc, m_font);
    m_dDesignHeight = kEm;
    m_dSingleAdvance = kEm / 2.0;
    return true;
  }

  ~GdiGlyphs() override {
    // The font has to leave the device context before it is deleted, so the old object is selected
    // back first.
    if (m_dc && m_old) ::SelectObject(m_dc, m_old);
    if (m_font) ::DeleteObject(m_font);
    if (m_dc) ::DeleteDC(m_dc);
  }

  std::vector<uint32_t> Codes(std::u16string_view line) const override { return CodePoints(line); }

  void GetGlyph(uint32_t code, Glyph& glyph) override {
    glyph.contours.clear();
    glyph.dAdvance = 0;
    glyph.bFound = false;
    // Such a character stays not found with zero advance, so LayoutText lists it as missing and
    // gives it no width but the character space.
    if (code > 0xFFFF) return;  // GDI takes UTF-16 units here
    const WCHAR unit = static_cast<WCHAR>(code);
    WORD index = 0xFFFF;
    // Without the marking flag GDI would answer with the font's default glyph, and a missing
    // character would look found.
    if (::GetGlyphIndicesW(m_dc, &unit, 1, &index, GGI_MARK_NONEXISTING_GLYPHS) == GDI_ERROR ||
        index == 0xFFFF)
      return;
    glyph.bFound = true;
    // Each FIXED lists its fraction first, so {0, 1} is 1.0.
    const MAT2 identity = {{0, 1}, {0, 0}, {0, 0}, {0, 1}};
    GLYPHMETRICS gm = {};
    const UINT format = GGO_NATIVE | GGO_UNHINTED;
    // The first call, with no buffer, returns the bytes needed and fills the metrics; the second
    // fetches the outline.
    const DWORD size = ::GetGlyphOutlineW(m_dc, code, format, &gm, 0, nullptr, &identity);
    if (size == GDI_ERROR) return;
    // The advance is in pixels at an em of kEm pixels, hence in the same units as the outline.
    glyph.dAdvance = gm.gmCellIncX;
    if (size == 0) return;  // a blank such as the space
    std::vector<BYTE> data(size);
    if (::GetGlyphOutlineW(m_dc, code, format, &gm, size, data.data(), &identity) == GDI_ERROR)
      return;
    ParseOutline(data.data(), size, kEm / 4000.0, glyph.contours);
  }

private:
  HDC m_dc = nullptr;
  HFONT m_font = nullptr;
  HGDIOBJ m_old = nullptr;
};
}  // namespace

std::unique_ptr<GlyphSource> OpenTrueTypeGlyphs(const FontRecord& record) {
  auto source = std::make_unique<GdiGlyphs>();
  if (!source->Open(record)) return nullptr;
  return source;
}
}  // namespace host::geo
