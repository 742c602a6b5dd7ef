// The marking dialog's key pre-filter and its small handlers: step keys, letters, function
// keys, jogging, Invert with its scale swap, the "R" button.

#include "tests/ui/mark_dlg_fixture.h"

#include <string>
#include <vector>

#include "device/sim_device.h"
#include "model/device_cfg_file.h"
#include "toolkit/combo_box.h"
#include "ui/cond_edit_dlg.h"

namespace {
bool IsEditor(CWnd* wnd) { return dynamic_cast<CCondEditDlg*>(wnd) != nullptr; }
}  // namespace

TEST_F(MarkDlgTest, PageUpAndDownStepThroughTheStepListAndStopAtBothEnds) {
  for (int i = 0; i < 9; ++i) Key(VK_PRIOR);
  Then([&] { EXPECT_EQ(10, dlg->m_comboStep.GetCurSel()); });
  for (int i = 0; i < 12; ++i) Key(VK_NEXT);
  Then([&] { EXPECT_EQ(0, dlg->m_comboStep.GetCurSel()); });
  Key(VK_PRIOR, true);
  Then([&] { EXPECT_EQ(1, dlg->m_comboStep.GetCurSel()); });
  Open();
}

TEST_F(MarkDlgTest, FilteredLettersNeverReachAnEditAndOtherKeysDo) {
  Then([&] { dlg->GetDlgItem(IDC_TOTAL_PARTS)->SetFocus(); });
  Type(IDC_TOTAL_PARTS, u"");
  for (int vk : {int('A'), int('D'), int('L'), int('S'), int('T'), VK_F1}) {
    Key(vk);
    Key(vk, false, true);  // with Alt
  }
  Then([&] {
    EXPECT_EQ(u"", Text(IDC_TOTAL_PARTS));
    EXPECT_EQ(1u, user.opened.size());
    EXPECT_TRUE(user.boxes.empty());
    EXPECT_TRUE(user.fileDialogs.empty());
  });
  Key('4');
  Then([&] { EXPECT_EQ(u"4", Text(IDC_TOTAL_PARTS)); });
  Open();
}

TEST_F(MarkDlgTest, CtrlLettersRunTheirCommands) {
  Key('A', true);
  Then([&] { EXPECT_TRUE(IsEditor(user.opened.back())); });
  Key(VK_ESCAPE);  // the editor
  Key('L', true);
  Key('S', true);  // no job file yet: as Save as
  Key('T', true);
  Then([&] {
    EXPECT_EQ(2u, user.opened.size());
    ASSERT_EQ(3u, user.fileDialogs.size());
    EXPECT_TRUE(user.fileDialogs[0].bOpen);
    EXPECT_FALSE(user.fileDialogs[1].bOpen);
    EXPECT_FALSE(user.fileDialogs[2].bOpen);
    EXPECT_EQ(u"tavrel files(*.tavrel)|*.tavrel||", user.fileDialogs[0].filter);

    dlg->m_condArray.Add(GradCond());
    dlg->RefreshCondList();
    dlg->m_listCond.SetCurSel(0);
  });
  Key('D', true);
  Then([&] { EXPECT_EQ(0, dlg->m_condArray.GetSize()); });
  EXPECT_EQ(IDCANCEL, Open());
}

TEST_F(MarkDlgTest, F2MarksF3OpensTheParametersAndF5Quits) {
  Key(VK_F2);  // an empty list: the run asks for a selection
  Then([&] {
    ASSERT_EQ(1u, user.boxes.size());
    EXPECT_EQ(u"Please select a ruler", user.boxes[0].text);
  });
  Key(VK_F3);  // no password set: the sheet opens at once
  Then([&] { EXPECT_EQ(2u, user.opened.size()); });
  Key(VK_ESCAPE);
  Key(VK_F5, true);
  EXPECT_EQ(IDOK, Open());
}

// A key does nothing while the button it stands for is disabled: Param in the host's
// operating mode 2, and Param and Mark while a run locks them.
TEST_F(MarkDlgTest, KeysOfDisabledButtonsAreRefused) {
  gf_GetCfg()->m_nMode = 2;
  Then([&] { EXPECT_FALSE(Enabled(IDC_PARAM)); });
  Key(VK_F3);
  Key(VK_F3, true);
  Then([&] {
    EXPECT_EQ(1u, user.opened.size());
    gf_GetCfg()->m_nMode = 0;
    dlg->LockRunControls(true);
  });
  Key(VK_F3);
  Key(VK_F2);  // an empty list would ask for a selection
  Then([&] {
    EXPECT_EQ(1u, user.opened.size());
    EXPECT_TRUE(user.boxes.empty());
    dlg->LockRunControls(false);
  });
  Key(VK_F3);
  Then([&] { EXPECT_EQ(2u, user.opened.size()); });
  Key(VK_ESCAPE);
  Open();
}

TEST_F(MarkDlgTest, OriginButtonHomesBothAxes) {
  QtcCfg cfg;
  gf_InitQtcCfg(cfg);
  cfg.nHomeMode[0] = 1;  // Origin is shown when axis 0 homes
  ASSERT_TRUE(gf_SaveQtcCfg(cfg, DeviceCfgFileName(gf_GetPlugPath(), 0)));
  Then([&] { EXPECT_TRUE(dlg->GetDlgItem(IDC_ORIGIN)->IsWindowVisible()); });
  Click(IDC_ORIGIN);
  Then([&] {
    std::vector<std::string> homed;
    for (const device::TraceEntry& e : CQtcDevSim(dev).Trace())
      if (e.op == "AxisGotoOrigin") homed.push_back(e.args[0]);
    EXPECT_EQ((std::vector<std::string>{"0", "1"}), homed);
    EXPECT_EQ(u"Ready", Text(IDC_STATUS));
  });
  Open();
}

// 3600 pulses a turn and the 10-degree step: each Ctrl+arrow moves 100 pulses; a plain
// arrow moves nothing.
TEST_F(MarkDlgTest, CtrlArrowsJogAndPlainArrowsDoNot) {
  struct Jog {
    int vk;
    bool bCtrl;
    const char16_t* position;
  };
  const Jog jogs[] = {
      {VK_RIGHT, true, u"10.000,0.000"}, {VK_UP, true, u"10.000,10.000"},
      {VK_RIGHT, false, u"10.000,10.000"}, {VK_UP, false, u"10.000,10.000"},
      {VK_LEFT, true, u"0.000,10.000"},  {VK_DOWN, true, u"0.000,0.000"},
      {VK_DOWN, true, u"0.000,-10.000"},
  };
  Then([&] { dlg->GetDlgItem(IDC_QUIT)->SetFocus(); });
  for (const Jog& jog : jogs) {
    Key(jog.vk, jog.bCtrl);
    Then([&, jog] { EXPECT_EQ(jog.position, Text(IDC_POSITION)) << jog.vk << " " << jog.bCtrl; });
  }
  Open();
}

// Axis 0 turns 3600 pulses a turn, axis 1 720: inverting swaps the scales along with the
// axes, and the swap reaches the settings file only at closing.
TEST_F(MarkDlgTest, InvertSwapsAxesWithTheirScales) {
  QtcCfg cfg;
  gf_InitQtcCfg(cfg);
  cfg.dStepPerRotation[0] = 3600;
  cfg.dStepPerRotation[1] = 720;
  ASSERT_TRUE(gf_SaveQtcCfg(cfg, DeviceCfgFileName(gf_GetPlugPath(), 0)));

  Then([&] {
    EXPECT_DOUBLE_EQ(10.0, dlg->m_dLongPulsePerDeg);
    EXPECT_DOUBLE_EQ(2.0, dlg->m_dLatPulsePerDeg);
    ASSERT_EQ(0, dev.AxisMoveToGoal(1, 720, 0, 0));
    dlg->ShowPosition();
    EXPECT_EQ(u"0.000,360.000", Text(IDC_POSITION));
  });
  Click(IDC_INVERT);
  Then([&] {
    EXPECT_EQ(1, dlg->m_nLongAxis);
    EXPECT_EQ(0, dlg->m_nLatAxis);
    EXPECT_DOUBLE_EQ(2.0, dlg->m_dLongPulsePerDeg);
    EXPECT_DOUBLE_EQ(10.0, dlg->m_dLatPulsePerDeg);
    EXPECT_EQ(u"360.000,0.000", Text(IDC_POSITION));
    EXPECT_FALSE(Exists(SettingsPath()));
  });
  Key(VK_RIGHT, true);  // longitude now on axis 1: 370 degrees at 2 pulses each
  Then([&] {
    dev.UpdateCurAxisCoor(1);
    EXPECT_EQ(740, dev.nAxisCoor[1]);
  });
  Click(IDC_INVERT);
  Then([&] {
    EXPECT_EQ(0, dlg->m_nLongAxis);
    EXPECT_EQ(1, dlg->m_nLatAxis);
    EXPECT_DOUBLE_EQ(10.0, dlg->m_dLongPulsePerDeg);
    EXPECT_DOUBLE_EQ(2.0, dlg->m_dLatPulsePerDeg);
    EXPECT_EQ(u"0.000,370.000", Text(IDC_POSITION));
  });
  Click(IDC_INVERT);
  Open();

  CQIniFile ini(SettingsPath());
  ASSERT_TRUE(ini.ReadFile());
  EXPECT_EQ(1, ini.GetValueI(u"PARAM", u"INVERTLONGLAT"));
}

TEST_F(MarkDlgTest, ResetButtonClearsThePartCount) {
  Then([&] {
    dlg->m_nPartCount = 4;
    dlg->UpdateData(false);
  });
  Click(IDC_RESET_COUNT);
  Then([&] {
    EXPECT_EQ(0, dlg->m_nPartCount);
    EXPECT_EQ(u"0", Text(IDC_PART_COUNT));
  });
  Open();
}
