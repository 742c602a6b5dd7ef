// The clock source, the window timers and the waits that are the same on every backend;
// dispatching window events while the real clock runs is the backend's. The clock and the
// waits are the session's (toolkit/shared.h): this copy's own, or those of the copy it joined.
#include "toolkit/clock.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include "toolkit/dispatch.h"
#include "toolkit/shared.h"
#include "toolkit/window_timers.h"

namespace {
struct Timer {
  tk::timers::WindowKey wnd;
  uintptr_t id;
  unsigned period;
  int64_t due;
};

std::vector<Timer> s_timers;
std::function<void()> s_waitHook;
bool s_bInWaitHook = false;
bool s_bVirtual = false;
int64_t s_virtualNow = 0;
int64_t s_realOffset = 0;  // added to the steady clock so that switching keeps the time

int64_t SteadyMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

int64_t NextDue() {
  int64_t next = INT64_MAX;
  for (const Timer& t : s_timers) next = std::min(next, t.due);
  return next;
}
}  // namespace

namespace tk::timers {
void Start(WindowKey w, uintptr_t id, unsigned period) {
  // Win32 keeps a timer's period between 10 ms and 0x7FFFFFFF ms.
  period = std::clamp(period, 10u, 0x7FFFFFFFu);
  Stop(w, id);
  s_timers.push_back({w, id, period, NowMs() + period});
}

bool Stop(WindowKey w, uintptr_t id) {
  auto it = std::find_if(s_timers.begin(), s_timers.end(), [&](const Timer& t) { return t.wnd == w && t.id == id; });
  if (it == s_timers.end()) return false;
  s_timers.erase(it);
  return true;
}

void StopAll(WindowKey w) {
  s_timers.erase(std::remove_if(s_timers.begin(), s_timers.end(), [w](const Timer& t) { return t.wnd == w; }),
                 s_timers.end());
}

void FireDue(int64_t now, ObjectOfFn objectOf) {
  std::vector<Timer> due;
  for (Timer& t : s_timers)
    if (t.due <= now) {
      due.push_back(t);
      t.due = now + t.period;
    }
  for (const Timer& t : due) {
    // A handler may have killed or restarted a timer that is due in this round.
    auto it = std::find_if(s_timers.begin(), s_timers.end(),
                           [&](const Timer& x) { return x.wnd == t.wnd && x.id == t.id; });
    if (it == s_timers.end() || it->period != t.period) continue;
    if (CWnd* obj = objectOf(t.wnd)) TkDispatch::Timer(*obj, t.id);
  }
}
}  // namespace tk::timers

namespace {
// The session this copy owns: its clock, and the event sources of the copies that joined it
// (its own first).
int64_t OwnNowMs() { return s_bVirtual ? s_virtualNow : SteadyMs() + s_realOffset; }
int OwnIsVirtual() { return s_bVirtual; }

void OwnPump() { tk::PumpMessages(); }
const TkEventSource kOwnEvents = {&NextDue, &OwnPump};
std::vector<const TkEventSource*> s_sources = {&kOwnEvents};

int64_t NextDueOfAll() {
  int64_t next = INT64_MAX;
  for (const TkEventSource* s : s_sources) next = std::min(next, s->next_due());
  return next;
}

void OwnWait(int64_t ms) {
  if (s_waitHook && !s_bInWaitHook) {
    struct InHook {
      InHook() { s_bInWaitHook = true; }
      ~InHook() { s_bInWaitHook = false; }
    } inHook;
    s_waitHook();
  }
  if (ms < 0) ms = 0;
  const int64_t end = OwnNowMs() + ms;
  for (;;) {
    int64_t next = std::min(NextDueOfAll(), end);
    if (s_bVirtual)
      s_virtualNow = std::max(s_virtualNow, next);
    else
      tk::backend::IdleUntil(next);
    // A source may leave while it pumps (its window closes, its module is done with).
    const std::vector<const TkEventSource*> sources = s_sources;
    for (const TkEventSource* s : sources)
      if (std::find(s_sources.begin(), s_sources.end(), s) != s_sources.end()) s->pump();
    if (OwnNowMs() >= end) return;
  }
}

void OwnSleep(int64_t ms) {
  if (ms <= 0) return;
  if (s_bVirtual)
    s_virtualNow += ms;
  else
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void JoinEvents(const TkEventSource* source) {
  if (std::find(s_sources.begin(), s_sources.end(), source) == s_sources.end()) s_sources.push_back(source);
}

void LeaveEvents(const TkEventSource* source) {
  if (source != &kOwnEvents) s_sources.erase(std::remove(s_sources.begin(), s_sources.end(), source), s_sources.end());
}

const TkShared kOwnSession = {sizeof(TkShared), &OwnNowMs, &OwnIsVirtual, &OwnWait, &OwnSleep, &JoinEvents, &LeaveEvents};
const TkShared* s_session = &kOwnSession;
}  // namespace

namespace tk {
const TkShared* OwnSession() { return &kOwnSession; }

bool JoinSession(const TkShared* shared) {
  if (!shared) shared = &kOwnSession;
  if (shared->size < sizeof(TkShared)) return false;
  if (shared == s_session) return true;
  s_session->leave_events(&kOwnEvents);
  s_session = shared;
  s_session->join_events(&kOwnEvents);
  return true;
}

int64_t NowMs() { return s_session->now_ms(); }

void UseVirtualClock(bool bVirtual) {
  if (bVirtual == s_bVirtual) return;
  int64_t now = OwnNowMs();
  s_bVirtual = bVirtual;
  if (bVirtual)
    s_virtualNow = now;
  else
    s_realOffset = now - SteadyMs();
}

bool IsVirtualClock() { return s_session->is_virtual() != 0; }

void SetWaitHook(std::function<void()> hook) { s_waitHook = std::move(hook); }

void Wait(int64_t ms) { s_session->wait(ms); }

void Sleep(int64_t ms) { s_session->sleep(ms); }

unsigned ShortestTimerPeriod() {
  unsigned p = 0;
  for (const Timer& t : s_timers) p = p == 0 ? t.period : std::min(p, t.period);
  return p;
}
}  // namespace tk
