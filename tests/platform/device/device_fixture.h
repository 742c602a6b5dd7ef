#pragma once
// A simulated controller on the virtual clock, initialised, with its trace emptied; and
// ways to look at what it recorded.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "device/sim_device.h"
#include "seam/device.h"
#include "toolkit/clock.h"

class DeviceTest : public testing::Test {
 protected:
  void SetUp() override {
    tk::UseVirtualClock(true);
    EXPECT_EQ(dev.InitQtc(1, 0), 0);
    sim.ClearTrace();
    t0 = tk::NowMs();
  }
  void TearDown() override { tk::UseVirtualClock(false); }

  // The calls of op in the trace, oldest first.
  std::vector<device::TraceEntry> Calls(std::string_view op) const {
    std::vector<device::TraceEntry> out;
    for (const device::TraceEntry& e : sim.Trace())
      if (e.op == op) out.push_back(e);
    return out;
  }
  const device::TraceEntry& Last() const { return sim.Trace().back(); }
  // Milliseconds the last call took.
  int64_t LastMs() const { return Last().tEnd - Last().t; }

  CQtcDev dev;
  CQtcDevSim sim{dev};
  int64_t t0 = 0;
};
