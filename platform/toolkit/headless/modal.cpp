// The modal loop of the headless backend, and the dialog windows it runs.
#include "toolkit/headless/modal.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "toolkit/backend.h"
#include "toolkit/clock.h"
#include "toolkit/headless/window.h"
#include "toolkit/modal_stack.h"
#include "toolkit/owner_draw.h"
#include "toolkit/session.h"
#include "toolkit/wnd.h"

namespace {
// Builds dialog windows from templates, runs a modal window's loop and ends its run. The window
// must exist before RunModal, which alternates between pumping messages and one step of the
// session driver until the window has ended. Sizes in dialog units and points become pixels
// through MulDiv, which multiplies in 64 bits and rounds to the nearest: 8 points at 96 per inch
// are 768 / 72, so 11.
int MulDiv(int a, int b, int c) { return int((int64_t(a) * b + (a >= 0 ? c / 2 : -c / 2)) / c); }

bool TakesFocus(const TkWindow* c) {
  if (c->kind != WinKind::Control) return false;
  if (c->ctlStyles & ctl::NoTabStop) return false;
  switch (c->ctl) {
    case CtlKind::Static:
    case CtlKind::GroupBox:
    case CtlKind::EtchedLine: return false;
    default: return tk::headless::IsUsable(c);
  }
}
}  // namespace

namespace tk::backend {
void ReportError(std::string_view text) {
  // The length is passed along because a string_view need not end in a null character.
  std::fprintf(stderr, "toolkit: %.*s\n", int(text.size()), text.data());
}
}  // namespace tk::backend

namespace tk::headless {
void RunModal(CWnd& wnd, const std::function<void()>& init, const std::function<bool()>& ended,
              const std::function<void()>& cancel) {
  tk::modal::Scope modal(wnd);
  init();
  while (!ended()) {
    tk::SessionDriver* driver = tk::CurrentSessionDriver();
    if (tk::modal::Abandoned() || !driver) {
      cancel();
      break;
    }
    tk::PumpMessages();
    // A message may have ended wnd, and the driver must not act on it then.
    if (ended()) break;
    // Does not leave the loop by itself: the next turn sees the abandoned state and calls cancel.
    if (!driver->Step(wnd)) tk::modal::Abandon();
  }
}

ModalClose::~ModalClose() {
  // The driver is told first, while the window and its controls still exist.
  if (tk::SessionDriver* d = tk::CurrentSessionDriver()) d->OnModalClosed(m_wnd, m_result);
  m_wnd.DestroyWindow();
  // Checked only after the destruction, which may have taken the remembered window along.
  if (m_restoreFocus) SetFocusWindow(IsLive(m_focus) ? m_focus : nullptr);
}

TkWindow* CreateDialogWindow(CWnd& dlg, const DialogTemplate& t, TkWindow* owner, TkWindow* parent) {
  TkWindow* w = NewWindow(WinKind::Dialog, parent);
  int pt = t.fontPointSize > 0 ? t.fontPointSize : 8;
  // The 8-point default gives a base of 6 by 13 pixels; 10 points give 8 by 16. Four horizontal or
  // eight vertical units make one base, so cx 200 at base 6 is 300 pixels.
  w->baseX = std::max(1, MulDiv(pt, 6, 8));
  w->baseY = std::max(1, MulDiv(pt, 13, 8));
  w->font.nHeight = -MulDiv(pt, 96, 72);
  w->font.strFaceName = t.fontFace ? t.fontFace : u"";
  w->id = int(t.id);
  w->owner = owner;
  w->text = t.caption ? t.caption : u"";
  w->rect = CRect(0, 0, MulDiv(t.cx, w->baseX, 4), MulDiv(t.cy, w->baseY, 8));
  w->pObj = &dlg;
  w->objOwns = true;
  // Set before the controls are made, so that MeasureItem below already finds the dialog's window.
  dlg.m_hWnd = w;
  for (const ControlTemplate& ct : t.controls) {
    TkWindow* c = AddControl(*w, ct);
    c->font = w->font;
    if (!(ct.styles & ctl::OwnerDrawFixed)) continue;
    // The owner is asked for the entries' height while the control is created.
    bool combo = ct.kind == CtlKind::DropList;
    // A drop list is asked twice, for its face (-1) and for its entries (0); a list box only for
    // its entries.
    for (int item : combo ? std::vector<int>{-1, 0} : std::vector<int>{0}) {
      MeasureItemStruct mis;
      mis.CtlType = combo ? ODT_COMBOBOX : ODT_LISTBOX;
      mis.CtlID = unsigned(ct.id);
      mis.itemID = item;
      mis.itemWidth = unsigned(c->rect.Width());
      // Asked first as the system asks: an owner-drawn drop list's entries as high as its
      // face's text area (13/10 of the font's height and two borders), a list's as the font.
      const int entry = combo ? w->baseY * 13 / 10 + 4 : c->itemHeight;
      // With baseY 13 a drop list's entry is proposed as 16 + 4 = 20 pixels.
      mis.itemHeight = unsigned(item == -1 ? c->faceHeight - 6 : entry);
      dlg.MeasureItem(&mis);
      // An answer outside 1 to 255 is dropped and the height the control already has stays.
      if (mis.itemHeight == 0 || mis.itemHeight > 255) continue;
      if (item == -1) {
        c->faceHeight = int(mis.itemHeight) + 6;
        c->rect.bottom = c->rect.top + c->faceHeight;
      } else {
        c->itemHeight = int(mis.itemHeight);
      }
    }
  }
  return w;
}

// Goes by the order of the children; if none takes the focus, it stays where it was.
void FocusFirstControl(TkWindow* w) {
  for (auto& c : w->children)
    if (TakesFocus(c.get())) {
      SetFocusWindow(c.get());
      return;
    }
}
}  // namespace tk::headless
