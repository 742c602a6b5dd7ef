// The parameter sheet behind Param: the password step, the sheet and its pages, the lower
// limits of page OK, the Zero cycle, and what OK and Cancel do to the device and its file.

#include <climits>

#include "tests/ui/mark_dlg_fixture.h"

#include "device/param_password.h"
#include "model/device_cfg_file.h"
#include "toolkit/int_text.h"
#include "ui/page_ext_axis.h"
#include "ui/param_sheet.h"

namespace {
// Null when nothing modal is open or when the top dialog is of another kind, so it also serves to
// check that the sheet did not open.
CParamSheet* OpenSheet() { return dynamic_cast<CParamSheet*>(tk::TopModal()); }

// The helpers work at two different times. CfgPath, Page, PageText and PageCheck act at once, and
// the page ones need the sheet on top, so they belong inside a Then step. SetPassword and
// ClickParam only queue steps that run in Open().
class ParamSheetTest : public MarkDlgTest {
protected:
  std::u16string CfgPath() const { return DeviceCfgFileName(gf_GetPlugPath(), 0); }
  // The page of the active tab, so the same control id reads axis 0 or axis 1 depending on the
  // tab. Call it only while the sheet is open: neither the null sheet nor the cast is checked.
  CPageExtAxis* Page() { return static_cast<CPageExtAxis*>(OpenSheet()->GetActivePage()); }
  std::u16string PageText(int id) { return Page()->GetDlgItemText(id); }
  int PageCheck(int id) { return Page()->IsDlgButtonChecked(id); }
  void SetPassword(const std::u16string& password) {
    // The password is captured by value because the step runs later, when the caller's string may
    // be gone. It is stored after opening, since opening loads dev.cfg from the file.
    Then([this, password] { ASSERT_TRUE(gf_SetParamPassword(dev.cfg, password)); });
  }
  // Opens the sheet and checks that it is the one on top.
  void ClickParam() {
    Click(IDC_PARAM);
    Then([] { ASSERT_NE(nullptr, OpenSheet()); });
  }
};
}  // namespace

// Leading blanks and one sign directly before the digits are accepted; a blank after the sign
// gives 0. A number out of range stops at INT_MAX or INT_MIN instead of wrapping.
TEST(LeadingInt, StopsAtTheFirstCharacterThatIsNotADigit) {
  const std::pair<const char16_t*, int> cases[] = {
      {u"12.7", 12}, {u"abc", 0},  {u"", 0},          {u"  -5x", -5},
      {u"+7", 7},    {u"- 7", 0},  {u"99999999999", INT_MAX}, {u"-99999999999", INT_MIN},
  };
  for (auto [text, value] : cases) EXPECT_EQ(value, tk::LeadingInt(text));
}

TEST_F(ParamSheetTest, OpensAtOnceWithoutPasswordShowingAxisValuesAndCancelChangesNothing) {
  // Set in memory only, once the dialog has loaded its configuration. The file keeps the default
  // 3600 steps, which lets the end of the test tell the two apart.
  Then([&] {
    dev.cfg.dStepPerRotation[1] = 7200.25;
    dev.cfg.dMinSpeed[1] = 99.9;
    dev.cfg.nHomeMode[1] = -1;
    dev.cfg.bNoReturnToStart[1] = 1;
    dev.cfg.nDirSign[1] = -1;
    dev.cfg.nHomeTimeout[1] = 30;
  });
  ClickParam();
  Then([&] {
    CParamSheet* sheet = OpenSheet();
    EXPECT_TRUE(user.inputBoxes.empty());
    EXPECT_EQ(u"Configuration Parameters markcfg0", sheet->GetTitle());
    EXPECT_EQ(u"External Axis1", sheet->GetTabText(0));
    EXPECT_EQ(u"External Axis2", sheet->GetTabText(1));
    EXPECT_EQ(0, sheet->GetActiveIndex());
    EXPECT_EQ(u"Step per rotation", PageText(IDC_AXIS_STEPS_LABEL));
    EXPECT_EQ(u"pulse/s", PageText(IDC_AXIS_MIN_SPEED_UNIT));
    EXPECT_EQ(u"Zero time out", PageText(IDC_AXIS_HOME_TIMEOUT_LABEL));
    EXPECT_EQ(u"Acc. time", PageText(IDC_AXIS_ACC_LABEL));
    // These controls exist on the page but are hidden, so the lookup succeeds and only their
    // visibility is false.
    for (int id : {IDC_AXIS_DIR_MINUS, IDC_AXIS_DIR_PLUS, IDC_AXIS_HOME_OFFSET_LABEL, IDC_AXIS_HOME_OFFSET,
                   IDC_AXIS_HOME_OFFSET_UNIT})
      EXPECT_FALSE(Page()->GetDlgItem(id)->IsWindowVisible()) << id;
  });
  Do([](CWnd& top) { return tk::user::Tab(top, 1); });
  Then([&] {
    EXPECT_EQ(u"7200.250", PageText(IDC_AXIS_STEPS));
    // Speeds are shown as whole numbers, cut and not rounded: 99.9 gives 99. Steps per rotation
    // keep three decimals.
    EXPECT_EQ(u"99", PageText(IDC_AXIS_MIN_SPEED));
    EXPECT_EQ(u"30", PageText(IDC_AXIS_HOME_TIMEOUT));
    EXPECT_EQ(BST_UNCHECKED, PageCheck(IDC_AXIS_ZERO));
    // The box shows the opposite of the stored flag: bNoReturnToStart is 1, so it is unchecked.
    EXPECT_EQ(BST_UNCHECKED, PageCheck(IDC_AXIS_RETURN_START));
    EXPECT_EQ(BST_CHECKED, PageCheck(IDC_AXIS_DIR_MINUS));
    EXPECT_EQ(BST_UNCHECKED, PageCheck(IDC_AXIS_DIR_PLUS));
  });
  Type(IDC_AXIS_STEPS, u"100");
  Click(IDCANCEL);
  Then([&] {
    // Cancel drops the typed 100. Memory still has 7200.25 and the file still has 3600, so Cancel
    // neither took the page nor saved the configuration.
    EXPECT_EQ(7200.25, dev.cfg.dStepPerRotation[1]);
    QtcCfg saved;
    ASSERT_TRUE(gf_ReadQtcCfg(saved, CfgPath()));
    EXPECT_EQ(3600.0, saved.dStepPerRotation[1]);
  });
  Open();
}

TEST_F(ParamSheetTest, PasswordIsTypedInAnyCaseAgainstCapitalsAndRefusedOtherwise) {
  struct Case {
    const char16_t* stored;
    // No value means that the user cancelled the password box; that ends the step without a
    // message.
    std::optional<std::u16string> typed;
    bool opens;
    bool refused;  // "The password is unvalid!" shown
  };
  // The typed text is raised to capitals and the stored one is compared as it is: abc becomes ABC
  // and matches ABC, while a stored abc is matched by nothing typed, not even abc.
  const Case cases[] = {
      {u"ABC", u"abc", true, false},
      {u"ABC", u"AbC", true, false},
      {u"ABC", u"ABD", false, true},
      {u"abc", u"abc", false, true},
      {u"ABC", std::nullopt, false, false},
  };
  for (const Case& c : cases) {
    // The user's records gather over openings, so they are emptied for the counts below to be
    // those of one case.
    user.boxes.clear();
    user.opened.clear();
    user.inputBoxes.clear();
    user.inputAnswers = {c.typed};
    SetPassword(c.stored);
    Click(IDC_PARAM);
    // Each stored password has three characters, which is the range copied here for the failure
    // message.
    Then([&] { EXPECT_EQ(c.opens, OpenSheet() != nullptr) << std::string(c.stored, c.stored + 3); });
    Open();
    // One request for each click on Param: a wrong password is refused and not asked for again.
    EXPECT_EQ(1u, user.inputBoxes.size());
    ASSERT_EQ(c.refused ? 1u : 0u, user.boxes.size());
    if (c.refused) {
      EXPECT_EQ(u"The password is unvalid!", user.boxes[0].text);
    }
  }
}

TEST_F(ParamSheetTest, EveryLabelAndUnitOfThePageShowsItsText) {
  const std::pair<int, const char16_t*> labels[] = {
      {IDC_AXIS_INVERT, u"Invert"},
      {IDC_AXIS_ZERO, u"Zero"},
      {IDC_AXIS_STEPS_LABEL, u"Step per rotation"},
      {IDC_AXIS_STEPS_UNIT, u"pulse"},
      {IDC_AXIS_MIN_SPEED_LABEL, u"Min Speed"},
      {IDC_AXIS_MIN_SPEED_UNIT, u"pulse/s"},
      {IDC_AXIS_MAX_SPEED_LABEL, u"Max Speed"},
      {IDC_AXIS_MAX_SPEED_UNIT, u"pulse/s"},
      {IDC_AXIS_ACC_LABEL, u"Acc. time"},
      {IDC_AXIS_ACC_UNIT, u"ms"},
      {IDC_AXIS_RETURN_START, u"Finish goto start postion"},
      {IDC_AXIS_HOME_SPEED_LABEL, u"Zero Speed"},
      {IDC_AXIS_HOME_SPEED_UNIT, u"pulse/s"},
      {IDC_AXIS_HOME_OFFSET_LABEL, u"Zero Offset"},
      {IDC_AXIS_HOME_OFFSET_UNIT, u"pulse"},
      {IDC_AXIS_HOME_TIMEOUT_LABEL, u"Zero time out"},
      {IDC_AXIS_HOME_TIMEOUT_UNIT, u"s"},
  };
  ClickParam();
  Then([&] {
    for (auto [id, text] : labels) EXPECT_EQ(text, PageText(id)) << id;
  });
  Click(IDCANCEL);
  Open();
}

// Each box reads back by its own rule: invert as checked, the return as its opposite, the
// sign from the minus button alone.
TEST_F(ParamSheetTest, TheBoxesReadBackByTheirRules) {
  // Each start value is the reverse of the one expected after OK, so a box that is not read back
  // shows up.
  Then([&] {
    dev.cfg.bDirInvert[0] = 0;
    dev.cfg.bNoReturnToStart[0] = 0;
    dev.cfg.nDirSign[0] = 1;
  });
  ClickParam();
  Click(IDC_AXIS_INVERT);
  // With the flag at 0 the box starts checked; this click clears it, and OK stores 1.
  Click(IDC_AXIS_RETURN_START);
  Then([&] {
    // The two sign buttons are hidden, so code sets them. Checking both is a state that shows
    // which one decides: minus gives -1 whatever plus says.
    Page()->CheckDlgButton(IDC_AXIS_DIR_MINUS, BST_CHECKED);
    Page()->CheckDlgButton(IDC_AXIS_DIR_PLUS, BST_CHECKED);
  });
  Click(IDOK);
  Then([&] {
    EXPECT_EQ(1, dev.cfg.bDirInvert[0]);
    EXPECT_EQ(1, dev.cfg.bNoReturnToStart[0]);
    EXPECT_EQ(-1, dev.cfg.nDirSign[0]);
  });
  Open();
}

TEST_F(ParamSheetTest, PageOkRaisesValuesToTheirLowerLimitsSavesAndTakesEffect) {
  Then([&] { dev.cfg.dAccTime[1] = 0.5; });  // axis 1's page is never opened
  ClickParam();
  // The limits as they apply: 0.5 steps rise to 1; the maximum of 200 and the zero speed of 12.7
  // rise to the minimum speed, 500; an empty acceleration time counts as 0 and rises to 1. The
  // time out abc reads as 0 and may stay 0.
  Type(IDC_AXIS_STEPS, u"0.5");
  Type(IDC_AXIS_MIN_SPEED, u"500");
  Type(IDC_AXIS_MAX_SPEED, u"200");
  Type(IDC_AXIS_HOME_SPEED, u"12.7");
  Type(IDC_AXIS_ACC, u"");
  Type(IDC_AXIS_HOME_TIMEOUT, u"abc");
  Click(IDC_AXIS_RETURN_START);
  Click(IDOK);
  Then([&] {
    const QtcCfg& cfg = dev.cfg;
    EXPECT_EQ(1.0, cfg.dStepPerRotation[0]);
    EXPECT_EQ(500.0, cfg.dMinSpeed[0]);
    EXPECT_EQ(500.0, cfg.dMaxSpeed[0]);
    EXPECT_EQ(500.0, cfg.dHomeSpeed[0]);
    EXPECT_EQ(1.0, cfg.dAccTime[0]);
    EXPECT_EQ(0, cfg.nHomeTimeout[0]);
    EXPECT_EQ(1, cfg.bNoReturnToStart[0]);
    EXPECT_EQ(0.5, cfg.dAccTime[1]);
    EXPECT_EQ(3600.0, cfg.dStepPerRotation[1]);
    // OK also renews the dialog's own scale: 1 pulse a turn is 1/360 pulse a degree.
    EXPECT_DOUBLE_EQ(1.0 / 360.0, dlg->m_dLongPulsePerDeg);
    QtcCfg saved;
    ASSERT_TRUE(gf_ReadQtcCfg(saved, CfgPath()));
    EXPECT_EQ(1.0, saved.dStepPerRotation[0]);
    EXPECT_EQ(500.0, saved.dMaxSpeed[0]);
  });
  Open();
}

// OK without a change keeps every stored value exactly, however it is shown; a changed
// field is read as typed.
TEST_F(ParamSheetTest, OkKeepsTheValuesItWasNotGivenAndReadsTheTypedOnes) {
  // Values with more digits than the page shows. Reading the text back would turn -5.5555 into
  // -5.556 and 5000.75 into 5000, so an untouched field must not be read.
  Then([&] {
    dev.cfg.dHomeOffset[0] = -5.5555;
    dev.cfg.dStepPerRotation[0] = 1234.5678;
    dev.cfg.dAccTime[0] = 20.0004;
    dev.cfg.dMaxSpeed[0] = 5000.75;
  });
  ClickParam();
  Then([&] { EXPECT_EQ(u"-5.556", PageText(IDC_AXIS_HOME_OFFSET)); });
  Type(IDC_AXIS_ACC, u"30.1234");
  Click(IDOK);
  Then([&] {
    EXPECT_EQ(-5.5555, dev.cfg.dHomeOffset[0]);
    EXPECT_EQ(1234.5678, dev.cfg.dStepPerRotation[0]);
    EXPECT_EQ(5000.75, dev.cfg.dMaxSpeed[0]);
    EXPECT_EQ(30.1234, dev.cfg.dAccTime[0]);
  });
  Open();
}

// The minimum speed is raised from 0 to 1 before the zero speed is held against it. In the other
// order the zero speed of 0 would pass a minimum of 0 and stay.
TEST_F(ParamSheetTest, MinSpeedZeroBecomesOneAndTheZeroSpeedFollowsIt) {
  ClickParam();
  Type(IDC_AXIS_MIN_SPEED, u"0");
  Type(IDC_AXIS_HOME_SPEED, u"0");
  Click(IDOK);
  Then([&] {
    EXPECT_EQ(1.0, dev.cfg.dMinSpeed[0]);
    EXPECT_EQ(1.0, dev.cfg.dHomeSpeed[0]);
  });
  Open();
}

TEST_F(ParamSheetTest, ZeroCyclesThroughItsThreeModesFromEachStart) {
  for (int start : {0, 1, -1}) {
    Then([this, start] { dev.cfg.nHomeMode[0] = start; });
    ClickParam();
    std::vector<int> modes;
    for (int i = 0; i < 3; ++i) {
      Click(IDC_AXIS_ZERO);
      Then([&] {
        const int state = PageCheck(IDC_AXIS_ZERO);
        // The third, indeterminate state stands for mode 0. Clicks go 1, -1, 0 and round again, so
        // three clicks from any start come back to it, as the check after OK expects.
        modes.push_back(state == BST_CHECKED ? 1 : state == BST_UNCHECKED ? -1 : 0);
      });
    }
    Click(IDOK);
    Then([this, start] { EXPECT_EQ(start, dev.cfg.nHomeMode[0]); });
    // The queued steps run here and fill modes, which they hold by reference, so it is compared
    // only afterwards and within the same pass.
    Open();
    const std::vector<int> expected = start == 0 ? std::vector<int>{1, -1, 0}
                                      : start == 1 ? std::vector<int>{-1, 0, 1}
                                                   : std::vector<int>{0, 1, -1};
    EXPECT_EQ(expected, modes) << start;
  }
}

TEST_F(ParamSheetTest, AnEditTheDeviceCannotSaveIsToldAndChangesNothing) {
  ClickParam();
  Type(IDC_AXIS_MAX_SPEED, u"20000000");  // beyond the device's speed range
  // A valid change beside the one that cannot be saved. It is dropped too: memory, file and the
  // dialog's scale all keep 3600 steps, 10 pulses a degree.
  Type(IDC_AXIS_STEPS, u"7200");
  Click(IDOK);
  Then([&] {
    EXPECT_EQ(3600.0, dev.cfg.dStepPerRotation[0]);
    EXPECT_DOUBLE_EQ(10.0, dlg->m_dLongPulsePerDeg);
    QtcCfg saved;
    ASSERT_TRUE(gf_ReadQtcCfg(saved, CfgPath()));
    EXPECT_EQ(3600.0, saved.dStepPerRotation[0]);
    ASSERT_EQ(1u, user.boxes.size());
    EXPECT_EQ(u"Can not save the parameters to " + CfgPath() + u"! Nothing was changed.", user.boxes[0].text);
  });
  Open();
}
