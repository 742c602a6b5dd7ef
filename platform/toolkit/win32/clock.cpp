// The message pump and the timer source of the win32 backend. The window timers are the
// toolkit's own, so that the virtual clock drives them exactly as it does on every backend;
// on the real clock one thread timer of the system fires them from whatever message loop
// runs (ours, a message box's, a menu's).
#include "toolkit/clock.h"


#include "toolkit/win32/win32.h"
#include "toolkit/window_timers.h"

namespace {
UINT_PTR s_systemTimer = 0;
unsigned s_systemPeriod = 0;

CWnd* TimerObject(tk::timers::WindowKey w) { return tk::win32::ObjectOf(static_cast<HWND>(w)); }

void CALLBACK SystemTimerProc(HWND, UINT, UINT_PTR, DWORD) {
  if (!tk::IsVirtualClock()) tk::win32::Guarded([] { tk::win32::FireDueTimers(); });
}

// The thread timer runs at the shortest period while any timer of ours runs.
void TuneSystemTimer() {
  unsigned p = tk::timers::ShortestPeriod();
  if (p == s_systemPeriod) return;
  s_systemPeriod = p;
  if (p == 0) {
    KillTimer(nullptr, s_systemTimer);
    s_systemTimer = 0;
  } else {
    s_systemTimer = SetTimer(nullptr, s_systemTimer, p, &SystemTimerProc);
  }
}
}  // namespace

namespace tk {
void PumpMessages() {
  win32::DispatchPending();
  win32::FireDueTimers();
}
}  // namespace tk

namespace tk::backend {
void IdleUntil(int64_t due) {
  for (int64_t left = due - NowMs(); left > 0; left = due - NowMs()) {
    MsgWaitForMultipleObjectsEx(0, nullptr, DWORD(left), QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    win32::DispatchPending();
  }
}
}  // namespace tk::backend

namespace tk::win32 {
void FireDueTimers() { timers::FireDue(NowMs(), &TimerObject); }

void KillWindowTimers(HWND h) {
  timers::StopAll(h);
  TuneSystemTimer();
}
}  // namespace tk::win32

uintptr_t CWnd::SetTimer(uintptr_t nIDEvent, unsigned nElapse) {
  if (!m_hWnd || nIDEvent == 0) return 0;
  tk::timers::Start(tk::win32::H(this), nIDEvent, nElapse);
  TuneSystemTimer();
  return nIDEvent;
}

bool CWnd::KillTimer(uintptr_t nIDEvent) {
  HWND h = tk::win32::H(this);
  if (!h || !tk::timers::Stop(h, nIDEvent)) return false;
  TuneSystemTimer();
  return true;
}
