#pragma once
// --trace FILE|-: the device trace as JSON Lines, on standard output for "-". Its times
// count from the start of the command, so the same command gives the same trace.

#include <cstdint>
#include <string>

class CQtcDev;

namespace cli {
// WriteTrace(option, dev, startMs) -> empty when written (nothing for an empty option),
// else why not. startMs: the clock's time when the command started.
std::string WriteTrace(const std::string& option, CQtcDev& dev, int64_t startMs);
}  // namespace cli
