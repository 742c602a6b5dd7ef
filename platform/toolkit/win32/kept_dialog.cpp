// A kept dialog window put away at the end of its run, to be shown again by the next.
#include "toolkit/win32/win32.h"

#include <utility>

namespace tk::win32 {
namespace {
// The controls of dialog h made from t, when each is still there; otherwise nothing.
// (Nothing of the toolkit changes their z order, which is their tab order.)
std::optional<std::vector<HWND>> TemplateControls(HWND h, const DialogTemplate& t) {
  const WinRecord* d = IsWindow(h) ? Record(h) : nullptr;
  if (!d || d->controls.size() != t.controls.size()) return std::nullopt;
  for (size_t i = 0; i < t.controls.size(); ++i) {
    const HWND c = d->controls[i];
    const WinRecord* r = IsWindow(c) ? Record(c) : nullptr;
    if (!r || !r->isControl || r->kind != t.controls[i].kind) return std::nullopt;
  }
  return d->controls;
}

void PutButtonBack(HWND c, WinRecord& r, const ControlTemplate& ct) {
  SendMessageW(c, BM_SETSTATE, FALSE, 0);
  if (ct.kind == CtlKind::PushButton) {
    const LONG_PTR style = GetWindowLongPtrW(c, GWL_STYLE);
    const LONG_PTR type = (ct.styles & ctl::Default) ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
    if ((style & BS_TYPEMASK) != type) SendMessageW(c, BM_SETSTYLE, WPARAM((style & ~BS_TYPEMASK) | type), FALSE);
  } else {
    SendMessageW(c, BM_SETCHECK, BST_UNCHECKED, 0);
  }
  if (r.icon) {
    SendMessageW(c, BM_SETIMAGE, IMAGE_ICON, 0);
    r.icon = nullptr;
  }
}

// Control c of dialog h as the dialog manager made it from ct.
void PutBack(HWND h, HWND c, const ControlTemplate& ct) {
  KillWindowTimers(c);
  WinRecord& r = *Record(c);
  r.ctlStyles = ct.styles;
  // Place and size each in pixels, as the dialog manager maps them (not the far corner).
  RECT want{ct.x(), ct.y(), ct.cx(), ct.cy()};
  MapDialogRect(h, &want);
  RECT now;
  GetWindowRect(c, &now);
  MapWindowPoints(nullptr, h, reinterpret_cast<POINT*>(&now), 2);
  // A drop list's window is its face; the template's height is the open list's.
  const bool placed = now.left == want.left && now.top == want.top && now.right - now.left == want.right &&
                      (ct.kind == CtlKind::DropList || now.bottom - now.top == want.bottom);
  if (!placed) SetWindowPos(c, nullptr, want.left, want.top, want.right, want.bottom, SWP_NOZORDER | SWP_NOACTIVATE);
  const bool bEnabled = !(ct.styles & ctl::Disabled), bVisible = !(ct.styles & ctl::Hidden);
  // Enabling tells the program nothing either: set-up most often sets the state again.
  if (bool(IsWindowEnabled(c)) != bEnabled) r.owedEnabled = bEnabled;
  if (bool(GetWindowLongPtrW(c, GWL_STYLE) & WS_VISIBLE) != bVisible) ShowWindow(c, bVisible ? SW_SHOWNA : SW_HIDE);
  if (ct.kind == CtlKind::ListBox) {
    SendMessageW(c, LB_RESETCONTENT, 0, 0);
    return;
  }
  if (ct.kind == CtlKind::DropList) {
    SendMessageW(c, CB_RESETCONTENT, 0, 0);
    return;
  }
  // Texts wait for the end of set-up, which gives most of them one of its own (the
  // language's, the values edited): each is set once, if at all, and not when it is
  // already the text shown. An edit owes a new edit's state with it (see SettleEdit).
  r.owedText = ct.text ? ct.text : u"";
  if (ct.kind == CtlKind::Edit && bool(GetWindowLongPtrW(c, GWL_STYLE) & ES_READONLY) != bool(ct.styles & ctl::ReadOnly))
    SendMessageW(c, EM_SETREADONLY, (ct.styles & ctl::ReadOnly) != 0, 0);
  if (ct.kind == CtlKind::PushButton || ct.kind == CtlKind::CheckBox || ct.kind == CtlKind::RadioButton)
    PutButtonBack(c, r, ct);
}

bool OwesEdit(const WinRecord* r) { return r && r->owedText && r->isControl && r->kind == CtlKind::Edit; }

// An edit as a text just given leaves it: the caret at the start, in view, nothing to undo,
// not modified.
void ClearEdit(HWND c) {
  SendMessageW(c, EM_SETSEL, 0, 0);
  SendMessageW(c, EM_SCROLLCARET, 0, 0);
  SendMessageW(c, EM_EMPTYUNDOBUFFER, 0, 0);
  SendMessageW(c, EM_SETMODIFY, FALSE, 0);
}
}  // namespace

bool PutAway(HWND h, const DialogTemplate& t) {
  const std::optional<std::vector<HWND>> made = TemplateControls(h, t);
  if (!made) return false;
  for (HWND c : *made)
    if (IsKind(c, CtlKind::DropList) && SendMessageW(c, CB_GETDROPPEDSTATE, 0, 0))
      SendMessageW(c, CB_SHOWDROPDOWN, FALSE, 0);
  // What the program heard may have changed the window.
  const std::optional<std::vector<HWND>> found = TemplateControls(h, t);
  if (!found) return false;
  const std::vector<HWND>& controls = *found;
  WinRecord* r = Record(h);
  ShowWindow(h, SW_HIDE);
  KillWindowTimers(h);
  // What the controls say while they are put back reaches no handler of the program.
  r->initDone = false;
  r->owedText = t.caption ? t.caption : u"";
  int defId = 0;
  for (size_t i = 0; i < controls.size(); ++i) {
    if (t.controls[i].kind == CtlKind::PushButton && (t.controls[i].styles & ctl::Default)) defId = t.controls[i].id;
    PutBack(h, controls[i], t.controls[i]);
  }
  SendMessageW(h, DM_SETDEFID, WPARAM(defId), 0);
  r->initDone = true;
  return true;
}

void SettleEdit(HWND c) {
  WinRecord* r = Record(c);
  if (!OwesEdit(r)) return;
  const std::u16string text = *std::exchange(r->owedText, std::nullopt);
  // As when it was put away, the program hears nothing of it.
  WinRecord* dlg = Record(GetParent(c));
  const bool heard = dlg && dlg->initDone;
  if (dlg) dlg->initDone = false;
  if (WindowText(c) != text) SetWindowTextW(c, W(text));
  ClearEdit(c);
  if (dlg) dlg->initDone = heard;
}

bool SetOwingEdit(HWND c, const std::u16string& text) {
  WinRecord* r = Record(c);
  if (!OwesEdit(r)) return false;
  r->owedText.reset();
  SendMessageW(c, EM_EMPTYUNDOBUFFER, 0, 0);
  if (WindowText(c) != text) return false;
  // The text is the one shown: the edit is left as the system leaves one given a text, and
  // the program hears what the system tells it then (a single-line edit's EN_UPDATE and
  // EN_CHANGE).
  ClearEdit(c);
  if (!(GetWindowLongPtrW(c, GWL_STYLE) & ES_MULTILINE)) {
    Notify(c, EN_UPDATE);
    Notify(c, EN_CHANGE);
  }
  return true;
}

void GiveOwed(HWND h) {
  for (HWND c : TemplateChildren(h)) {
    WinRecord* r = Record(c);
    if (!r) continue;
    if (OwesEdit(r))
      SettleEdit(c);
    else if (r->owedText)
      SetText(c, *r->owedText);
    if (r->owedEnabled) EnableWindow(c, *std::exchange(r->owedEnabled, std::nullopt));
  }
  if (WinRecord* r = Record(h); r && r->owedText) SetText(h, *r->owedText);
}

bool Enabled(HWND h) {
  const WinRecord* r = Record(h);
  return r && r->owedEnabled ? *r->owedEnabled : bool(IsWindowEnabled(h));
}
}  // namespace tk::win32
