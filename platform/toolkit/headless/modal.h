#pragma once
// The modal loop of the headless backend: the session driver acts for the user.

#include <cstdint>
#include <functional>

#include "toolkit/dialog_template.h"

class CWnd;
struct TkWindow;

namespace tk::headless {
// Makes wnd the top-most modal window, runs init(), then runs wnd modally until ended()
// holds: window events are dispatched, and each turn the driver takes one user action.
// When the driver has nothing more to do, cancel() ends wnd and every modal window around it.
void RunModal(CWnd& wnd, const std::function<void()>& init, const std::function<bool()>& ended,
              const std::function<void()>& cancel);
// What ends a modal window's run however it ends, an exception of a handler included: the
// driver hears that wnd closed with result, wnd's window is destroyed (or, given the
// template keep and ending without an exception, put away by PutAway when it can be), and
// with restoreFocus the focus goes back to focus (to no window when focus is gone).
class ModalClose {
public:
  ModalClose(CWnd& wnd, const intptr_t& result, bool restoreFocus, TkWindow* focus,
             const DialogTemplate* keep = nullptr);
  ~ModalClose();
  ModalClose(const ModalClose&) = delete;
  ModalClose& operator=(const ModalClose&) = delete;

private:
  CWnd& m_wnd;
  const intptr_t& m_result;
  bool m_restoreFocus;
  TkWindow* m_focus;
  const DialogTemplate* m_keep;
  int m_exceptions;
};
// Puts a kept dialog window w away as its run ends (CDialog::KeepWindow): an open list
// closes as when the user closes it, w hides, its timers stop and its controls are put back
// as t makes them, without notifications. false, changing nothing, when w's children are
// not t's controls.
bool PutAway(TkWindow* w, const DialogTemplate& t);
// A dialog window (a top-level one, or a child page of parent) of object dlg built from t,
// with its controls.
TkWindow* CreateDialogWindow(CWnd& dlg, const DialogTemplate& t, TkWindow* owner, TkWindow* parent);
// Gives the focus to the first control of w that takes it.
void FocusFirstControl(TkWindow* w);
}  // namespace tk::headless
