#include <gtest/gtest.h>

#include "host/time_source.h"
#include "plugin/host_clock.h"

namespace {

int64_t s_nowMs = 0;
int64_t TestTime() { return s_nowMs; }

// The host's clocks read the installed source; the steady clock comes back after.
class MakeClock : public testing::Test {
protected:
  void SetUp() override {
    s_nowMs = 1000;
    host::SetTimeSource(&TestTime);
  }
  void TearDown() override { host::SetTimeSource(nullptr); }
};

TEST_F(MakeClock, NotStartedReadsZero) {
  CMakeClock clock(0);
  s_nowMs += 5000;
  EXPECT_EQ(clock.m_bStarted, 0);
  EXPECT_EQ(clock.GetTotalTime(), 0);
  int h = 1, m = 1, s = 1, ms = 1;
  clock.GetUseTime(h, m, s, ms);
  EXPECT_EQ(h + m + s + ms, 0);
}

TEST_F(MakeClock, MeasuresTheSourceAndSplitsIt) {
  CMakeClock clock(0);
  clock.Start();
  EXPECT_EQ(clock.m_bStarted, 1);
  s_nowMs += 25 * 3600000LL + 59 * 60000 + 7 * 1000 + 999;
  EXPECT_EQ(clock.GetTotalTime(), 25 * 3600000LL + 59 * 60000 + 7 * 1000 + 999);
  int h, m, s, ms;
  clock.GetUseTime(h, m, s, ms);
  EXPECT_EQ(h, 25);
  EXPECT_EQ(m, 59);
  EXPECT_EQ(s, 7);
  EXPECT_EQ(ms, 999);

  clock.Start();  // restarts from now
  s_nowMs += 40;
  EXPECT_EQ(clock.GetTotalTime(), 40);
  CMakeClock started(1);
  s_nowMs += 2;
  EXPECT_EQ(started.GetTotalTime(), 2);
}

TEST_F(MakeClock, TheSteadyClockByDefaultNeverGoesBack) {
  host::SetTimeSource(nullptr);
  CMakeClock clock(1);
  const int64_t first = clock.GetTotalTime();
  EXPECT_GE(first, 0);
  EXPECT_GE(clock.GetTotalTime(), first);
}

}  // namespace
