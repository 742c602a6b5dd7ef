/*
 * Draws and erases one progress line on the error stream. The first Show fixes the count and time
 * that the pace is measured from, later calls are throttled, and Clear, which the destructor also
 * runs, acts only when a line is up.
 */
#include "apps/tavrel/progress_meter.h"

#include <unistd.h>

#include <cstdio>

namespace cli {
namespace {
constexpr auto kRedraw = std::chrono::milliseconds(100);

// 3725 seconds give 01:02:05.
std::string Duration(int64_t seconds) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
  return buf;
}
}  // namespace

ProgressMeter::ProgressMeter(int64_t total)
    : m_bOn(::isatty(2) == 1 && total > 0), m_nTotal(total) {}

ProgressMeter::~ProgressMeter() { Clear(); }

void ProgressMeter::Show(int64_t done, const std::string& what) {
  if (!m_bOn) return;
  const auto now = std::chrono::steady_clock::now();
  if (m_nFirst < 0) {  // the pace is measured from the first step, not from the start-up
    m_nFirst = done;
    m_start = m_last = now;
  }
  // The first call has just set m_last to now, so it draws nothing.
  if (now - m_last < kRedraw) return;
  m_last = now;
  const double elapsed = std::chrono::duration<double>(now - m_start).count();
  const int64_t paced = done - m_nFirst;
  // With 10 steps paced in 20 s and 30 still to do, 20 * 30 / 10 gives 60 s.
  const double left = paced > 0 ? elapsed * static_cast<double>(m_nTotal - done) / static_cast<double>(paced) : 0;
  std::fprintf(stderr, "\r%3d%%  %s  %s left\033[K", static_cast<int>(100 * done / m_nTotal), what.c_str(),
               Duration(static_cast<int64_t>(left + 0.5)).c_str());
  std::fflush(stderr);
  m_bShown = true;
}

void ProgressMeter::Clear() {
  if (!m_bShown) return;
  std::fputs("\r\033[K", stderr);
  std::fflush(stderr);
  m_bShown = false;
}
}  // namespace cli
