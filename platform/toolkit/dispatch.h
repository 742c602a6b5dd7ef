/*
 * Static forwarders that hold no state: each passes its arguments straight to one handler of the
 * object given and hands back the handler's result where there is one. The object comes by
 * reference and its window is not checked, so callers must have a live one.
 */
#pragma once
// The backends' way into the handlers of dialog code (they are protected members).

#include "toolkit/dialog.h"
#include "toolkit/property_sheet.h"
#include "toolkit/wnd.h"

struct TkDispatch {
  static bool Command(CWnd& w, int id, int code) { return w.OnCommand(id, code); }
  static bool ChildNotify(CWnd& w, int code) { return w.OnChildNotify(code); }
  static void Timer(CWnd& w, uintptr_t id) { w.OnTimer(id); }
  static void Paint(CWnd& w) { w.OnPaint(); }
  static void Destroy(CWnd& w) { w.OnDestroy(); }
  static bool InitDialog(CDialog& d) { return d.OnInitDialog(); }
  static void Ok(CDialog& d) { d.OnOK(); }
  static void Cancel(CDialog& d) { d.OnCancel(); }
  static bool SetActive(CPropertyPage& p) { return p.OnSetActive(); }
  static bool KillActive(CPropertyPage& p) { return p.OnKillActive(); }
  static bool InitSheet(CPropertySheet& s) { return s.OnInitDialog(); }
};
