#pragma once
// The progress of a long command on a terminal: one line on the error stream, rewritten in
// place (percentage, the part and condition, the time left at the pace so far), drawn at
// most ten times a second and only when the error stream is a terminal.

#include <chrono>
#include <cstdint>
#include <string>

namespace cli {
class ProgressMeter {
 public:
  // total: the steps of the whole command (conditions to mark over all parts).
  explicit ProgressMeter(int64_t total);
  ~ProgressMeter();
  ProgressMeter(const ProgressMeter&) = delete;
  ProgressMeter& operator=(const ProgressMeter&) = delete;

  // Show(done, what): done steps of total, what is being done ("part 2/7").
  void Show(int64_t done, const std::string& what);
  // Clear(): the line taken away, before other text is written to the terminal.
  void Clear();

 private:
  bool m_bOn;
  bool m_bShown = false;
  int64_t m_nTotal;
  int64_t m_nFirst = -1;
  std::chrono::steady_clock::time_point m_start, m_last;
};
}  // namespace cli
