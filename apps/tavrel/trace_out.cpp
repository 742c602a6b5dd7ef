/*
 * Writes the simulated device's recorded calls as one line each, with times shifted by startMs,
 * and returns what WriteOutput reports.
 */
#include "apps/tavrel/trace_out.h"

#include <iostream>

#include "apps/tavrel/output_file.h"
#include "device/sim_device.h"

namespace cli {
std::string WriteTrace(const std::string& option, CQtcDev& dev, int64_t startMs) {
  if (option.empty()) return "";
  const CQtcDevSim sim(dev);
  // Numbering starts at 1, so a higher first number means older calls were dropped.
  if (!sim.Trace().empty() && sim.Trace().front().seq != 1)
    std::cerr << "tavrel: the trace holds only the newest " << sim.Trace().size() << " calls\n";
  std::string lines;
  for (device::TraceEntry e : sim.Trace()) {
    e.t -= startMs;
    lines += e.Json();
    lines += '\n';
  }
  return WriteOutput(option, lines, "trace");
}
}  // namespace cli
