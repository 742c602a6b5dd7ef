#pragma once
// The clock the host's stopwatches (CMakeClock) read. By default the steady clock of the
// machine. A program that runs on virtual time (the simulated device and the toolkit's
// clock advancing it) installs that clock here once, before any stopwatch starts, so that
// the plug-in's part times follow the simulated motion exactly.

#include <cstdint>

namespace host {
// A source of time: monotonic milliseconds.
using TimeSource = int64_t (*)();

// SetTimeSource(source): the host's time from now on comes from source; null returns to
// the steady clock. Stopwatches started before the switch measure across it, so switch
// before starting any.
void SetTimeSource(TimeSource source);
// NowMs() -> the current time of the installed source, in milliseconds.
int64_t NowMs();
}  // namespace host
