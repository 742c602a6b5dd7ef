#pragma once
// The drawing surface (the shape of a GDI device context) and its pens, brushes and fonts.
// Coordinates are pixels of the window's client area; colours 0x00BBGGRR.

#include <cstdint>
#include <string>
#include <string_view>

#include "toolkit/defs.h"
#include "toolkit/types.h"

struct TkDC;  // the backend's drawing surface
class CWnd;

class CPen {
public:
  CPen() = default;
  CPen(int nPenStyle, int nWidth, COLORREF crColor) { CreatePen(nPenStyle, nWidth, crColor); }
  ~CPen();
  CPen(const CPen&) = delete;
  CPen& operator=(const CPen&) = delete;
  bool CreatePen(int nPenStyle, int nWidth, COLORREF crColor);

  int m_nStyle = PS_SOLID;
  int m_nWidth = 1;
  COLORREF m_crColor = 0;
  void* m_hObject = nullptr;  // the backend's object, when it keeps one
};

class CBrush {
public:
  CBrush() = default;
  explicit CBrush(COLORREF crColor) { CreateSolidBrush(crColor); }
  ~CBrush();
  CBrush(const CBrush&) = delete;
  CBrush& operator=(const CBrush&) = delete;
  bool CreateSolidBrush(COLORREF crColor);

  COLORREF m_crColor = 0xFFFFFF;
  void* m_hObject = nullptr;
};

// A font as Win32 describes one to create it (LOGFONT).
struct FontDesc {
  int nHeight = 0;
  int nWidth = 0;
  int nEscapement = 0;
  int nOrientation = 0;
  int nWeight = FW_DONTCARE;
  bool bItalic = false;
  bool bUnderline = false;
  bool bStrikeOut = false;
  uint8_t nCharSet = DEFAULT_CHARSET;
  uint8_t nOutPrecision = OUT_DEFAULT_PRECIS;
  uint8_t nClipPrecision = CLIP_DEFAULT_PRECIS;
  uint8_t nQuality = DEFAULT_QUALITY;
  uint8_t nPitchAndFamily = DEFAULT_PITCH | FF_DONTCARE;
  std::u16string strFaceName;  // at most 31 characters are kept
  bool operator==(const FontDesc&) const = default;
};

class CFont {
public:
  CFont() = default;
  ~CFont();
  CFont(const CFont&) = delete;
  CFont& operator=(const CFont&) = delete;
  // false when the description cannot make a font (an empty face name is the default face).
  bool CreateFont(int nHeight, int nWidth, int nEscapement, int nOrientation, int nWeight,
                  bool bItalic, bool bUnderline, bool bStrikeOut, uint8_t nCharSet,
                  uint8_t nOutPrecision, uint8_t nClipPrecision, uint8_t nQuality,
                  uint8_t nPitchAndFamily, std::u16string_view faceName);
  bool CreateFontIndirect(const FontDesc& desc);
  bool DeleteObject();

  FontDesc m_desc;
  bool m_bCreated = false;
  void* m_hObject = nullptr;
};

class CDC {
public:
  virtual ~CDC();
  CDC(const CDC&) = delete;
  CDC& operator=(const CDC&) = delete;

  // Selecting an object returns the one selected before (null: the surface's default);
  // selecting null puts the default back.
  CPen* SelectObject(CPen* pPen);
  CBrush* SelectObject(CBrush* pBrush);
  CFont* SelectObject(CFont* pFont);

  COLORREF SetTextColor(COLORREF crColor);  // -> the previous colour
  COLORREF GetTextColor() const;
  COLORREF SetBkColor(COLORREF crColor);
  int SetBkMode(int nBkMode);  // TRANSPARENT or OPAQUE; -> the previous mode
  int SetROP2(int nDrawMode);  // R2_COPYPEN...; -> the previous mode

  void FillSolidRect(const CRect& rect, COLORREF crColor);
  void FillRect(const CRect& rect, CBrush* pBrush);
  void FrameRect(const CRect& rect, CBrush* pBrush);  // a one-pixel frame inside rect
  // Filled with the selected brush, outlined with the selected pen.
  bool Rectangle(const CRect& rect);
  COLORREF SetPixel(int x, int y, COLORREF crColor);
  COLORREF GetPixel(int x, int y) const;  // CLR_INVALID (0xFFFFFFFF) outside the surface
  CPoint MoveTo(int x, int y);  // -> the previous current position
  bool LineTo(int x, int y);    // the end point itself is not drawn, as in GDI

  // Clipping: every later drawing stays inside the clip rectangle.
  void IntersectClipRect(const CRect& rect);
  void SelectClipRect(const CRect* pRect);  // null: no clipping beyond the surface
  CRect GetClipBox() const;

  // Text in the selected font: lines broken at the text's own line breaks (unless
  // DT_SINGLELINE); DT_CALCRECT only measures. -> the height of the text.
  int DrawText(std::u16string_view text, CRect* pRect, unsigned nFormat);

  TkDC* m_hDC = nullptr;

protected:
  CDC() = default;
  CPen* m_pPen = nullptr;
  CBrush* m_pBrush = nullptr;
  CFont* m_pFont = nullptr;
};

// The surface for painting a window's invalid area (in OnPaint); validates the window.
class CPaintDC : public CDC {
public:
  explicit CPaintDC(CWnd* pWnd);
  ~CPaintDC() override;

  CRect m_rcPaint;  // the area to paint, in client coordinates

private:
  CWnd* m_pWnd;
};

// A surface for drawing into a window outside OnPaint.
class CClientDC : public CDC {
public:
  explicit CClientDC(CWnd* pWnd);
  ~CClientDC() override;

private:
  CWnd* m_pWnd;
};
