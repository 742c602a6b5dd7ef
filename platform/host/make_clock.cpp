/*
 * Counts milliseconds from the tk::NowMs reading that Start stores; calling Start again restarts
 * the count.
 */
#include <new>

#include "seam/host_clock.h"
#include "toolkit/clock.h"

// This host's class is the one the seam declares.
void* CMakeClock::operator new(size_t size) { return ::operator new(size); }
void CMakeClock::operator delete(void* block) noexcept { ::operator delete(block); }

CMakeClock::CMakeClock(int start) {
  if (start) Start();
}

void CMakeClock::Start() {
  m_nStartMs = tk::NowMs();
  m_bStarted = 1;
}

int64_t CMakeClock::GetTotalTime() const {
  if (!m_bStarted) return 0;
  const int64_t elapsed = tk::NowMs() - m_nStartMs;
  // A reading earlier than the start gives 0, never a negative time.
  return elapsed > 0 ? elapsed : 0;
}

void CMakeClock::GetUseTime(int& h, int& m, int& s, int& ms) const {
  // One reading feeds all four parts, so they agree: 3723004 ms gives 1 h, 2 min, 3 s, 4 ms.
  const int64_t total = GetTotalTime();
  ms = static_cast<int>(total % 1000);
  s = static_cast<int>(total / 1000 % 60);
  m = static_cast<int>(total / 60000 % 60);
  const int64_t hours = total / 3600000;
  h = hours > 0x7FFFFFFF ? 0x7FFFFFFF : static_cast<int>(hours);
}
