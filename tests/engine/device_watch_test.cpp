// Device messages, the stop-signal report, the timer's inputs and laser sleep, and the
// clock displays.

#include <cstring>

#include "tests/engine/engine_fixture.h"

namespace {

// Checks how the marking dialog turns device codes, inputs and elapsed time into texts, message
// boxes and commands. The first two tests call static functions directly; the others run inside
// the open dialog, where values put in cfg beforehand arrive through the saved configuration file
// and later changes go straight to dev.cfg. Input tests set a simulated level and then wait one
// timer period on the virtual clock, so that each level is read once.
void SetInputName(QtcCfg& cfg, int bit, const std::u16string& name) {
  // The zeros left after the copy end the name, so a name must be shorter than its row.
  std::memset(cfg.szInputName[bit], 0, sizeof cfg.szInputName[bit]);
  std::memcpy(cfg.szInputName[bit], name.data(), name.size() * sizeof(char16_t));
}

}  // namespace

// The high half of a code is dropped before the lookup: 0x10064 leaves 0x64, which is 100, and -1
// leaves 0xFFFF, which has no text of its own.
TEST(DeviceErrorText, TheLowSixteenBitsOfTheCodeSelectTheText) {
  struct Case {
    int code;
    const char16_t* text;
  } cases[] = {
      {0, u"Success"},
      {1, u"Invalid command"},
      {2, u"Invalid command parameter"},
      {3, u"Can not run at current state"},
      {4, u"run command outtime"},
      {7, u"Clear list failed,list is running"},
      {10, u"Write list failed,list is full"},
      {100, u"User stop the mark"},
      {101, u"Invalid device handle"},
      {130, u"Connect host failed!"},
      {131, u"Door is opened,please close it!"},
      {0x10064, u"User stop the mark"},
      {0x10000, u"Success"},
      {5, u"Unknow command"},
      {110, u"Unknow command"},
      {-1, u"Unknow command"},
      {static_cast<int>(0xFFFF0001u), u"Invalid command"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.text, CMarkDlg::DeviceErrorText(c.code)) << c.code;
}

TEST(FormatClockTime, FieldsArePaddedAndHoursAreUnbounded) {
  struct Case {
    int h, m, s, ms;
    const char16_t* text;
  } cases[] = {
      {1, 2, 3, 4, u"01:02:03.004"},
      {0, 12, 30, 250, u"00:12:30.250"},
      {0, 9, 5, 40, u"00:09:05.040"},
      {125, 0, 0, 0, u"125:00:00.000"},
      {10, 59, 59, 999, u"10:59:59.999"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.text, CMarkDlg::FormatClockTime(c.h, c.m, c.s, c.ms));
}

using DeviceWatchTest = EngineTest;

TEST_F(DeviceWatchTest, TheStopReportNamesTheFirstActiveStopInput) {
  struct Case {
    uint16_t high, low, image;
    std::vector<std::u16string> boxes;
  } cases[] = {
      {0x0004, 0x0020, 0x0000, {u"Input 5"}},  // bit 2 clear is not active, bit 5 clear is
      {0x0012, 0x0000, 0x0012, {u"Input 1"}},  // bits 1 and 4: the first only
      {0x0004, 0x0004, 0x0000, {}},             // a high-mask bit never counts as low
      {0x0000, 0x0000, 0xFFFF, {}},
      {0x0100, 0x0000, 0x0100, {}},             // input 8 has no name
  };
  Run([&] {
    // With its name emptied, input 8 is active in the last case and still opens no box.
    SetInputName(dev.cfg, 8, u"");
    for (const Case& c : cases) {
      user.boxes.clear();
      dev.cfg.wStopHighMask = c.high;
      dev.cfg.wStopLowMask = c.low;
      dev.wInImage = c.image;
      dlg->ReportStopSignal();
      EXPECT_EQ(c.boxes, BoxTexts()) << c.high << " " << c.low << " " << c.image;
      if (!user.boxes.empty()) {
        EXPECT_EQ(u"Stop signal", user.boxes[0].caption);
        EXPECT_EQ(MB_OK | MB_ICONEXCLAMATION, user.boxes[0].type);
        EXPECT_EQ(dlg.get(), user.boxes[0].pOwner);
      }
    }
  });
}

// On level, each tick that finds the input active starts a command, so 0,1,1,1 gives three. On
// edge, only the change to active does, so 0,1,1,1,0,1 gives two.
TEST_F(DeviceWatchTest, TheStartInputStartsMarkOnItsLevelOrOnItsEdge) {
  // Each run counts one command (nRunCounter), even with an empty job.
  struct Case {
    int edge, invert;
    std::vector<int> bits;  // the input bit at successive ticks; the first one is inactive
    int commands;
  } cases[] = {
      {1, 0, {0, 1, 1, 1, 0, 1}, 2},
      {0, 0, {0, 1, 1, 1}, 3},
      {1, 1, {1, 0, 0, 0, 1}, 1},  // starts at the fall to 0 only
      {0, 1, {1, 0, 0}, 2},
  };
  Run([&] {
    dev.cfg.nStartInBit = 6;
    for (const Case& c : cases) {
      dev.cfg.bStartInEdge = c.edge;
      dev.cfg.bStartInInvert = c.invert;
      // The counter runs on from case to case, so only its growth is compared.
      const int before = dev.cfg.nRunCounter;
      for (int bit : c.bits) {
        sim.SetInput(6, bit != 0);
        tk::Wait(kMarkTimerMs);
      }
      EXPECT_EQ(c.commands, dev.cfg.nRunCounter - before) << c.edge << c.invert;
    }
  });
}

TEST_F(DeviceWatchTest, AFailedReadSkipsTheInputAndKeepsThePreviousReading) {
  Run([&] {
    dev.cfg.nStartInBit = 0;
    dev.cfg.bStartInEdge = 1;
    sim.SetInput(0, false);
    tk::Wait(kMarkTimerMs);
    sim.SetInput(0, true);
    // Fails only the next ReadPort. The inactive reading of the first tick stays the one to
    // compare with, so the edge outlives the lost tick.
    sim.FailCall("ReadPort", 1, 1);
    tk::Wait(kMarkTimerMs);  // the rise is not seen
    EXPECT_EQ(0, dev.cfg.nRunCounter);
    tk::Wait(kMarkTimerMs);  // and counts at the next good reading
    EXPECT_EQ(1, dev.cfg.nRunCounter);
  });
}

TEST_F(DeviceWatchTest, InputsAreReadOnlyWhileTheDialogIsTheMarkingWindow) {
  Run([&] {
    dev.cfg.nStartInBit = 1;
    dev.cfg.nLightInBit = 2;
    tk::Wait(kMarkTimerMs);
    EXPECT_EQ(2, Count("ReadPort"));  // start input, then light input
    sim.ClearTrace();
    gf_SetMarkWnd(nullptr);
    // Five periods with both inputs read would have left ten entries.
    tk::Wait(5 * kMarkTimerMs);
    EXPECT_EQ(0, Count("ReadPort"));
  });
}

TEST_F(DeviceWatchTest, TheLaserSleepsAfterTheIdleTimeOnlyWhenTheDialogMarks) {
  // Set before Run, which saves cfg to the file before the dialog opens.
  cfg.nSleepTime = 1000;
  Run([&] {
    dev.clockIdle.Start();
    tk::Wait(900);
    EXPECT_EQ(0, Count("IsSleepTimeCloseLaser"));
    // Brings the idle time to 1200 ms, past the limit of 1000.
    tk::Wait(300);
    EXPECT_GE(Count("IsSleepTimeCloseLaser"), 1);
    sim.ClearTrace();
    gf_SetMarkWnd(nullptr);
    tk::Wait(300);
    EXPECT_EQ(0, Count("IsSleepTimeCloseLaser"));
  });
}

TEST_F(DeviceWatchTest, ClockDisplaysKeepTheirTextUntilTheClockStarts) {
  Run([&] {
    dlg->ShowPartTime();
    dlg->ShowTotalTime();
    // A text without milliseconds shows that nothing was written: a formatted time would end in
    // .000.
    EXPECT_EQ(u"00:00:00", Text(IDC_PART_TIME));
    EXPECT_EQ(u"00:00:00", Text(IDC_TOTAL_TIME));
    dlg->m_pClockPart->Start();
    // 545040 ms is 9 minutes (540000), 5 seconds (5000) and 40 ms.
    tk::Wait(545040);
    dlg->ShowPartTime();
    EXPECT_EQ(u"00:09:05.040", Text(IDC_PART_TIME));
    EXPECT_EQ(u"00:00:00", Text(IDC_TOTAL_TIME));
  });
}
