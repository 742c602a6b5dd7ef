#pragma once
// Colours, points, sizes and rectangles of the toolkit, in the shape of their Win32
// counterparts (COLORREF 0x00BBGGRR; a rectangle's right and bottom lie outside it).

#include <cstdint>

#ifndef TAVREL_TOOLKIT_WIN32_IMPL
#ifdef _WIN32
typedef unsigned long COLORREF;  // the same type as the system's DWORD
#else
typedef uint32_t COLORREF;
#endif
constexpr COLORREF RGB(unsigned r, unsigned g, unsigned b) {
  return COLORREF((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr unsigned GetRValue(COLORREF c) { return unsigned(c & 0xFF); }
constexpr unsigned GetGValue(COLORREF c) { return unsigned((c >> 8) & 0xFF); }
constexpr unsigned GetBValue(COLORREF c) { return unsigned((c >> 16) & 0xFF); }
#endif

struct CPoint {
  int x = 0;
  int y = 0;
  constexpr CPoint() = default;
  constexpr CPoint(int px, int py) : x(px), y(py) {}
  constexpr bool operator==(const CPoint&) const = default;
};

struct CSize {
  int cx = 0;
  int cy = 0;
  constexpr CSize() = default;
  constexpr CSize(int w, int h) : cx(w), cy(h) {}
  constexpr bool operator==(const CSize&) const = default;
};

struct CRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  constexpr CRect() = default;
  constexpr CRect(int l, int t, int r, int b) : left(l), top(t), right(r), bottom(b) {}
  constexpr int Width() const { return right - left; }
  constexpr int Height() const { return bottom - top; }
  constexpr bool IsRectEmpty() const { return right <= left || bottom <= top; }
  constexpr bool PtInRect(CPoint p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
  constexpr void OffsetRect(int dx, int dy) { left += dx; right += dx; top += dy; bottom += dy; }
  constexpr void DeflateRect(int dx, int dy) { left += dx; right -= dx; top += dy; bottom -= dy; }
  constexpr void InflateRect(int dx, int dy) { DeflateRect(-dx, -dy); }
  // The overlap of a and b; false (and an empty rectangle) when they do not overlap.
  constexpr bool IntersectRect(const CRect& a, const CRect& b) {
    left = a.left > b.left ? a.left : b.left;
    top = a.top > b.top ? a.top : b.top;
    right = a.right < b.right ? a.right : b.right;
    bottom = a.bottom < b.bottom ? a.bottom : b.bottom;
    if (IsRectEmpty()) *this = CRect();
    return !IsRectEmpty();
  }
  constexpr bool operator==(const CRect&) const = default;
};
