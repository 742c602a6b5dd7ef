// The texts of real controls against their rooms, measured by the system in each
// control's own font.
#include "toolkit/text_fit.h"

#include "toolkit/win32/win32.h"

#include <algorithm>

#include "toolkit/combo_box.h"
#include "toolkit/user_input.h"

using namespace tk::win32;

namespace tk {
namespace {
// The size the lines of a multi-line push button c take as its painting lays them out: its
// text (line breaks included) is first laid out in its client rectangle, inside the dark
// frame of a default button, then drawn centred in a rectangle only as wide as that
// layout's widest line, so it is broken again at that width. Wine's word break moves the
// last word of a line that fills that width exactly to the next line (the space after it
// no longer fits), so the drawn text can take more lines than the first layout.
SIZE ButtonLines(HDC dc, HWND c) {
  const std::u16string text = WindowText(c);
  RECT client;
  GetClientRect(c, &client);
  if ((GetWindowLongW(c, GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON) InflateRect(&client, -1, -1);
  const UINT flags = DT_WORDBREAK | DT_CENTER | DT_CALCRECT;
  RECT first{0, 0, client.right - client.left, 0};
  DrawTextW(dc, W(text), int(text.size()), &first, flags);
  RECT drawn{0, 0, first.right, 0};
  DrawTextW(dc, W(text), int(text.size()), &drawn, flags);
  return SIZE{drawn.right, drawn.bottom};
}

// Left of an entry's text in a list, and as much again right of it.
constexpr int kListTextInset = 1;

// The widest entry of a drop list in its font, and one line per entry wider than room
// (when room is not negative).
int Widest(CComboBox& combo, int room, std::string* out) {
  HWND c = H(&combo);
  HDC dc = GetDC(c);
  HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(c, WM_GETFONT, 0, 0)));
  int widest = 0;
  for (int i = 0; i < combo.GetCount(); ++i) {
    const std::u16string text = combo.GetLBText(i);
    SIZE size{};
    GetTextExtentPoint32W(dc, W(text), int(text.size()), &size);
    widest = std::max<int>(widest, size.cx);
    if (out && room >= 0 && size.cx > room)
      *out += NotFitting(int(short(GetDlgCtrlID(c))), text, CSize(size.cx, size.cy), CRect(0, 0, room, size.cy)) + "\n";
  }
  SelectObject(dc, old);
  ReleaseDC(c, dc);
  return widest;
}

// The entries of an open drop list that its list cuts: the room of a text is the list's
// client width less the inset left of it (the client area leaves out the scroll bar).
std::string EntriesThatDoNotFit(CComboBox& combo) {
  std::string out;
  if (Record(H(&combo))->ctlStyles & ctl::OwnerDrawFixed) return out;
  CRect list;
  combo.GetListClientRect(&list);
  Widest(combo, list.Width() - kListTextInset, &out);
  return out;
}
}  // namespace

std::string TextsThatDoNotFit(CWnd& top) {
  std::string out;
  if (!H(&top)) return out;
  HDC dc = GetDC(H(&top));
  for (HWND c : Controls(top)) {
    const WinRecord& r = *Record(c);
    if (!IsWindowVisible(c) || r.icon || (r.ctlStyles & ctl::OwnerDrawFixed)) continue;
    if (r.kind == CtlKind::ListBox || r.kind == CtlKind::EtchedLine) continue;
    if (r.kind == CtlKind::Edit && (r.ctlStyles & ctl::MultiLine)) continue;
    if (r.kind == CtlKind::DropList && SendMessageW(c, CB_GETDROPPEDSTATE, 0, 0))
      out += EntriesThatDoNotFit(*static_cast<CComboBox*>(ObjectOf(c)));
    const std::u16string text = user::ControlText(*ObjectOf(c));
    if (text.empty()) continue;
    // The window's whole rectangle, as the headless backend has it: TextRoom takes the frame off.
    RECT box;
    GetWindowRect(c, &box);
    const CRect room = TextRoom(r.kind, r.ctlStyles, CSize(box.right - box.left, box.bottom - box.top));
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(c, WM_GETFONT, 0, 0)));
    SIZE need;
    if (r.kind == CtlKind::PushButton && (r.ctlStyles & ctl::MultiLine)) {
      need = ButtonLines(dc, c);
    } else {
      RECT calc{0, 0, room.Width(), 0};
      DrawTextW(dc, W(text), int(text.size()), &calc, TextLayout(r.kind, r.ctlStyles) | DT_CALCRECT);
      need = SIZE{calc.right, calc.bottom};
    }
    SelectObject(dc, old);
    if (need.cx > room.Width() || need.cy > room.Height())
      out += NotFitting(int(short(GetDlgCtrlID(c))), text, CSize(need.cx, need.cy), room) + "\n";
  }
  ReleaseDC(H(&top), dc);
  return out;
}

int DroppedWidthToFit(CComboBox& combo) {
  HWND c = H(&combo);
  if (!c) return 0;
  // The list's rows: the dropped rectangle less the face above it and the list's frame.
  RECT dropped{}, face{};
  SendMessageW(c, CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&dropped));
  GetWindowRect(c, &face);
  const int item = std::max(1, combo.GetItemHeight(0));
  const int rows = std::max<int>(1, (dropped.bottom - dropped.top - (face.bottom - face.top) - 2) / item);
  return Widest(combo, -1, nullptr) + 2 * kListTextInset + 2 * GetSystemMetrics(SM_CXBORDER) +
         (combo.GetCount() > rows ? GetSystemMetrics(SM_CXVSCROLL) : 0);
}
}  // namespace tk
