#include "apps/tavrel/trace_out.h"

#include <iostream>

#include "apps/tavrel/text_out.h"
#include "device/sim_device.h"

namespace cli {
std::string WriteTrace(const std::string& option, CQtcDev& dev) {
  if (option.empty()) return "";
  const CQtcDevSim sim(dev);
  if (!sim.Trace().empty() && sim.Trace().front().seq != 1)
    std::cerr << "tavrel: the trace holds only the newest " << sim.Trace().size() << " calls\n";
  if (option == "-") {
    std::cout << sim.TraceJsonLines() << std::flush;
    return "";
  }
  return sim.WriteTrace(Utf16(option)) ? "" : "cannot write the trace to " + option;
}
}  // namespace cli
