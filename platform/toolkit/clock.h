#pragma once
// The one clock of the program, real or virtual, and the waits that let window events
// (timers, painting) run meanwhile. NowMs, IsVirtualClock, Wait and Sleep are the session's
// (toolkit/shared.h); UseVirtualClock and SetWaitHook set those of the session this copy owns.

#include <cstdint>
#include <functional>

namespace tk {
// Milliseconds, monotonic: of the steady clock, or of the virtual clock while it is used.
int64_t NowMs();
// true: time stands still except in Wait, which advances it exactly, at once in wall time.
// Switching keeps NowMs() where it is.
void UseVirtualClock(bool bVirtual);
bool IsVirtualClock();
// Waits ms milliseconds while dispatching window events: every timer that falls due runs at
// its own time (on the virtual clock in steps to each due time, on the real clock sleeping
// between them).
void Wait(int64_t ms);
// Waits ms milliseconds without dispatching anything, as a thread's sleep does: the timers
// that fall due meanwhile run once each at the next dispatch.
void Sleep(int64_t ms);
// The shortest period of the running window timers of every copy in the session, in ms; 0
// when none runs.
unsigned ShortestTimerPeriod();
// SetWaitHook(hook): hook runs as each Wait begins, the program waiting inside a handler
// (a device's wait); it does not run again inside itself. Null: none.
void SetWaitHook(std::function<void()> hook);
// Dispatches what is due now: timers whose time has come, windows waiting to be painted.
void PumpMessages();
}  // namespace tk
