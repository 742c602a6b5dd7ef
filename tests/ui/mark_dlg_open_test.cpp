// Opening and closing the marking dialog: defaults, the settings file and the last job,
// the host's state, the process-wide Continuous value, the ways to close it.

#include "tests/ui/mark_dlg_fixture.h"

#include "device/sim_device.h"
#include "model/device_cfg_file.h"
#include "model/job_file.h"
#include "toolkit/button.h"
#include "toolkit/combo_box.h"

namespace {
struct LabelText {
  int id;
  const char16_t* text;
};

// Every label the dialog sets, by default text.
const LabelText kLabels[] = {
    {17004, u"Part"},           {17006, u"Total num"},
    {17061, u"Invert"},         {17008, u"Continuous"},
    {17012, u"Mark Selected"},  {17015, u"Time part"},
    {17016, u"Time Total"},     {17031, u"Move Angle"},
    {17027, u"correct axis origin"}, {17035, u"Special motion"},
    {17009, u"Mark(F2)"},       {17010, u"Param(F3)"},
    {17023, u"Light(F1)"},      {1, u"Quit(F5)"},
    {17085, u"[&A]Add"},        {17089, u"[&D]Delete"},
    {17024, u"Longitude , Latitude"}, {17125, u"[&L]Load Graduation"},
    {17034, u"[&S]Save Graduation"},  {17127, u"[&T]Save as Graduation"},
};

const char16_t* const kSteps[] = {u"0.50",  u"0.10",  u"0.50",  u"10.00",  u"15.00", u"30.00",
                                  u"45.00", u"60.00", u"90.00", u"180.00", u"360.00"};
}  // namespace

TEST_F(MarkDlgTest, OpensWithDefaultsWithoutSettingsFileAndWritesItAtClosing) {
  // Starts away from 0, so that the 0 read below shows that opening reset it.
  dev.nStatusFlag = 7;
  Then([&] {
    EXPECT_EQ(u"Pendrix", dlg->GetWindowText());
    EXPECT_EQ(u"0.000,0.000", Text(IDC_ORIGIN_POS));
    EXPECT_EQ(u"0.000,0.000", Text(IDC_POSITION));
    EXPECT_EQ(u"Ready", Text(IDC_STATUS));
    EXPECT_EQ(u"0", Text(IDC_PART_COUNT));
    EXPECT_EQ(u"0", Text(IDC_TOTAL_PARTS));
    EXPECT_EQ(0, dlg->m_nLongAxis);
    EXPECT_EQ(1, dlg->m_nLatAxis);
    EXPECT_EQ(BST_UNCHECKED, dlg->IsDlgButtonChecked(IDC_INVERT));
    EXPECT_DOUBLE_EQ(10.0, dlg->m_dLongPulsePerDeg);  // 3600 pulses a turn
    EXPECT_TRUE(Enabled(IDC_PARAM));
    EXPECT_TRUE(Enabled(IDC_TOTAL_PARTS));

    for (const LabelText& label : kLabels) EXPECT_EQ(label.text, Text(label.id)) << label.id;

    ASSERT_EQ(11, dlg->m_comboStep.GetCount());
    for (int i = 0; i < 11; ++i) EXPECT_EQ(kSteps[i], dlg->m_comboStep.GetLBText(i)) << i;
    EXPECT_EQ(3, dlg->m_comboStep.GetCurSel());
    // The steps are single-precision values widened to double: 0.1f is 0.10000000149011612, which
    // the list shows as 0.10. A plain 0.1 here would fail the exact comparison.
    EXPECT_EQ(0.10000000149011612, kAxisSteps[1]);

    const std::pair<int, unsigned> icons[] = {{17128, 17006}, {17036, 17007}, {17037, 17008}, {17038, 17009}};
    for (auto [button, icon] : icons)
      EXPECT_EQ(FindIconResource(icon), static_cast<CButton*>(dlg->GetDlgItem(button))->GetIcon()) << button;

    EXPECT_EQ(dlg.get(), dev.pOwnerWnd);
    EXPECT_EQ(nullptr, dev.pStatusWnd);
    EXPECT_EQ(0, dev.nStatusFlag);
    EXPECT_NE(nullptr, dlg->m_pClockPart);
    EXPECT_NE(nullptr, dlg->m_pClockTotal);
    // The missing device configuration was replaced by the defaults, and saved.
    EXPECT_TRUE(Exists(DeviceCfgFileName(gf_GetPlugPath(), 0)));
    EXPECT_FALSE(Exists(SettingsPath()));
    EXPECT_TRUE(user.boxes.empty());  // nothing to say of a settings file that is not there

    // Puts a child in the group while the dialog is open. Without it the null first child expected
    // after Open() would also hold for a group that closing never emptied.
    NewEntGroup()->InsertToChildTail(dlg->m_entGroup.get());
  });
  // No queued step closes the dialog, so it ends with IDCANCEL when the steps run out. The lambda
  // above runs inside this call.
  EXPECT_EQ(IDCANCEL, Open());

  EXPECT_EQ(nullptr, dlg->m_pDev);
  EXPECT_EQ(nullptr, dlg->m_pClockPart);
  EXPECT_EQ(nullptr, dlg->m_pClockTotal);
  EXPECT_EQ(nullptr, dlg->m_entGroup->GetFirstChild());
  EXPECT_EQ(nullptr, dev.pStatusWnd);
  EXPECT_EQ(nullptr, dev.pOwnerWnd);  // the device does not keep the closed dialog

  CQIniFile ini(SettingsPath());
  ASSERT_TRUE(ini.ReadFile());
  EXPECT_EQ(u"", ini.GetValue(u"LASTGRADFILE", u"NAME"));
  EXPECT_EQ(u"0", ini.GetValue(u"PARAM", u"INVERTLONGLAT"));
  // An opening that read no origin must not leave one in the file at closing.
  EXPECT_EQ(u"", ini.GetValue(u"NOTITLE", u"HOMELONG"));
}

TEST_F(MarkDlgTest, OpensFromSettingsFileWithTheLastJobAndKeepsTheOriginsAtClosing) {
  CGradCondArray job;
  GradCond line;
  line.m_dLongitude = 1.5;
  job.Add(line);
  GradCond text;
  text.m_nType = kCondText;
  SetCondText(text.m_strText, u"Hi");
  job.Add(text);
  const std::u16string jobPath = (m_dir / "ring.tavrel").u16string();
  ASSERT_TRUE(WriteJobFile(jobPath, job));

  // The document name is the section the origin is read from, so it is set before Open(). The 12.5
  // and -3 under ball.zrd show as 12.500,-3.000; the 1.0 under NOTITLE must not be picked.
  host::SetCurFileName(u"ball.zrd");
  {
    CQIniFile ini(SettingsPath());
    ini.SetValueF(u"ball.zrd", u"HOMELONG", 12.5);
    ini.SetValueF(u"ball.zrd", u"HOMELAT", -3.0);
    ini.SetValueF(u"NOTITLE", u"HOMELONG", 1.0);
    ini.SetValue(u"LASTGRADFILE", u"NAME", jobPath);
    ini.SetValueI(u"PARAM", u"INVERTLONGLAT", 1);
    ASSERT_TRUE(ini.WriteFile());
  }

  Then([&] {
    EXPECT_EQ(jobPath, dlg->GetWindowText());
    EXPECT_EQ(u"12.500,-3.000", Text(IDC_ORIGIN_POS));
    // INVERTLONGLAT=1 exchanges the axes: longitude is on 1 and latitude on 0, against 0 and 1 by
    // default.
    EXPECT_EQ(1, dlg->m_nLongAxis);
    EXPECT_EQ(0, dlg->m_nLatAxis);
    EXPECT_EQ(BST_CHECKED, dlg->IsDlgButtonChecked(IDC_INVERT));
    ASSERT_EQ(2, dlg->m_listCond.GetCount());
    EXPECT_EQ(CMarkDlg::CondListLine(line), dlg->m_listCond.GetText(0));
    EXPECT_EQ(CMarkDlg::CondListLine(text), dlg->m_listCond.GetText(1));
    EXPECT_EQ(0, dlg->m_listCond.GetCurSel());
  });
  Open();

  CQIniFile ini(SettingsPath());
  ASSERT_TRUE(ini.ReadFile());
  EXPECT_EQ(jobPath, ini.GetValue(u"LASTGRADFILE", u"NAME"));
  EXPECT_EQ(1, ini.GetValueI(u"PARAM", u"INVERTLONGLAT"));
  // Closing rewrites the file but keeps both origins, that of the open document and the one under
  // NOTITLE. All three numbers have exact binary forms, so they can be compared for equality.
  EXPECT_EQ(12.5, ini.GetValueF(u"ball.zrd", u"HOMELONG"));
  EXPECT_EQ(-3.0, ini.GetValueF(u"ball.zrd", u"HOMELAT"));
  EXPECT_EQ(1.0, ini.GetValueF(u"NOTITLE", u"HOMELONG"));
}

TEST_F(MarkDlgTest, HostModeTwoDisablesParamAndASelectionChecksSelected) {
  WriteBytes(m_dir / "zorat.ini", "[CONFIG]\r\nMODE=2\r\n");
  // The host has to read its file again for the MODE=2 just written to count, and this must come
  // before the dialog opens.
  host::ReloadSettings();
  auto* ent = new CEntGroup;
  gf_GetDataMgr()->AddEntity(ent);
  gf_GetDataMgr()->SelectEntity(ent, true);

  Then([&] {
    EXPECT_FALSE(Enabled(IDC_PARAM));
    EXPECT_EQ(1, dlg->m_bMarkSelected);
    EXPECT_EQ(BST_CHECKED, dlg->IsDlgButtonChecked(IDC_MARK_SELECTED));
  });
  Open();
  // The data manager is shared by the process, so the selected entity is removed before another
  // test opens the dialog.
  gf_GetDataMgr()->Clear();
}

TEST_F(MarkDlgTest, ContinuousIsKeptForTheNextOpening) {
  Then([&] {
    EXPECT_EQ(0, dlg->m_bContinuous);
    dlg->CheckDlgButton(IDC_CONTINUOUS, BST_CHECKED);  // hidden: the user cannot click it
    // Setting the check by code sends no click notification, so the handler is called by hand to
    // take the new state into the field.
    dlg->OnContinuous();
    EXPECT_EQ(1, dlg->m_bContinuous);
    EXPECT_FALSE(Enabled(IDC_TOTAL_PARTS));
  });
  Open();
  EXPECT_EQ(1, CMarkDlg::s_bContinuous);

  Then([&] {
    EXPECT_EQ(1, dlg->m_bContinuous);
    EXPECT_EQ(BST_CHECKED, dlg->IsDlgButtonChecked(IDC_CONTINUOUS));
    EXPECT_FALSE(Enabled(IDC_TOTAL_PARTS));
  });
  Open();
}

// Quit, F5 and Enter take the controls into the fields and end with OK; Esc cancels and
// takes nothing. Either way the settings file is written.
TEST_F(MarkDlgTest, ClosingByEveryWay) {
  // One way to close: close() only queues the step, result is what Open() then returns, and
  // totalParts is the field's value afterwards.
  struct Way {
    const char* name;
    std::function<void()> close;
    intptr_t result;
    int totalParts;
  };
  // Esc expects 0 although the three ways before it ended at 7: each opening starts from 0, and
  // the typed 7 stays behind in the control.
  const Way ways[] = {
      {"Quit", [&] { Click(IDC_QUIT); }, IDOK, 7},
      {"F5", [&] { Key(VK_F5); }, IDOK, 7},
      {"Enter", [&] { Key(VK_RETURN); }, IDOK, 7},
      {"Esc", [&] { Key(VK_ESCAPE); }, IDCANCEL, 0},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    // Removed on each pass, so that the file found after Open() was written by this way of
    // closing. A file that is not there is no error for remove().
    std::filesystem::remove(std::filesystem::path(SettingsPath()));
    Type(IDC_TOTAL_PARTS, u"7");
    way.close();
    EXPECT_EQ(way.result, Open());
    EXPECT_EQ(way.totalParts, dlg->m_nTotalParts);
    EXPECT_TRUE(Exists(SettingsPath()));
    EXPECT_TRUE(user.actions.empty());  // the dialog closed by this way, not for want of actions
  }
}

TEST_F(MarkDlgTest, QuitWithABadIntegerKeepsTheDialogOpen) {
  Type(IDC_TOTAL_PARTS, u"12x");
  Click(IDC_QUIT);
  Then([&] {
    ASSERT_EQ(1u, user.boxes.size());
    EXPECT_EQ(u"Please enter an integer.", user.boxes[0].text);
    // The refused Quit closed nothing, so the two steps queued next still find the dialog and can
    // correct the number.
    EXPECT_TRUE(user.closed.empty());
  });
  Type(IDC_TOTAL_PARTS, u"12");
  Click(IDC_QUIT);
  EXPECT_EQ(IDOK, Open());
  EXPECT_EQ(12, dlg->m_nTotalParts);
}

TEST_F(MarkDlgTest, WithoutADeviceNothingOpens) {
  CResourceScope resources(TavrelResources());
  CMarkDlg noDevice(nullptr);
  // Run directly, not through Open(): with no device DoModal gives -1 before a window is made, so
  // there is no closing to write the settings file either.
  EXPECT_EQ(-1, noDevice.DoModal());
  EXPECT_TRUE(user.opened.empty());
  EXPECT_FALSE(Exists(SettingsPath()));
}

// Timer 10 polls the start input every 100 ms while the dialog is open and marking: an
// active input runs Mark, which asks for a selected line.
TEST_F(MarkDlgTest, TheTimerRunsFromOpeningToClosing) {
  QtcCfg cfg;
  gf_InitQtcCfg(cfg);
  cfg.nStartInBit = 2;
  // Opening loads dev.cfg from this file, so the input bit has to be saved there first; a bit set
  // only in dev.cfg would be replaced.
  ASSERT_TRUE(gf_SaveQtcCfg(cfg, DeviceCfgFileName(gf_GetPlugPath(), 0)));
  Then([&] {
    gf_SetMarkWnd(dlg.get());
    CQtcDevSim(dev).SetInput(2, true);
    // One timer period, hence one poll and one box. The list is empty, so Mark finds no selected
    // line and stops at its message.
    tk::Wait(100);
    ASSERT_EQ(1u, user.boxes.size());
    EXPECT_EQ(u"Please select a ruler", user.boxes[0].text);
  });
  Open();
  // The input is still active, so a timer that outlived the dialog would poll five more times in
  // 500 ms and add boxes to the one counted.
  tk::Wait(500);
  EXPECT_EQ(1u, user.boxes.size());
  gf_SetMarkWnd(nullptr);
}
