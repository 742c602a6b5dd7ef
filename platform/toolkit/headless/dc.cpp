// Pens, brushes, fonts and the drawing surface, drawing into a raster.
#include "toolkit/dc.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "toolkit/headless/paint.h"
#include "toolkit/headless/surface.h"

namespace {
// Wider pens are drawn this wide: wider than any window, and drawing stays bounded.
constexpr int kMaxPenWidth = 256;
}  // namespace

CPen::~CPen() = default;
bool CPen::CreatePen(int nPenStyle, int nWidth, COLORREF crColor) {
  m_nStyle = nPenStyle;
  // A width of 0 or less becomes one pixel, so a pen leaves a mark unless its style is PS_NULL.
  m_nWidth = std::clamp(nWidth, 1, kMaxPenWidth);
  m_crColor = crColor & 0xFFFFFF;
  return true;
}

CBrush::~CBrush() = default;
bool CBrush::CreateSolidBrush(COLORREF crColor) {
  m_crColor = crColor & 0xFFFFFF;
  return true;
}

CFont::~CFont() = default;
bool CFont::CreateFontIndirect(const FontDesc& desc) {
  // Checked before anything is stored, so a refused weight leaves the earlier font as it was.
  if (desc.nWeight < 0 || desc.nWeight > 1000) return false;
  m_desc = desc;
  if (m_desc.strFaceName.size() > 31) m_desc.strFaceName.resize(31);
  m_bCreated = true;
  return true;
}

// Tells whether there was a font to delete. The object goes back to the default description and
// can be created again.
bool CFont::DeleteObject() {
  bool was = m_bCreated;
  m_bCreated = false;
  m_desc = FontDesc();
  return was;
}

namespace {
// Used when no pen is selected; one shared black pen, one pixel wide.
const CPen& DefaultPen() {
  static const CPen s_pen(PS_SOLID, 1, RGB(0, 0, 0));
  return s_pen;
}

// Modes other than these two simply overwrite. With R2_XORPEN, drawing the same thing twice brings
// the old pixels back. The mask drops the high bits that the inversion sets.
COLORREF Blend(int rop, COLORREF dst, COLORREF src) {
  switch (rop) {
    case R2_NOT: return ~dst & 0xFFFFFF;
    case R2_XORPEN: return (dst ^ src) & 0xFFFFFF;
    default: return src & 0xFFFFFF;
  }
}

void Plot(TkDC* dc, int x, int y, COLORREF c, int rop) {
  // The clip rectangle is kept within the raster by NewSurface and both clip functions, so this
  // test also keeps the access inside the pixels.
  if (!dc->clip.PtInRect(CPoint(x, y))) return;
  dc->raster->Put(x, y, Blend(rop, dc->raster->At(x, y), c));
}

// Copies the colour whatever the drawing mode is; only pens go through Blend.
void Fill(TkDC* dc, const CRect& r, COLORREF c) {
  CRect a;
  if (!a.IntersectRect(r, dc->clip)) return;
  for (int y = a.top; y < a.bottom; ++y)
    for (int x = a.left; x < a.right; ++x) dc->raster->Put(x, y, c);
}

// A line so long that stepping along it could take long is cut to the part near the clip
// rectangle first; both cut ends lie outside what can be seen. false: nothing to draw.
bool ClipLong(CPoint& a, CPoint& b, const CRect& clip, int width) {
  constexpr int64_t kShort = 1 << 15;
  if (std::abs(int64_t(b.x) - a.x) <= kShort && std::abs(int64_t(b.y) - a.y) <= kShort) return true;
  double x0 = a.x, y0 = a.y, dx = double(b.x) - a.x, dy = double(b.y) - a.y;
  double lo = 0, hi = 1;
  // The box is wider than the clip rectangle by the pen width and one pixel, so a thick line just
  // outside still shows its edge and the cut ends stay out of sight.
  const double box[4] = {double(clip.left - width - 1), double(clip.right + width + 1),
                         double(clip.top - width - 1), double(clip.bottom + width + 1)};
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x0 - box[0], box[1] - x0, y0 - box[2], box[3] - y0};
  for (int i = 0; i < 4; ++i) {
    // The line runs parallel to this side: it is either wholly beyond it or not limited by it, and
    // dividing by zero is avoided.
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    // t is the place along the line, 0 to 1, where it crosses this side; lo collects entries and
    // hi exits. For a line from x 0 to 100000 with a clip of 0 to 200 and width 1, the right side
    // is 202, hi becomes 0.00202 and the line ends at 202.
    double t = q[i] / p[i];
    if (p[i] < 0)
      lo = std::max(lo, t);
    else
      hi = std::min(hi, t);
  }
  if (lo > hi) return false;
  a = CPoint(int(std::lround(x0 + lo * dx)), int(std::lround(y0 + lo * dy)));
  b = CPoint(int(std::lround(x0 + hi * dx)), int(std::lround(y0 + hi * dy)));
  return true;
}

}  // namespace

CDC::~CDC() = default;

// Gives back the previous pen so that the caller can restore it. Only the pointer is kept, so a
// selected object must outlive its use; null returns to the default.
CPen* CDC::SelectObject(CPen* pPen) { return std::exchange(m_pPen, pPen); }
CBrush* CDC::SelectObject(CBrush* pBrush) { return std::exchange(m_pBrush, pBrush); }
CFont* CDC::SelectObject(CFont* pFont) { return std::exchange(m_pFont, pFont); }

COLORREF CDC::SetTextColor(COLORREF crColor) { return std::exchange(m_hDC->text, crColor & 0xFFFFFF); }
COLORREF CDC::GetTextColor() const { return m_hDC->text; }
COLORREF CDC::SetBkColor(COLORREF crColor) { return std::exchange(m_hDC->bk, crColor & 0xFFFFFF); }
int CDC::SetBkMode(int nBkMode) { return std::exchange(m_hDC->bkMode, nBkMode); }
int CDC::SetROP2(int nDrawMode) { return std::exchange(m_hDC->rop, nDrawMode); }

void CDC::FillSolidRect(const CRect& rect, COLORREF crColor) {
  // Like the framework's, it leaves crColor as the background colour.
  m_hDC->bk = crColor & 0xFFFFFF;
  Fill(m_hDC, rect, m_hDC->bk);
}

void CDC::FillRect(const CRect& rect, CBrush* pBrush) {
  if (pBrush) Fill(m_hDC, rect, pBrush->m_crColor);
}

void CDC::FrameRect(const CRect& rect, CBrush* pBrush) {
  if (!pBrush || rect.IsRectEmpty()) return;
  COLORREF c = pBrush->m_crColor;
  Fill(m_hDC, CRect(rect.left, rect.top, rect.right, rect.top + 1), c);
  Fill(m_hDC, CRect(rect.left, rect.bottom - 1, rect.right, rect.bottom), c);
  Fill(m_hDC, CRect(rect.left, rect.top, rect.left + 1, rect.bottom), c);
  Fill(m_hDC, CRect(rect.right - 1, rect.top, rect.right, rect.bottom), c);
}

bool CDC::Rectangle(const CRect& rect) {
  const CPen& pen = m_pPen ? *m_pPen : DefaultPen();
  COLORREF fill = m_pBrush ? m_pBrush->m_crColor : RGB(255, 255, 255);
  if (pen.m_nStyle == PS_NULL) {
    // Without a border the fill stops one pixel short at the right and bottom, as in Win32.
    Fill(m_hDC, CRect(rect.left, rect.top, rect.right - 1, rect.bottom - 1), fill);
    return true;
  }
  int w = pen.m_nWidth;
  Fill(m_hDC, CRect(rect.left + w, rect.top + w, rect.right - w, rect.bottom - w), fill);
  CRect seen;
  if (!seen.IntersectRect(rect, m_hDC->clip)) return true;
  for (int y = seen.top; y < seen.bottom; ++y)
    for (int x = seen.left; x < seen.right; ++x) {
      // Only the visible part is walked, but the border is measured from the full rectangle, so a
      // clipped side gets no false edge. Each pixel is plotted once; drawing four strips would hit
      // the corners twice and cancel them in R2_XORPEN.
      bool edge = y < rect.top + w || y >= rect.bottom - w || x < rect.left + w || x >= rect.right - w;
      if (edge) Plot(m_hDC, x, y, pen.m_crColor, m_hDC->rop);
    }
  return true;
}

COLORREF CDC::SetPixel(int x, int y, COLORREF crColor) {
  if (!m_hDC->clip.PtInRect(CPoint(x, y))) return CLR_INVALID;
  m_hDC->raster->Put(x, y, crColor);
  return crColor & 0xFFFFFF;
}

COLORREF CDC::GetPixel(int x, int y) const {
  if (!m_hDC->clip.PtInRect(CPoint(x, y))) return CLR_INVALID;
  return m_hDC->raster->At(x, y);
}

CPoint CDC::MoveTo(int x, int y) { return std::exchange(m_hDC->pos, CPoint(x, y)); }

bool CDC::LineTo(int x, int y) {
  const CPen& pen = m_pPen ? *m_pPen : DefaultPen();
  CPoint from = m_hDC->pos;
  // The position moves to the requested point before any cutting or early return, so a following
  // LineTo joins up even when nothing was drawn.
  m_hDC->pos = CPoint(x, y);
  if (pen.m_nStyle == PS_NULL) return true;
  CPoint to(x, y);
  if (!ClipLong(from, to, m_hDC->clip, pen.m_nWidth)) return true;
  int dx = std::abs(to.x - from.x), dy = -std::abs(to.y - from.y);
  int sx = from.x < to.x ? 1 : -1, sy = from.y < to.y ? 1 : -1;
  int err = dx + dy, px = from.x, py = from.y;
  // An even width puts the extra pixel right and below: width 4 covers offsets -1 to 2, width 3
  // covers -1 to 1.
  int half = (pen.m_nWidth - 1) / 2;
  // Stops before plotting the end point, as Win32 does: from 0,0 to 3,0 the pixels 0, 1 and 2 are
  // drawn. Connected lines thus do not plot their joint twice with a one-pixel pen.
  while (px != to.x || py != to.y) {
    for (int oy = -half; oy < pen.m_nWidth - half; ++oy)
      for (int ox = -half; ox < pen.m_nWidth - half; ++ox) Plot(m_hDC, px + ox, py + oy, pen.m_crColor, m_hDC->rop);
    int e2 = 2 * err;
    if (e2 >= dy) { err += dy; px += sx; }
    if (e2 <= dx) { err += dx; py += sy; }
  }
  return true;
}

void CDC::IntersectClipRect(const CRect& rect) {
  CRect r;
  r.IntersectRect(m_hDC->clip, rect);
  m_hDC->clip = r;
}

// Replaces the clip rectangle instead of narrowing it, so it can grow again, but not beyond the
// raster. Null selects the whole raster.
void CDC::SelectClipRect(const CRect* pRect) {
  CRect all(0, 0, m_hDC->raster->width, m_hDC->raster->height);
  if (!pRect) {
    m_hDC->clip = all;
    return;
  }
  CRect r;
  r.IntersectRect(all, *pRect);
  m_hDC->clip = r;
}

CRect CDC::GetClipBox() const { return m_hDC->clip; }

namespace tk::headless {
// The caller owns the surface and frees it with FreeSurface; the raster is only pointed to and
// must outlive it.
TkDC* NewSurface(Raster& r) {
  TkDC* dc = new TkDC;
  dc->raster = &r;
  dc->clip = CRect(0, 0, r.width, r.height);
  return dc;
}

void FreeSurface(TkDC* dc) { delete dc; }

CRasterDC::CRasterDC(Raster& raster) { m_hDC = NewSurface(raster); }
CRasterDC::~CRasterDC() { FreeSurface(m_hDC); }
}  // namespace tk::headless
