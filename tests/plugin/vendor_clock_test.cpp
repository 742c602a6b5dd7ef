// The host's stopwatch as a build against the host's libraries runs it: made by the plug-in's
// new in memory of the host's size, then constructed and read through the adapter, in the
// host vendor's ABI, by the stand-in DataMgr.dll and the simulated host, on the simulated
// host's virtual clock. A fault of the crossing (the start flag lost, the 64-bit count cut,
// the four parts of the split out of order) shows in what the clock reads.
#include <gtest/gtest.h>

#include <memory>

#include "seam/host_clock.h"
#include "toolkit/clock.h"

namespace {

class VendorClock : public testing::Test {
protected:
  void SetUp() override { tk::UseVirtualClock(true); }
  void TearDown() override { tk::UseVirtualClock(false); }
};

TEST_F(VendorClock, MadeByThePlugInAndRunByTheHost) {
  std::unique_ptr<CMakeClock> clock(new CMakeClock(0));
  tk::Wait(1000);
  EXPECT_EQ(clock->m_bStarted, 0);
  EXPECT_EQ(clock->GetTotalTime(), 0);

  clock->Start();
  EXPECT_EQ(clock->m_bStarted, 1);
  const int64_t days = 30LL * 24 * 3600000;  // past 32 bits of milliseconds
  tk::Wait(days + 3723004);
  EXPECT_EQ(clock->GetTotalTime(), days + 3723004);
  int h = -1, m = -1, s = -1, ms = -1;
  clock->GetUseTime(h, m, s, ms);
  EXPECT_EQ(h, 30 * 24 + 1);
  EXPECT_EQ(m, 2);
  EXPECT_EQ(s, 3);
  EXPECT_EQ(ms, 4);

  std::unique_ptr<CMakeClock> started(new CMakeClock(1));
  tk::Wait(7);
  EXPECT_EQ(started->m_bStarted, 1);
  EXPECT_EQ(started->GetTotalTime(), 7);
}

}  // namespace
