#include "ui/mark_dlg.h"

#include "seam/device.h"
#include "toolkit/button.h"
#include "toolkit/ddx.h"
#include "toolkit/icon.h"
#include "toolkit/user_input.h"
#include "ui/key_label.h"

int CMarkDlg::s_bContinuous = 0;

namespace {
struct Label {
  int id;
  const char16_t* prefix;
  const char16_t* key;
  const char16_t* def;
};

// The labels set at opening, in the order they are set (the device refresh sets the rest).
constexpr Label kLabels[] = {
    {IDC_PART_LABEL, u"", u"PART", u"Part"},
    {IDC_TOTAL_LABEL, u"", u"TOTALNUM", u"Total num"},
    {IDC_INVERT, u"", u"INVERT", u"Invert"},
    {IDC_CONTINUOUS, u"", u"CONTINUES", u"Continuous"},
    {IDC_MARK_SELECTED, u"", u"MARKSELECT", u"Mark Selected"},
    {IDC_PART_TIME_LABEL, u"", u"CURTIME", u"Time part"},
    {IDC_TOTAL_TIME_LABEL, u"", u"TOTALTIME", u"Time Total"},
    {IDC_STEP_LABEL, u"", u"MOVEANG", u"Move Angle"},
    {IDC_ORIGIN, u"", u"GOTOORIGIN", u"correct axis origin"},
    {IDC_SPECIAL, u"", u"SPECIALMOTION", u"Special motion"},
    {IDC_MARK, u"", u"BTNMARK", u"Mark(F2)"},
    {IDC_PARAM, u"", u"BTNPARAM", u"Param(F3)"},
    {IDC_LIGHT, u"", u"BTNLIGHT", u"Light(F1)"},
    {IDC_QUIT, u"", u"BTNQUIT", u"Quit(F5)"},
    {IDC_ADD, u"[&A]", u"ADD", u"Add"},
    {IDC_DELETE, u"[&D]", u"DELETE", u"Delete"},
};

struct IconButton {
  int id;
  unsigned icon;
};
constexpr IconButton kIconButtons[] = {
    {IDC_MOVE_TOP, IDI_MOVE_TOP},
    {IDC_MOVE_UP, IDI_MOVE_UP},
    {IDC_MOVE_DOWN, IDI_MOVE_DOWN},
    {IDC_MOVE_BOTTOM, IDI_MOVE_BOTTOM},
};

// Which handler a control's notification runs. While a Mark command runs (its waits
// dispatch events) every handler but those that change nothing is refused: the job, the
// job file, the axes, the counting and the dialog's life stay as the run found them.
struct Command {
  int id;
  int code;
  void (CMarkDlg::*handler)();
  bool bDuringRun = false;  // it may run while a Mark command runs
};
constexpr Command kCommands[] = {
    {IDC_CONTINUOUS, BN_CLICKED, &CMarkDlg::OnContinuous},
    {IDC_RESET_COUNT, BN_CLICKED, &CMarkDlg::OnResetCount},
    {IDC_ORIGIN, BN_CLICKED, &CMarkDlg::HomeBothAxes},
    {IDC_INVERT, BN_CLICKED, &CMarkDlg::OnInvert},
    {IDC_LIGHT, BN_CLICKED, &CMarkDlg::OnLight, true},
    {IDC_SPECIAL, BN_CLICKED, nullptr, true},
    {IDC_MARK, BN_CLICKED, &CMarkDlg::OnMark},
    {IDC_PARAM, BN_CLICKED, &CMarkDlg::OnParam},
    {IDC_LOAD, BN_CLICKED, &CMarkDlg::OnLoadFromFile},
    {IDC_SAVE, BN_CLICKED, &CMarkDlg::OnSaveToFile},
    {IDC_SAVE_AS, BN_CLICKED, &CMarkDlg::OnSaveAsToFile},
    {IDC_COND_LIST, LBN_DBLCLK, &CMarkDlg::OnEditCond},
    {IDC_ADD, BN_CLICKED, &CMarkDlg::OnAddCond},
    {IDC_DELETE, BN_CLICKED, &CMarkDlg::OnDeleteCond},
    {IDC_MOVE_TOP, BN_CLICKED, &CMarkDlg::OnMoveTop},
    {IDC_MOVE_UP, BN_CLICKED, &CMarkDlg::OnMoveUp},
    {IDC_MOVE_DOWN, BN_CLICKED, &CMarkDlg::OnMoveDown},
    {IDC_MOVE_BOTTOM, BN_CLICKED, &CMarkDlg::OnMoveBottom},
};

// A key of the pre-filter: what it does without and with Ctrl (null: nothing), whether
// normal processing still sees it when there is nothing to do, and the button it stands
// for (0: none): while that button is disabled, or a Mark command runs, the key does
// nothing either.
struct Key {
  int vk;
  void (CMarkDlg::*plain)();
  void (CMarkDlg::*ctrl)();
  bool bConsumed;  // false: passed on when the entry for the Ctrl state is null
  int button;
};
// Arrows without Ctrl are passed on to normal processing, while a plain A, D, L, S or T is
// swallowed. F1 is swallowed with or without Ctrl.
constexpr Key kKeys[] = {
    {VK_LEFT, nullptr, &CMarkDlg::JogLongMinus, false, 0},
    {VK_RIGHT, nullptr, &CMarkDlg::JogLongPlus, false, 0},
    {VK_UP, nullptr, &CMarkDlg::JogLatPlus, false, 0},
    {VK_DOWN, nullptr, &CMarkDlg::JogLatMinus, false, 0},
    {'A', nullptr, &CMarkDlg::OnAddCond, true, IDC_ADD},
    {'D', nullptr, &CMarkDlg::OnDeleteCond, true, IDC_DELETE},
    {'L', nullptr, &CMarkDlg::OnLoadFromFile, true, IDC_LOAD},
    {'S', nullptr, &CMarkDlg::OnSaveToFile, true, IDC_SAVE},
    {'T', nullptr, &CMarkDlg::OnSaveAsToFile, true, IDC_SAVE_AS},
    {VK_F1, nullptr, nullptr, true, 0},
    {VK_F2, &CMarkDlg::OnMark, &CMarkDlg::OnMark, true, IDC_MARK},
    {VK_F3, &CMarkDlg::OnParam, &CMarkDlg::OnParam, true, IDC_PARAM},
};

// A button missing from the dialog counts as disabled, so its key does nothing.
bool ButtonEnabled(CDialog& dlg, int id) {
  if (id == 0) return true;
  CWnd* button = dlg.GetDlgItem(id);
  return button && button->IsWindowEnabled();
}
}  // namespace

CMarkDlg::CMarkDlg(CWnd* parent) : CDialog(IDD_MARK, parent) {}

CMarkDlg::~CMarkDlg() {
  // Normally gone with the window; a dialog that never opened still owns none.
  delete m_pClockPart;
  delete m_pClockTotal;
}

intptr_t CMarkDlg::DoModal() { return m_pDev ? CDialog::DoModal() : -1; }

// UpdateData(true) reads the controls into these members and UpdateData(false) writes them out.
void CMarkDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_COND_LIST, m_listCond);
  DDX_Check(pDX, IDC_CONTINUOUS, m_bContinuous);
  DDX_Text(pDX, IDC_TOTAL_PARTS, m_nTotalParts);
  DDX_Text(pDX, IDC_PART_COUNT, m_nPartCount);
  DDX_Check(pDX, IDC_MARK_SELECTED, m_bMarkSelected);
  DDX_Control(pDX, IDC_STEP, m_comboStep);
}

bool CMarkDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  SetWindowText(gf_Str(u"Tavrel", u"Pendrix"));
  for (const Label& label : kLabels)
    SetDlgItemText(label.id, KeyLabel(label.prefix, label.key, label.def));
  for (const IconButton& button : kIconButtons)
    if (auto* pButton = static_cast<CButton*>(GetDlgItem(button.id))) pButton->SetIcon(tk::LoadIcon(button.icon));

  if (!m_pClockPart) m_pClockPart = new CMakeClock(0);
  if (!m_pClockTotal) m_pClockTotal = new CMakeClock(0);

  m_bContinuous = s_bContinuous;
  GetDlgItem(IDC_TOTAL_PARTS)->EnableWindow(m_bContinuous == 0);

  LoadDeviceCfg();
  ShowTotalTime();
  ShowPartTime();

  m_pDev->pOwnerWnd = this;
  m_pDev->pStatusWnd = GetDlgItem(IDC_DEV_STATUS);
  m_pDev->nStatusFlag = 0;

  if (gf_GetDataMgr()->GetSelectedCount() > 0) m_bMarkSelected = 1;

  for (double step : kAxisSteps) m_comboStep.AddString(gf_GetFloatStr(step, 2));
  m_comboStep.SetCurSel(kAxisStepInitial);

  ReadSettings();
  ShowOrigin();

  m_nLongAxis = m_bInvertLongLat ? 1 : 0;
  m_nLatAxis = m_bInvertLongLat ? 0 : 1;
  CheckDlgButton(IDC_INVERT, m_bInvertLongLat ? BST_CHECKED : BST_UNCHECKED);

  RefreshDevice();

  if (gf_GetCfg()->m_nMode == kHostModeNoParam) GetDlgItem(IDC_PARAM)->EnableWindow(false);

  // The last job file stays named, in the title too, even when it no longer reads, so home.par
  // keeps it; Save then goes through Save-as, as the file is no job file.
  if (!m_strJobFile.empty()) {
    LoadJobFile(m_strJobFile);
    SetWindowText(m_strJobFile);
  }

  SetTimer(kMarkTimerId, kMarkTimerMs);
  UpdateData(false);
  SetStatusText(gf_Str(u"READY", u"Ready"));
  return true;
}

void CMarkDlg::OnDestroy() {
  CDialog::OnDestroy();
  if (m_pDev) {
    m_pDev->pStatusWnd = nullptr;
    // The device outlives the dialog: it must not keep a window that is going away.
    if (m_pDev->pOwnerWnd == this) m_pDev->pOwnerWnd = nullptr;
  }
  WriteSettings();
  KillTimer(kMarkTimerId);
  m_entGroup->DestroyAllChild();
  s_bContinuous = m_bContinuous;
  m_pDev = nullptr;
  delete m_pClockPart;
  delete m_pClockTotal;
  m_pClockPart = nullptr;
  m_pClockTotal = nullptr;
}

bool CMarkDlg::OnCommand(int id, int code) {
  for (const Command& command : kCommands) {
    if (command.id != id || command.code != code) continue;
    if (command.handler && (command.bDuringRun || !IsMarkCommandRunning())) {
      (this->*command.handler)();
    } else if (id == IDC_INVERT) {
      // The auto check box changed its state as it was clicked: back to what still holds.
      CheckDlgButton(IDC_INVERT, m_bInvertLongLat ? BST_CHECKED : BST_UNCHECKED);
    }
    return true;
  }
  return CDialog::OnCommand(id, code);
}

// Quit, Escape, Alt+F4 and F5 do not end the dialog while a Mark command runs: the run
// would go on marking a dialog that is closing.
void CMarkDlg::OnOK() {
  if (!IsMarkCommandRunning()) CDialog::OnOK();
}

void CMarkDlg::OnCancel() {
  if (!IsMarkCommandRunning()) CDialog::OnCancel();
}

bool CMarkDlg::PreTranslateMessage(TkMsg* pMsg) {
  if (pMsg->message != WM_KEYDOWN && pMsg->message != WM_SYSKEYDOWN) return CDialog::PreTranslateMessage(pMsg);
  const int vk = static_cast<int>(pMsg->wParam);
  switch (vk) {
    case VK_PRIOR:
      ShiftStep(+1);
      return true;
    case VK_NEXT:
      ShiftStep(-1);
      return true;
    case VK_F5:
      OnOK();
      return true;
    default:
      break;
  }
  const bool bCtrl = tk::IsKeyDown(VK_CONTROL);
  for (const Key& key : kKeys) {
    if (key.vk != vk) continue;
    void (CMarkDlg::*handler)() = bCtrl ? key.ctrl : key.plain;
    if (handler && (IsMarkCommandRunning() || !ButtonEnabled(*this, key.button))) return true;
    if (handler) {
      (this->*handler)();
      return true;
    }
    if (key.bConsumed) return true;
    break;
  }
  return CDialog::PreTranslateMessage(pMsg);
}

void CMarkDlg::ShiftStep(int delta) {
  // From the initial entry 3, Page Up selects entry 4, so 10 degrees becomes 15. At entry 10 of 11
  // it would give 11, which is refused and leaves the selection alone.
  const int next = m_comboStep.GetCurSel() + delta;
  if (next >= 0 && next < m_comboStep.GetCount()) m_comboStep.SetCurSel(next);
}

void CMarkDlg::OnContinuous() {
  UpdateData(true);
  // Continuous marking greys the total-parts edit; clearing the box enables it again.
  GetDlgItem(IDC_TOTAL_PARTS)->EnableWindow(m_bContinuous == 0);
}

void CMarkDlg::OnResetCount() {
  m_nPartCount = 0;
  UpdateData(false);
}

// Flips the flag itself instead of reading the check box, which OnInitDialog set to match.
// Starting from flag 0, longitude goes from axis 0 to 1 and latitude from 1 to 0. The axis numbers
// must change before the pulses per degree are worked out, and those before the position is shown
// in degrees.
void CMarkDlg::OnInvert() {
  m_bInvertLongLat = !m_bInvertLongLat;
  m_nLongAxis = m_bInvertLongLat ? 1 : 0;
  m_nLatAxis = m_bInvertLongLat ? 0 : 1;
  UpdatePulsesPerDeg();
  ShowPosition();
  ShowOrigin();
}

void CMarkDlg::OnLight() {}

// An origin of 12.5 and -3 is shown as "12.500,-3.000".
void CMarkDlg::ShowOrigin() {
  SetDlgItemText(IDC_ORIGIN_POS, gf_GetFloatStr(m_dHomeLong, 3) + u"," + gf_GetFloatStr(m_dHomeLat, 3));
}
