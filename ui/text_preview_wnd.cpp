#include "ui/text_preview_wnd.h"

#include <vector>

#include "seam/host_font.h"
#include "seam/host_text.h"
#include "toolkit/dc.h"
#include "toolkit/defs.h"
#include "toolkit/utf16.h"
#include "toolkit/wnd_class.h"
#include "ui/vxt_font.h"

namespace {
bool s_bClassAvailable = false;

// Design coordinates scaled into pixels: truncated toward zero, and held within the range
// a drawing surface takes, so that a font file with absurd values draws nothing odd.
int TruncPixel(float v) {
  constexpr float kLimit = 32767.0f;
  if (!(v > -kLimit)) return -32767;  // NaN too
  if (v > kLimit) return 32767;
  return int(v);
}

// A line from a to b. A segment that reaches far outside the clip box is first cut to the
// box grown by a margin, so that a font's wild coordinates cost no more than the box's
// size to draw; segments near the box are drawn exactly as given.
void DrawSegment(CDC* pDC, CPoint a, CPoint b, const CRect& clip) {
  constexpr int kMargin = 64;
  CRect box = clip;
  box.InflateRect(kMargin, kMargin);
  if (box.PtInRect(a) && box.PtInRect(b)) {
    pDC->MoveTo(a.x, a.y);
    pDC->LineTo(b.x, b.y);
    return;
  }
  // Liang-Barsky against the grown box.
  const double dx = double(b.x) - a.x, dy = double(b.y) - a.y;
  double t0 = 0.0, t1 = 1.0;
  auto edge = [&](double p, double q) {
    if (p == 0.0) return q >= 0.0;
    const double t = q / p;
    if (p < 0.0) {
      if (t > t1) return false;
      if (t > t0) t0 = t;
    } else {
      if (t < t0) return false;
      if (t < t1) t1 = t;
    }
    return true;
  };
  if (!edge(-dx, a.x - double(box.left)) || !edge(dx, double(box.right - 1) - a.x) ||
      !edge(-dy, a.y - double(box.top)) || !edge(dy, double(box.bottom - 1) - a.y))
    return;
  pDC->MoveTo(int(a.x + t0 * dx), int(a.y + t0 * dy));
  pDC->LineTo(int(a.x + t1 * dx), int(a.y + t1 * dy));
}
}  // namespace

CTextPreviewWnd::CTextPreviewWnd() {
  if (!tk::IsWndClassRegistered(kClassName))
    tk::RegisterWndClass(kClassName, CS_SAVEBITS, COLOR_INFOBK);
  s_bClassAvailable = tk::IsWndClassRegistered(kClassName);
}

bool CTextPreviewWnd::IsClassAvailable() { return s_bClassAvailable; }

bool CTextPreviewWnd::Create() {
  return CreateEx(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, kClassName, u"", WS_POPUP | WS_BORDER, CRect(), nullptr);
}

void CTextPreviewWnd::OnPaint() {
  CPaintDC dc(this);
  DrawSample(m_nFontId, m_strSample, &dc);
}

void CTextPreviewWnd::DrawDot(CDC* pDC, int x, int y, COLORREF color) {
  pDC->SetPixel(x, y, color);
  pDC->SetPixel(x + 1, y, color);
  pDC->SetPixel(x - 1, y, color);
  pDC->SetPixel(x, y + 1, color);
  pDC->SetPixel(x, y - 1, color);
}

void CTextPreviewWnd::DrawSample(int fontId, const std::u16string& sample, CDC* pDC) {
  CFontMgr* pFontMgr = gf_GetFontMgr();
  if (!pFontMgr || fontId < 0) return;
  const FontRecord* pRecord = pFontMgr->GetFontRecord(fontId);
  if (!pRecord) return;

  CRect r;
  GetClientRect(&r);
  const int nOldBkMode = pDC->SetBkMode(TRANSPARENT);
  const int nOldRop = pDC->SetROP2(R2_COPYPEN);
  CPen pen(PS_SOLID, 1, m_crInk);
  CBrush brush(m_crBack);
  CPen* pOldPen = pDC->SelectObject(&pen);
  CBrush* pOldBrush = pDC->SelectObject(&brush);
  const COLORREF crOldText = pDC->SetTextColor(m_crInk);

  pDC->Rectangle(r);
  r.DeflateRect(2, 2);
  pDC->IntersectClipRect(r);

  if (pRecord->m_nAttrib & FONT_ATTRIB_TRUETYPE) {
    DrawTrueType(fontId, pRecord->m_nCharSet, sample, r, pDC);
  } else if (pRecord->m_nAttrib & (FONT_ATTRIB_STROKE | FONT_ATTRIB_DOT)) {
    r.DeflateRect(2, 2);
    DrawStrokes(pRecord->m_strFile, sample, r, pDC);
  }

  pDC->SetTextColor(crOldText);
  pDC->SelectObject(pOldBrush);
  pDC->SelectObject(pOldPen);
  pDC->SetROP2(nOldRop);
  pDC->SetBkMode(nOldBkMode);
  pDC->SelectClipRect(nullptr);
}

void CTextPreviewWnd::DrawTrueType(int fontId, uint8_t charSet, const std::u16string& sample, CRect r,
                                   CDC* pDC) {
  const int nHeight = r.bottom - r.top;
  std::u16string face = gf_GetFontMgr()->GetFontName(fontId);
  // A face name keeps its first 31 units, one fewer when that would split a surrogate pair.
  if (face.size() > 31) face.resize(tk::IsHighSurrogate(face[30]) ? 30 : 31);
  CFont font;
  if (!font.CreateFont(nHeight, nHeight / 2, 0, 0, FW_DONTCARE, false, false, false, charSet,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, PROOF_QUALITY, FF_MODERN | DEFAULT_PITCH, face))
    return;
  CFont* pOldFont = pDC->SelectObject(&font);
  pDC->DrawText(sample, &r, DT_LEFT | DT_TOP | DT_NOPREFIX);
  pDC->SelectObject(pOldFont);
  font.DeleteObject();
}

void CTextPreviewWnd::DrawStrokes(const std::u16string& path, const std::u16string& sample, CRect r, CDC* pDC) {
  CVxtFont vxt;
  if (!vxt.Open(path)) return;
  const VXT_FontHeader& header = vxt.Header();

  std::vector<uint16_t> codes(sample.size() + 1);
  const int m = gf_AsciiToDoubleByte(sample.c_str(), codes.data(), int(codes.size()));

  const float H = float(r.bottom - r.top);
  const float s = H / header.fDesignHeight;
  const float fSingle = header.fSingleAdvance * s;
  const float fDouble = header.fDoubleAdvance * s;
  const float fWidth = float(r.right - r.left);
  float x0 = 10.0f;

  const CRect clip = pDC->GetClipBox();
  auto drawStroke = [&](const VxtStroke& stroke) {
    if (stroke.nKind != 1 && stroke.nKind != 2 && stroke.nKind != 3) return;
    CPoint prev;
    for (uint32_t i = 0; i < stroke.nPoints; ++i) {
      const CPoint pt(TruncPixel(s * stroke.pPoints[i].x + x0),
                      (r.bottom - TruncPixel(s * stroke.pPoints[i].y)) - r.top);
      if (stroke.nKind == 1)
        DrawDot(pDC, pt.x, pt.y, m_crInk);
      else if (i > 0)
        DrawSegment(pDC, prev, pt, clip);
      prev = pt;
    }
  };

  for (int k = 0; k < m; ++k) {
    const uint16_t c = codes[size_t(k)];
    if (const uint32_t g = vxt.GlyphOffset(c); g != 0) {
      if (!vxt.ReadGlyph(g, drawStroke)) break;  // a short stroke head ends the drawing
    }
    x0 += c > 255 ? fDouble : fSingle;
    if (!(fWidth > x0)) break;  // NaN advances end it as well
  }
  vxt.Close();
}
