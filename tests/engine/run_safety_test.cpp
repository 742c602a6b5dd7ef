// A run leaves the machine safe whatever fails inside it: every device call of a
// two-condition command with homing, the command file, both outputs, a list delay and a
// jump is made to fail in turn, with each code its caller tells apart, on both output
// polarities; and an exception is thrown at each call. The command's end is checked after
// each: outputs inactive or named by a message, the end pulse never while the marking
// output is on, the mutex free, the run's state cleared, the part count and position right.

#include <set>
#include <stdexcept>

#include "engine/mark_events.h"
#include "engine/port_bit.h"
#include "tests/engine/engine_fixture.h"

namespace {
constexpr int kMarkingBit = 1, kEndPulseBit = 3;
const std::u16string kMarkingNotOff = u"The marking output could not be switched off (output 1): ";
const std::u16string kEndPulseNotOff = u"The end pulse output could not be switched off (output 3): ";
}  // namespace

class RunSafetyTest : public EngineTest {
protected:
  void SetUp() override {
    EngineTest::SetUp();
    cfg.nMarkingOutBit = kMarkingBit;
    cfg.nEndPulseBit = kEndPulseBit;
    cfg.nEndPulseMs = 50;
    cfg.nListDelay = 10;
    cfg.bJumpAfterCond = 1;
    cfg.bMarkCmdFile = 1;
    cfg.nHomeMode[0] = 1;
    cfg.wStopHighMask = 0x0020;  // "Input 5", named when a stop input ends the run
  }

  // Axis 0 unhomed, its switch in place and the homing question to be answered yes, the
  // outputs at their inactive levels: the start of every command of the sweep.
  void PrepareCommand(int invert) {
    sim.ClearFaults();
    sim.RemoveHomeSwitch(0);
    dev.AxisGotoOrigin(0, 0);
    sim.SetHomeSwitch(0, 0);
    uint16_t image = WithPortBitLevel(0, kMarkingBit, invert, false);
    dev.WritePort(WithPortBitLevel(image, kEndPulseBit, invert, false));
    dev.wInImage = 0x0020;
    user.answers = {IDYES};
    user.boxes.clear();
    sim.ClearTrace();
  }

  std::vector<std::string> Ops() const {
    std::vector<std::string> ops;
    for (const device::TraceEntry& e : sim.Trace()) ops.emplace_back(e.op);
    return ops;
  }

  // What must hold after any end of a command: an output left active is named, the end
  // pulse never went active while the marking output was on, the run's state is cleared
  // and the position shown is where the axes stand.
  void ExpectSafeEnd(int invert, bool bPositionRead = true) {
    const uint16_t out = sim.Outputs();
    const std::vector<std::u16string> boxes = BoxTexts();
    auto named = [&](const std::u16string& prefix) {
      for (const auto& b : boxes)
        if (b.rfind(prefix, 0) == 0) return true;
      return false;
    };
    EXPECT_TRUE(!IsPortBitActive(out, kMarkingBit, invert) || named(kMarkingNotOff)) << "marking output on, unsaid";
    EXPECT_TRUE(!IsPortBitActive(out, kEndPulseBit, invert) || named(kEndPulseNotOff)) << "end pulse on, unsaid";
    bool bMarkingOn = false;
    for (const device::TraceEntry& e : sim.Trace()) {
      if (e.op != "WritePort" || e.ret != 0) continue;
      const auto image = static_cast<uint16_t>(std::stoi(e.args.at(0)));
      EXPECT_FALSE(bMarkingOn && IsPortBitActive(image, kEndPulseBit, invert)) << "end pulse with the output on";
      bMarkingOn = IsPortBitActive(image, kMarkingBit, invert);
    }
    EXPECT_TRUE(MutexIsFree(gf_GetMarkMutex(), 10000));
    for (int id : kRunControls) EXPECT_TRUE(Enabled(id)) << id;
    EXPECT_EQ(0, dlg->m_bMarking);
    EXPECT_EQ(u"Ready", Text(IDC_STATUS));
    if (!bPositionRead) return;
    const double lat = dlg->LatPulseToDeg(dlg->GetAxisPulse(dlg->m_nLatAxis));
    const double lon = dlg->LongPulseToDeg(dlg->GetAxisPulse(dlg->m_nLongAxis));
    EXPECT_EQ(gf_GetFloatStr(lon, 3) + u"," + gf_GetFloatStr(lat, 3), Text(IDC_POSITION));
  }
};

TEST_F(RunSafetyTest, EveryFailingCallOfACommandEndsItSafely) {
  const std::set<std::string> ending = {"AxisMoveToGoal", "listDelayTime", "MarkEntArray", "listJumpTo",
                                        "WaitForMarkFinish"};
  for (int invert : {0, 1}) {
    SCOPED_TRACE(invert ? "inverted outputs" : "plain outputs");
    cfg.bMarkingOutInvert = cfg.bEndPulseInvert = invert;
    Run([&] {
      gf_GetCfg()->m_bMarkMutex = 1;
      SetJob(2);
      PrepareCommand(invert);
      dlg->OnMark();
      ASSERT_EQ(1, dlg->m_nPartCount);
      const std::vector<std::string> ops = Ops();
      ASSERT_GT(ops.size(), 30u);
      size_t returnMove = ops.size();  // the move back to the start, after the last wait
      for (size_t k = ops.size() - 1; k > 0 && ops[k] != "WaitForMarkFinish"; --k)
        if (ops[k] == "AxisMoveToGoal") returnMove = k;

      for (size_t k = 0; k < ops.size(); ++k) {
        int nth = 0;
        for (size_t j = 0; j <= k; ++j) nth += ops[j] == ops[k];
        struct Fault {
          int code;
          bool bFromThenOn;
        };
        std::vector<Fault> faults;
        if (ops[k] == "WritePort") {
          faults = {{131, false}, {131, true}};
        } else {
          for (int code : {1, 4, 100, 110, 131, 140}) faults.push_back({code, false});
        }
        for (const Fault& f : faults) {
          SCOPED_TRACE(testing::Message() << ops[k] << " #" << nth << " answers " << f.code
                                          << (f.bFromThenOn ? " from then on" : ""));
          PrepareCommand(invert);
          if (!sim.FailCall(ops[k], f.code, nth, f.bFromThenOn)) continue;  // an operation without a result
          const int count = dlg->m_nPartCount;
          dlg->OnMark();
          sim.ClearFaults();
          bool bInjected = false;
          for (const device::TraceEntry& e : sim.Trace()) bInjected |= e.bInjected;
          EXPECT_TRUE(bInjected);
          ExpectSafeEnd(invert, ops[k] != "UpdateCurAxisCoor");

          // What the failure ends, and what it says.
          const bool bHoming = ops[k] == "AxisGotoOrigin" && (f.code == 4 || f.code == 140);
          const bool bCmdFile = ops[k] == "ExecMarkCmdFile" && nth == 1;
          const bool bRun = ending.count(ops[k]) && k < returnMove;
          std::vector<std::u16string> want;
          if (ops[k] != "IsAxisGoHome") want.push_back(u"Axis Must Be Homed,Would You Like to Continue?");
          if (bHoming && f.code == 4) want.push_back(u"Correct axis zero time out!");
          if (bRun && f.code == 110) want.push_back(u"Input 5");
          if (bRun && f.code != 100 && f.code != 110) want.push_back(CMarkDlg::DeviceErrorText(f.code));
          std::vector<std::u16string> boxes = BoxTexts();
          if (f.bFromThenOn) {  // the writes that fail then: the outputs named, no other box
            std::erase_if(boxes, [](const std::u16string& b) {
              return b.rfind(kMarkingNotOff, 0) == 0 || b.rfind(kEndPulseNotOff, 0) == 0;
            });
          }
          EXPECT_EQ(want, boxes);
          EXPECT_EQ(count + (bHoming || bCmdFile || bRun ? 0 : 1), dlg->m_nPartCount);
          if (bHoming || bCmdFile) {
            EXPECT_EQ(0, Count("CheckLaserState")) << "ended before the run";
          }
        }
      }
    });
  }
}

// A re-initialisation clears the port, the active level of an inverted marking output:
// the output is inactive again at once, and a write that fails twice is named.
TEST_F(RunSafetyTest, ReinitialisingTheDeviceLeavesTheMarkingOutputInactive) {
  cfg.bMarkingOutInvert = 1;
  Run([&] {
    SetJob(1);
    for (int code : {4, 140}) {
      SCOPED_TRACE(code);
      PrepareCommand(1);
      sim.FailCall("AxisGotoOrigin", code, 1);
      dlg->OnMark();
      EXPECT_EQ((std::vector<std::string>{"WritePort(2)"}), Calls({"WritePort"}));
      EXPECT_FALSE(IsPortBitActive(sim.Outputs(), kMarkingBit, 1));
    }
    PrepareCommand(1);
    sim.FailCall("WritePort", 131, 1, true);
    dlg->RefreshDevice();
    EXPECT_EQ((std::vector<std::u16string>{kMarkingNotOff + u"Door is opened,please close it!"}), BoxTexts());
  });
}

// An exception at any call of a run, or at any of the run's events, leaves the command
// through its safe end: outputs off, end pulse sent, mutex free, and the next Mark runs.
TEST_F(RunSafetyTest, AnExceptionInsideARunEndsItSafely) {
  cfg.nHomeMode[0] = 0;
  cfg.bMarkCmdFile = 0;
  Run([&] {
    gf_GetCfg()->m_bMarkMutex = 1;
    SetJob(2);
    PrepareCommand(0);
    dlg->OnMark();
    const size_t calls = sim.Trace().size();
    ASSERT_GT(calls, 20u);
    auto expectThrownAndSafe = [&](const char* where) {
      SCOPED_TRACE(where);
      EXPECT_THROW(dlg->OnMark(), std::bad_alloc);
      sim.SetCallObserver(nullptr);
      SetMarkObserver(nullptr);
      const int count = dlg->m_nPartCount;
      ExpectSafeEnd(0);
      EXPECT_EQ(0, sim.Outputs());
      const std::vector<std::string> ports = Calls({"WritePort"});
      ASSERT_GE(ports.size(), 2u);
      EXPECT_EQ("WritePort(0)", ports.back());
      PrepareCommand(0);
      dlg->OnMark();
      EXPECT_EQ(count + 1, dlg->m_nPartCount) << "the next Mark runs";
    };
    for (size_t n = 1; n < calls; ++n) {
      PrepareCommand(0);
      size_t seen = 0;
      sim.SetCallObserver([&](const device::TraceEntry&) {
        if (++seen == n) throw std::bad_alloc();
      });
      expectThrownAndSafe(("device call " + std::to_string(n)).c_str());
    }
    for (MarkEvent::Kind kind : {MarkEvent::Kind::CondBegin, MarkEvent::Kind::CondMarked,
                                 MarkEvent::Kind::PartCounted}) {
      PrepareCommand(0);
      int seen = 0;
      SetMarkObserver([&](const MarkEvent& e) {
        if (e.kind == kind && ++seen == 2 - (kind == MarkEvent::Kind::PartCounted)) throw std::bad_alloc();
      });
      expectThrownAndSafe("a run event");
    }
  });
}
