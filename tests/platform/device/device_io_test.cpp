// Ports, initialisation, laser, injected faults and the trace of the simulated controller.
#include <cmath>
#include <string>

#include "device_fixture.h"
#include "seam/host_entity.h"

namespace {
using DeviceIoTest = DeviceTest;

// Builds its own device because the fixture's set-up already initialises one. Operations with a
// status answer 3 until InitQtc has run; CheckLaserState returns a flag instead, so its 0 means
// not ready, not success.
TEST(DeviceStartTest, NothingRunsBeforeInitialisation) {
  CQtcDev dev;
  uint16_t in = 0;
  EXPECT_EQ(dev.AxisMoveToGoal(0, 10, 0, 0), 3);
  EXPECT_EQ(dev.AxisGotoOrigin(0, 0), 3);
  EXPECT_EQ(dev.UpdateCurAxisCoor(0), 3);
  EXPECT_EQ(dev.ReadPort(in), 3);
  EXPECT_EQ(dev.WritePort(1), 3);
  EXPECT_EQ(dev.PrepareList(1), 3);
  EXPECT_EQ(dev.WaitForMarkFinish(), 3);
  EXPECT_EQ(dev.CheckLaserState(1), 0);
  EXPECT_EQ(dev.InitQtc(1, 0), 0);
  EXPECT_EQ(dev.CheckLaserState(1), 1);
}

TEST_F(DeviceIoTest, PortsHoldTheirImages) {
  ASSERT_EQ(dev.WritePort(0x0009), 0);
  EXPECT_EQ(sim.Outputs(), 0x0009);
  EXPECT_EQ(dev.wOutImage, 0x0009);
  // Bits 1 and 8 are on. Setting bit 15 gives 0x8102, clearing bit 1 gives 0x8100, and bit 16 lies
  // outside the port and changes nothing. In decimal, as the trace writes it, that is 33024.
  sim.SetInputs(0x0102);
  sim.SetInput(15, true);
  sim.SetInput(1, false);
  sim.SetInput(16, true);
  uint16_t in = 0;
  ASSERT_EQ(dev.ReadPort(in), 0);
  EXPECT_EQ(in, 0x8100);
  EXPECT_EQ(dev.wInImage, 0x8100);
  EXPECT_EQ(Last().args, std::vector<std::string>{"33024"});  // what the caller got
}

// Both the simulated port and the device's own image must drop to 0, or the two would disagree
// after a restart.
TEST_F(DeviceIoTest, ReinitialisingClearsTheOutputs) {
  dev.WritePort(0x0080);
  dev.InitQtc(1, 0);
  EXPECT_EQ(sim.Outputs(), 0);
  EXPECT_EQ(dev.wOutImage, 0);
}

// The arguments are time, mask and new values. Entries are given out of order on purpose: by time,
// bit 1 goes on at 100 ms, then at 500 ms bit 0 goes on and bit 1 off, leaving 0x0001. Applied in
// the order of the calls they would leave 0x0003.
TEST_F(DeviceIoTest, ScheduledInputsChangeAtTheirTime) {
  sim.ScheduleInputs(t0 + 500, 0x0003, 0x0001);
  sim.ScheduleInputs(t0 + 100, 0x0002, 0x0002);
  uint16_t in = 0;
  dev.ReadPort(in);
  EXPECT_EQ(in, 0);
  dev.AxisMoveToGoal(0, 1000, 0, 0);  // 690 ms
  dev.ReadPort(in);
  EXPECT_EQ(in, 0x0001);
}

// Despite its name, IsSleepTimeCloseLaser returns nothing, so its trace entry has no result; here
// it puts the laser to sleep. CheckLaserState wakes it and reports 1 unless a fault is set.
TEST_F(DeviceIoTest, LaserSleepsUntilAskedAndFaultsOnDemand) {
  dev.IsSleepTimeCloseLaser();
  EXPECT_TRUE(sim.IsLaserAsleep());
  EXPECT_FALSE(Last().ret.has_value());
  EXPECT_EQ(dev.CheckLaserState(1), 1);
  EXPECT_FALSE(sim.IsLaserAsleep());
  sim.SetLaserFault(true);
  EXPECT_EQ(dev.CheckLaserState(1), 0);
}

TEST_F(DeviceIoTest, FaultOnTheNthCallOnly) {
  // Code 5 on the second call from here; the calls after it work again.
  ASSERT_TRUE(sim.FailCall("WritePort", 5, 2));
  EXPECT_EQ(dev.WritePort(1), 0);
  EXPECT_EQ(dev.WritePort(2), 5);
  EXPECT_TRUE(Last().bInjected);
  EXPECT_EQ(sim.Outputs(), 1);  // the failed call did nothing
  EXPECT_EQ(dev.WritePort(3), 0);
  EXPECT_EQ(dev.WritePort(4), 0);
}

TEST_F(DeviceIoTest, FaultFromTheNthCallOn) {
  // The last argument makes the fault last: the second call and those after it return 140 until
  // ClearFaults.
  ASSERT_TRUE(sim.FailCall("AxisGotoOrigin", 140, 2, true));
  dev.cfg.nHomeMode[0] = 1;
  EXPECT_EQ(dev.AxisGotoOrigin(0, 0), 0);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(dev.AxisGotoOrigin(0, 0), 140);
  EXPECT_EQ(dev.IsAxisGoHome(0), 1);  // a refused call does not touch the homing
  sim.ClearFaults();
  EXPECT_EQ(dev.AxisGotoOrigin(0, 0), 0);
}

// FailCall refuses an unknown operation, one without a result to replace, and call number 0, as
// calls are counted from 1.
TEST_F(DeviceIoTest, FaultNeedsAnOperationWithAResult) {
  EXPECT_FALSE(sim.FailCall("NoSuchCall", 1, 1));
  EXPECT_FALSE(sim.FailCall("IsSleepTimeCloseLaser", 1, 1));
  EXPECT_FALSE(sim.FailCall("ReadPort", 1, 0));
  ASSERT_TRUE(sim.FailCall("CheckLaserState", 0, 1));  // a flag result: "not ready"
  EXPECT_EQ(dev.CheckLaserState(1), 0);
}

TEST_F(DeviceIoTest, TraceAsJsonLines) {
  CEntCurve2d curve(Pt2d(0, 0), Pt2d(3, 4));
  curve.SetName(u"a\"b");
  curve.SetPen(3);
  dev.WritePort(5);
  dev.AxisMoveToGoal(1, 1000, 0, 0);
  dev.MarkEntArray(&curve, 0, 0.5, 0.0, nullptr);
  dev.IsSleepTimeCloseLaser();
  // An entry's time is its start, so the move is stamped t0 and what follows it t0 + 690.
  // Numbering begins at 2 because the fixture's InitQtc took 1 and clearing the trace does not
  // restart the count.
  const std::string t = std::to_string(t0), t2 = std::to_string(t0 + 690);
  EXPECT_EQ(sim.TraceJsonLines(),
            "{\"seq\":2,\"t\":" + t +
                ",\"op\":\"WritePort\",\"args\":[5],\"ret\":0}\n"
                "{\"seq\":3,\"t\":" +
                t +
                ",\"op\":\"AxisMoveToGoal\",\"args\":[1,1000,0,0],\"ret\":0}\n"
                "{\"seq\":4,\"t\":" +
                t2 +
                ",\"op\":\"MarkEntArray\",\"args\":[{\"kind\":1,\"name\":"
                "\"a\\\"b\",\"pen\":3,\"points\":2,\"curves\":1,\"length\":5,\"extent\":[0,0,3,4]},0,0.5,0,null],"
                "\"ret\":0}\n"
                "{\"seq\":5,\"t\":" +
                t2 + ",\"op\":\"IsSleepTimeCloseLaser\",\"args\":[],\"ret\":null}\n");
}

// The summary of each tree is its own, however like the trees marked before it are: the same
// points split into curves otherwise, a point one bit apart, and the first tree again.
TEST_F(DeviceIoTest, EachTreeIsSummedAsItIs) {
  using Tree = std::vector<std::vector<Pt2d>>;
  // Two segments of length 5 give 10; the gap from (3,4) to (3,8) belongs to no curve. In split2
  // the single point adds 0 and the second curve 4 + 5 = 9, with the same points and extent.
  const Tree split1 = {{{0, 0}, {3, 4}}, {{3, 8}, {6, 12}}};
  const Tree split2 = {{{0, 0}}, {{3, 4}, {3, 8}, {6, 12}}};
  // The next double above 12, so numbers must be printed with enough digits to tell the two apart.
  const Tree apart = {{{0, 0}, {3, 4}}, {{3, 8}, {6, std::nextafter(12.0, 13.0)}}};
  struct Case {
    const Tree* tree;
    std::string lengthAndExtent;
  } cases[] = {
      {&split1, "\"length\":10,\"extent\":[0,0,6,12]"},
      {&split2, "\"length\":9,\"extent\":[0,0,6,12]"},
      {&apart, "\"length\":10.000000000000002,\"extent\":[0,0,6,12.000000000000002]"},
      {&split1, "\"length\":10,\"extent\":[0,0,6,12]"},
  };
  ASSERT_EQ(dev.PrepareList(1), 0);
  for (const Case& c : cases) {
    // A new group each time round, quite possibly at the address of the last one, so a summary
    // remembered by address would give the wrong numbers.
    CEntGroup group;
    for (const std::vector<Pt2d>& pts : *c.tree) (new CEntCurve2d(pts))->InsertToChildTail(&group);
    ASSERT_EQ(dev.MarkEntArray(&group, 0, 0, 0, nullptr), 0);
    EXPECT_EQ(Last().args.at(0), "{\"kind\":" + std::to_string(group.GetKind()) +
                                     ",\"name\":\"\",\"pen\":0,\"points\":4,\"curves\":2," + c.lengthAndExtent + "}");
  }
}

TEST_F(DeviceIoTest, TraceKeepsTheNewestEntriesWithinItsLimit) {
  // InitQtc has number 1 and the ten writes 2 to 11. With room for three, the writes of 7, 8 and 9
  // remain.
  sim.SetTraceLimit(3);
  for (int i = 0; i < 10; ++i) dev.WritePort(static_cast<uint16_t>(i));
  ASSERT_EQ(sim.Trace().size(), 3u);
  EXPECT_EQ(sim.Trace().front().args, std::vector<std::string>{"7"});
  EXPECT_EQ(sim.Trace().back().seq, 11u);
}
}  // namespace

namespace {
// The device is a global of the process, so the host's own must be put back for the tests that
// follow. Null is accepted and leaves the host without a device.
TEST(DeviceRegistryTest, HostHasDeviceZeroUntilAnotherIsSet) {
  CQtcDev* host = gf_GetQtcDev();
  ASSERT_NE(host, nullptr);
  EXPECT_EQ(host->nDevIndex, 0);
  device::SetQtcDev(nullptr);
  EXPECT_EQ(gf_GetQtcDev(), nullptr);
  device::SetQtcDev(host);
  EXPECT_EQ(gf_GetQtcDev(), host);
}
}  // namespace
