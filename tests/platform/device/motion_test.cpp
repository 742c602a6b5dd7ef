// Move times of the trapezoidal profile, worked out by hand.
#include "device/motion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {
TEST(DeviceMotionTest, TrapezoidTriangleAndConstantSpeed) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const struct {
    double distance, vMin, vMax, accMs;
    int64_t ms;
  } cases[] = {
      // Ramps of 0.2 s cover (100 + 2000) / 2 * 0.2 = 210 pulses each; 580 pulses at the
      // top speed take 0.29 s: 0.69 s in all.
      {1000, 100, 2000, 200, 690},
      {-1000, 100, 2000, 200, 690},
      // Exactly two ramps, no time at the top speed.
      {420, 100, 2000, 200, 400},
      // Too short for the top speed: a = 9500 pulses/s^2, peak sqrt(100^2 + 9500 * 100)
      // = 979.80 pulses/s, time 2 * 879.80 / 9500 = 0.18522 s, rounded up.
      {100, 100, 2000, 200, 186},
      // No ramp: constant speed.
      {1000, 100, 2000, 0, 500},
      {1000, 500, 500, 200, 2000},
      {1000, 500, 200, 200, 2000},  // a top speed under the start speed is the start speed
      {0, 100, 2000, 200, 0},
      // Not usable: a NaN, a speed under 1, a negative ramp, longer than a day.
      {1000, nan, 2000, 200, -1},
      {1000, 100, 2000, nan, -1},
      {nan, 100, 2000, 200, -1},
      {1000, 0.5, 2000, 200, -1},
      {1000, 100, 2000, -1, -1},
      {4294967295.0, 1, 1, 0, -1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(device::MoveTimeMs(c.distance, c.vMin, c.vMax, c.accMs), c.ms)
        << c.distance << " " << c.vMin << " " << c.vMax << " " << c.accMs;
}

TEST(DeviceMotionTest, ConstantSpeedSearch) {
  EXPECT_EQ(device::ConstantSpeedMs(900, 500), 1800);
  EXPECT_EQ(device::ConstantSpeedMs(-1, 3), 334);
  EXPECT_EQ(device::ConstantSpeedMs(900, 0), -1);
  EXPECT_EQ(device::ConstantSpeedMs(std::numeric_limits<double>::infinity(), 500), -1);
}
}  // namespace
