// A user's actions on the top-most modal window of the headless backend, with the
// system's rules: what input a control takes, and which notifications follow.
#include "toolkit/user_input.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <string>

#include "toolkit/combo_box.h"
#include "toolkit/edit.h"
#include "toolkit/dispatch.h"
#include "toolkit/headless/window.h"
#include "toolkit/icon.h"
#include "toolkit/list_box.h"
#include "toolkit/property_sheet.h"
#include "toolkit/utf8.h"

using namespace tk::headless;

namespace {
// Filled only by HeldKeys for the length of a Key call, and read through tk::IsKeyDown.
std::set<int> s_keysDown;

struct HeldKeys {
  // The copy is taken before the constructor's body adds keys, and the destructor puts it back on
  // every return path. A Key call made from within a handler thus takes away only what it added
  // itself.
  std::set<int> saved = s_keysDown;
  HeldKeys(bool ctrl, bool alt) {
    if (ctrl) s_keysDown.insert(VK_CONTROL);
    if (alt) s_keysDown.insert(VK_MENU);
  }
  ~HeldKeys() { s_keysDown = saved; }
};

bool Is(const TkWindow* w, CtlKind k) { return w && w->kind == WinKind::Control && w->ctl == k; }
std::string Id(int id) { return std::to_string(id); }

// Why a user could not act on control c (id as asked); empty when they can.
std::string Refusal(TkWindow* c, int id) {
  if (!c) return "no control " + Id(id);
  if (!IsShown(c)) return "control " + Id(id) + " is hidden";
  // IsUsable also fails for hidden windows, so the test above must come first; what is left here
  // is a control, or a window around it, that is disabled.
  if (!IsUsable(c)) return "control " + Id(id) + " is disabled";
  return {};
}

// Returns null exactly when why is filled in, so callers can hand why straight back.
TkWindow* Control(CWnd& top, int id, std::string& why) {
  CWnd* c = tk::user::FindControl(top, id);
  TkWindow* w = c ? c->m_hWnd : nullptr;
  why = Refusal(w, id);
  return why.empty() ? w : nullptr;
}

// The radio buttons of the group that holds r.
std::vector<TkWindow*> GroupOf(TkWindow* r) {
  // r must be among its parent's children: the search below has no end test.
  auto& kids = r->parent->children;
  size_t at = 0;
  while (kids[at].get() != r) ++at;
  size_t first = at;
  // Backwards the group ends at a button with the group style or after a control that is no radio
  // button; forwards it ends before the next group style. With A (group), B, C (group), D in a
  // row, B gives A and B, while D gives C and D.
  while (first > 0 && !(kids[first]->ctlStyles & ctl::Group) && Is(kids[first - 1].get(), CtlKind::RadioButton))
    --first;
  std::vector<TkWindow*> group;
  for (size_t i = first; i < kids.size() && Is(kids[i].get(), CtlKind::RadioButton); ++i) {
    if (i > first && (kids[i]->ctlStyles & ctl::Group)) break;
    group.push_back(kids[i].get());
  }
  return group;
}

void ClickButton(TkWindow* c) {
  // Focus moves first, then the state changes, and BN_CLICKED goes out last, so the handler
  // already reads the new check. Without the auto style the check is left to the program.
  SetFocusWindow(c);
  if (c->ctlStyles & ctl::Auto) {
    if (Is(c, CtlKind::CheckBox)) {
      bool three = (c->ctlStyles & ctl::ThreeState) != 0;
      // Three states go round as unchecked, checked, indeterminate (0, 1, 2, 0); with two states,
      // whatever is not checked becomes checked.
      c->check = three ? (c->check + 1) % 3 : (c->check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED);
    } else if (Is(c, CtlKind::RadioButton)) {
      for (TkWindow* r : GroupOf(c)) {
        r->check = r == c ? BST_CHECKED : BST_UNCHECKED;
        MarkInvalid(r);  // the others of the group are drawn anew as well
      }
    }
    MarkInvalid(c);
  }
  Notify(c, BN_CLICKED);
}

// A line picked by the user. A list box with the notify style reports every pick (as the
// system does on the button's release); a drop list reports a changed selection only.
void PickEntry(TkWindow* c, int index) {
  if (Is(c, CtlKind::ListBox)) {
    static_cast<CListBox*>(ObjectOf(c))->SetCurSel(index);
    if (c->ctlStyles & ctl::Notify) Notify(c, LBN_SELCHANGE);
  } else {
    // Compared before SetCurSel stores the new index, after which the change could no longer be
    // seen.
    bool changed = c->curSel != index;
    static_cast<CComboBox*>(ObjectOf(c))->SetCurSel(index);
    if (changed) Notify(c, CBN_SELCHANGE);
  }
}

// The window a key is bound for: the focused control when it is inside top, else top.
TkWindow* KeyTarget(CWnd& top) {
  TkWindow* f = FocusWindow();
  // With no focus at all, or focus in a window outside top, the loop finds nothing and the key
  // goes to top itself.
  for (TkWindow* w = f; w; w = w->parent)
    if (w == top.m_hWnd) return f;
  return top.m_hWnd;
}

bool TakesFocus(const TkWindow* c) {
  return c->kind == WinKind::Control && !Is(c, CtlKind::Static) && !Is(c, CtlKind::GroupBox) &&
         !Is(c, CtlKind::EtchedLine) && !(c->ctlStyles & ctl::NoTabStop) && IsUsable(c);
}

// The dialog manager tabs into a group of radio buttons at its checked button only; a group
// runs from a control with the group style to the next one.
bool TabPassesOver(const std::vector<TkWindow*>& all, size_t k) {
  // A checked button is never passed over, and an unchecked one only when a checked button of its
  // group can take the focus. A group with nothing checked, or with its checked button disabled,
  // can therefore still be reached by Tab.
  if (!Is(all[k], CtlKind::RadioButton) || all[k]->check == BST_CHECKED) return false;
  size_t first = k;
  while (first > 0 && !(all[first]->ctlStyles & ctl::Group)) --first;
  // Unlike GroupOf, this span may hold other kinds of controls. The first control is let through
  // although it carries the group style that ends the span elsewhere.
  for (size_t i = first; i < all.size() && (i == first || !(all[i]->ctlStyles & ctl::Group)); ++i)
    if (Is(all[i], CtlKind::RadioButton) && all[i]->check == BST_CHECKED && TakesFocus(all[i])) return true;
  return false;
}

// Expects vk as an upper-case letter code, as Key passes it. Returns true once a usable control
// with that mnemonic is found, even if no control after it could take the focus.
bool Mnemonic(CWnd& top, int vk) {
  std::vector<TkWindow*> all = Controls(top);
  for (size_t i = 0; i < all.size(); ++i) {
    const std::u16string& t = all[i]->text;
    size_t amp = 0;
    bool hit = false;
    while ((amp = t.find(u'&', amp)) != std::u16string::npos && amp + 1 < t.size()) {
      // The mask keeps the argument within the range toupper accepts, and the last test turns down
      // characters that match only through it: 0x141 is masked to 0x41, 'A'.
      if (t[amp + 1] != u'&' && std::toupper(int(t[amp + 1] & 0x7F)) == vk && t[amp + 1] < 0x80) hit = true;
      // Steps over the '&' and its partner together, so in "A&&B" the second '&' does not make B a
      // mnemonic.
      amp += 2;
    }
    // A hidden or disabled match does not end the search; a later control may have the same
    // letter.
    if (!hit || !IsUsable(all[i])) continue;
    TkWindow* c = all[i];
    if (Is(c, CtlKind::PushButton) || Is(c, CtlKind::CheckBox) || Is(c, CtlKind::RadioButton)) {
      ClickButton(c);
    } else {
      // A label or any other control that is not a button passes the focus to the next control
      // that takes it. The search does not wrap round to the start.
      for (size_t k = i + 1; k < all.size(); ++k)
        if (TakesFocus(all[k])) {
          SetFocusWindow(all[k]);
          break;
        }
    }
    return true;
  }
  return false;
}

void DefaultButton(CWnd& top) {
  // Three steps in order: the push button with the default style, then the control with id IDOK,
  // then a bare IDOK command to top. A disabled button found in either of the first two still ends
  // the search, so Enter then does nothing.
  for (TkWindow* c : Controls(top))
    if (Is(c, CtlKind::PushButton) && (c->ctlStyles & ctl::Default)) {
      if (IsUsable(c)) Notify(c, BN_CLICKED);
      return;
    }
  for (TkWindow* c : Controls(top))
    if (c->id == IDOK) {
      if (IsUsable(c)) Notify(c, BN_CLICKED);
      return;
    }
  TkDispatch::Command(top, IDOK, BN_CLICKED);
}
}  // namespace

namespace tk::user {
CWnd* FindControl(CWnd& top, int id) {
  if (!top.m_hWnd) return nullptr;
  // The first match in the order of Controls wins, so on a property sheet a control of the active
  // page comes before one of the sheet with the same id.
  for (TkWindow* c : Controls(top))
    if (c->id == id && !c->destroying) return ObjectOf(c);
  return nullptr;
}

// An empty result means the click was carried out, which includes clicks that have no effect, such
// as one on a group box or on a static without the notify style.
std::string Click(CWnd& top, int id) {
  std::string why;
  TkWindow* c = Control(top, id, why);
  if (!c) return why;
  switch (c->ctl) {
    case CtlKind::PushButton:
    case CtlKind::CheckBox:
    case CtlKind::RadioButton: ClickButton(c); break;
    case CtlKind::Static:
      if (c->ctlStyles & ctl::Notify) Notify(c, 0);  // STN_CLICKED
      break;
    case CtlKind::DropList: {
      SetFocusWindow(c);
      auto* combo = static_cast<CComboBox*>(ObjectOf(c));
      // A click toggles the list: an open one is closed.
      combo->ShowDropDown(!combo->GetDroppedState());
      break;
    }
    case CtlKind::Edit:
      // A click after the text: the caret goes to its end.
      SetFocusWindow(c);
      c->selStart = c->selEnd = int(c->text.size());
      break;
    case CtlKind::ListBox: SetFocusWindow(c); break;
    case CtlKind::GroupBox:
    case CtlKind::EtchedLine: break;
  }
  return {};
}

std::string DoubleClick(CWnd& top, int id) {
  std::string why;
  TkWindow* c = Control(top, id, why);
  if (!c) return why;
  if (Is(c, CtlKind::ListBox)) {
    // No position is passed in, so the double-click is taken to fall on the selected line, and
    // there must be one.
    if (c->curSel < 0) return "list " + Id(id) + " has no selected line";
    SetFocusWindow(c);
    if (c->ctlStyles & ctl::Notify) Notify(c, LBN_DBLCLK);
    return {};
  }
  if (Is(c, CtlKind::PushButton) || Is(c, CtlKind::CheckBox) || Is(c, CtlKind::RadioButton)) {
    // The second click of a double-click is a click of its own, unless the button tells
    // its parent about double-clicks.
    ClickButton(c);
    // Radio buttons and buttons with the notify style send BN_CLICKED, then BN_DOUBLECLICKED.
    // Others are clicked twice, so an unchecked auto check box with two states ends up unchecked
    // again.
    if (Is(c, CtlKind::RadioButton) || (c->ctlStyles & ctl::Notify)) {
      if (c->parent && !c->destroying) Notify(c, BN_DOUBLECLICKED);
    } else if (!c->destroying && IsUsable(c)) {
      ClickButton(c);
    }
    return {};
  }
  return Click(top, id);
}

std::string Select(CWnd& top, int id, int index) {
  std::string why;
  TkWindow* c = Control(top, id, why);
  if (!c) return why;
  if (!Is(c, CtlKind::ListBox) && !Is(c, CtlKind::DropList)) return "control " + Id(id) + " is not a list";
  // Checked before the focus moves or the list opens, so a refused call changes nothing.
  if (index < 0 || index >= int(c->entries.size()))
    return "list " + Id(id) + " has no line " + Id(index) + " (it has " + Id(int(c->entries.size())) + ")";
  SetFocusWindow(c);
  if (Is(c, CtlKind::DropList)) {
    auto* combo = static_cast<CComboBox*>(ObjectOf(c));
    // The pick is made with the list open, as a user would make it, and the list is closed again
    // only if this call opened it.
    bool wasOpen = combo->GetDroppedState();
    combo->ShowDropDown(true);
    if (c->destroying) return {};
    PickEntry(c, index);
    if (!c->destroying && !wasOpen) combo->ShowDropDown(false);
    return {};
  }
  PickEntry(c, index);
  return {};
}

std::string Type(CWnd& top, int id, std::u16string_view text) {
  std::string why;
  TkWindow* c = Control(top, id, why);
  if (!c) return why;
  if (!Is(c, CtlKind::Edit)) return "control " + Id(id) + " is not an edit";
  if (c->ctlStyles & ctl::ReadOnly) return "edit " + Id(id) + " is read-only";
  if (!(c->ctlStyles & ctl::MultiLine) && text.find_first_of(u"\r\n") != std::u16string_view::npos)
    return "edit " + Id(id) + " takes a single line";
  SetFocusWindow(c);
  // Replaces the whole content instead of inserting at the caret. Text and caret are set before
  // EN_CHANGE, so its handler reads the new state.
  c->text = std::u16string(text);
  c->selStart = c->selEnd = int(text.size());
  MarkInvalid(c);
  Notify(c, EN_CHANGE);
  return {};
}

std::string Key(CWnd& top, int vk, bool bCtrl, bool bAlt) {
  if (!top.m_hWnd) return "no window";
  // Must stand before the pre-filters and handlers run, so that IsKeyDown reports Ctrl and Alt to
  // them.
  HeldKeys held(bCtrl, bAlt);
  TkWindow* target = KeyTarget(top);
  TkMsg msg{ObjectOf(target), bAlt ? WM_SYSKEYDOWN : WM_KEYDOWN, uintptr_t(vk), 0};
  // The pre-filter of the window the key is bound for, then of each window around it.
  for (TkWindow* w = target; w; w = w->parent) {
    // A filter that returns true has used up the key, and nothing below happens. Only bound or
    // creating objects are asked; a window with just a plain wrapper is passed by.
    if (w->pObj && w->pObj->PreTranslateMessage(&msg)) return {};
    if (w == top.m_hWnd) break;
  }
  if (!top.m_hWnd) return {};
  // Read again rather than taken from target, because a pre-filter may have moved the focus.
  TkWindow* f = FocusWindow();
  bool focusInside = f && f != top.m_hWnd && KeyTarget(top) == f;
  // From here on f is null unless a window inside top has the focus, and Is() is false for null,
  // so the cases below need no test of their own.
  if (!focusInside) f = nullptr;
  // Alt keys stop here: apart from mnemonics and Alt+F4 they do nothing, and they never reach the
  // keys below.
  if (bAlt) {
    if (vk >= 'A' && vk <= 'Z') Mnemonic(top, vk);
    // The system's close of a dialog: its Cancel command, as the dialog manager sends it.
    if (vk == VK_F4) TkDispatch::Command(top, IDCANCEL, BN_CLICKED);
    return {};
  }
  switch (vk) {
    case VK_RETURN:
      // Enter is a line break only in a writable multi-line edit that wants it. A focused push
      // button takes precedence over the default button.
      if (Is(f, CtlKind::Edit) && (f->ctlStyles & ctl::MultiLine) && (f->ctlStyles & ctl::WantReturn) &&
          !(f->ctlStyles & ctl::ReadOnly)) {
        static_cast<CEdit*>(ObjectOf(f))->ReplaceSel(u"\r\n");
      } else if (Is(f, CtlKind::PushButton)) {
        Notify(f, BN_CLICKED);
      } else {
        DefaultButton(top);
      }
      return {};
    case VK_ESCAPE:
      // With the list open, Escape closes just the list; a further one cancels the dialog.
      if (Is(f, CtlKind::DropList) && f->dropped) {
        static_cast<CComboBox*>(ObjectOf(f))->ShowDropDown(false);
        return {};
      }
      TkDispatch::Command(top, IDCANCEL, BN_CLICKED);
      return {};
    case VK_SPACE:
      if (Is(f, CtlKind::PushButton) || Is(f, CtlKind::CheckBox) || Is(f, CtlKind::RadioButton)) ClickButton(f);
      return {};
    case VK_TAB: {
      std::vector<TkWindow*> all = Controls(top);
      auto it = std::find(all.begin(), all.end(), f);
      // Starts after the focused control, or at the first when none is focused, and goes round
      // once. With five controls and the focus on index 3 the order is 4, 0, 1, 2, 3.
      size_t start = it == all.end() ? 0 : size_t(it - all.begin()) + 1;
      for (size_t k = 0; k < all.size(); ++k)
        if (size_t n = (start + k) % all.size(); TakesFocus(all[n]) && !TabPassesOver(all, n)) {
          SetFocusWindow(all[n]);
          break;
        }
      return {};
    }
    case VK_UP:
    case VK_DOWN:
    case VK_LEFT:
    case VK_RIGHT:
    case VK_PRIOR:
    case VK_NEXT:
      if (Is(f, CtlKind::ListBox) || Is(f, CtlKind::DropList)) {
        int n = int(f->entries.size());
        if (n == 0) return {};
        int page = std::max(1, (Is(f, CtlKind::ListBox) ? f->rect.Height() : f->listHeight) / std::max(1, f->itemHeight));
        int step = vk == VK_PRIOR ? -page : vk == VK_NEXT ? page : (vk == VK_UP || vk == VK_LEFT) ? -1 : 1;
        int next = std::clamp(f->curSel < 0 ? 0 : f->curSel + step, 0, n - 1);
        // At either end the clamped line equals the current one, and no notification is sent.
        if (next != f->curSel) PickEntry(f, next);
      }
      return {};
    default:
      break;
  }
  bool printable = (vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9');
  // The codes of letter and digit keys equal their ASCII characters, so letters arrive in upper
  // case.
  if (printable && !bCtrl && Is(f, CtlKind::Edit) && !(f->ctlStyles & ctl::ReadOnly))
    static_cast<CEdit*>(ObjectOf(f))->ReplaceSel(std::u16string(1, char16_t(vk)));
  return {};
}

std::string HoverList(CWnd& top, int id, CPoint pt) {
  std::string why;
  TkWindow* c = Control(top, id, why);
  if (!c) return why;
  if (!Is(c, CtlKind::DropList)) return "control " + Id(id) + " is not a drop-down list";
  auto* combo = static_cast<CComboBox*>(ObjectOf(c));
  if (!combo->GetDroppedState()) return "the list of " + Id(id) + " is not open";
  CRect list;
  combo->GetListClientRect(&list);
  if (!list.PtInRect(pt)) return "the point is outside the open list of " + Id(id);
  // As the win32 side's open list does: the line under the pointer becomes the selection at
  // once, and stays so however the list closes.
  const int line = c->topIndex + pt.y / std::max(1, c->itemHeight);
  // The space below the last entry picks nothing, but the move is still passed on to the combo.
  if (line < int(c->entries.size())) PickEntry(c, line);
  combo->OnListMouseMove(pt);
  return {};
}

// The headless screen has no pointer of its own: only a hover line puts one over a list.
void ParkPointer() {}

std::u16string ControlText(CWnd& control) {
  TkWindow* c = control.m_hWnd;
  // A list's text is its selected entry, and empty when there is no selection or it lies outside
  // the entries.
  if (Is(c, CtlKind::ListBox) || Is(c, CtlKind::DropList))
    return c->curSel >= 0 && c->curSel < int(c->entries.size()) ? c->entries[size_t(c->curSel)].text : u"";
  return control.GetWindowText();
}

std::string Dump(CWnd& top) {
  if (!top.m_hWnd) return "no window\n";
  // Indexed by the value of CtlKind, so the names must stay in the order of that enum and grow
  // with it.
  static const char* const kKinds[] = {"button", "check", "radio", "group", "static", "line", "edit", "list", "droplist"};
  std::string out = std::string(dynamic_cast<CPropertySheet*>(&top) ? "sheet" : "dialog") + " \"" +
                    tk::ToUtf8(top.m_hWnd->text) + "\"\n";
  if (auto* sheet = dynamic_cast<CPropertySheet*>(&top))
    for (int i = 0; i < sheet->GetPageCount(); ++i)
      out += "  tab " + Id(i) + " \"" + tk::ToUtf8(sheet->GetTabText(i)) + "\"" + (i == sheet->GetActiveIndex() ? " active" : "") + "\n";
  for (TkWindow* c : Controls(top)) {
    if (c->kind != WinKind::Control) continue;
    out += "  " + std::string(kKinds[int(c->ctl)]) + " " + Id(c->id) + " \"" + tk::ToUtf8(ControlText(*ObjectOf(c))) + "\"";
    // These two flags are the control's own; a disabled or hidden window around it does not show
    // here.
    out += c->enabled ? "" : " disabled";
    out += c->visible ? "" : " hidden";
    if (Is(c, CtlKind::CheckBox) || Is(c, CtlKind::RadioButton))
      out += c->check == BST_CHECKED ? " checked" : c->check == BST_INDETERMINATE ? " indeterminate" : " unchecked";
    if (Is(c, CtlKind::ListBox) || Is(c, CtlKind::DropList)) out += " lines=" + Id(int(c->entries.size()));
    if (c->icon) out += " icon=" + Id(int(c->icon->id));
    out += "\n";
  }
  return out;
}
}  // namespace tk::user

namespace tk {
// Only VK_CONTROL and VK_MENU are ever put in the set, so the answer for other keys is false.
bool IsKeyDown(int vk) { return s_keysDown.count(vk) != 0; }
}  // namespace tk
