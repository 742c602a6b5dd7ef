/*
 * Holds the clock as one atomic function pointer, so NowMs can run on one thread while
 * SetTimeSource switches it on another.
 */
#include "host/time_source.h"

#include <atomic>
#include <chrono>

namespace host {
namespace {
int64_t SteadyMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

std::atomic<TimeSource> s_source{&SteadyMs};
}  // namespace

void SetTimeSource(TimeSource source) { s_source = source ? source : &SteadyMs; }

int64_t NowMs() { return s_source.load()(); }
}  // namespace host
