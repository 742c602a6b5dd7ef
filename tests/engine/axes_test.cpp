// The angle layer: conversions, moves, the position text, homing, jogging, output bits
// and the device refresh, checked through the device trace.

#include <cmath>
#include <limits>

#include "tests/engine/engine_fixture.h"
#include "toolkit/user_input.h"

using AxesTest = EngineTest;

TEST_F(AxesTest, DegreesBecomePulsesTruncatedTowardZeroWithEachAxissScale) {
  cfg.dStepPerRotation[0] = 720;   // 2 pulses a degree
  cfg.dStepPerRotation[1] = 3600;  // 10
  Run([&] {
    EXPECT_EQ(2.0, dlg->m_dLongPulsePerDeg);
    EXPECT_EQ(3600 * 0.002777777777777778, dlg->m_dLatPulsePerDeg);
    struct Case {
      double deg;
      int lon, lat;
    } cases[] = {
        {12.34, 24, 123}, {-0.3, 0, -3}, {6.495, 12, 64}, {-12.34, -24, -123}, {0, 0, 0},
        // Beyond the pulse range the goal saturates, and NaN is a goal the device refuses.
        {2e9, std::numeric_limits<int>::max(), std::numeric_limits<int>::max()},
        {-2e9, std::numeric_limits<int>::min(), std::numeric_limits<int>::min()},
        {std::nan(""), std::numeric_limits<int>::min(), std::numeric_limits<int>::min()},
    };
    for (const Case& c : cases) {
      EXPECT_EQ(c.lon, dlg->LongDegToPulse(c.deg)) << c.deg;
      EXPECT_EQ(c.lat, dlg->LatDegToPulse(c.deg)) << c.deg;
    }
    EXPECT_EQ(12.5, dlg->LongPulseToDeg(25));
    EXPECT_EQ(-0.5, dlg->LongPulseToDeg(-1));
    // A zero scale turns every angle into goal 0, and every position into angle 0.
    dlg->m_dLatPulsePerDeg = 0;
    EXPECT_EQ(0, dlg->LatDegToPulse(45));
    EXPECT_EQ(0.0, dlg->LatPulseToDeg(100));
  });
}

// A position read in degrees converts back to the same pulse, at every position of a few
// turns either way, whatever the scale.
TEST_F(AxesTest, EveryPulseConvertsToDegreesAndBackToItself) {
  for (double steps : {1000.0, 3600.0, 10000.0}) {
    SCOPED_TRACE(steps);
    cfg.dStepPerRotation[0] = steps;
    cfg.dStepPerRotation[1] = steps;
    Run([&] {
      const int turns = 3 * static_cast<int>(steps);
      int lost = 0;
      for (int p = -turns; p <= turns; ++p) {
        if (dlg->LongDegToPulse(dlg->LongPulseToDeg(p)) != p || dlg->LatDegToPulse(dlg->LatPulseToDeg(p)) != p)
          ++lost;
      }
      EXPECT_EQ(0, lost);
      EXPECT_EQ(u"0.000,0.000", Text(IDC_POSITION));
    });
  }
}

// Jogging one axis leaves the other where it stands (it is read and commanded again).
TEST_F(AxesTest, JogsOfOneAxisLeaveTheOtherOnItsPulse) {
  cfg.dStepPerRotation[0] = 10000;
  cfg.dStepPerRotation[1] = 10000;
  Run([&] {
    ASSERT_EQ(0, dlg->MoveAxis(1, 3616, 0));
    for (int i = 0; i < 6; ++i) dlg->JogLongPlus();
    EXPECT_EQ(3616, dlg->GetAxisPulse(1));
    EXPECT_EQ(6 * 277, dlg->GetAxisPulse(0));  // 10 degrees are 277.77... pulses, truncated
  });
}

TEST_F(AxesTest, MoveToLongLatMovesLongitudeFirstAndStopsAtItsFailure) {
  cfg.dStepPerRotation[0] = 720;
  cfg.dStepPerRotation[1] = 720;
  Run([&] {
    EXPECT_EQ(0, dlg->MoveToLongLat(12.34, -0.3));
    EXPECT_EQ((std::vector<std::string>{"AxisMoveToGoal(0,24,0,0)", "AxisMoveToGoal(1,0,0,0)"}), Calls());

    sim.ClearTrace();
    sim.FailCall("AxisMoveToGoal", 3, 1);
    EXPECT_EQ(3, dlg->MoveToLongLat(20, 20));
    EXPECT_EQ((std::vector<std::string>{"AxisMoveToGoal(0,40,0,0)"}), Calls());

    sim.ClearTrace();
    sim.FailCall("AxisMoveToGoal", 2, 2);
    EXPECT_EQ(2, dlg->MoveToLongLat(1, 1));
  });
}

TEST_F(AxesTest, ThePositionShowsLongitudeThenLatitudeWithThreeDecimals) {
  cfg.dStepPerRotation[0] = 720;
  cfg.dStepPerRotation[1] = 720;
  Run([&] {
    dlg->MoveToLongLat(12, -3.5);
    sim.ClearTrace();
    dlg->ShowPosition();
    EXPECT_EQ(u"12.000,-3.500", Text(IDC_POSITION));
    EXPECT_EQ((std::vector<std::string>{"UpdateCurAxisCoor(1)", "UpdateCurAxisCoor(0)"}), Calls());
  });
}

TEST_F(AxesTest, CtrlRightWithInvertMovesAxisOneForLongitude) {
  cfg.dStepPerRotation[0] = 3600;
  cfg.dStepPerRotation[1] = 720;
  Run([&] {
    tk::user::Click(*dlg, IDC_INVERT);
    ASSERT_EQ(1, dlg->m_nLongAxis);
    dlg->m_comboStep.SetCurSel(4);  // 15 degrees
    dlg->MoveToLongLat(10, 20);     // axis 1 at 20 pulses, axis 0 at 200
    sim.ClearTrace();
    ASSERT_EQ("", tk::user::Key(*dlg, VK_RIGHT, true, false));
    EXPECT_EQ((std::vector<std::string>{"AxisMoveToGoal(1,50,0,0)", "AxisMoveToGoal(0,200,0,0)"}),
              Calls({"AxisMoveToGoal"}));
    // Latitude is read before longitude.
    EXPECT_EQ("UpdateCurAxisCoor(0)", Calls()[0]);
    EXPECT_EQ(u"25.000,20.000", Text(IDC_POSITION));
  });
}

TEST_F(AxesTest, EachJogChangesOneAngleByTheSelectedStep) {
  Run([&] {
    dlg->m_comboStep.SetCurSel(1);  // the single-precision 0.1, a little more than 0.1
    struct Case {
      void (CMarkDlg::*jog)();
      int axis0, axis1;  // pulses after the jog, at 10 a degree, from (100, 100)
    } cases[] = {
        {&CMarkDlg::JogLongMinus, 98, 100},  // 98.9999... truncated
        {&CMarkDlg::JogLongPlus, 101, 100},
        {&CMarkDlg::JogLatPlus, 100, 101},
        {&CMarkDlg::JogLatMinus, 100, 98},
    };
    for (const Case& c : cases) {
      dlg->MoveToLongLat(10, 10);
      (dlg.get()->*c.jog)();
      EXPECT_EQ(c.axis0, dlg->GetAxisPulse(0));
      EXPECT_EQ(c.axis1, dlg->GetAxisPulse(1));
    }
  });
}

TEST_F(AxesTest, HomingIsAskedForAndItsFailuresReinitialiseTheDevice) {
  cfg.nHomeMode[0] = 1;
  cfg.nHomeMode[1] = 1;
  struct Case {
    int answer;
    int homingCode;  // -1: no fault
    bool proceed;
    std::vector<std::u16string> boxes;  // after the question
    int inits;
  } cases[] = {
      {IDNO, -1, false, {}, 0},
      {IDYES, 4, false, {u"Correct axis zero time out!"}, 1},
      {IDYES, 140, false, {}, 1},
      {IDYES, 3, true, {}, 0},  // any other code counts as homed
      {IDYES, -1, true, {}, 0},  // really homed, at its switch
  };
  Run([&] {
    sim.SetHomeSwitch(1, 0);
    for (const Case& c : cases) {
      sim.ClearTrace();
      sim.ClearFaults();
      user.boxes.clear();
      user.answers = {c.answer};
      if (c.homingCode >= 0) sim.FailCall("AxisGotoOrigin", c.homingCode, 1);
      EXPECT_EQ(c.proceed, dlg->CheckAxisHomed(1));
      ASSERT_GE(user.boxes.size(), 1u);
      EXPECT_EQ(u"Axis Must Be Homed,Would You Like to Continue?", user.boxes[0].text);
      EXPECT_EQ(u"Prompt", user.boxes[0].caption);
      EXPECT_EQ(MB_YESNO | MB_ICONEXCLAMATION, user.boxes[0].type);
      const std::vector<std::u16string> texts = BoxTexts();
      EXPECT_EQ(c.boxes, std::vector<std::u16string>(texts.begin() + 1, texts.end()));
      EXPECT_EQ(c.answer == IDYES ? 1 : 0, Count("AxisGotoOrigin"));
      EXPECT_EQ(c.inits, Count("InitQtc"));
    }
    // Homed now: no question.
    user.boxes.clear();
    EXPECT_TRUE(dlg->CheckAxisHomed(1));
    EXPECT_TRUE(user.boxes.empty());
  });
}

TEST_F(AxesTest, AnAxisWithoutHomingNeedsNoQuestion) {
  Run([&] {
    EXPECT_TRUE(dlg->CheckAxisHomed(0));
    EXPECT_TRUE(user.boxes.empty());
    EXPECT_TRUE(Calls().empty());
  });
}

TEST_F(AxesTest, HomeBothAxesHomesAxisZeroThenOneWhateverTheirHomingSetting) {
  cfg.nHomeMode[1] = -1;  // axis 0 has none: the button is hidden
  Run([&] {
    EXPECT_FALSE(dlg->GetDlgItem(IDC_ORIGIN)->IsWindowVisible());
    sim.SetHomeSwitch(1, 0);
    dlg->HomeBothAxes();
    // Each axis is read back and the position shown (latitude axis 1 first) after its homing.
    EXPECT_EQ((std::vector<std::string>{"AxisGotoOrigin(0,0)", "UpdateCurAxisCoor(0)", "UpdateCurAxisCoor(1)",
                                        "UpdateCurAxisCoor(0)", "AxisGotoOrigin(1,0)", "UpdateCurAxisCoor(1)",
                                        "UpdateCurAxisCoor(1)", "UpdateCurAxisCoor(0)"}),
              Calls({"AxisGotoOrigin", "UpdateCurAxisCoor"}));
    EXPECT_EQ(u"Ready", Text(IDC_STATUS));

    // A time-out on axis 0 stops there, with the message, and the status keeps its text.
    sim.ClearTrace();
    sim.FailCall("AxisGotoOrigin", 4, 1);
    dlg->HomeBothAxes();
    EXPECT_EQ(1, Count("AxisGotoOrigin"));
    EXPECT_EQ(1, Count("InitQtc"));
    EXPECT_EQ(std::vector<std::u16string>{u"Correct axis zero time out!"}, BoxTexts());
    EXPECT_EQ(u"Axis goto Origin...", Text(IDC_STATUS));
  });
}

TEST_F(AxesTest, TheHoldOutputReturnsAfterReinitialisationOnlyWhenItWasActive) {
  struct Case {
    int invert;
    uint16_t before;
    std::vector<std::string> writes;  // after InitQtc
  } cases[] = {
      {0, 0x0004, {"WritePort(4)"}},
      {0, 0x0001, {}},
      {1, 0x0000, {"WritePort(0)"}},  // active low: a clear bit was active
      {1, 0x0004, {}},
  };
  for (const Case& c : cases) {
    cfg.nHoldOutBit = 2;
    cfg.bHoldOutInvert = c.invert;
    Run([&] {
      dev.WritePort(c.before);
      sim.ClearTrace();
      dlg->RefreshDevice();
      const std::vector<std::string> calls = Calls({"InitQtc", "WritePort"});
      ASSERT_FALSE(calls.empty());
      EXPECT_EQ("InitQtc(1,0)", calls[0]);
      EXPECT_EQ(c.writes, std::vector<std::string>(calls.begin() + 1, calls.end())) << c.invert << c.before;
    });
  }
}

TEST_F(AxesTest, RefreshDeviceSetsScalesOriginButtonAndLabels) {
  cfg.dStepPerRotation[0] = 360;
  cfg.dStepPerRotation[1] = 7200;
  cfg.nHomeMode[0] = 1;
  Run([&] {
    EXPECT_EQ(360 * 0.002777777777777778, dlg->m_dLongPulsePerDeg);
    EXPECT_EQ(7200 * 0.002777777777777778, dlg->m_dLatPulsePerDeg);
    EXPECT_TRUE(dlg->GetDlgItem(IDC_ORIGIN)->IsWindowVisible());
    EXPECT_EQ(u"Longitude , Latitude", Text(IDC_POS_LABEL));
    EXPECT_EQ(u"[&L]Load Graduation", Text(IDC_LOAD));
    EXPECT_EQ(u"[&S]Save Graduation", Text(IDC_SAVE));
    EXPECT_EQ(u"[&T]Save as Graduation", Text(IDC_SAVE_AS));
  });
}

TEST_F(AxesTest, OutputBitsFollowTheirInvertFlagAndIgnoreBitsOutsideThePort) {
  Run([&] {
    dev.WritePort(0x00F0);
    sim.ClearTrace();
    dlg->DriveOutputBit(0, 0, true);
    dlg->DriveOutputBit(4, 0, false);
    dlg->DriveOutputBit(15, 1, false);
    dlg->DriveOutputBit(5, 1, true);
    dlg->DriveOutputBit(16, 0, true);
    dlg->DriveOutputBit(-1, 0, true);
    EXPECT_EQ((std::vector<std::string>{"WritePort(241)", "WritePort(225)", "WritePort(32993)", "WritePort(32961)"}),
              Calls());
    EXPECT_EQ(0x80C1, sim.Outputs());
  });
}
