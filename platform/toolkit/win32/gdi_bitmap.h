#pragma once
// A bitmap whose pixels are read back after GDI drew into it, for the win32 backend's
// screenshots and the headless backend's glyphs on Windows: 32 bits a pixel, 0x00RRGGBB,
// rows top first, selected into a memory device context while it lives.
#include <windows.h>

#include <cstdint>

namespace tk {
class GdiBitmap {
public:
  // w x h pixels, selected into dc.
  GdiBitmap(HDC dc, int w, int h) : m_dc(dc) {
    BITMAPINFO bi{};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = w;
    bi.bmiHeader.biHeight = -h;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    m_bmp = CreateDIBSection(dc, &bi, DIB_RGB_COLORS, &m_bits, nullptr, 0);
    if (m_bmp && m_bits) m_old = SelectObject(dc, m_bmp);
  }
  ~GdiBitmap() {
    if (m_old) SelectObject(m_dc, m_old);
    if (m_bmp) DeleteObject(m_bmp);
  }
  GdiBitmap(const GdiBitmap&) = delete;
  GdiBitmap& operator=(const GdiBitmap&) = delete;

  // Whether the bitmap was made (and is selected).
  explicit operator bool() const { return m_old != nullptr; }
  // The pixels, once GDI finished drawing; null when the bitmap was not made.
  const uint32_t* Pixels() const {
    GdiFlush();
    return m_old ? static_cast<const uint32_t*>(m_bits) : nullptr;
  }

private:
  HDC m_dc;
  HBITMAP m_bmp = nullptr;
  HGDIOBJ m_old = nullptr;
  void* m_bits = nullptr;
};
}  // namespace tk
