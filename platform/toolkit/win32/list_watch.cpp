// The open list of a drop list, watched through its own messages: the pointer moving over
// it reaches the drop list's bound object (CComboBox::OnListMouseMove).
#include "toolkit/win32/win32.h"

#include "toolkit/combo_box.h"

namespace tk::win32 {
namespace {
LRESULT CALLBACK ListProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  WinRecord* r = Record(h);
  WNDPROC old = r ? r->oldProc : nullptr;
  if (!old) return DefWindowProcW(h, msg, wp, lp);
  if (msg == WM_MOUSEMOVE) {
    WinRecord* cr = Record(r->combo);
    if (auto* combo = cr ? dynamic_cast<CComboBox*>(cr->pObj) : nullptr)
      Guarded([&] { combo->OnListMouseMove(CPoint(int(short(LOWORD(lp))), int(short(HIWORD(lp))))); });
  }
  if (msg == WM_NCDESTROY) {
    SetWindowLongPtrW(h, GWLP_WNDPROC, LONG_PTR(old));
    DropRecord(h);
  }
  return CallWindowProcW(old, h, msg, wp, lp);
}
}  // namespace

void WatchDropList(HWND combo) {
  COMBOBOXINFO info{};
  info.cbSize = sizeof info;
  if (!GetComboBoxInfo(combo, &info) || !info.hwndList) return;
  WinRecord& r = AddRecord(info.hwndList);
  r.combo = combo;
  if (!r.oldProc)
    r.oldProc = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(info.hwndList, GWLP_WNDPROC, LONG_PTR(&ListProc)));
}
}  // namespace tk::win32
