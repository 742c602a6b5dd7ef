#pragma once
// The host's stopwatch. Time comes from the program's one clock (toolkit/clock.h, tk::NowMs):
// the steady clock, or the virtual clock that the simulated device and the toolkit's waits
// advance, so that part times follow the simulated motion exactly.
//
// The host's constructor fills an object of the host's class, whose size only the host's
// header knows. The plug-in makes its own stopwatches with new alone, which gives memory of
// that size: in a build against the host's libraries the adapter tells it. The device's
// clockIdle is the controller's object, laid out as the device declares it.

#include <stddef.h>
#include <stdint.h>

class CMakeClock {
public:
  // CMakeClock(start): a stopwatch, started at once when start is non-zero. The plug-in
  // makes its clocks with 0 (not started).
  explicit CMakeClock(int start = 0);

#if !defined(_MSC_VER)
  // Memory for the host's object: at least as large as the host's class.
  static void* operator new(size_t size);
  static void operator delete(void* block) noexcept;
  static void* operator new(size_t, void* where) noexcept { return where; }
  static void operator delete(void*, void*) noexcept {}
#endif

  // The start indicator: 0 until Start() has been called, then 1.
  int m_bStarted = 0;

  // Start(): (re)starts the stopwatch at the current time.
  void Start();
  // GetTotalTime() -> milliseconds since Start(); 0 when not started.
  int64_t GetTotalTime() const;
  // GetUseTime(h, m, s, ms): the same time split into hours (unbounded), minutes 0..59,
  // seconds 0..59 and milliseconds 0..999; all 0 when not started.
  void GetUseTime(int& h, int& m, int& s, int& ms) const;

private:
  int64_t m_nStartMs = 0;
};
