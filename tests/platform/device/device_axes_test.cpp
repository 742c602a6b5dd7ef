// The simulated axes, seen through the trace: move times, direction, homing.
#include <climits>
#include <limits>

#include "device_fixture.h"

namespace {
using DeviceAxesTest = DeviceTest;

TEST_F(DeviceAxesTest, MoveTakesTheProfileTimeAndEndsAtTheGoal) {
  // A refused or failed move would make the times below meaningless, hence ASSERT. Last() and
  // LastMs() look at the newest trace entry, so they must be read before the next call on the
  // device.
  ASSERT_EQ(dev.AxisMoveToGoal(0, 1000, 0, 0), 0);
  EXPECT_EQ(Last().t, t0);
  EXPECT_EQ(LastMs(), 690);  // see DeviceMotionTest for the working
  // Goals are absolute: going from 1000 to 900 is a move of 100 pulses, which takes 186 ms and
  // brings the clock to 690 + 186 = 876.
  ASSERT_EQ(dev.AxisMoveToGoal(0, 900, 0, 0), 0);
  EXPECT_EQ(Last().t, t0 + 690);
  EXPECT_EQ(LastMs(), 186);
  EXPECT_EQ(dev.UpdateCurAxisCoor(0), 0);
  EXPECT_EQ(dev.nAxisCoor[0], 900);
  EXPECT_EQ(dev.nAxisCoor[1], 0);
  EXPECT_EQ(tk::NowMs(), t0 + 876);
}

TEST_F(DeviceAxesTest, DirectionTurnsTheMotorNeverTheCoordinate) {
  const struct {
    int invert, sign, motor;
  } cases[] = {{0, 1, 250}, {1, 1, -250}, {0, -1, -250}, {1, -1, 250}};
  for (const auto& c : cases) {
    // A fresh device for each case, with its directions set before it is initialised. The motor
    // turns the other way when exactly one of the two settings reverses it; both together cancel
    // out, as in {1, -1, 250}.
    CQtcDev d;
    CQtcDevSim s(d);
    d.cfg.bDirInvert[1] = c.invert;
    d.cfg.nDirSign[1] = c.sign;
    d.InitQtc(1, 0);
    ASSERT_EQ(d.AxisMoveToGoal(1, 250, 0, 0), 0);
    d.UpdateCurAxisCoor(1);
    EXPECT_EQ(d.nAxisCoor[1], 250);
    EXPECT_EQ(s.MotorPosition(1), c.motor) << c.invert << " " << c.sign;
  }
}

// With home mode 0, the default, there is nothing to search for, so the call succeeds and takes no
// time.
TEST_F(DeviceAxesTest, AxisWithoutHomingCountsAsHomed) {
  EXPECT_EQ(dev.IsAxisGoHome(0), 1);
  EXPECT_EQ(dev.AxisGotoOrigin(0, 0), 0);
  EXPECT_EQ(LastMs(), 0);
}

TEST_F(DeviceAxesTest, HomingSearchesTheSwitchThenMovesTheOffset) {
  dev.cfg.nHomeMode[0] = 1;
  dev.cfg.dHomeOffset[0] = 100;
  sim.SetHomeSwitch(0, 900);
  // Starts off zero, so the distance to the switch is 900 + 50 = 950 pulses.
  dev.AxisMoveToGoal(0, -50, 0, 0);
  EXPECT_EQ(dev.IsAxisGoHome(0), 0);
  ASSERT_EQ(dev.AxisGotoOrigin(0, 0), 0);
  // 950 pulses to the switch at 500 pulses/s, then 100 pulses of ramps (186 ms).
  EXPECT_EQ(LastMs(), 1900 + 186);
  EXPECT_EQ(dev.IsAxisGoHome(0), 1);
  // The motor stands at 900 + 100 = 1000, and that place becomes coordinate 0.
  EXPECT_EQ(sim.MotorPosition(0), 1000);
  dev.UpdateCurAxisCoor(0);
  EXPECT_EQ(dev.nAxisCoor[0], 0);
}

TEST_F(DeviceAxesTest, HomingBackwardsGoesRoundTheTurn) {
  dev.cfg.nHomeMode[1] = -1;
  sim.SetHomeSwitch(1, 900);
  ASSERT_EQ(dev.AxisGotoOrigin(1, 0), 0);
  EXPECT_EQ(LastMs(), 2700 * 2);  // 3600 - 900 pulses the other way
  // The switch recurs once a turn, so backwards from 0 it is met at 900 - 3600 = -2700.
  EXPECT_EQ(sim.MotorPosition(1), -2700);
}

TEST_F(DeviceAxesTest, HomingTimesOutAndLeavesTheAxisNotHomed) {
  dev.cfg.nHomeMode[0] = 1;
  sim.SetHomeSwitch(0, 1800);  // 3.6 s away
  dev.cfg.nHomeTimeout[0] = 1;
  EXPECT_EQ(dev.AxisGotoOrigin(0, 0), 4);
  EXPECT_EQ(LastMs(), 1000);
  EXPECT_EQ(dev.IsAxisGoHome(0), 0);
  // One second at 500 pulses/s: the axis stays where the time ran out.
  EXPECT_EQ(sim.MotorPosition(0), 500);

  dev.cfg.nHomeTimeout[0] = 0;  // no limit: a whole turn without a switch fails
  sim.RemoveHomeSwitch(0);
  EXPECT_EQ(dev.AxisGotoOrigin(0, 0), 4);
  // A turn of 3600 pulses at 500 pulses/s takes 7200 ms.
  EXPECT_EQ(LastMs(), 7200);
}

TEST_F(DeviceAxesTest, LosesHomingWhenAHomingFails) {
  dev.cfg.nHomeMode[0] = 1;
  ASSERT_EQ(dev.AxisGotoOrigin(0, 0), 0);
  sim.RemoveHomeSwitch(0);
  EXPECT_EQ(dev.AxisGotoOrigin(0, 0), 4);
  // The earlier success no longer counts, because the failed search cleared it.
  EXPECT_EQ(dev.IsAxisGoHome(0), 0);
}

TEST_F(DeviceAxesTest, BadArgumentsGiveCode2AtOnce) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (int axis : {-1, 2, INT_MIN}) {
    EXPECT_EQ(dev.AxisMoveToGoal(axis, 10, 0, 0), 2);
    EXPECT_EQ(dev.AxisGotoOrigin(axis, 0), 2);
    EXPECT_EQ(dev.UpdateCurAxisCoor(axis), 2);
    // This call answers with a flag, so a bad axis reads as not homed instead of giving code 2.
    EXPECT_EQ(dev.IsAxisGoHome(axis), 0);
  }
  dev.cfg.dMinSpeed[0] = 1;
  dev.cfg.dMaxSpeed[0] = 1;
  ASSERT_EQ(dev.AxisMoveToGoal(0, INT_MIN, 0, 0), 2);  // 68 years at 1 pulse/s
  dev.cfg.dMaxSpeed[0] = nan;
  EXPECT_EQ(dev.AxisMoveToGoal(0, 10, 0, 0), 2);
  dev.cfg.nHomeMode[0] = 1;
  dev.cfg.dHomeSpeed[0] = nan;
  EXPECT_EQ(dev.AxisGotoOrigin(0, 0), 2);
  // Refused calls neither advance the clock nor, as checked next, move the axis.
  EXPECT_EQ(tk::NowMs(), t0);
  dev.UpdateCurAxisCoor(0);
  EXPECT_EQ(dev.nAxisCoor[0], 0);
}
}  // namespace
