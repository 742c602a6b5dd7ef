// The clock source and the window timers of the win32 backend. The timers are our own, so
// that the virtual clock drives them exactly as it does on every backend; on the real clock
// one thread timer of the system fires them from whatever message loop runs (ours, a
// message box's, a menu's).
#include "toolkit/clock.h"

#include <algorithm>
#include <chrono>
#include <vector>

#include "toolkit/headless/dispatch.h"
#include "toolkit/win32/win32.h"

namespace {
struct Timer {
  HWND wnd;
  uintptr_t id;
  unsigned period;
  int64_t due;
};

std::vector<Timer> s_timers;
bool s_bVirtual = false;
int64_t s_virtualNow = 0;
int64_t s_realOffset = 0;
UINT_PTR s_systemTimer = 0;
unsigned s_systemPeriod = 0;

int64_t SteadyMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void FireDue(int64_t now) {
  std::vector<Timer> due;
  for (Timer& t : s_timers)
    if (t.due <= now) {
      due.push_back(t);
      t.due = now + t.period;
    }
  for (const Timer& t : due) {
    auto it = std::find_if(s_timers.begin(), s_timers.end(),
                           [&](const Timer& x) { return x.wnd == t.wnd && x.id == t.id; });
    if (it == s_timers.end() || it->period != t.period) continue;
    if (CWnd* obj = tk::win32::ObjectOf(t.wnd)) TkDispatch::Timer(*obj, t.id);
  }
}

int64_t NextDue() {
  int64_t next = INT64_MAX;
  for (const Timer& t : s_timers) next = std::min(next, t.due);
  return next;
}

void CALLBACK SystemTimerProc(HWND, UINT, UINT_PTR, DWORD) {
  if (!s_bVirtual) FireDue(tk::NowMs());
}

// The thread timer runs at the shortest period while any timer of ours runs.
void TuneSystemTimer() {
  unsigned p = tk::ShortestTimerPeriod();
  if (p == s_systemPeriod) return;
  s_systemPeriod = p;
  if (p == 0) {
    KillTimer(nullptr, s_systemTimer);
    s_systemTimer = 0;
  } else {
    s_systemTimer = SetTimer(nullptr, s_systemTimer, std::max(p, 10u), &SystemTimerProc);
  }
}
}  // namespace

namespace tk {
int64_t NowMs() { return s_bVirtual ? s_virtualNow : SteadyMs() + s_realOffset; }

void UseVirtualClock(bool bVirtual) {
  if (bVirtual == s_bVirtual) return;
  int64_t now = NowMs();
  s_bVirtual = bVirtual;
  if (bVirtual)
    s_virtualNow = now;
  else
    s_realOffset = now - SteadyMs();
}

bool IsVirtualClock() { return s_bVirtual; }

void PumpMessages() {
  win32::DispatchPending();
  FireDue(NowMs());
}

void Wait(int64_t ms) {
  if (ms < 0) ms = 0;
  const int64_t end = NowMs() + ms;
  for (;;) {
    int64_t next = std::min(NextDue(), end);
    if (s_bVirtual) {
      s_virtualNow = std::max(s_virtualNow, next);
    } else {
      for (int64_t left = next - NowMs(); left > 0; left = next - NowMs()) {
        MsgWaitForMultipleObjectsEx(0, nullptr, DWORD(left), QS_ALLINPUT, MWMO_INPUTAVAILABLE);
        win32::DispatchPending();
      }
    }
    PumpMessages();
    if (NowMs() >= end) return;
  }
}

void Sleep(int64_t ms) {
  if (ms <= 0) return;
  if (s_bVirtual)
    s_virtualNow += ms;
  else
    ::Sleep(DWORD(ms));
}

unsigned ShortestTimerPeriod() {
  unsigned p = 0;
  for (const Timer& t : s_timers) p = p == 0 ? t.period : std::min(p, t.period);
  return p;
}
}  // namespace tk

namespace tk::win32 {
void FireDueTimers() { FireDue(NowMs()); }

void KillWindowTimers(HWND h) {
  s_timers.erase(std::remove_if(s_timers.begin(), s_timers.end(), [h](const Timer& t) { return t.wnd == h; }),
                 s_timers.end());
  TuneSystemTimer();
}
}  // namespace tk::win32

uintptr_t CWnd::SetTimer(uintptr_t nIDEvent, unsigned nElapse) {
  if (!m_hWnd || nIDEvent == 0) return 0;
  HWND h = tk::win32::H(this);
  KillTimer(nIDEvent);
  unsigned period = std::max(nElapse, 1u);
  s_timers.push_back({h, nIDEvent, period, tk::NowMs() + period});
  TuneSystemTimer();
  return nIDEvent;
}

bool CWnd::KillTimer(uintptr_t nIDEvent) {
  HWND h = tk::win32::H(this);
  auto it = std::find_if(s_timers.begin(), s_timers.end(), [&](const Timer& t) { return t.wnd == h && t.id == nIDEvent; });
  if (!h || it == s_timers.end()) return false;
  s_timers.erase(it);
  TuneSystemTimer();
  return true;
}
