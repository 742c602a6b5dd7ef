#include "ui/page_ext_axis.h"

#include <climits>
#include <cmath>
#include <string>

#include "model/axis_limits.h"
#include "plugin/device.h"
#include "plugin/host.h"
#include "toolkit/defs.h"
#include "toolkit/int_text.h"
#include "ui/decimal_text.h"

namespace {
std::u16string IntText(double value) {
  const double cut = std::isnan(value) ? 0.0 : std::trunc(value);
  const int n = cut >= INT_MAX ? INT_MAX : cut <= INT_MIN ? INT_MIN : static_cast<int>(cut);
  return DecimalText(n);
}

std::u16string Decimals3(double value) { return gf_GetFloatStr(value, 3); }

// The page's number fields, each once: its control, the axis member it shows, how it shows
// it, and whether the control's text is read back as an integer.
struct NumberField {
  int id;
  double (QtcCfg::*member)[kQtcAxisCount];
  std::u16string (*show)(double);
  bool bInteger;
};
const NumberField kNumberFields[] = {
    {IDC_AXIS_STEPS, &QtcCfg::dStepPerRotation, Decimals3, false},
    {IDC_AXIS_MIN_SPEED, &QtcCfg::dMinSpeed, IntText, true},
    {IDC_AXIS_HOME_SPEED, &QtcCfg::dHomeSpeed, IntText, true},
    {IDC_AXIS_MAX_SPEED, &QtcCfg::dMaxSpeed, IntText, true},
    {IDC_AXIS_ACC, &QtcCfg::dAccTime, Decimals3, false},
    {IDC_AXIS_HOME_OFFSET, &QtcCfg::dHomeOffset, Decimals3, false},
};
}  // namespace

double CPageExtAxis::FieldValue(int id, double stored, std::u16string (*show)(double), bool bInteger) const {
  // While the control still shows the stored value it keeps it exactly: showing it rounds
  // a number to three decimals or to its integer.
  const std::u16string now = GetDlgItemText(id);
  if (now == show(stored)) return stored;
  return bInteger ? tk::LeadingInt(now) : ATOF(now);
}

void CPageExtAxis::SetLabel(int id, const char16_t* key, const char16_t* def) {
  SetDlgItemText(id, gf_Str(key, def));
}

void CPageExtAxis::SetLabels() {
  const std::u16string perSecond = gf_Str(u"PULSE", u"pulse") + u"/" + gf_Str(u"SECOND", u"s");
  SetLabel(IDC_AXIS_INVERT, u"INVERT", u"Invert");
  SetLabel(IDC_AXIS_ZERO, u"ZERO", u"Zero");
  SetLabel(IDC_AXIS_STEPS_LABEL, u"STEPPERRO", u"Step per rotation");
  SetLabel(IDC_AXIS_MIN_SPEED_LABEL, u"MINSPD", u"Min Speed");
  SetLabel(IDC_AXIS_MAX_SPEED_LABEL, u"MAXSPD", u"Max Speed");
  SetLabel(IDC_AXIS_HOME_SPEED_LABEL, u"ZEROSPD", u"Zero Speed");
  SetLabel(IDC_AXIS_HOME_OFFSET_LABEL, u"ZEROOFF", u"Zero Offset");
  SetLabel(IDC_AXIS_ACC_LABEL, u"ACCTIME", u"Acc. time");
  SetLabel(IDC_AXIS_ACC_UNIT, u"MS", u"ms");
  SetLabel(IDC_AXIS_HOME_OFFSET_UNIT, u"PULSE", u"pulse");
  SetLabel(IDC_AXIS_STEPS_UNIT, u"PULSE", u"pulse");
  SetDlgItemText(IDC_AXIS_MIN_SPEED_UNIT, perSecond);
  SetDlgItemText(IDC_AXIS_MAX_SPEED_UNIT, perSecond);
  SetDlgItemText(IDC_AXIS_HOME_SPEED_UNIT, perSecond);
  SetLabel(IDC_AXIS_RETURN_START, u"FINISHGOTOSTARTPT", u"Finish goto start postion");
}

void CPageExtAxis::ShowHomeMode() {
  const int mode = m_pCfg->nHomeMode[m_nAxis];
  CheckDlgButton(IDC_AXIS_ZERO, mode < 0 ? BST_UNCHECKED : mode > 0 ? BST_CHECKED : BST_INDETERMINATE);
}

bool CPageExtAxis::OnInitDialog() {
  const bool result = CPropertyPage::OnInitDialog();
  const QtcCfg& cfg = *m_pCfg;
  const int a = m_nAxis;
  SetLabels();
  CheckDlgButton(IDC_AXIS_INVERT, cfg.bDirInvert[a]);
  ShowHomeMode();
  CheckDlgButton(IDC_AXIS_RETURN_START, cfg.bNoReturnToStart[a] == 0 ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(IDC_AXIS_DIR_MINUS, cfg.nDirSign[a] < 0 ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(IDC_AXIS_DIR_PLUS, cfg.nDirSign[a] > 0 ? BST_CHECKED : BST_UNCHECKED);
  for (const NumberField& f : kNumberFields) SetDlgItemText(f.id, f.show((cfg.*f.member)[a]));
  SetLabel(IDC_AXIS_HOME_TIMEOUT_LABEL, u"ZEROTIMEOUT", u"Zero time out");
  SetLabel(IDC_AXIS_HOME_TIMEOUT_UNIT, u"SECOND", u"s");
  SetDlgItemText(IDC_AXIS_HOME_TIMEOUT, DecimalText(cfg.nHomeTimeout[a]));
  return result;
}

bool CPageExtAxis::OnCommand(int id, int code) {
  if (id == IDC_AXIS_ZERO && code == BN_CLICKED) {
    int& mode = m_pCfg->nHomeMode[m_nAxis];
    mode = mode == 0 ? 1 : mode == 1 ? -1 : 0;
    ShowHomeMode();
    return true;
  }
  return CPropertyPage::OnCommand(id, code);
}

// The values read are held to the sheet's limits (model/axis_limits.h).
void CPageExtAxis::OnOK() {
  QtcCfg& cfg = *m_pCfg;
  const int a = m_nAxis;
  cfg.bDirInvert[a] = IsDlgButtonChecked(IDC_AXIS_INVERT) == BST_CHECKED ? 1 : 0;
  const int zero = IsDlgButtonChecked(IDC_AXIS_ZERO);
  cfg.nHomeMode[a] = zero == BST_CHECKED ? 1 : zero == BST_UNCHECKED ? -1 : 0;
  cfg.nDirSign[a] = IsDlgButtonChecked(IDC_AXIS_DIR_MINUS) == BST_CHECKED ? -1 : 1;
  cfg.bNoReturnToStart[a] = IsDlgButtonChecked(IDC_AXIS_RETURN_START) == BST_CHECKED ? 0 : 1;
  for (const NumberField& f : kNumberFields) {
    double& value = (cfg.*f.member)[a];
    value = FieldValue(f.id, value, f.show, f.bInteger);
  }
  HoldAxisLimits(cfg, a);
  cfg.nHomeTimeout[a] = tk::LeadingInt(GetDlgItemText(IDC_AXIS_HOME_TIMEOUT));
  CPropertyPage::OnOK();
}
