/*
 * Drives CMakeClock with the toolkit's virtual clock, where tk::Wait moves the time on, so elapsed
 * times can be compared exactly. The last test switches to the real clock and checks only that
 * time does not run backwards.
 */
#include <gtest/gtest.h>

#include "seam/host_clock.h"
#include "toolkit/clock.h"

namespace {

// The host's clocks on the program's virtual clock; the real clock comes back after.
class MakeClock : public testing::Test {
protected:
  void SetUp() override { tk::UseVirtualClock(true); }
  void TearDown() override { tk::UseVirtualClock(false); }
};

TEST_F(MakeClock, NotStartedReadsZero) {
  CMakeClock clock(0);
  tk::Wait(5000);
  EXPECT_EQ(clock.m_bStarted, 0);
  EXPECT_EQ(clock.GetTotalTime(), 0);
  // Starting from 1 shows that GetUseTime writes all four zeros itself.
  int h = 1, m = 1, s = 1, ms = 1;
  clock.GetUseTime(h, m, s, ms);
  EXPECT_EQ(h + m + s + ms, 0);
}

TEST_F(MakeClock, MeasuresVirtualTimeAndSplitsIt) {
  CMakeClock clock(0);
  clock.Start();
  EXPECT_EQ(clock.m_bStarted, 1);
  // More than a day, because hours must reach 25 and not wrap at 24.
  tk::Wait(25 * 3600000LL + 59 * 60000 + 7 * 1000 + 999);
  EXPECT_EQ(clock.GetTotalTime(), 25 * 3600000LL + 59 * 60000 + 7 * 1000 + 999);
  int h, m, s, ms;
  clock.GetUseTime(h, m, s, ms);
  EXPECT_EQ(h, 25);
  EXPECT_EQ(m, 59);
  EXPECT_EQ(s, 7);
  EXPECT_EQ(ms, 999);

  clock.Start();  // restarts from now
  tk::Wait(40);
  EXPECT_EQ(clock.GetTotalTime(), 40);
  CMakeClock started(1);
  tk::Wait(2);
  EXPECT_EQ(started.GetTotalTime(), 2);
}

TEST_F(MakeClock, TheRealClockNeverGoesBack) {
  tk::UseVirtualClock(false);
  CMakeClock clock(1);
  const int64_t first = clock.GetTotalTime();
  EXPECT_GE(first, 0);
  EXPECT_GE(clock.GetTotalTime(), first);
}

}  // namespace
