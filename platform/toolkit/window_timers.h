#pragma once
// The window timers of every backend, run on the one clock. A backend names a timer's window
// by its own handle and says how to reach the handle's object when the timer fires.

#include <cstdint>

class CWnd;

namespace tk::timers {
using WindowKey = void*;
using ObjectOfFn = CWnd* (*)(WindowKey);

// Starts or restarts timer id of w, first due period ms from now (10 ms at the least).
void Start(WindowKey w, uintptr_t id, unsigned period);
bool Stop(WindowKey w, uintptr_t id);
void StopAll(WindowKey w);
// Runs each timer due at now once: missed periods fold into one run, as WM_TIMER does.
void FireDue(int64_t now, ObjectOfFn objectOf);
// Of this copy's timers: the earliest due time (INT64_MAX when none runs), and the shortest
// period (0 when none runs).
int64_t NextDue();
unsigned ShortestPeriod();
// Moves the due time of each of this copy's timers by ms: the copy moves to another clock,
// and each timer keeps the time it has left.
void Shift(int64_t ms);
}  // namespace tk::timers

namespace tk::backend {
// Lets the backend dispatch its window events until the real clock reaches due.
void IdleUntil(int64_t due);
}  // namespace tk::backend
