// The Mark command and its run, through the device trace: the order of calls, counting,
// the ends of a run, the refusals, the mutex, the locked controls and the document update.

#include <cmath>
#include <future>
#include <set>
#include <thread>

#include "tests/engine/engine_fixture.h"
#include "toolkit/user_input.h"

namespace {

// A dialog that runs a test's step at the first timer tick during a run, as a key or a
// second thread could act while a device wait dispatches events.
class HookedDlg : public CMarkDlg {
public:
  using CMarkDlg::CMarkDlg;
  // Moved out and emptied before it is called, so a step that itself dispatches timer ticks does
  // not run a second time.
  std::function<void()> duringRun;  // once, before the dialog's own handling
  std::function<void()> afterTick;  // after the dialog's handling of every tick of a run
  void OnTimer(uintptr_t id) override {
    // Read before anything is handled, so a run that ends within this tick still gets its
    // afterTick, and a tick that starts outside a run gets neither hook.
    const bool bMarking = m_bMarking != 0;
    if (bMarking && duringRun) {
      auto step = std::move(duringRun);
      duringRun = nullptr;
      step();
    }
    CMarkDlg::OnTimer(id);
    if (bMarking && afterTick) afterTick();
  }
};

}  // namespace

// Fixture for the command tests. The marking output sits on bit 1 and the end pulse on bit 3, so
// in the expected WritePort images 2 means marking on, 8 means end pulse on and 0 means both off.
// Tests change cfg before Run and dev.cfg inside it.
class MarkingRunTest : public EngineTest {
protected:
  void SetUp() override {
    EngineTest::SetUp();
    cfg.nMarkingOutBit = 1;
    cfg.nEndPulseBit = 3;
    cfg.nEndPulseMs = 50;
    cfg.nListDelay = 10;
    cfg.bJumpAfterCond = 1;
  }
  // The counting fields, through the controls as the run reads them.
  void SetCounts(int continuous, int total, int count) {
    dlg->m_bContinuous = continuous;
    dlg->m_nTotalParts = total;
    dlg->m_nPartCount = count;
    // UpdateData(false) copies the members into the controls. Without it the run would read the
    // old control texts back over the values set here.
    dlg->UpdateData(false);
  }
  // The cast is unchecked, so call this only in a test started with Run<HookedDlg>; under the
  // plain Run the dialog is not a HookedDlg.
  HookedDlg& Hooked() { return static_cast<HookedDlg&>(*dlg); }
};

TEST_F(MarkingRunTest, AMarkCommandSendsItsCallsInOrder) {
  Run([&] {
    // The two conditions lie at longitude 10 and 20, both at latitude 5. At ten pulses a degree
    // the goals are 100 and 200 on axis 0 and 50 on axis 1.
    SetJob(2);
    dlg->OnMark();
    // What one condition sends once the axes have arrived; both conditions mark the same entity,
    // so the same five calls follow each pair of moves.
    const std::vector<std::string> pass = {"PrepareList(1)", "listDelayTime(10)", "MarkEntArray(ent2,0,0,0,null)",
                                           "listJumpTo(0,0,0)", "WaitForMarkFinish()"};
    std::vector<std::string> want = {
        "WritePort(2)",  // the marking output
        "CheckLaserState(1)",
        "UpdateCurAxisCoor(0)", "UpdateCurAxisCoor(1)",
        "UpdateCurAxisCoor(0)", "UpdateCurAxisCoor(0)",  // start, and origin: no homing
        "UpdateCurAxisCoor(1)", "UpdateCurAxisCoor(1)",
        "UpdateCurAxisCoor(1)", "UpdateCurAxisCoor(0)",  // the position shown
        "AxisMoveToGoal(0,100,0,0)", "AxisMoveToGoal(1,50,0,0)"};
    want.insert(want.end(), pass.begin(), pass.end());
    // Axis 1 is sent its goal again although it already stands at 50: a condition commands both
    // axes whether or not they have to move.
    want.insert(want.end(), {"AxisMoveToGoal(0,200,0,0)", "AxisMoveToGoal(1,50,0,0)"});
    want.insert(want.end(), pass.begin(), pass.end());
    want.insert(want.end(), {"AxisMoveToGoal(0,0,0,0)", "AxisMoveToGoal(1,0,0,0)",  // back to the start
                             "UpdateCurAxisCoor(1)", "UpdateCurAxisCoor(0)",
                             "WritePort(0)",                    // marking output inactive
                             "WritePort(8)", "WritePort(0)"});  // the end pulse
    EXPECT_EQ(want, Calls());

    // The end pulse lasts its 50 ms.
    const auto& trace = sim.Trace();
    // The subtraction below indexes from the end with an unsigned size, which would wrap on a
    // shorter trace; the ASSERT leaves the body first.
    ASSERT_GE(trace.size(), 2u);
    EXPECT_EQ(50, trace[trace.size() - 1].t - trace[trace.size() - 2].t);
    EXPECT_EQ(1, dlg->m_nPartCount);
    EXPECT_EQ(u"1", Text(IDC_PART_COUNT));
    EXPECT_EQ(1, dev.cfg.nRunCounter);
    EXPECT_EQ(0, dlg->m_bMarking);
    EXPECT_EQ(u"Ready", Text(IDC_STATUS));
    EXPECT_EQ(0, sim.Outputs());
    EXPECT_TRUE(user.boxes.empty());
  });
}

TEST_F(MarkingRunTest, TheMarkingOutputAndTheEndPulseEachFollowTheirOwnInvertFlag) {
  cfg.bEndPulseInvert = 1;  // bit 3 active low; the marking output, bit 1, active high
  Run([&] {
    SetJob(1);
    // Starting with the low eight bits set shows that the other bits are kept. Marking on leaves
    // 255 as it is, marking off clears bit 1 (253), the active-low pulse clears bit 3 (245), and
    // its end sets that bit again (253).
    dev.WritePort(0x00FF);
    sim.ClearTrace();
    dlg->OnMark();
    EXPECT_EQ((std::vector<std::string>{"WritePort(255)", "WritePort(253)", "WritePort(245)", "WritePort(253)"}),
              Calls({"WritePort"}));
  });
}

// Both outputs are safety signals: a failed write of an inactive level is tried again,
// and one that fails again is named; the end pulse is never sent with the marking output on.
TEST_F(MarkingRunTest, AFailedOutputOffIsTriedAgainThenNamed) {
  // Without faults the writes are 1 marking on, 2 marking off, 3 pulse on, 4 pulse off. Failing
  // write 2 makes write 3 the repeat; failing both leaves the marking output on, so no pulse
  // follows and the port stays at 2. Failing 4 and 5 leaves the pulse on, so the port stays at 8.
  struct Case {
    std::vector<int> failedWrites;  // which WritePort calls of the command answer 131
    std::vector<std::string> ports;
    std::vector<std::u16string> boxes;
    uint16_t outputsAfter;
  } cases[] = {
      {{2}, {"WritePort(2)", "WritePort(0)", "WritePort(0)", "WritePort(8)", "WritePort(0)"}, {}, 0},
      {{2, 3},
       {"WritePort(2)", "WritePort(0)", "WritePort(0)"},
       {u"The marking output could not be switched off (output 1): Door is opened,please close it!"},
       2},
      {{4}, {"WritePort(2)", "WritePort(0)", "WritePort(8)", "WritePort(0)", "WritePort(0)"}, {}, 0},
      {{4, 5},
       {"WritePort(2)", "WritePort(0)", "WritePort(8)", "WritePort(0)", "WritePort(0)"},
       {u"The end pulse output could not be switched off (output 3): Door is opened,please close it!"},
       8},
  };
  Run([&] {
    SetJob(1);
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << c.failedWrites.size() << " failed from write " << c.failedWrites[0]);
      // The case before may have left an output on. The trace is cleared after this write, so it
      // does not appear among the command's ports.
      dev.WritePort(0);
      sim.ClearTrace();
      sim.ClearFaults();
      user.boxes.clear();
      for (int nth : c.failedWrites) sim.FailCall("WritePort", 131, nth);
      dlg->OnMark();
      EXPECT_EQ(c.ports, Calls({"WritePort"}));
      EXPECT_EQ(c.boxes, BoxTexts());
      EXPECT_EQ(c.outputsAfter, sim.Outputs());
      EXPECT_EQ(0, dlg->m_bMarking);
    }
  });
}

// However a run ends, the position display shows where the axes stand: here at the second
// condition (20, 5), where the run stopped.
TEST_F(MarkingRunTest, ThePositionIsShownAfterEveryEndOfARun) {
  Run([&] {
    SetJob(2);
    // A device error, the silent user stop and a stop input: three different ways out of the run
    // that must all refresh the display.
    for (int code : {131, 100, 110}) {
      SCOPED_TRACE(code);
      // Puts the axes and the display back to zero, so the text left by the previous code cannot
      // satisfy the check.
      dlg->MoveToLongLat(0, 0);
      dlg->ShowPosition();
      sim.ClearFaults();
      // Each condition has one wait, so the second wait belongs to the second condition and the
      // axes already stand at (20, 5).
      sim.FailCall("WaitForMarkFinish", code, 2);
      dlg->OnMark();
      EXPECT_EQ(u"20.000,5.000", Text(IDC_POSITION));
    }
  });
}

TEST_F(MarkingRunTest, TheCountingModesDecideThePassesOfACommand) {
  // With total 3 and count 1 a command makes two passes and ends at 3, or at 0 with the automatic
  // reset. One part per start makes a single pass, and is refused once the count has reached the
  // total. A count already past the total, 5 of 2, still gets one pass and becomes 6. A continuous
  // run passes the total: from 3 it goes on to 6.
  struct Case {
    int continuous, onePart, autoReset, total, count;
    int faultAfterPasses;  // continuous runs end by a device error after this many passes
    int passes, countAfter;
    std::vector<std::u16string> boxes;
  } cases[] = {
      {0, 0, 0, 3, 1, 0, 2, 3, {}},
      {0, 0, 1, 3, 1, 0, 2, 0, {}},
      {0, 1, 0, 3, 1, 0, 1, 2, {}},
      {0, 1, 1, 3, 2, 0, 1, 0, {}},
      {0, 1, 0, 3, 3, 0, 0, 3, {u"Current mark count already great total count!"}},
      {0, 0, 0, 0, 0, 0, 1, 1, {}},  // at least one pass
      {0, 0, 0, 2, 5, 0, 1, 6, {}},
      {1, 1, 0, 3, 3, 3, 3, 6, {u"Invalid command"}},
  };
  Run([&] {
    SetJob(2);
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << "continuous " << c.continuous << " one part " << c.onePart << " reset "
                                      << c.autoReset << " total " << c.total << " count " << c.count);
      dev.cfg.bOnePartPerStart = c.onePart;
      dev.cfg.bAutoResetCount = c.autoReset;
      SetCounts(c.continuous, c.total, c.count);
      sim.ClearTrace();
      sim.ClearMarked();
      sim.ClearFaults();
      user.boxes.clear();
      // Two conditions give two waits a pass, so for three whole passes the seventh wait fails,
      // which is the first of the fourth pass.
      if (c.faultAfterPasses) sim.FailCall("WaitForMarkFinish", 1, 2 * c.faultAfterPasses + 1);
      // The counter grows from case to case, so it is compared with its value just before the
      // command.
      const int runs = dev.cfg.nRunCounter;

      dlg->OnMark();
      // The failing wait is itself in the trace, which adds one: 3 * 2 + 1 = 7 for the continuous
      // case.
      EXPECT_EQ(c.passes * 2 + (c.faultAfterPasses ? 1 : 0), Count("WaitForMarkFinish"));
      EXPECT_EQ(c.countAfter, dlg->m_nPartCount);
      EXPECT_EQ(c.boxes, BoxTexts());
      // Whatever the run did, the command's frame is whole.
      EXPECT_EQ(runs + 1, dev.cfg.nRunCounter);
      const std::vector<std::string> ports = Calls({"WritePort"});
      // This holds for the refused case too: with no pass made, the outputs are still switched and
      // the end pulse is still sent.
      EXPECT_EQ((std::vector<std::string>{"WritePort(2)", "WritePort(0)", "WritePort(8)", "WritePort(0)"}), ports);
    }
    // The continuous run marked the conditions in turn.
    std::vector<int> pens;
    // The marks are cleared before each case, so only the last one, the continuous run, is left
    // here. Its three whole passes give six entries; the wait that failed added none.
    for (const device::MarkedEnt& e : sim.Marked()) pens.push_back(e.pen);
    EXPECT_EQ((std::vector<int>{1, 2, 1, 2, 1, 2}), pens);
  });
}

TEST_F(MarkingRunTest, AContinuousRunThatMarksNothingEndsAfterOnePass) {
  Run([&] {
    SetJob(1);
    // Type 3 builds no entity, so there is nothing to wait for in a pass.
    dlg->m_condArray.ElementAt(0).m_nType = 3;
    // Continuous with no total: neither a count nor a device wait would end this run, so it has to
    // stop by itself once a pass has marked nothing.
    SetCounts(1, 0, 0);
    dlg->OnMark();
    EXPECT_EQ(1, dlg->m_nPartCount);
    EXPECT_EQ(0, dlg->m_bMarking);
  });
}

TEST_F(MarkingRunTest, AConditionThatBuildsNothingIsSkippedWithoutMotionYetThePassCounts) {
  Run([&] {
    SetJob(2);
    dlg->m_condArray.ElementAt(0).m_nType = 3;
    dlg->OnMark();
    // The first pair of goals is already that of the second condition; the goal 100 of the skipped
    // one is missing. The last pair is the return to the start.
    EXPECT_EQ((std::vector<std::string>{"AxisMoveToGoal(0,200,0,0)", "AxisMoveToGoal(1,50,0,0)",
                                        "AxisMoveToGoal(0,0,0,0)", "AxisMoveToGoal(1,0,0,0)"}),
              Calls({"AxisMoveToGoal"}));
    EXPECT_EQ(1, Count("MarkEntArray"));
    EXPECT_EQ(1, dlg->m_nPartCount);
  });
}

TEST_F(MarkingRunTest, StopsAndErrorsEndTheRunWhereItStandsWithoutCounting) {
  // 0x10064 is 65536 + 100, so its low 16 bits equal the user stop. A comparison cut down to 16
  // bits would end that run without its message.
  struct Case {
    int code;
    std::vector<std::u16string> boxes;
  } cases[] = {
      {100, {}},
      {1, {u"Invalid command"}},
      {0x10064, {u"User stop the mark"}},  // only exactly 100 is the silent user stop
      {3, {u"Can not run at current state"}},
  };
  Run([&] {
    SetJob(2);
    for (const Case& c : cases) {
      sim.ClearTrace();
      sim.ClearFaults();
      user.boxes.clear();
      sim.FailCall("WaitForMarkFinish", c.code, 1);
      dlg->OnMark();
      EXPECT_EQ(c.boxes, BoxTexts()) << c.code;
      // The two moves are the two axes going to the first condition; a second condition or a
      // return would each add two more.
      EXPECT_EQ(2, Count("AxisMoveToGoal")) << "no second condition, no return";
      EXPECT_EQ(0, dlg->m_nPartCount);
      EXPECT_EQ(0, dlg->m_bMarking);
      EXPECT_EQ(u"Ready", Text(IDC_STATUS));
      for (int id : kRunControls) EXPECT_TRUE(Enabled(id)) << id;
    }
  });
}

TEST_F(MarkingRunTest, AStopInputDuringMarkingIsNamed) {
  // Mask 0x0010 is bit 4, and the message names the input by that bit number.
  cfg.wStopHighMask = 0x0010;
  Run([&] {
    SetJob(1);
    sim.ScheduleInputs(tk::NowMs(), 0x0010, 0x0010);  // active from the run's first call
    dlg->OnMark();
    EXPECT_EQ(std::vector<std::u16string>{u"Input 4"}, BoxTexts());
    EXPECT_EQ(u"Stop signal", user.boxes.at(0).caption);
    EXPECT_EQ(0, dlg->m_nPartCount);
  });
}

TEST_F(MarkingRunTest, AxesWithoutHomingTakeTheirOriginWhereTheRunStarts) {
  cfg.bNoReturnToStart[0] = 1;
  Run([&] {
    SetJob(1);
    // With the condition at zero the goal is the origin alone, so 30 and 40 degrees must come out
    // as 300 and 400 pulses.
    dlg->m_condArray.ElementAt(0).m_dLongitude = 0;
    dlg->m_condArray.ElementAt(0).m_dLatitude = 0;
    // A stored origin that differs from the axes' position, so the checks can tell whether the run
    // replaced it. Kept, it would give the goals 50 and 60.
    dlg->m_dHomeLong = 5;
    dlg->m_dHomeLat = 6;
    dlg->MoveToLongLat(30, 40);
    sim.ClearTrace();
    dlg->OnMark();
    // Marked where the axes stood, and no return to the start.
    EXPECT_EQ((std::vector<std::string>{"AxisMoveToGoal(0,300,0,0)", "AxisMoveToGoal(1,400,0,0)"}),
              Calls({"AxisMoveToGoal"}));
    EXPECT_EQ(30, dlg->m_dHomeLong);
    EXPECT_EQ(40, dlg->m_dHomeLat);
    EXPECT_EQ(30, dlg->m_dStartLong);
    EXPECT_EQ(40, dlg->m_dStartLat);
  });
}

TEST_F(MarkingRunTest, AnAxisWithHomingKeepsTheStoredOrigin) {
  cfg.nHomeMode[1] = 1;
  Run([&] {
    sim.SetHomeSwitch(1, 0);
    // Homed beforehand, so the command does not stop to ask the homing question.
    ASSERT_EQ(0, dev.AxisGotoOrigin(1, 0));
    SetJob(1);  // longitude 10, latitude 5
    dlg->m_dHomeLong = 5;
    dlg->m_dHomeLat = 6;
    dlg->MoveToLongLat(30, 40);
    sim.ClearTrace();
    dlg->OnMark();
    // Axis 0 has no homing and takes its origin from where it stands, 30, while axis 1 keeps the
    // stored 6. The choice is made for each axis separately.
    EXPECT_EQ("AxisMoveToGoal(0,400,0,0)", Calls({"AxisMoveToGoal"}).at(0));  // 10 + 30
    EXPECT_EQ("AxisMoveToGoal(1,110,0,0)", Calls({"AxisMoveToGoal"}).at(1));  // 5 + 6
    EXPECT_EQ(6, dlg->m_dHomeLat);
  });
}

TEST_F(MarkingRunTest, ACommandThatEndsBeforeTheMutexTouchesNoOutput) {
  cfg.nHomeMode[0] = 1;
  // The order of the cases matters, because each gets one step further into the command and relies
  // on what earlier ones arranged. Run alone, the last case would meet the homing question first.
  struct Case {
    const char* what;
    std::function<void()> arrange;
    std::vector<std::u16string> boxes;
  } cases[] = {
      {"operating mode 3", [&] { gf_GetCfg()->m_nMode = 3; }, {}},
      {"homing declined", [&] { user.answers = {IDNO}; }, {u"Axis Must Be Homed,Would You Like to Continue?"}},
      {"start dialog cancelled",
       [&] {
         // Homes axis 0 for this case and the next, so both get past the homing question.
         sim.SetHomeSwitch(0, 0);
         dev.AxisGotoOrigin(0, 0);
         dev.cfg.bAskBeforeMark = 1;
         user.answers = {IDCANCEL};
       },
       {u"Is Realy start marking?"}},
      {"command file refused",
       [&] {
         // The confirmation switched on by the case before would otherwise be asked here too.
         dev.cfg.bAskBeforeMark = 0;
         dev.cfg.bMarkCmdFile = 1;
         sim.FailCall("ExecMarkCmdFile", 1, 1);
       },
       {}},
  };
  Run([&] {
    SetJob(1);
    for (Case& c : cases) {
      // Undoes the operating mode of the first case, which would end every later command before
      // its own check.
      gf_GetCfg()->m_nMode = 0;
      user.boxes.clear();
      sim.ClearTrace();
      c.arrange();
      // Cleared a second time because arranging a case may itself call the device, as homing does;
      // only the command's own calls are to be counted.
      sim.ClearTrace();
      dlg->OnMark();
      EXPECT_EQ(0, Count("WritePort")) << c.what;
      EXPECT_EQ(0, Count("CheckLaserState")) << c.what;
      EXPECT_EQ(c.boxes, BoxTexts()) << c.what;
      EXPECT_EQ(0, dev.cfg.nRunCounter) << c.what;
    }
  });
}

TEST_F(MarkingRunTest, RefusedRunsStillPassTheCommandsFrame) {
  struct Case {
    const char* what;
    std::function<void()> arrange;
    std::vector<std::u16string> boxes;
  } cases[] = {
      {"no selection", [&] { dlg->m_listCond.SetCurSel(-1); }, {u"Please select a ruler"}},
      {"laser not ready", [&] { sim.SetLaserFault(true); }, {}},
  };
  Run([&] {
    for (Case& c : cases) {
      SetJob(2);
      // Comes before arrange, which sets the fault again where the case needs it.
      sim.SetLaserFault(false);
      c.arrange();
      sim.ClearTrace();
      user.boxes.clear();
      const int runs = dev.cfg.nRunCounter;
      dlg->OnMark();
      EXPECT_EQ(c.boxes, BoxTexts()) << c.what;
      EXPECT_EQ(0, Count("AxisMoveToGoal")) << c.what;
      // Unlike a command that ends before the mutex, a run refused inside the command has already
      // switched the marking output on, so it must be switched off again and the end pulse
      // follows.
      EXPECT_EQ((std::vector<std::string>{"WritePort(2)", "WritePort(0)", "WritePort(8)", "WritePort(0)"}),
                Calls({"WritePort"}))
          << c.what;
      EXPECT_EQ(runs + 1, dev.cfg.nRunCounter) << c.what;
      EXPECT_EQ(0, dlg->m_bMarking) << c.what;
      for (const auto& box : user.boxes) EXPECT_EQ(dlg.get(), box.pOwner);
    }
  });
}

TEST_F(MarkingRunTest, TheConfirmationAndTheCommandFileFrameTheRun) {
  cfg.bAskBeforeMark = 1;
  cfg.bMarkCmdFile = 1;
  Run([&] {
    SetJob(1);
    dlg->OnMark();
    ASSERT_EQ(1u, user.boxes.size());
    EXPECT_EQ(u"Is Realy start marking?", user.boxes[0].text);
    EXPECT_EQ(u"Prompt", user.boxes[0].caption);
    // The filter keeps the order of the trace across the three operations, so this shows the
    // command file before the marking output and again after the end pulse.
    const std::vector<std::string> calls = Calls({"ExecMarkCmdFile", "WritePort", "CheckLaserState"});
    EXPECT_EQ((std::vector<std::string>{"ExecMarkCmdFile(1)", "WritePort(2)", "CheckLaserState(1)", "WritePort(0)",
                                        "WritePort(8)", "WritePort(0)", "ExecMarkCmdFile(0)"}),
              calls);
  });
}

TEST_F(MarkingRunTest, TheMutexIsHeldForTheRunAndCreatedWhenTheHostHasNone) {
  gf_SetMarkMutex(nullptr);
  Run<HookedDlg>([&] {
    gf_GetCfg()->m_bMarkMutex = 1;
    SetJob(2);
    // Starts as true so that the test also fails when the step never ran.
    bool bFreeDuringRun = true;
    Hooked().duringRun = [&] { bFreeDuringRun = MutexIsFree(gf_GetMarkMutex(), 0); };
    dlg->OnMark();
    ASSERT_NE(nullptr, gf_GetMarkMutex());
    EXPECT_FALSE(bFreeDuringRun);
    EXPECT_TRUE(MutexIsFree(gf_GetMarkMutex(), 10000));

    // With the host's switch off the command does not wait for it: another thread holds
    // it meanwhile.
    MutexHandle mutex = gf_GetMarkMutex();
    gf_GetCfg()->m_bMarkMutex = 0;
    // taken makes sure the other thread owns the mutex before the command starts; done keeps it
    // there until the command has returned. A command that waited for the mutex would hang here,
    // since done is set only afterwards.
    std::promise<void> taken, done;
    std::thread holder([&] {
      gf_WaitForMutex(mutex, MUTEX_INFINITE);
      taken.set_value();
      done.get_future().wait();
      gf_ReleaseMutex(mutex);
    });
    taken.get_future().wait();
    dlg->OnMark();
    done.set_value();
    holder.join();
    // One pass from each of the two commands.
    EXPECT_EQ(2, dlg->m_nPartCount);
  });
}

TEST_F(MarkingRunTest, ControlsAreLockedDuringTheRunAndASecondMarkIsRefused) {
  Run<HookedDlg>([&] {
    SetJob(2);
    std::vector<bool> enabledDuringRun;
    Hooked().duringRun = [&] {
      for (int id : kRunControls) enabledDuringRun.push_back(Enabled(id));
      // F2 during a device wait that dispatches events.
      tk::user::Key(*dlg, VK_F2, false, false);
      // Called directly as well, so the refusal cannot rest on the locked controls alone; the
      // handler itself must turn down a command during a run.
      dlg->OnMark();
    };
    dlg->OnMark();
    // The comparison covers the length too, so it fails if the step never ran or ran twice.
    EXPECT_EQ(std::vector<bool>(std::size(kRunControls), false), enabledDuringRun);
    EXPECT_EQ(1, Count("CheckLaserState"));
    EXPECT_EQ(1, dev.cfg.nRunCounter);
    EXPECT_EQ(1, dlg->m_nPartCount);
    for (int id : kRunControls) EXPECT_TRUE(Enabled(id)) << id;
  });
}

TEST_F(MarkingRunTest, ParamStaysDisabledAfterARunInOperatingMode2) {
  Run([&] {
    gf_GetCfg()->m_nMode = 2;
    // Disabled before the run, so a run that simply enabled all its controls at the end would be
    // caught.
    dlg->GetDlgItem(IDC_PARAM)->EnableWindow(false);
    SetJob(1);
    dlg->OnMark();
    EXPECT_FALSE(Enabled(IDC_PARAM));
    EXPECT_TRUE(Enabled(IDC_MARK));
  });
}

TEST_F(MarkingRunTest, AfterTheRunChangingDocumentEntitiesAreRebuiltAndUndoIsCleared) {
  Run([&] {
    // The serial text sits inside a group, so the rebuild has to go down to the children and not
    // stop at the entities of the document's top level.
    auto* group = new CEntGroup;
    auto* serial = new CEntSerialText;
    serial->InsertToChildTail(group);
    gf_GetDataMgr()->AddEntity(group);
    auto* loose = new CEntSerialText;
    gf_GetDataMgr()->AddEntity(loose);
    gf_GetDataMgr()->SelectEntity(loose, true);
    gf_GetUndoMgr()->AddStep(u"edit");
    dev.bUndoInvalid = 1;
    const int picks = gf_GetDataMgr()->GetPickCount();
    SetJob(1);

    dlg->OnMark();
    EXPECT_EQ(2, serial->m_nCurrent);
    EXPECT_EQ(2, loose->m_nCurrent);
    // Rebuilding goes through the selection count as well: one command raises it by exactly one,
    // however many entities changed.
    EXPECT_EQ(picks + 1, gf_GetDataMgr()->GetPickCount());
    EXPECT_EQ(0, dev.bUndoInvalid);
    EXPECT_EQ(0, gf_GetUndoMgr()->GetStepCount());

    // Only selected entities when Selected is set.
    dlg->m_bMarkSelected = 1;
    dlg->UpdateData(false);
    dlg->OnMark();
    // The text in the group is not selected and stays at 2, while the selected one goes on to 3.
    EXPECT_EQ(2, serial->m_nCurrent);
    EXPECT_EQ(3, loose->m_nCurrent);

    // Without an undo history the flag stays.
    host::SetUndoEnabled(false);
    dev.bUndoInvalid = 1;
    dlg->OnMark();
    // The switch belongs to the host and not to this dialog, so it is set back at once, before the
    // check.
    host::SetUndoEnabled(true);
    EXPECT_EQ(1, dev.bUndoInvalid);
  });
}

TEST_F(MarkingRunTest, ABadTotalIsReportedAndTheRunDoesNotStart) {
  Run([&] {
    SetJob(1);
    // Written straight into the control, since the integer member could not hold such a text; the
    // error comes up when the run reads its controls.
    dlg->SetDlgItemText(IDC_TOTAL_PARTS, u"12x");
    dlg->OnMark();
    EXPECT_EQ(std::vector<std::u16string>{u"Please enter an integer."}, BoxTexts());
    EXPECT_EQ(0, Count("CheckLaserState"));
    EXPECT_EQ(0, dlg->m_nPartCount);
    EXPECT_EQ(1, dev.cfg.nRunCounter);  // the command itself went through
  });
}

TEST_F(MarkingRunTest, RefreshEntityRebuildsEachKindThatChanges) {
  auto* group = new CEntGroup;
  auto* hatch = new CEntHatchGroup;
  hatch->InsertToChildTail(group);
  // The first point is repeated as the fifth, which closes the outline for the hatch.
  const Pt2d square[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}};
  (new CEntCurve2d(square, 5))->InsertToChildTail(hatch);
  auto* inHatch = new CEntSerialText;
  inHatch->InsertToChildTail(hatch);
  auto* still = new CEntSerialText;
  // Without this flag the text must keep its current number, although it sits in the same group as
  // entities that are rebuilt.
  still->m_bRegenerate = 0;
  still->InsertToChildTail(group);
  CMarkDlg refresher(nullptr);

  refresher.RefreshEntity(group);
  // A null entity is accepted and changes nothing.
  refresher.RefreshEntity(nullptr);
  EXPECT_EQ(2, inHatch->m_nCurrent);
  EXPECT_EQ(1, still->m_nCurrent);
  int hatchLines = 0;
  // The test inserted only the outline and a text, so any child with the hatch line flag comes
  // from the rebuild.
  for (CEntity* c = hatch->GetFirstChild(); c; c = c->GetNextSibling()) hatchLines += (c->GetFlags() & ENT_FLAG_HATCHLINE) != 0;
  EXPECT_GT(hatchLines, 0);
  // This group was never added to the data manager, so the test deletes it itself.
  DeleteEntity(group);
}

TEST_F(MarkingRunTest, TheTimerShowsThePartTimeDuringARunUnlessTheDeviceHoldsIt) {
  cfg.bNoReturnToStart[0] = 1;  // no ticks after the pass has shown its time
  Run<HookedDlg>([&] {
    SetJob(1);
    // The long line keeps the device wait going over many timer ticks, enough for more than ten
    // different times to be shown.
    dlg->m_condArray.ElementAt(0).m_ptEnd = Pt2d(0, 2000);  // seconds of marking
    std::set<std::u16string> shown;
    Hooked().afterTick = [&] { shown.insert(Text(IDC_PART_TIME)); };
    dlg->OnMark();
    EXPECT_GT(shown.size(), 10u);

    // Held from the first tick on: the text stays as it was then.
    shown.clear();
    // The step runs before the dialog handles the first tick, so the hold already applies to that
    // tick and each reading afterwards finds the same text.
    Hooked().duringRun = [&] { dev.bPartTimeHold = 1; };
    dlg->OnMark();
    EXPECT_EQ(1u, shown.size());
  });
}

TEST_F(MarkingRunTest, TheEndPulseDispatchesNothingAndAStartDuringItIsSeenAfter) {
  cfg.nEndPulseMs = 500;  // several timer periods
  cfg.nStartInBit = 0;
  cfg.bStartInEdge = 1;
  Run([&] {
    SetJob(1);
    // With no marking time in between, the pulse rises right after the command starts and the
    // press two periods later falls within its 500 ms.
    dlg->m_condArray.ElementAt(0).m_nType = 3;  // nothing to mark: the pulse follows at once
    tk::Wait(kMarkTimerMs);                     // the input read inactive
    const int64_t pressed = tk::NowMs() + 2 * kMarkTimerMs;
    sim.ScheduleInputs(pressed, 0x0001, 0x0001);
    sim.ClearTrace();
    dlg->OnMark();
    const std::vector<std::string> ports = Calls({"WritePort"});
    ASSERT_EQ((std::vector<std::string>{"WritePort(2)", "WritePort(0)", "WritePort(8)", "WritePort(0)"}), ports);
    std::vector<int64_t> writes;
    for (const device::TraceEntry& e : sim.Trace())
      if (e.op == "WritePort") writes.push_back(e.t);
    // Writes 2 and 3, counted from zero, are the pulse going up and coming down.
    ASSERT_LE(writes[2], pressed);  // pressed while the pulse is up
    ASSERT_GT(writes[3], pressed);
    // The timer is what polls the start input, so no port read during the command shows that no
    // tick was handled while the pulse lasted.
    EXPECT_EQ(0, Count("ReadPort"));
    EXPECT_EQ(1, dev.cfg.nRunCounter);

    // The tick after the command still sees the rise from the reading before it.
    tk::Wait(kMarkTimerMs);
    // The last reading before the command was inactive and this one is active, so the edge is
    // found now and starts a second command.
    EXPECT_EQ(2, dev.cfg.nRunCounter);
  });
}

TEST_F(MarkingRunTest, AnAngleThatIsNotANumberIsAnErrorOfTheDevice) {
  Run([&] {
    SetJob(1);
    // A NaN compares false with every limit, so a check written as "below minimum or above
    // maximum" would let it through.
    dlg->m_condArray.ElementAt(0).m_dLongitude = std::nan("");
    dlg->OnMark();
    EXPECT_EQ(std::vector<std::u16string>{u"Invalid command parameter"}, BoxTexts());
    EXPECT_EQ(0, dlg->m_nPartCount);
  });
}
