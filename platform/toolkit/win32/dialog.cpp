// Dialogs of the win32 backend: made modeless from the template, run by our own modal
// loop, and their messages dispatched to the dialog objects.
#include "toolkit/win32/win32.h"

#include "toolkit/backend.h"
#include "toolkit/dc.h"
#include "toolkit/dialog.h"
#include "toolkit/dispatch.h"
#include "toolkit/owner_draw.h"
#include "toolkit/resources.h"
#include "toolkit/session.h"

namespace tk::win32 {
namespace {
struct Creating {
  CWnd* obj = nullptr;
  const DialogTemplate* t = nullptr;
};
Creating s_creating;

// Records each control of h as the template describes it, in template (and z) order; a
// multi-line push button is given its template text again, now with its line breaks.
void RecordControls(HWND h, const DialogTemplate& t) {
  HWND c = GetWindow(h, GW_CHILD);
  for (const ControlTemplate& ct : t.controls) {
    if (!c) break;
    WinRecord& r = AddRecord(c);
    r.isControl = true;
    r.kind = ct.kind;
    r.ctlStyles = ct.styles;
    WatchControl(c);
    if (ct.kind == CtlKind::PushButton && (ct.styles & ctl::MultiLine)) SetText(c, WindowText(c));
    c = GetWindow(c, GW_HWNDNEXT);
  }
}

void CenterOn(HWND h, HWND owner) {
  RECT r, o;
  GetWindowRect(h, &r);
  if (owner)
    GetWindowRect(owner, &o);
  else
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &o, 0);
  int x = o.left + ((o.right - o.left) - (r.right - r.left)) / 2;
  int y = o.top + ((o.bottom - o.top) - (r.bottom - r.top)) / 2;
  SetWindowPos(h, nullptr, x > 0 ? x : 0, y > 0 ? y : 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

bool TakesFocus(HWND c) {
  WinRecord* r = Record(c);
  if (!r || !r->isControl || (r->ctlStyles & ctl::NoTabStop)) return false;
  if (r->kind == CtlKind::Static || r->kind == CtlKind::GroupBox || r->kind == CtlKind::EtchedLine) return false;
  return IsWindowVisible(c) && IsWindowEnabled(c);
}
}  // namespace

HWND TopLevel(HWND h) { return h ? GetAncestor(h, GA_ROOT) : nullptr; }

HWND OwnerOf(CWnd* parent) { return TopLevel(H(parent ? parent : tk::TopModal())); }

HWND CreateDialogWindow(CWnd& obj, const DialogTemplate& t, HWND owner, HWND parent) {
  auto bytes = BuildTemplate(t, parent != nullptr);
  Creating prev = s_creating;
  s_creating = {&obj, &t};
  HWND h = CreateDialogIndirectParamW(Instance(), reinterpret_cast<LPCDLGTEMPLATEW>(bytes.get()),
                                      parent ? parent : owner, &DialogProc, 0);
  s_creating = prev;
  if (h && !parent) CenterOn(h, owner);
  return h;
}

void FocusFirstControl(HWND h) {
  for (HWND c = GetWindow(h, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
    if (TakesFocus(c)) {
      SetFocus(c);
      return;
    }
}

void OnMeasureItem(HWND dlg, MEASUREITEMSTRUCT* m) {
  CWnd* obj = ObjectOf(dlg);
  if (!obj || !m) return;
  MeasureItemStruct mis;
  mis.CtlType = m->CtlType;
  mis.CtlID = m->CtlID;
  mis.itemID = int(m->itemID);
  mis.itemWidth = m->itemWidth;
  mis.itemHeight = m->itemHeight;
  mis.itemData = m->itemData;
  obj->MeasureItem(&mis);
  if (mis.itemHeight > 0 && mis.itemHeight <= 255) m->itemHeight = mis.itemHeight;
}

void OnDrawItem(HWND dlg, const DRAWITEMSTRUCT* d) {
  WinRecord* r = Record(d->hwndItem);
  CWnd* target = r && r->pObj ? r->pObj : ObjectOf(dlg);
  if (!target) return;
  std::unique_ptr<CDC> dc = WrapDC(d->hDC);
  DrawItemStruct dis;
  dis.CtlType = d->CtlType;
  dis.CtlID = d->CtlID;
  dis.itemID = int(d->itemID);
  dis.itemAction = d->itemAction;
  dis.itemState = d->itemState;
  dis.pWndItem = ObjectOf(d->hwndItem);
  dis.pDC = dc.get();
  dis.rcItem = CRect(d->rcItem.left, d->rcItem.top, d->rcItem.right, d->rcItem.bottom);
  dis.itemData = d->itemData;
  target->DrawItem(&dis);
}

namespace {
INT_PTR DialogWork(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  WinRecord* r = Record(h);
  if (!r && s_creating.obj) {
    r = &AddRecord(h);
    r->pObj = s_creating.obj;
    r->objOwns = true;
    s_creating.obj->m_hWnd = T(h);
  }
  if (!r) return FALSE;
  switch (msg) {
    case WM_INITDIALOG:
      if (s_creating.t) RecordControls(h, *s_creating.t);
      r = Record(h);
      r->initDone = true;
      return FALSE;
    case WM_COMMAND: {
      if (!r->initDone || !r->pObj) return FALSE;
      CWnd& obj = *r->pObj;
      HWND c = reinterpret_cast<HWND>(lp);
      int id = int(short(LOWORD(wp))), code = int(short(HIWORD(wp)));
      if (c && code == CBN_DROPDOWN && IsKind(c, CtlKind::DropList)) WatchDropList(c);
      if (c) {
        WinRecord* cr = Record(c);
        if (cr && cr->pObj && TkDispatch::ChildNotify(*cr->pObj, code)) return TRUE;
      }
      TkDispatch::Command(obj, id, code);
      return TRUE;
    }
    case WM_NOTIFY:
      return r->isSheet && OnSheetNotify(h, reinterpret_cast<const NMHDR*>(lp));
    case WM_MEASUREITEM: OnMeasureItem(h, reinterpret_cast<MEASUREITEMSTRUCT*>(lp)); return TRUE;
    case WM_DRAWITEM: OnDrawItem(h, reinterpret_cast<const DRAWITEMSTRUCT*>(lp)); return TRUE;
    case WM_DESTROY:
      if (r->pObj) TkDispatch::Destroy(*r->pObj);
      return FALSE;
    case WM_NCDESTROY: DropRecord(h); return FALSE;
    default: return FALSE;
  }
}
}  // namespace

INT_PTR CALLBACK DialogProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  return Guarded([&] { return DialogWork(h, msg, wp, lp); }, INT_PTR(FALSE));
}
}  // namespace tk::win32

using namespace tk::win32;

intptr_t CDialog::DoModal() {
  const DialogTemplate* t = FindDialogTemplate(m_nTemplateId);
  if (!t) {
    tk::backend::ReportError("dialog " + std::to_string(m_nTemplateId) + ": no template in the resource context");
    return -1;
  }
  if (m_hWnd) return -1;
  m_bEnded = false;
  m_nResult = IDCANCEL;
  HWND owner = OwnerOf(m_pParent);
  HWND h = CreateDialogWindow(*this, *t, owner, nullptr);
  if (!h) {
    tk::backend::ReportError("dialog " + std::to_string(m_nTemplateId) + " cannot be created");
    return -1;
  }
  if (tk::SessionDriver* d = tk::CurrentSessionDriver()) d->OnModalOpened(*this);
  {
    ModalClose close(*this, owner, m_nResult, ::GetFocus());
    RunModal(
        *this, h,
        [&] {
          bool focus = TkDispatch::InitDialog(*this);
          if (m_hWnd) ::ShowWindow(h, SW_SHOW);
          if (focus && !m_bEnded && m_hWnd) FocusFirstControl(h);
        },
        [&] { return m_bEnded || !m_hWnd; }, [&] { EndDialog(IDCANCEL); });
  }
  return m_nResult;
}

namespace tk::backend {
bool AttachControl(CWnd& dlg, int id, CWnd& object) {
  if (!dlg.m_hWnd || object.m_hWnd) return false;
  HWND c = GetDlgItem(H(&dlg), id);
  WinRecord* r = c ? Record(c) : nullptr;
  if (!r || !r->isControl || r->pObj) return false;
  r->pObj = &object;
  object.m_hWnd = T(c);
  return true;
}

std::vector<CWnd*> RadioGroup(CWnd& dlg, int id) {
  std::vector<CWnd*> group;
  HWND c = dlg.m_hWnd ? GetDlgItem(H(&dlg), id) : nullptr;
  for (; c; c = GetWindow(c, GW_HWNDNEXT)) {
    WinRecord* r = Record(c);
    if (!r || !IsKind(c, CtlKind::RadioButton)) break;
    if (!group.empty() && (r->ctlStyles & ctl::Group)) break;
    group.push_back(ObjectOf(c));
  }
  return group;
}
}  // namespace tk::backend
