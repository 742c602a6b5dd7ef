// The modal loop of the win32 backend, our own: every key-down bound for the top-most modal
// window meets its key pre-filter before the dialog manager sees it.
#include "toolkit/win32/win32.h"

#include <cstdio>
#include <utility>

#include "toolkit/backend.h"
#include "toolkit/clock.h"
#include "toolkit/modal_stack.h"
#include "toolkit/session.h"
#include "toolkit/user_input.h"
#include "toolkit/window_timers.h"

namespace {
bool s_ctrl = false;
bool s_alt = false;
// A scripted key that a pre-filter consumed: the character the script posted with it goes
// as well, as the system would never have made one.
bool s_dropScriptedChar = false;
std::exception_ptr s_held;

// The pre-filters of the window the key is bound for and of each window around it, up to
// the top-most modal window; true when one consumed the key.
bool PreFilter(MSG& msg) {
  CWnd* top = tk::TopModal();
  HWND topH = tk::win32::H(top);
  if (!topH || (msg.hwnd != topH && !IsChild(topH, msg.hwnd))) return false;
  TkMsg m{tk::win32::ObjectOf(msg.hwnd), msg.message, msg.wParam, msg.lParam};
  for (HWND w = msg.hwnd; w; w = GetParent(w)) {
    WinRecord* r = tk::win32::Record(w);
    if (r && r->pObj && r->pObj->PreTranslateMessage(&m)) return true;
    if (w == topH) break;
  }
  return false;
}

bool IsPrintable(WPARAM vk) { return (vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9'); }

void Dispatch(MSG& msg) {
  bool key = msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN;
  bool scripted = (msg.lParam & tk::win32::kScriptedKey) != 0;
  if ((msg.message == WM_CHAR || msg.message == WM_SYSCHAR) && scripted &&
      std::exchange(s_dropScriptedChar, false))
    return;
  if (key) s_dropScriptedChar = false;
  if (key && PreFilter(msg)) {
    s_dropScriptedChar = scripted;
    return;
  }
  // A script posts the character of a printable or Alt key itself; the dialog manager would
  // translate the key into a second one.
  bool ownChar = msg.message == WM_SYSKEYDOWN || (msg.message == WM_KEYDOWN && IsPrintable(msg.wParam));
  if (ownChar && (msg.lParam & tk::win32::kScriptedKey)) {
    DispatchMessageW(&msg);
    return;
  }
  if (HWND top = tk::win32::H(tk::TopModal()); top && IsDialogMessageW(top, &msg)) return;
  if (!(msg.lParam & tk::win32::kScriptedKey) || !key) TranslateMessage(&msg);
  DispatchMessageW(&msg);
}
}  // namespace

namespace tk {

bool IsKeyDown(int vk) {
  if (vk == VK_CONTROL && s_ctrl) return true;
  if (vk == VK_MENU && s_alt) return true;
  return (GetKeyState(vk) & 0x8000) != 0;
}
}  // namespace tk

namespace tk::backend {
void ReportError(std::string_view text) {
  std::fprintf(stderr, "toolkit: %.*s\n", int(text.size()), text.data());
  std::fflush(stderr);
}
}  // namespace tk::backend

namespace tk::win32 {
void SetScriptKeys(bool ctrl, bool alt) {
  s_ctrl = ctrl;
  s_alt = alt;
}

void Hold(std::exception_ptr e) {
  if (!s_held) s_held = std::move(e);
}

void RethrowHeld() {
  if (s_held) std::rethrow_exception(std::exchange(s_held, nullptr));
}

void DispatchPending() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) {
      // Someone ends the program: every modal window ends, and the loop of the program
      // sees the quit again.
      tk::modal::Abandon();
      PostQuitMessage(int(msg.wParam));
      return;
    }
    Dispatch(msg);
    RethrowHeld();
  }
}

void RunModal(CWnd& wnd, HWND, const std::function<void()>& init, const std::function<bool()>& ended,
              const std::function<void()>& cancel) {
  tk::modal::Scope modal(wnd);
  init();
  RethrowHeld();
  while (!ended()) {
    if (tk::modal::Abandoned()) {
      cancel();
      break;
    }
    DispatchPending();
    if (ended() || tk::modal::Abandoned()) continue;
    FireDueTimers();
    if (ended()) break;
    if (tk::SessionDriver* driver = tk::CurrentSessionDriver()) {
      bool more = driver->Step(wnd);
      RethrowHeld();
      if (!more) tk::modal::Abandon();
    } else if (unsigned period = tk::timers::ShortestPeriod(); period && !tk::IsVirtualClock()) {
      MsgWaitForMultipleObjectsEx(0, nullptr, period, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    } else {
      WaitMessage();
    }
  }
}

ModalClose::ModalClose(CWnd& wnd, HWND owner, const intptr_t& result, HWND focus)
    : m_wnd(wnd), m_owner(owner), m_result(result), m_focus(focus),
      m_ownerEnabled(owner && ::IsWindowEnabled(owner)) {
  if (m_ownerEnabled) ::EnableWindow(owner, FALSE);
}

ModalClose::~ModalClose() {
  if (tk::SessionDriver* d = tk::CurrentSessionDriver()) d->OnModalClosed(m_wnd, m_result);
  if (m_ownerEnabled) ::EnableWindow(m_owner, TRUE);
  m_wnd.DestroyWindow();
  if (m_owner && IsWindow(m_owner)) SetActiveWindow(m_owner);
  if (m_focus && IsWindow(m_focus)) ::SetFocus(m_focus);
}
}  // namespace tk::win32
