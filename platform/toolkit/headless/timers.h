#pragma once
// The window timers of the headless backend, run by the clock's waits and pumps.

#include <cstdint>

struct TkWindow;

namespace tk::headless {
// Starts or restarts timer id of w, first due period ms from now.
void StartTimer(TkWindow* w, uintptr_t id, unsigned period);
bool StopTimer(TkWindow* w, uintptr_t id);
void KillWindowTimers(TkWindow* w);
}  // namespace tk::headless
