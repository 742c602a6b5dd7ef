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
// driver hears that wnd closed with result, wnd's window is destroyed, and with restoreFocus
// the focus goes back to focus (to no window when focus is gone).
class ModalClose {
public:
  ModalClose(CWnd& wnd, const intptr_t& result, bool restoreFocus, TkWindow* focus)
      : m_wnd(wnd), m_result(result), m_restoreFocus(restoreFocus), m_focus(focus) {}
  ~ModalClose();
  ModalClose(const ModalClose&) = delete;
  ModalClose& operator=(const ModalClose&) = delete;

private:
  CWnd& m_wnd;
  const intptr_t& m_result;
  bool m_restoreFocus;
  TkWindow* m_focus;
};
// A dialog window (a top-level one, or a child page of parent) of object dlg built from t,
// with its controls.
TkWindow* CreateDialogWindow(CWnd& dlg, const DialogTemplate& t, TkWindow* owner, TkWindow* parent);
// Gives the focus to the first control of w that takes it.
void FocusFirstControl(TkWindow* w);
}  // namespace tk::headless
