// The texts of real controls against their rooms, measured by the system in each
// control's own font.
#include "toolkit/text_fit.h"

#include "toolkit/win32/win32.h"

#include "toolkit/user_input.h"

using namespace tk::win32;

namespace tk {
std::string TextsThatDoNotFit(CWnd& top) {
  std::string out;
  if (!H(&top)) return out;
  HDC dc = GetDC(H(&top));
  for (HWND c : Controls(top)) {
    const WinRecord& r = *Record(c);
    if (!IsWindowVisible(c) || r.icon || (r.ctlStyles & ctl::OwnerDrawFixed)) continue;
    if (r.kind == CtlKind::ListBox || r.kind == CtlKind::EtchedLine || (r.ctlStyles & ctl::MultiLine)) continue;
    const std::u16string text = user::ControlText(*ObjectOf(c));
    if (text.empty()) continue;
    // The window's whole rectangle, as the headless backend has it: TextRoom takes the frame off.
    RECT box;
    GetWindowRect(c, &box);
    const CRect room = TextRoom(r.kind, r.ctlStyles, CSize(box.right - box.left, box.bottom - box.top));
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(c, WM_GETFONT, 0, 0)));
    RECT need{0, 0, room.Width(), 0};
    DrawTextW(dc, W(text), int(text.size()), &need, TextLayout(r.kind, r.ctlStyles) | DT_CALCRECT);
    SelectObject(dc, old);
    if (need.right > room.Width() || need.bottom > room.Height())
      out += NotFitting(int(short(GetDlgCtrlID(c))), text, CSize(need.right, need.bottom), room) + "\n";
  }
  ReleaseDC(H(&top), dc);
  return out;
}
}  // namespace tk
