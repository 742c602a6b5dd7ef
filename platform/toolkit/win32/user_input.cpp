// A user's actions on the top-most modal window, made of real window messages: clicks
// (BM_CLICK), typing (WM_SETTEXT), list picks (LB_/CB_ messages and the notifications the
// system sends for a pick), and keys posted into the message loop.
#include "toolkit/user_input.h"

#include "toolkit/win32/win32.h"

#include <string>
#include <vector>

#include "toolkit/combo_box.h"
#include "toolkit/dispatch.h"
#include "toolkit/icon.h"
#include "toolkit/list_box.h"
#include "toolkit/property_sheet.h"
#include "toolkit/utf8.h"

using namespace tk::win32;

namespace {
// Plays single user actions on a window's controls and reports the window's state as text. Actions
// on a control first go through Control, which yields its handle or a reason why it cannot be
// used; an empty string returned means no objection. Most messages are sent, so handlers run at
// once and may destroy the control, which is why some paths ask IsWindow before going on. Key
// posts its messages instead and then drains the queue with DispatchPending.
std::string Id(int id) { return std::to_string(id); }

// The result depends on why alone, so it must come in empty. IsWindowVisible also looks at the
// parents, so a control inside a hidden window counts as hidden.
HWND Control(CWnd& top, int id, std::string& why) {
  CWnd* c = tk::user::FindControl(top, id);
  HWND h = H(c);
  if (!h)
    why = "no control " + Id(id);
  else if (!IsWindowVisible(h))
    why = "control " + Id(id) + " is hidden";
  else if (!IsWindowEnabled(h))
    why = "control " + Id(id) + " is disabled";
  return why.empty() ? h : nullptr;
}

uint32_t Styles(HWND h) { return Record(h) ? Record(h)->ctlStyles : 0; }
bool IsButton(HWND h) {
  return IsKind(h, CtlKind::PushButton) || IsKind(h, CtlKind::CheckBox) || IsKind(h, CtlKind::RadioButton);
}
// Whatever is not a list box is asked with the combo box message, so callers check the kind first;
// the same holds for CurSel.
int Count(HWND h) { return int(SendMessageW(h, IsKind(h, CtlKind::ListBox) ? LB_GETCOUNT : CB_GETCOUNT, 0, 0)); }
int CurSel(HWND h) { return int(SendMessageW(h, IsKind(h, CtlKind::ListBox) ? LB_GETCURSEL : CB_GETCURSEL, 0, 0)); }

// The focus moved as the dialog manager moves it: a push button that takes it becomes the
// default one, as it does under the pointer.
void FocusControl(HWND c) { SendMessageW(GetParent(c), WM_NEXTDLGCTL, WPARAM(c), TRUE); }

void ClickButton(HWND c) {
  FocusControl(c);
  SendMessageW(c, BM_CLICK, 0, 0);
}

// A line picked by the user: a list box with the notify style reports every pick, a drop
// list a changed selection only.
void PickEntry(HWND c, int index) {
  // The system sends no notification for a selection set by message, so Notify sends it. For a
  // drop list the old selection must be read before CB_SETCURSEL, or no pick would ever look like
  // a change.
  if (IsKind(c, CtlKind::ListBox)) {
    SendMessageW(c, LB_SETCURSEL, WPARAM(index), 0);
    if (Styles(c) & ctl::Notify) Notify(c, LBN_SELCHANGE);
  } else {
    bool changed = CurSel(c) != index;
    SendMessageW(c, CB_SETCURSEL, WPARAM(index), 0);
    if (changed) Notify(c, CBN_SELCHANGE);
  }
}

// The low word of lParam is the repeat count, 1. Because the marker stops the key from being
// translated, Key posts the character messages itself.
void Post(HWND target, UINT msg, WPARAM wp) { PostMessageW(target, msg, wp, 1 | kScriptedKey); }
}  // namespace

namespace tk::user {
CWnd* FindControl(CWnd& top, int id) {
  if (!top.m_hWnd) return nullptr;
  // Ids are 16 bits wide in the template and are read back as signed, so one written as 0xFFFF
  // matches -1. Where controls share an id, the first wins, which on a sheet favours the active
  // page.
  for (HWND c : Controls(top))
    if (int(short(GetDlgCtrlID(c))) == id) return ObjectOf(c);
  return nullptr;
}

std::string Click(CWnd& top, int id) {
  std::string why;
  HWND c = Control(top, id, why);
  if (!c) return why;
  switch (Record(c)->kind) {
    case CtlKind::PushButton:
    case CtlKind::CheckBox:
    case CtlKind::RadioButton: ClickButton(c); break;
    case CtlKind::Static:
      // Without the notify style nothing is sent, yet the click still counts as done.
      if (Styles(c) & ctl::Notify) Notify(c, 0);  // STN_CLICKED
      break;
    case CtlKind::DropList:
      FocusControl(c);
      // Asks for the opposite of the present state, so a second click closes the list again.
      SendMessageW(c, CB_SHOWDROPDOWN, !SendMessageW(c, CB_GETDROPPEDSTATE, 0, 0), 0);
      break;
    case CtlKind::Edit: {
      FocusControl(c);
      int len = GetWindowTextLengthW(c);
      // Equal start and end select nothing and put the caret behind the last character.
      SendMessageW(c, EM_SETSEL, WPARAM(len), LPARAM(len));
      break;
    }
    case CtlKind::ListBox: FocusControl(c); break;
    case CtlKind::GroupBox:
    case CtlKind::EtchedLine: break;
  }
  return {};
}

std::string DoubleClick(CWnd& top, int id) {
  std::string why;
  HWND c = Control(top, id, why);
  if (!c) return why;
  if (IsKind(c, CtlKind::ListBox)) {
    // The double click has no line of its own and acts on the current selection, so one must
    // exist.
    if (CurSel(c) < 0) return "list " + Id(id) + " has no selected line";
    FocusControl(c);
    if (Styles(c) & ctl::Notify) Notify(c, LBN_DBLCLK);
    return {};
  }
  if (IsButton(c)) {
    ClickButton(c);
    // Radio buttons and buttons with the notify style report a double click; the others take it as
    // a second click, so an automatic two-state check box ends as it began. The first click may
    // have closed the dialog or disabled the button, hence the tests.
    if (IsKind(c, CtlKind::RadioButton) || (Styles(c) & ctl::Notify)) {
      if (IsWindow(c)) Notify(c, BN_DOUBLECLICKED);
    } else if (IsWindow(c) && IsWindowEnabled(c)) {
      ClickButton(c);
    }
    return {};
  }
  return Click(top, id);
}

std::string Select(CWnd& top, int id, int index) {
  std::string why;
  HWND c = Control(top, id, why);
  if (!c) return why;
  if (!IsKind(c, CtlKind::ListBox) && !IsKind(c, CtlKind::DropList)) return "control " + Id(id) + " is not a list";
  if (index < 0 || index >= Count(c))
    return "list " + Id(id) + " has no line " + Id(index) + " (it has " + Id(Count(c)) + ")";
  FocusControl(c);
  if (IsKind(c, CtlKind::DropList)) {
    // A list that was already open stays open after the pick. Opening a closed one sends
    // CBN_DROPDOWN to the parent, whose handler may destroy the control.
    bool wasOpen = SendMessageW(c, CB_GETDROPPEDSTATE, 0, 0) != 0;
    SendMessageW(c, CB_SHOWDROPDOWN, TRUE, 0);
    if (!IsWindow(c)) return {};
    PickEntry(c, index);
    if (IsWindow(c) && !wasOpen) SendMessageW(c, CB_SHOWDROPDOWN, FALSE, 0);
    return {};
  }
  PickEntry(c, index);
  return {};
}

std::string Type(CWnd& top, int id, std::u16string_view text) {
  std::string why;
  HWND c = Control(top, id, why);
  if (!c) return why;
  if (!IsKind(c, CtlKind::Edit)) return "control " + Id(id) + " is not an edit";
  if (GetWindowLongW(c, GWL_STYLE) & ES_READONLY) return "edit " + Id(id) + " is read-only";
  bool multi = (Styles(c) & ctl::MultiLine) != 0;
  if (!multi && text.find_first_of(u"\r\n") != std::u16string_view::npos)
    return "edit " + Id(id) + " takes a single line";
  FocusControl(c);
  // A string view need not end in a terminator, which WM_SETTEXT relies on, so the text is copied
  // first.
  std::u16string s(text);
  SendMessageW(c, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(W(s)));
  SendMessageW(c, EM_SETSEL, WPARAM(s.size()), LPARAM(s.size()));
  // A multi-line edit does not report a text set by WM_SETTEXT; typing it would.
  if (multi) Notify(c, EN_CHANGE);
  return {};
}

std::string Key(CWnd& top, int vk, bool bCtrl, bool bAlt) {
  HWND topH = H(&top);
  if (!topH) return "no window";
  HWND f = GetFocus();
  // The focus window gets the keys only if it is top or lies inside it; otherwise top itself does.
  HWND target = f && (f == topH || IsChild(topH, f)) ? f : topH;
  bool toEdit = IsKind(target, CtlKind::Edit) && !(GetWindowLongW(target, GWL_STYLE) & ES_READONLY);
  // Held until DispatchPending has run, since the posted keys are handled there and not in Post.
  SetScriptKeys(bCtrl, bAlt);
  if (bAlt) {
    Post(target, WM_SYSKEYDOWN, WPARAM(vk));
    // The character goes out in lower case: key 'F' (70) gives 'f' (102).
    if (vk >= 'A' && vk <= 'Z') Post(target, WM_SYSCHAR, WPARAM(vk - 'A' + 'a'));
    Post(target, WM_SYSKEYUP, WPARAM(vk));
  } else {
    Post(target, WM_KEYDOWN, WPARAM(vk));
    bool printable = (vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9');
    // Characters go only to a writable edit and without Ctrl, between key down and key up as in
    // real typing. A letter arrives as its key code, so in upper case.
    if (printable && !bCtrl && toEdit) Post(target, WM_CHAR, WPARAM(vk));
    Post(target, WM_KEYUP, WPARAM(vk));
  }
  DispatchPending();
  SetScriptKeys(false, false);
  return {};
}

std::string HoverList(CWnd& top, int id, CPoint pt) {
  std::string why;
  HWND c = Control(top, id, why);
  if (!c) return why;
  if (!IsKind(c, CtlKind::DropList)) return "control " + Id(id) + " is not a drop-down list";
  COMBOBOXINFO info{};
  // GetComboBoxInfo fails unless the size is filled in beforehand.
  info.cbSize = sizeof info;
  if (!SendMessageW(c, CB_GETDROPPEDSTATE, 0, 0) || !GetComboBoxInfo(c, &info) || !info.hwndList)
    return "the list of " + Id(id) + " is not open";
  // The point is in client coordinates of the list, right and bottom edges excluded: in a list 100
  // wide, x may be 0 to 99.
  RECT rc;
  GetClientRect(info.hwndList, &rc);
  if (pt.x < rc.left || pt.y < rc.top || pt.x >= rc.right || pt.y >= rc.bottom)
    return "the point is outside the open list of " + Id(id);
  // The real pointer goes there too, so that the system's own pointer moves agree with this one.
  POINT screen{pt.x, pt.y};
  ClientToScreen(info.hwndList, &screen);
  SetCursorPos(screen.x, screen.y);
  SendMessageW(info.hwndList, WM_MOUSEMOVE, 0, MAKELPARAM(pt.x, pt.y));
  return {};
}

// The bottom-right pixel of the screen: dialogs open centred and the host's window at the
// top left, so it lies outside every one.
void ParkPointer() { SetCursorPos(GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1); }

std::u16string ControlText(CWnd& control) {
  HWND c = H(&control);
  if (IsKind(c, CtlKind::ListBox) || IsKind(c, CtlKind::DropList)) {
    int sel = CurSel(c);
    // With nothing selected the system answers -1, which must not reach the text getters as an
    // index.
    if (sel < 0) return u"";
    return IsKind(c, CtlKind::ListBox) ? static_cast<CListBox&>(*ObjectOf(c)).GetText(sel)
                                       : static_cast<CComboBox&>(*ObjectOf(c)).GetLBText(sel);
  }
  return control.GetWindowText();
}

std::string Dump(CWnd& top) {
  if (!top.m_hWnd) return "no window\n";
  // Indexed by the value of CtlKind, so the names must keep the order of its enumerators, and a
  // new kind needs a name here.
  static const char* const kKinds[] = {"button", "check", "radio", "group", "static", "line", "edit", "list", "droplist"};
  auto* sheet = dynamic_cast<CPropertySheet*>(&top);
  std::string out = std::string(sheet ? "sheet" : "dialog") + " \"" + tk::ToUtf8(WindowText(H(&top))) + "\"\n";
  if (sheet)
    for (int i = 0; i < sheet->GetPageCount(); ++i)
      out += "  tab " + Id(i) + " \"" + tk::ToUtf8(sheet->GetTabText(i)) + "\"" +
             (i == sheet->GetActiveIndex() ? " active" : "") + "\n";
  for (HWND c : Controls(top)) {
    const WinRecord& r = *Record(c);
    // Reads the control's own style bits, so unlike in Control a hidden parent does not make it
    // hidden here.
    uint32_t style = uint32_t(GetWindowLongW(c, GWL_STYLE));
    // A disabled, ticked check box 12 with the text Wrap gives: check 12 "Wrap" disabled checked.
    out += "  " + std::string(kKinds[int(r.kind)]) + " " + Id(int(short(GetDlgCtrlID(c)))) + " \"" +
           tk::ToUtf8(ControlText(*ObjectOf(c))) + "\"";
    out += (style & WS_DISABLED) ? " disabled" : "";
    out += (style & WS_VISIBLE) ? "" : " hidden";
    if (r.kind == CtlKind::CheckBox || r.kind == CtlKind::RadioButton) {
      LRESULT check = SendMessageW(c, BM_GETCHECK, 0, 0);
      out += check == BST_CHECKED ? " checked" : check == BST_INDETERMINATE ? " indeterminate" : " unchecked";
    }
    if (r.kind == CtlKind::ListBox || r.kind == CtlKind::DropList) out += " lines=" + Id(Count(c));
    if (r.icon) out += " icon=" + Id(int(r.icon->id));
    out += "\n";
  }
  return out;
}
}  // namespace tk::user
