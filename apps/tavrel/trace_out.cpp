#include "apps/tavrel/trace_out.h"

#include <iostream>

#include "device/sim_device.h"
#include "host/native_file.h"
#include "toolkit/utf8.h"

namespace cli {
std::string WriteTrace(const std::string& option, CQtcDev& dev, int64_t startMs) {
  if (option.empty()) return "";
  const CQtcDevSim sim(dev);
  if (!sim.Trace().empty() && sim.Trace().front().seq != 1)
    std::cerr << "tavrel: the trace holds only the newest " << sim.Trace().size() << " calls\n";
  std::string lines;
  for (device::TraceEntry e : sim.Trace()) {
    e.t -= startMs;
    lines += e.Json();
    lines += '\n';
  }
  if (option == "-") {
    std::cout << lines << std::flush;
    return "";
  }
  return host::ReplaceFile(tk::FromUtf8(option), lines) ? "" : "cannot write the trace to " + option;
}
}  // namespace cli
