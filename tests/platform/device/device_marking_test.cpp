// The command list and marking of the simulated controller: what it keeps of the
// entities, how long marking takes, and how stops end it.
#include <cmath>
#include <limits>

#include "device_fixture.h"
#include "seam/host_entity.h"
#include "toolkit/wnd.h"
#include "toolkit/wnd_class.h"

namespace {
// The entities under test hang below m_group or a local group. The group owns what is inserted
// into it, so the tests allocate with new and leave the freeing to the group.
class DeviceMarkingTest : public DeviceTest {
 protected:
  // A line of length units along x from (0, 0), pen 0 (500 units/s by default).
  static CEntCurve2d* Line(CEntity* parent, double length, double y = 0) {
    // The curve belongs to parent from the next line on; the returned pointer is for changing it
    // or handing it to the controller.
    auto* c = new CEntCurve2d(Pt2d(0, y), Pt2d(length, y));
    c->InsertToChildTail(parent);
    return c;
  }
  // Queues a 1000-unit line: 2 s of marking.
  void QueueTwoSeconds() {
    // A failed ASSERT here leaves this helper, not the test that called it.
    ASSERT_EQ(dev.PrepareList(1), 0);
    // The new line itself is passed, not m_group, so a second call in the same test does not queue
    // the earlier lines again.
    ASSERT_EQ(dev.MarkEntArray(Line(&m_group, 1000), 0, 0, 0, nullptr), 0);
  }
  CEntGroup m_group;
};

TEST_F(DeviceMarkingTest, MarkingTakesTheTimeOfWhatWasQueued) {
  CEntGroup a, b;
  // The pen set on the group is the one reported for the marked entity, while the pen set on the
  // curve in b shows up on the marked curve.
  a.SetPen(1);
  Line(&a, 100);  // 200 ms
  auto* down = new CEntCurve2d(Pt2d(100, 50), Pt2d(100, 150));
  down->SetPen(7);
  down->InsertToChildTail(&b);  // jump 50 (10 ms), mark 200 ms
  ASSERT_EQ(dev.PrepareList(1), 0);
  ASSERT_EQ(dev.listDelayTime(90), 0);
  ASSERT_EQ(dev.MarkEntArray(&a, 0, 0, 0, nullptr), 0);
  ASSERT_EQ(dev.MarkEntArray(&b, 0, 0, 0, nullptr), 0);
  ASSERT_EQ(dev.listJumpTo(0, 0, 0), 0);  // 180.28 units: 36.06 ms
  // Queueing takes no time; the clock moves in the wait.
  EXPECT_EQ(tk::NowMs(), t0);
  ASSERT_EQ(dev.WaitForMarkFinish(), 0);
  // 200 + 10 + 200 + 90 + 36.06 = 536.06 ms, which ends on the next whole millisecond. Jumps run
  // at 5000 units/s: 50 units in 10 ms.
  EXPECT_EQ(LastMs(), 537);
  ASSERT_EQ(sim.Marked().size(), 2u);
  EXPECT_EQ(sim.Marked()[0].pen, 1);
  EXPECT_EQ(sim.Marked()[1].curves.at(0).pen, 7);
  EXPECT_EQ(sim.QueuedItems(), 0u);
  EXPECT_TRUE(dev.clockIdle.m_bStarted);
}

TEST_F(DeviceMarkingTest, KeepsACopyOfTheGeometryMovedAndTurned) {
  CEntCurve2d* line = Line(&m_group, 10);
  CMatrix2d turn;
  turn.Rotate(0, 0, std::acos(-1.0) / 2);
  ASSERT_EQ(dev.PrepareList(1), 0);
  ASSERT_EQ(dev.MarkEntArray(&m_group, 0, 1.0, 2.0, &turn), 0);
  // Deleted before the wait, so marking from the entity instead of a copy would read freed memory.
  DeleteEntity(line);  // the controller's copy stays
  ASSERT_EQ(dev.WaitForMarkFinish(), 0);
  const device::MarkedCurve& c = sim.Marked().at(0).curves.at(0);
  ASSERT_EQ(c.points.size(), 2u);
  // The end (10, 0) is turned to (0, 10) and then moved by (1, 2) to (1, 12). Moving first would
  // give (-2, 11).
  EXPECT_NEAR(c.points[1].x, 1.0, 1e-9);
  EXPECT_NEAR(c.points[1].y, 12.0, 1e-9);
  EXPECT_EQ(sim.Marked()[0].points, 2u);
}

TEST_F(DeviceMarkingTest, HatchGroupMarksItsContoursOnlyWhenAsked) {
  for (int contour : {0, 1}) {
    CEntHatchGroup hatch;
    hatch.m_bContour = contour;
    const Pt2d square[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}};
    (new CEntCurve2d(square, 5))->InsertToChildTail(&hatch);
    CEntCurve2d* fill = Line(&hatch, 1, 0.5);
    // The flag is what tells the fill from the contour; without it the group could not leave out
    // one and keep the other.
    fill->SetFlags(ENT_FLAG_HATCHLINE);
    dev.PrepareList(1);
    ASSERT_EQ(dev.MarkEntArray(&hatch, 0, 0, 0, nullptr), 0);
    dev.WaitForMarkFinish();
    // With m_bContour 1 the square and the fill line are marked, with 0 the fill line alone.
    EXPECT_EQ(sim.Marked().back().curves.size(), contour ? 2u : 1u);
  }
}

TEST_F(DeviceMarkingTest, StopInputEndsTheWaitWith110WhenItComes) {
  dev.cfg.wStopHighMask = 1 << 2;
  dev.cfg.wStopLowMask = 1 << 5;  // active at 0
  // Input 5 stops at 0, so it has to be raised first or the marking would be stopped at its start.
  sim.SetInput(5, true);
  QueueTwoSeconds();
  // At 700 ms bit 5 goes to 0, in the middle of the 2000 ms line.
  sim.ScheduleInputs(t0 + 700, 1 << 5, 0);
  EXPECT_EQ(dev.WaitForMarkFinish(), 110);
  EXPECT_EQ(LastMs(), 700);
  // A line cut off partway is not reported as marked, and the rest of the list is dropped.
  EXPECT_TRUE(sim.Marked().empty());
  EXPECT_EQ(sim.QueuedItems(), 0u);

  // Raised again after the scheduled drop, so that input 2 is the one that stops this second run.
  sim.SetInput(5, true);
  sim.SetInput(2, true);  // already active: the marking does not start
  QueueTwoSeconds();
  EXPECT_EQ(dev.WaitForMarkFinish(), 110);
  EXPECT_EQ(LastMs(), 0);
  // Bits 2 and 5 are set: 0x04 + 0x20 = 0x24.
  EXPECT_EQ(dev.wInImage, 0x0024);  // the inputs the stop was read from
}

TEST_F(DeviceMarkingTest, StopInputInBothMasksIsActiveHigh) {
  dev.cfg.wStopHighMask = dev.cfg.wStopLowMask = 1 << 4;
  QueueTwoSeconds();
  // Read as active low, the clear bit would end the wait with 110 at once.
  EXPECT_EQ(dev.WaitForMarkFinish(), 0);  // bit 4 clear: not active
}

TEST_F(DeviceMarkingTest, UserStopEndsTheWaitWith100) {
  QueueTwoSeconds();
  // If this stop were remembered, the wait below would end at 0 ms instead of 300.
  sim.StopMarking();  // no marking runs yet: nothing to stop
  sim.ScheduleStop(t0 + 300);
  EXPECT_EQ(dev.WaitForMarkFinish(), 100);
  EXPECT_EQ(LastMs(), 300);
  QueueTwoSeconds();
  EXPECT_EQ(dev.WaitForMarkFinish(), 0);  // a stop counts once
}

TEST_F(DeviceMarkingTest, EntitiesMarkedBeforeAStopCount) {
  dev.PrepareList(1);
  CEntGroup first, second;
  Line(&first, 100);   // done at 200 ms
  Line(&second, 100);  // at 420 ms (a jump back of 20 ms first)
  dev.MarkEntArray(&first, 0, 0, 0, nullptr);
  dev.MarkEntArray(&second, 0, 0, 0, nullptr);
  // 250 ms lies after the end of the first line (200) and before the end of the second (200 + 20 +
  // 200 = 420).
  sim.ScheduleStop(t0 + 250);
  EXPECT_EQ(dev.WaitForMarkFinish(), 100);
  EXPECT_EQ(sim.Marked().size(), 1u);
}

TEST_F(DeviceMarkingTest, BadListArgumentsAreRefused) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  dev.PrepareList(1);
  EXPECT_EQ(dev.MarkEntArray(nullptr, 0, 0, 0, nullptr), 2);
  // The group is still empty here, so the infinite offset is the reason for the refusal.
  EXPECT_EQ(dev.MarkEntArray(&m_group, 0, inf, 0, nullptr), 2);
  auto* bad = new CEntCurve2d(Pt2d(nan, 0), Pt2d(1, 1));
  bad->InsertToChildTail(&m_group);
  EXPECT_EQ(dev.MarkEntArray(&m_group, 0, 0, 0, nullptr), 2);
  EXPECT_EQ(dev.listDelayTime(-1), 2);
  // One hour, 3600000 ms, is the longest single delay; the next test queues that value with
  // success.
  EXPECT_EQ(dev.listDelayTime(3600001), 2);
  EXPECT_EQ(dev.listJumpTo(nan, 0, 0), 2);
  // A refused call leaves nothing behind in the list, even when the bad value sits in a child
  // entity.
  EXPECT_EQ(sim.QueuedItems(), 0u);
}

TEST_F(DeviceMarkingTest, ListIsBoundedInTime) {
  dev.PrepareList(1);
  // 24 delays of one hour come to exactly 86400000 ms, which still fits; one millisecond more does
  // not.
  for (int i = 0; i < 24; ++i) ASSERT_EQ(dev.listDelayTime(3600000), 0);
  EXPECT_EQ(dev.listDelayTime(1), 10);  // over a day of marking: list full
}

TEST_F(DeviceMarkingTest, EntitiesThatChangeFromPartToPart) {
  auto text = [](uint16_t kind, int var) {
    auto* t = new CEntText(kind);
    t->m_bVarContent = var;
    return t;
  };
  auto serial = [](int regen) {
    auto* s = new CEntSerialText();
    s->m_bRegenerate = regen;
    return s;
  };
  // Text is judged by m_bVarContent whatever its kind, serial text by m_bRegenerate.
  const struct {
    CEntity* tree;
    int changes;
  } cases[] = {
      {new CEntCurve2d(Pt2d(0, 0), Pt2d(1, 0)), 0},
      {text(ENT_TEXT, 0), 0},
      {text(ENT_TEXT, 1), 1},
      {text(0x500, 1), 1},
      {text(0x700, 1), 1},
      {serial(1), 1},
      {serial(0), 0},
  };
  // Each entity is asked about alone and then inside a group, which must give the answer of its
  // child. The group frees the entity at the end of the pass, so the pointer in cases is not used
  // after that.
  for (const auto& c : cases) {
    EXPECT_EQ(dev.IsEntWillChange(c.tree), c.changes) << c.tree->GetKind();
    CEntGroup outer;
    c.tree->InsertToChildTail(&outer);  // deleted with the group
    EXPECT_EQ(dev.IsEntWillChange(&outer), c.changes);
  }
  EXPECT_EQ(dev.IsEntWillChange(nullptr), 0);
}

TEST_F(DeviceMarkingTest, MarkingAnEntityThatChangesInvalidatesUndo) {
  auto* serial = new CEntSerialText();
  serial->InsertToChildTail(&m_group);
  dev.PrepareList(1);
  dev.MarkEntArray(&m_group, 0, 0, 0, nullptr);
  // Queueing leaves undo valid; it is the marking itself that changes the number.
  EXPECT_EQ(dev.bUndoInvalid, 0);
  dev.WaitForMarkFinish();
  EXPECT_EQ(dev.bUndoInvalid, 1);
}

// A window whose timer counts its ticks.
class TickWnd : public CWnd {
 public:
  int m_nTicks = 0;
  // Starts at -1 so that a timer that never called the controller is not mistaken for a return
  // code.
  int m_nMoveCode = -1;
  // While null, the timer just counts.
  CQtcDev* m_pDev = nullptr;

 protected:
  void OnTimer(uintptr_t) override {
    ++m_nTicks;
    // Runs from inside WaitForMarkFinish, so this is a blocking call nested in another. Each tick
    // overwrites the code, and the last one is kept.
    if (m_pDev) m_nMoveCode = m_pDev->AxisMoveToGoal(1, 5, 0, 0);
  }
};

TEST_F(DeviceMarkingTest, WaitsLetTimersRunAndRefuseNestedBlockingCalls) {
  // CreateEx looks the class up by this name, so it is registered first.
  tk::RegisterWndClass(u"DeviceTestTick", 0, -1);
  TickWnd wnd;
  ASSERT_TRUE(wnd.CreateEx(0, u"DeviceTestTick", u"", WS_POPUP, CRect(0, 0, 10, 10), nullptr));
  wnd.SetTimer(10, 100);
  QueueTwoSeconds();
  wnd.m_pDev = &dev;
  ASSERT_EQ(dev.WaitForMarkFinish(), 0);
  wnd.KillTimer(10);
  // One tick per 100 ms over 2000 ms; the tick due at the very end counts too.
  EXPECT_EQ(wnd.m_nTicks, 20);
  EXPECT_EQ(wnd.m_nMoveCode, 3);  // the controller is busy marking
  wnd.DestroyWindow();
}
}  // namespace
