// The picture of a window as it is on the screen, with the pop-ups of ours above it (an
// open drop-down list, a preview), written as PNG or PPM.
#include "toolkit/win32/win32.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "toolkit/backend.h"
#include "toolkit/clock.h"
#include "toolkit/win32/gdi_bitmap.h"
#include "toolkit/raster.h"

namespace {
// The pop-ups shown above a dialog, bottom first: an open drop-down list, a tool window such
// as the font preview. Other dialogs are windows of their own and stay out of the picture.
BOOL CALLBACK AddPopup(HWND h, LPARAM lp) {
  wchar_t cls[16] = {};
  GetClassNameW(h, cls, 16);
  const LONG ex = GetWindowLongW(h, GWL_EXSTYLE);
  const bool above = std::wstring_view(cls) == L"ComboLBox" || (ex & (WS_EX_TOPMOST | WS_EX_TOOLWINDOW));
  if (above && IsWindowVisible(h)) reinterpret_cast<std::vector<HWND>*>(lp)->insert(reinterpret_cast<std::vector<HWND>*>(lp)->begin(), h);
  return TRUE;
}

// Copies what window h shows (its client area, or with bWhole its whole window) into dc at
// its place relative to origin. Each window is read from its own surface, not from the
// screen, where a window manager may stack the windows otherwise.
void CopyWindow(HDC dc, HWND h, bool bWhole, POINT origin) {
  RECT r;
  if (bWhole) {
    GetWindowRect(h, &r);
  } else {
    GetClientRect(h, &r);
    MapWindowPoints(h, nullptr, reinterpret_cast<POINT*>(&r), 2);
  }
  HDC src = bWhole ? GetWindowDC(h) : GetDC(h);
  BitBlt(dc, r.left - origin.x, r.top - origin.y, r.right - r.left, r.bottom - r.top, src, 0, 0, SRCCOPY);
  ReleaseDC(h, src);
}
}  // namespace

namespace tk::backend {
bool Screenshot(CWnd& wnd, const std::string& path) {
  HWND h = tk::win32::TopLevel(tk::win32::H(&wnd));
  // The client area, as on every backend: the frame is the window manager's.
  RECT area;
  if (!h || !GetClientRect(h, &area)) return false;
  MapWindowPoints(h, nullptr, reinterpret_cast<POINT*>(&area), 2);
  RedrawWindow(h, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_FRAME);
  tk::PumpMessages();
  std::vector<HWND> popups;
  EnumThreadWindows(GetCurrentThreadId(), &AddPopup, reinterpret_cast<LPARAM>(&popups));
  for (HWND p : popups) {
    RECT r;
    GetWindowRect(p, &r);
    UnionRect(&area, &area, &r);
  }
  GdiFlush();
  RECT screen{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  IntersectRect(&area, &area, &screen);
  const int w = area.right - area.left, ht = area.bottom - area.top;
  if (w <= 0 || ht <= 0) return false;
  Raster shot;
  shot.Reset(w, ht, 0);
  HDC sdc = GetDC(nullptr);
  HDC mdc = CreateCompatibleDC(sdc);
  {
    const tk::GdiBitmap bmp(mdc, w, ht);
    if (bmp) {
      // What lies below the dialog where a pop-up reaches past it: the screen.
      BitBlt(mdc, 0, 0, w, ht, sdc, area.left, area.top, SRCCOPY);
      const POINT origin{area.left, area.top};
      CopyWindow(mdc, h, false, origin);
      for (HWND p : popups) CopyWindow(mdc, p, true, origin);
    }
    const uint32_t* px = bmp.Pixels();
    for (int y = 0; px && y < shot.height; ++y)
      for (int x = 0; x < shot.width; ++x) {
        uint32_t p = px[size_t(y) * w + x];
        shot.Put(x, y, RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF));
      }
  }
  DeleteDC(mdc);
  ReleaseDC(nullptr, sdc);
  return tk::WriteImage(shot, path);
}
}  // namespace tk::backend
