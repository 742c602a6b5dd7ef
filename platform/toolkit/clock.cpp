// The clock source, the window timers and the waits that are the same on every backend;
// dispatching window events while the real clock runs is the backend's. The clock and the
// waits are the session's (toolkit/shared.h): this copy's own, or those of the copy it joined.
// A wait of the session this copy owns runs the events of every copy that joined it.
#include "toolkit/clock.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include "toolkit/dispatch.h"
#include "toolkit/own_session.h"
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

int64_t EarliestDue() {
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

namespace tk::timers {
int64_t NextDue() { return EarliestDue(); }

unsigned ShortestPeriod() {
  unsigned p = 0;
  for (const Timer& t : s_timers) p = p == 0 ? t.period : std::min(p, t.period);
  return p;
}

void Shift(int64_t ms) {
  for (Timer& t : s_timers) t.due += ms;
}
}  // namespace tk::timers

namespace {
// The copies whose events the waits of the session this copy owns run: its own first, then
// those that joined it.
std::vector<const TkCopy*> s_copies = {tk::copy::Self()};

int64_t NextDueOfAll() {
  int64_t next = INT64_MAX;
  for (const TkCopy* c : s_copies) next = std::min(next, c->next_due());
  return next;
}

// The copy of the top-most modal window first: a key posted for its window meets that
// window's key pre-filter, which only that copy knows. This copy's own events are
// dispatched directly, so that a handler's exception passes as without a session.
void PumpAll() {
  const TkCopy* top = nullptr;
  tk::own::ModalTop(&top, nullptr);
  std::vector<const TkCopy*> copies = s_copies;
  if (auto it = std::find(copies.begin(), copies.end(), top); it != copies.end()) std::rotate(copies.begin(), it, it + 1);
  for (const TkCopy* c : copies) {
    // A copy may leave while another pumps (its module is done with).
    if (std::find(s_copies.begin(), s_copies.end(), c) == s_copies.end()) continue;
    if (c == tk::copy::Self())
      tk::PumpMessages();
    else
      c->pump();
  }
}
}  // namespace

namespace tk::own {
int64_t NowMs() { return s_bVirtual ? s_virtualNow : SteadyMs() + s_realOffset; }
int IsVirtual() { return s_bVirtual; }

void Wait(int64_t ms) {
  if (s_waitHook && !s_bInWaitHook) {
    struct InHook {
      InHook() { s_bInWaitHook = true; }
      ~InHook() { s_bInWaitHook = false; }
    } inHook;
    s_waitHook();
  }
  if (ms < 0) ms = 0;
  const int64_t end = NowMs() + ms;
  for (;;) {
    int64_t next = std::min(NextDueOfAll(), end);
    if (s_bVirtual)
      s_virtualNow = std::max(s_virtualNow, next);
    else
      tk::backend::IdleUntil(next);
    PumpAll();
    if (NowMs() >= end) return;
  }
}

void Sleep(int64_t ms) {
  if (ms <= 0) return;
  if (s_bVirtual)
    s_virtualNow += ms;
  else
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void Join(const TkCopy* copy) {
  if (std::find(s_copies.begin(), s_copies.end(), copy) == s_copies.end()) s_copies.push_back(copy);
}

// A copy that leaves is gone from the waits and from the stack of modal windows alike: its
// module may be unloaded next.
void Leave(const TkCopy* copy) {
  if (copy == tk::copy::Self()) return;
  s_copies.erase(std::remove(s_copies.begin(), s_copies.end(), copy), s_copies.end());
  ModalDrop(copy);
}

unsigned ShortestPeriod() {
  unsigned p = 0;
  for (const TkCopy* c : s_copies)
    if (unsigned q = c->shortest_period(); q) p = p == 0 ? q : std::min(p, q);
  return p;
}
}  // namespace tk::own

namespace tk {
int64_t NowMs() { return copy::Session().now_ms(); }

void UseVirtualClock(bool bVirtual) {
  if (bVirtual == s_bVirtual) return;
  int64_t now = own::NowMs();
  s_bVirtual = bVirtual;
  if (bVirtual)
    s_virtualNow = now;
  else
    s_realOffset = now - SteadyMs();
}

bool IsVirtualClock() { return copy::Session().is_virtual() != 0; }

void SetWaitHook(std::function<void()> hook) { s_waitHook = std::move(hook); }

// A wait of a joined copy runs in the owner; what a handler of this copy threw meanwhile
// passes on here.
void Wait(int64_t ms) {
  if (!copy::Joined()) return own::Wait(ms);
  copy::Session().wait(ms);
  copy::RethrowHeld();
}

void Sleep(int64_t ms) {
  if (!copy::Joined()) return own::Sleep(ms);
  copy::Session().sleep(ms);
  copy::RethrowHeld();
}

unsigned ShortestTimerPeriod() { return copy::Session().shortest_period(); }

}  // namespace tk
