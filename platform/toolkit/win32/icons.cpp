// Icons of the system made from the source pixel maps, once each.
#include "toolkit/win32/win32.h"

#include <map>

#include "toolkit/icon.h"

namespace tk::win32 {
HICON IconHandle(const IconResource& icon) {
  static std::map<const IconResource*, HICON> s_icons;
  if (auto it = s_icons.find(&icon); it != s_icons.end()) return it->second;
  constexpr int n = tk::kIconSize;
  BITMAPV5HEADER bh{};
  bh.bV5Size = sizeof bh;
  bh.bV5Width = n;
  bh.bV5Height = -n;  // top row first
  bh.bV5Planes = 1;
  bh.bV5BitCount = 32;
  bh.bV5Compression = BI_RGB;
  void* bits = nullptr;
  HDC screen = GetDC(nullptr);
  HBITMAP color = CreateDIBSection(screen, reinterpret_cast<BITMAPINFO*>(&bh), DIB_RGB_COLORS, &bits, nullptr, 0);
  ReleaseDC(nullptr, screen);
  // The mask: one bit a pixel, rows of whole words; set where the icon is transparent.
  uint8_t mask[n * n / 8] = {};
  auto* px = static_cast<uint32_t*>(bits);
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      COLORREF c = 0;
      bool opaque = tk::IconPixel(icon, x, y, &c);
      if (px) px[y * n + x] = opaque ? (0xFF000000u | (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c)) : 0;
      if (!opaque) mask[(y * n + x) / 8] |= uint8_t(0x80 >> (x % 8));
    }
  HBITMAP maskBmp = CreateBitmap(n, n, 1, 1, mask);
  ICONINFO ii{TRUE, 0, 0, maskBmp, color};
  HICON h = color && maskBmp ? CreateIconIndirect(&ii) : nullptr;
  if (color) DeleteObject(color);
  if (maskBmp) DeleteObject(maskBmp);
  s_icons[&icon] = h;
  return h;
}
}  // namespace tk::win32
