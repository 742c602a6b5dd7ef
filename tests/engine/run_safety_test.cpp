// A run leaves the machine safe whatever fails inside it: every device call of a
// two-condition run is made to fail in turn, with a plain error, a user stop and a stop
// input, and the command's frame is checked after each.

#include <set>

#include "tests/engine/engine_fixture.h"

using RunSafetyTest = EngineTest;

TEST_F(RunSafetyTest, EveryFailingCallOfARunEndsItSafely) {
  cfg.nMarkingOutBit = 1;
  cfg.nEndPulseBit = 3;
  cfg.nEndPulseMs = 50;
  cfg.nListDelay = 10;
  cfg.bJumpAfterCond = 1;
  cfg.wStopHighMask = 0x0020;  // "Input 5", named when a stop input ends the run
  Run([&] {
    gf_GetCfg()->m_bMarkMutex = 1;
    SetJob(2);
    dlg->OnMark();
    ASSERT_EQ(1, dlg->m_nPartCount);
    // The run's calls lie between the marking output going active and going inactive
    // before the end pulse.
    std::vector<std::string> ops;
    for (const device::TraceEntry& e : sim.Trace()) ops.emplace_back(e.op);
    ASSERT_GT(ops.size(), 5u);
    const size_t first = 1, last = ops.size() - 4;
    size_t returnMove = last;  // the move back to the start, after the last wait
    for (size_t k = last; k > first && ops[k] != "WaitForMarkFinish"; --k)
      if (ops[k] == "AxisMoveToGoal") returnMove = k;
    const std::set<std::string> ending = {"AxisMoveToGoal", "listDelayTime", "MarkEntArray", "listJumpTo",
                                          "WaitForMarkFinish"};
    ASSERT_GT(last - first, 20u);

    for (size_t k = first; k <= last; ++k) {
      int nth = 0;
      for (size_t j = 0; j <= k; ++j) nth += ops[j] == ops[k];
      const bool bEnds = ending.count(ops[k]) && k < returnMove;
      for (int code : {1, 100, 110}) {
        SCOPED_TRACE(testing::Message() << ops[k] << " #" << nth << " fails with " << code);
        sim.ClearFaults();
        ASSERT_TRUE(sim.FailCall(ops[k], code, nth));
        sim.ClearTrace();
        user.boxes.clear();
        dev.wInImage = 0x0020;
        const int count = dlg->m_nPartCount;

        dlg->OnMark();
        bool bInjected = false;
        for (const device::TraceEntry& e : sim.Trace()) bInjected |= e.bInjected;
        EXPECT_TRUE(bInjected);

        EXPECT_EQ(0, sim.Outputs() & 0x0002) << "marking output inactive";
        const std::vector<std::string> ports = Calls({"WritePort"});
        ASSERT_GE(ports.size(), 3u);
        EXPECT_EQ((std::vector<std::string>{"WritePort(0)", "WritePort(8)", "WritePort(0)"}),
                  std::vector<std::string>(ports.end() - 3, ports.end()));
        EXPECT_TRUE(MutexIsFree(gf_GetMarkMutex(), 10000));
        for (int id : kRunControls) EXPECT_TRUE(Enabled(id)) << id;
        EXPECT_EQ(0, dlg->m_bMarking);
        EXPECT_EQ(u"Ready", Text(IDC_STATUS));

        std::vector<std::u16string> boxes;
        if (bEnds && code == 1) boxes = {u"Invalid command"};
        if (bEnds && code == 110) boxes = {u"Input 5"};
        EXPECT_EQ(boxes, BoxTexts());
        EXPECT_EQ(count + (bEnds ? 0 : 1), dlg->m_nPartCount);
      }
    }
  });
}
