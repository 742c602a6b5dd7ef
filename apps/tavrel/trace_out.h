#pragma once
// --trace FILE|-: the device trace as JSON Lines, on standard output for "-".

#include <string>

class CQtcDev;

namespace cli {
// WriteTrace(option, dev) -> empty when written (nothing for an empty option), else why not.
std::string WriteTrace(const std::string& option, CQtcDev& dev);
}  // namespace cli
