// The picture of a window as it is on the screen, with the pop-ups of ours above it (an
// open drop-down list, a preview), written as PNG or PPM.
#include "toolkit/win32/win32.h"

#include <algorithm>
#include <string_view>

#include "toolkit/backend.h"
#include "toolkit/clock.h"
#include "toolkit/win32/gdi_bitmap.h"
#include "toolkit/raster.h"

namespace {
// The pop-ups shown above a dialog: an open drop-down list, a tool window such as the font
// preview. Other dialogs are windows of their own and stay out of the picture.
BOOL CALLBACK AddPopup(HWND h, LPARAM lp) {
  wchar_t cls[16] = {};
  GetClassNameW(h, cls, 16);
  const LONG ex = GetWindowLongW(h, GWL_EXSTYLE);
  const bool above = std::wstring_view(cls) == L"ComboLBox" || (ex & (WS_EX_TOPMOST | WS_EX_TOOLWINDOW));
  RECT w;
  if (above && IsWindowVisible(h) && GetWindowRect(h, &w)) UnionRect(reinterpret_cast<RECT*>(lp), reinterpret_cast<RECT*>(lp), &w);
  return TRUE;
}
}  // namespace

namespace tk::backend {
bool Screenshot(CWnd& wnd, const std::string& path) {
  HWND h = tk::win32::TopLevel(tk::win32::H(&wnd));
  // The client area, as on every backend: the frame is the window manager's.
  RECT area;
  if (!h || !GetClientRect(h, &area)) return false;
  MapWindowPoints(h, nullptr, reinterpret_cast<POINT*>(&area), 2);
  // In front of the other windows, as a person looking at it would have it.
  SetWindowPos(h, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  RedrawWindow(h, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_FRAME);
  tk::PumpMessages();
  EnumThreadWindows(GetCurrentThreadId(), &AddPopup, reinterpret_cast<LPARAM>(&area));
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
    if (bmp) BitBlt(mdc, 0, 0, w, ht, sdc, area.left, area.top, SRCCOPY);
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
