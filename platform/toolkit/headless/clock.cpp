// The message pump of the headless backend: timers that are due, then the windows waiting
// to be painted by the program's code (the others are painted when their pixels are
// wanted). Between events on the real clock there is nothing to dispatch.
#include "toolkit/clock.h"

#include <chrono>
#include <thread>

#include "toolkit/headless/paint.h"
#include "toolkit/headless/window.h"
#include "toolkit/window_timers.h"

namespace {
CWnd* TimerObject(tk::timers::WindowKey w) { return tk::headless::ObjectOf(static_cast<TkWindow*>(w)); }
}  // namespace

namespace tk {
void PumpMessages() {
  timers::FireDue(NowMs(), &TimerObject);
  headless::PaintInvalidWindows();
}
}  // namespace tk

namespace tk::backend {
void IdleUntil(int64_t due) {
  if (int64_t left = due - NowMs(); left > 0) std::this_thread::sleep_for(std::chrono::milliseconds(left));
}
}  // namespace tk::backend
