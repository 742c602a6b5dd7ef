// Pens, brushes, fonts and the drawing surface over GDI.
#include "toolkit/win32/win32.h"

#include <algorithm>

#include "toolkit/dc.h"

using namespace tk::win32;

// Drawing goes through a surface, a small heap record pairing a device context with the pen, brush
// and font selected in it when it was wrapped. A context object makes its surface when
// constructed; when destroyed it selects those objects again and frees the record, and the paint
// and client kinds then hand the context back to the system. With no surface, the drawing methods
// do nothing or return a neutral result. Pens, brushes and fonts own one GDI handle each, and
// selecting null, or one without a handle, brings the surface's original object back.
struct TkDC {
  HDC hdc = nullptr;
  HGDIOBJ pen0 = nullptr;  // the objects the surface came with
  HGDIOBJ brush0 = nullptr;
  HGDIOBJ font0 = nullptr;
  PAINTSTRUCT ps{};  // a paint surface's
};

namespace {
constexpr int kMaxPenWidth = 256;  // as wide as any window: drawing stays bounded

HDC D(const CDC* dc) { return dc->m_hDC ? dc->m_hDC->hdc : nullptr; }
RECT R(const CRect& r) { return RECT{r.left, r.top, r.right, r.bottom}; }

TkDC* NewSurface(HDC hdc) {
  auto* s = new TkDC;
  s->hdc = hdc;
  // Reading the current objects selects nothing, so these are whatever the context held on
  // arrival, not necessarily stock objects.
  s->pen0 = GetCurrentObject(hdc, OBJ_PEN);
  s->brush0 = GetCurrentObject(hdc, OBJ_BRUSH);
  s->font0 = GetCurrentObject(hdc, OBJ_FONT);
  return s;
}

// The surface's own objects back in, before the system takes the context again.
void FreeSurface(TkDC* s) {
  if (!s) return;
  // GDI does not delete a pen or brush that is still selected, so this also frees the program's
  // own objects for deletion.
  SelectObject(s->hdc, s->pen0);
  SelectObject(s->hdc, s->brush0);
  SelectObject(s->hdc, s->font0);
  delete s;
}

// Borrows a context that someone else owns, such as an owner-drawn item's: its objects are
// restored at the end, but the handle is not released.
class CHandleDC : public CDC {
public:
  explicit CHandleDC(HDC hdc) { m_hDC = NewSurface(hdc); }
  ~CHandleDC() override { FreeSurface(m_hDC); }
};
}  // namespace

namespace tk::win32 {
std::unique_ptr<CDC> WrapDC(HDC hdc) { return std::make_unique<CHandleDC>(hdc); }
}  // namespace tk::win32

CPen::~CPen() {
  if (m_hObject) DeleteObject(HGDIOBJ(m_hObject));
}
bool CPen::CreatePen(int nPenStyle, int nWidth, COLORREF crColor) {
  if (m_hObject) DeleteObject(HGDIOBJ(m_hObject));
  m_nStyle = nPenStyle;
  // A width of 0 becomes 1 and 300 becomes 256. GDI draws the dashed and dotted styles only at
  // width 1; wider pens come out solid.
  m_nWidth = std::clamp(nWidth, 1, kMaxPenWidth);
  // The top byte of a COLORREF can ask for a palette entry; without it the value is plain RGB, so
  // 0x02112233 becomes 0x112233.
  m_crColor = crColor & 0xFFFFFF;
  m_hObject = ::CreatePen(m_nStyle, m_nWidth, m_crColor);
  return m_hObject != nullptr;
}

CBrush::~CBrush() {
  if (m_hObject) DeleteObject(HGDIOBJ(m_hObject));
}
bool CBrush::CreateSolidBrush(COLORREF crColor) {
  if (m_hObject) DeleteObject(HGDIOBJ(m_hObject));
  m_crColor = crColor & 0xFFFFFF;
  m_hObject = ::CreateSolidBrush(m_crColor);
  return m_hObject != nullptr;
}

CFont::~CFont() { DeleteObject(); }
bool CFont::CreateFontIndirect(const FontDesc& desc) {
  // Refused before the old font is dropped, so a bad weight leaves the present font usable.
  if (desc.nWeight < 0 || desc.nWeight > 1000) return false;
  DeleteObject();
  m_desc = desc;
  // lfFaceName holds 32 units including the terminator. A 40-unit name keeps its first 31, and the
  // zeroed LOGFONTW supplies the final null.
  if (m_desc.strFaceName.size() > 31) m_desc.strFaceName.resize(31);
  LOGFONTW lf{};
  lf.lfHeight = desc.nHeight;
  lf.lfWidth = desc.nWidth;
  lf.lfEscapement = desc.nEscapement;
  lf.lfOrientation = desc.nOrientation;
  lf.lfWeight = desc.nWeight;
  lf.lfItalic = desc.bItalic;
  lf.lfUnderline = desc.bUnderline;
  lf.lfStrikeOut = desc.bStrikeOut;
  lf.lfCharSet = desc.nCharSet;
  lf.lfOutPrecision = desc.nOutPrecision;
  lf.lfClipPrecision = desc.nClipPrecision;
  lf.lfQuality = desc.nQuality;
  lf.lfPitchAndFamily = desc.nPitchAndFamily;
  std::copy(m_desc.strFaceName.begin(), m_desc.strFaceName.end(), lf.lfFaceName);
  m_hObject = CreateFontIndirectW(&lf);
  m_bCreated = m_hObject != nullptr;
  return m_bCreated;
}

// Clears the description along with the handle, and tells whether there was a font to delete.
bool CFont::DeleteObject() {
  bool was = m_bCreated;
  if (m_hObject) ::DeleteObject(HGDIOBJ(m_hObject));
  m_hObject = nullptr;
  m_bCreated = false;
  m_desc = FontDesc();
  return was;
}

CDC::~CDC() = default;

// Returns the object last passed in, not GDI's handle. The first call returns null, and passing
// that null back later restores the original pen. The pen is not owned here.
CPen* CDC::SelectObject(CPen* pPen) {
  CPen* prev = m_pPen;
  if (m_hDC) ::SelectObject(D(this), pPen && pPen->m_hObject ? HGDIOBJ(pPen->m_hObject) : m_hDC->pen0);
  m_pPen = pPen;
  return prev;
}

CBrush* CDC::SelectObject(CBrush* pBrush) {
  CBrush* prev = m_pBrush;
  if (m_hDC) ::SelectObject(D(this), pBrush && pBrush->m_hObject ? HGDIOBJ(pBrush->m_hObject) : m_hDC->brush0);
  m_pBrush = pBrush;
  return prev;
}

CFont* CDC::SelectObject(CFont* pFont) {
  CFont* prev = m_pFont;
  if (m_hDC) ::SelectObject(D(this), pFont && pFont->m_hObject ? HGDIOBJ(pFont->m_hObject) : m_hDC->font0);
  m_pFont = pFont;
  return prev;
}

COLORREF CDC::SetTextColor(COLORREF c) { return m_hDC ? ::SetTextColor(D(this), c) : 0; }
COLORREF CDC::GetTextColor() const { return m_hDC ? ::GetTextColor(D(this)) : 0; }
COLORREF CDC::SetBkColor(COLORREF c) { return m_hDC ? ::SetBkColor(D(this), c) : 0; }
int CDC::SetBkMode(int nBkMode) { return m_hDC ? ::SetBkMode(D(this), nBkMode) : 0; }
int CDC::SetROP2(int nDrawMode) { return m_hDC ? ::SetROP2(D(this), nDrawMode) : 0; }

void CDC::FillSolidRect(const CRect& rect, COLORREF crColor) {
  if (!m_hDC) return;
  RECT r = R(rect);
  COLORREF old = ::SetBkColor(D(this), crColor);
  // An opaque text call with no characters just fills the rectangle with the background colour, so
  // no brush has to be made.
  ExtTextOutW(D(this), 0, 0, ETO_OPAQUE, &r, nullptr, 0, nullptr);
  ::SetBkColor(D(this), old);
}

void CDC::FillRect(const CRect& rect, CBrush* pBrush) {
  RECT r = R(rect);
  if (m_hDC && pBrush && pBrush->m_hObject) ::FillRect(D(this), &r, HBRUSH(pBrush->m_hObject));
}

void CDC::FrameRect(const CRect& rect, CBrush* pBrush) {
  RECT r = R(rect);
  if (m_hDC && pBrush && pBrush->m_hObject) ::FrameRect(D(this), &r, HBRUSH(pBrush->m_hObject));
}

bool CDC::Rectangle(const CRect& rect) {
  return m_hDC && ::Rectangle(D(this), rect.left, rect.top, rect.right, rect.bottom);
}

COLORREF CDC::SetPixel(int x, int y, COLORREF crColor) { return m_hDC ? ::SetPixel(D(this), x, y, crColor) : CLR_INVALID; }
COLORREF CDC::GetPixel(int x, int y) const { return m_hDC ? ::GetPixel(D(this), x, y) : CLR_INVALID; }

CPoint CDC::MoveTo(int x, int y) {
  POINT p{};
  if (m_hDC) MoveToEx(D(this), x, y, &p);
  return CPoint(p.x, p.y);
}

bool CDC::LineTo(int x, int y) { return m_hDC && ::LineTo(D(this), x, y); }

void CDC::IntersectClipRect(const CRect& rect) {
  if (m_hDC) ::IntersectClipRect(D(this), rect.left, rect.top, rect.right, rect.bottom);
}

// Replaces the clip region, where IntersectClipRect can only narrow it; null removes it
// altogether.
void CDC::SelectClipRect(const CRect* pRect) {
  if (!m_hDC) return;
  if (!pRect) {
    SelectClipRgn(D(this), nullptr);
    return;
  }
  HRGN rgn = CreateRectRgn(pRect->left, pRect->top, pRect->right, pRect->bottom);
  SelectClipRgn(D(this), rgn);
  // The context keeps its own copy of the region, so this one can go at once.
  DeleteObject(rgn);
}

CRect CDC::GetClipBox() const {
  RECT r{};
  if (m_hDC) ::GetClipBox(D(this), &r);
  return CRect(r.left, r.top, r.right, r.bottom);
}

int CDC::DrawText(std::u16string_view text, CRect* pRect, unsigned nFormat) {
  if (!m_hDC || !pRect) return 0;
  RECT r = R(*pRect);
  // The view need not end in a null, so the length is passed along with the copied units.
  std::wstring w(text.begin(), text.end());
  int h = DrawTextW(D(this), w.data(), int(w.size()), &r, nFormat);
  // Only a measuring call changes the caller's rectangle; otherwise it stays as given.
  if (nFormat & DT_CALCRECT) *pRect = CRect(r.left, r.top, r.right, r.bottom);
  return h;
}

CPaintDC::CPaintDC(CWnd* pWnd) : m_pWnd(pWnd) {
  PAINTSTRUCT ps{};
  HDC hdc = pWnd && pWnd->m_hWnd ? BeginPaint(H(pWnd), &ps) : nullptr;
  if (!hdc) return;
  m_hDC = NewSurface(hdc);
  // EndPaint needs the same PAINTSTRUCT that BeginPaint filled, so it is kept with the surface
  // until destruction.
  m_hDC->ps = ps;
  m_rcPaint = CRect(ps.rcPaint.left, ps.rcPaint.top, ps.rcPaint.right, ps.rcPaint.bottom);
}

CPaintDC::~CPaintDC() {
  if (!m_hDC) return;
  // Copied out first, since FreeSurface deletes the record holding it. The window object must
  // outlive this one, as its handle is read again below.
  PAINTSTRUCT ps = m_hDC->ps;
  FreeSurface(m_hDC);
  m_hDC = nullptr;
  EndPaint(H(m_pWnd), &ps);
}

CClientDC::CClientDC(CWnd* pWnd) : m_pWnd(pWnd) {
  HDC hdc = pWnd && pWnd->m_hWnd ? GetDC(H(pWnd)) : nullptr;
  if (hdc) m_hDC = NewSurface(hdc);
}

CClientDC::~CClientDC() {
  if (!m_hDC) return;
  HDC hdc = m_hDC->hdc;
  FreeSurface(m_hDC);
  m_hDC = nullptr;
  ReleaseDC(H(m_pWnd), hdc);
}
