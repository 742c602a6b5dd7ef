// The angle layer of the marking dialog: degrees and pulses, moving, homing, jogging,
// the position display, output bits and the device refresh.

#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/port_bit.h"
#include "seam/device.h"
#include "seam/host.h"
#include "toolkit/defs.h"
#include "ui/key_label.h"
#include "ui/mark_dlg.h"

namespace {

constexpr double kTurnFraction = 0.002777777777777778;  // 1/360, used as a factor

// deg * scale truncated toward zero. Values outside the int range saturate, and NaN gives
// INT_MIN (the value an x86 conversion yields), so the device refuses the goal instead of
// the conversion being undefined.
int DegToPulse(double deg, double pulsesPerDeg) {
  // Rounded to a double before truncating: the 32-bit x87 target would otherwise truncate
  // the extended-precision product (-0.3 * 10 as -2.99999...).
  volatile double product = deg * pulsesPerDeg;
  const double pulses = product;
  if (std::isnan(pulses)) return std::numeric_limits<int32_t>::min();
  if (pulses >= 2147483647.0) return std::numeric_limits<int32_t>::max();
  if (pulses <= -2147483648.0) return std::numeric_limits<int32_t>::min();
  return static_cast<int>(pulses);
}

// A zero scale (a zero pulses-per-turn setting) cannot be inverted: the angle shows as 0.
// The quotient is moved by the last bits it needs so that it converts back to the same
// pulse: a position read and commanded again (the axis a jog leaves, the start a run
// returns to, the origin of an axis without homing) must not lose a pulse to truncation.
double PulseToDeg(int pulses, double pulsesPerDeg) {
  if (pulsesPerDeg == 0.0) return 0.0;
  double deg = static_cast<double>(pulses) / pulsesPerDeg;
  const double away = pulses > 0 ? std::numeric_limits<double>::infinity() : -std::numeric_limits<double>::infinity();
  for (int step = 0; step < 8 && DegToPulse(deg, pulsesPerDeg) != pulses; ++step) deg = std::nextafter(deg, away);
  return deg;
}

// Moves one angle of the current position by a step: checks the homing of checkAxis,
// reads latitude then longitude, commands both axes. The move's result is not examined.
void Jog(CMarkDlg& dlg, int checkAxis, double dLong, double dLat) {
  if (!dlg.CheckAxisHomed(checkAxis)) return;
  const int sel = dlg.m_comboStep.GetCurSel();
  if (sel < 0 || sel >= kAxisStepCount) return;
  const double step = kAxisSteps[sel];
  const double lat = dlg.LatPulseToDeg(dlg.GetAxisPulse(dlg.m_nLatAxis));
  const double lon = dlg.LongPulseToDeg(dlg.GetAxisPulse(dlg.m_nLongAxis));
  dlg.MoveToLongLat(lon + dLong * step, lat + dLat * step);
  dlg.ShowPosition();
}

// ZEROTIMEOUT also labels the parameter page's field; a language words the message as a
// sentence of its own under ZEROTIMEOUTMSG, and without that the message is as it always was.
void ShowZeroTimeout(CMarkDlg& dlg) {
  const std::u16string text = gf_Str(u"ZEROTIMEOUT", u"Correct axis zero time out!");
  dlg.MessageBox(gf_Str(u"ZEROTIMEOUTMSG", text.c_str()), nullptr, MB_OK);
}

}  // namespace

int CMarkDlg::LongDegToPulse(double deg) const { return DegToPulse(deg, m_dLongPulsePerDeg); }
int CMarkDlg::LatDegToPulse(double deg) const { return DegToPulse(deg, m_dLatPulsePerDeg); }
double CMarkDlg::LongPulseToDeg(int pulses) const { return PulseToDeg(pulses, m_dLongPulsePerDeg); }
double CMarkDlg::LatPulseToDeg(int pulses) const { return PulseToDeg(pulses, m_dLatPulsePerDeg); }

int CMarkDlg::GetAxisPulse(int axis) {
  if (axis < 0 || axis >= kQtcAxisCount) return 0;
  m_pDev->UpdateCurAxisCoor(axis);
  return m_pDev->nAxisCoor[axis];
}

int CMarkDlg::MoveAxis(int axis, int goal, int mode) {
  return m_pDev->AxisMoveToGoal(axis, goal, mode, 0);
}

int CMarkDlg::MoveToLongLat(double lon, double lat) {
  const int goalLong = LongDegToPulse(lon);
  const int goalLat = LatDegToPulse(lat);
  if (const int code = MoveAxis(m_nLongAxis, goalLong, 0)) return code;
  return MoveAxis(m_nLatAxis, goalLat, 0);
}

void CMarkDlg::ShowPosition() {
  const double lat = LatPulseToDeg(GetAxisPulse(m_nLatAxis));
  const double lon = LongPulseToDeg(GetAxisPulse(m_nLongAxis));
  SetDlgItemText(IDC_POSITION, gf_GetFloatStr(lon, 3) + u"," + gf_GetFloatStr(lat, 3));
}

void CMarkDlg::UpdatePulsesPerDeg() {
  const QtcCfg& cfg = m_pDev->cfg;
  m_dLongPulsePerDeg = cfg.dStepPerRotation[m_nLongAxis] * kTurnFraction;
  m_dLatPulsePerDeg = cfg.dStepPerRotation[m_nLatAxis] * kTurnFraction;
}

void CMarkDlg::RefreshDevice() {
  const int holdBit = m_pDev->cfg.nHoldOutBit;
  const int holdInvert = m_pDev->cfg.bHoldOutInvert;
  const uint16_t kept = m_pDev->wOutImage;
  m_pDev->InitQtc(1, 0);
  // Re-initialisation clears the port, which is the active level of an inverted marking
  // or end pulse output: they go back to inactive at once.
  const QtcCfg& init = m_pDev->cfg;
  struct Output {
    int bit, invert;
    RunOutput which;
  };
  for (const Output& o : {Output{init.nMarkingOutBit, init.bMarkingOutInvert, kMarkingOutput},
                          Output{init.nEndPulseBit, init.bEndPulseInvert, kEndPulseOutput}}) {
    if (IsPortBit(o.bit) && IsPortBitActive(m_pDev->wOutImage, o.bit, o.invert)) SwitchOffOutput(o.bit, o.invert, o.which);
  }
  if (IsPortBit(holdBit) && IsPortBitActive(kept, holdBit, holdInvert)) {
    DriveOutputBit(holdBit, holdInvert, true);
  }

  const QtcCfg& cfg = m_pDev->cfg;
  UpdatePulsesPerDeg();

  if (CWnd* origin = GetDlgItem(IDC_ORIGIN)) origin->ShowWindow(cfg.nHomeMode[0] ? SW_SHOW : SW_HIDE);

  SetDlgItemText(IDC_POS_LABEL,
                 gf_Str(u"LONGITUDE", u"Longitude") + u" , " + gf_Str(u"LATITUDE", u"Latitude"));
  SetDlgItemText(IDC_LOAD, KeyLabel(u"[&L]", u"LOADGRADFILE", u"Load Graduation"));
  SetDlgItemText(IDC_SAVE, KeyLabel(u"[&S]", u"SAVEGRADFILE", u"Save Graduation"));
  SetDlgItemText(IDC_SAVE_AS, KeyLabel(u"[&T]", u"SAVEAS", u"Save as Graduation"));
  ShowPosition();
}

bool CMarkDlg::CheckAxisHomed(int axis) {
  if (m_pDev->cfg.nHomeMode[axis] == 0 || m_pDev->IsAxisGoHome(axis)) return true;
  const std::u16string caption = gf_Str(u"PROMPT", u"Prompt");
  const int answer =
      MessageBox(gf_Str(u"AXISMUSTGOHOME", u"Axis Must Be Homed,Would You Like to Continue?"),
                 caption.c_str(), MB_YESNO | MB_ICONEXCLAMATION);
  if (answer != IDYES) return false;

  const int code = m_pDev->AxisGotoOrigin(axis, 0);
  if (code == kQtcTimeout) {
    ShowZeroTimeout(*this);
    RefreshDevice();
    return false;
  }
  if (code == kQtcHomeReinit) {
    RefreshDevice();
    return false;
  }
  return true;
}

void CMarkDlg::HomeBothAxes() {
  SetStatusText(gf_Str(u"GOTOORIGIN", u"Axis goto Origin..."));
  for (int axis = 0; axis < kQtcAxisCount; ++axis) {
    const int code = m_pDev->AxisGotoOrigin(axis, 0);
    if (code == kQtcTimeout || code == kQtcHomeReinit) {
      if (code == kQtcTimeout) ShowZeroTimeout(*this);
      RefreshDevice();
      ShowPosition();
      return;
    }
    m_pDev->UpdateCurAxisCoor(axis);
    ShowPosition();
  }
  SetStatusText(gf_Str(u"READY", u"Ready"));
}

void CMarkDlg::JogLongMinus() { Jog(*this, m_nLongAxis, -1.0, 0.0); }
void CMarkDlg::JogLongPlus() { Jog(*this, m_nLongAxis, 1.0, 0.0); }
void CMarkDlg::JogLatPlus() { Jog(*this, m_nLatAxis, 0.0, 1.0); }
void CMarkDlg::JogLatMinus() { Jog(*this, m_nLatAxis, 0.0, -1.0); }

int CMarkDlg::DriveOutputBit(int index, int invert, bool bActive) {
  if (!IsPortBit(index)) return 0;
  return m_pDev->WritePort(WithPortBitLevel(m_pDev->wOutImage, index, invert, bActive));
}

bool CMarkDlg::SwitchOffOutput(int index, int invert, RunOutput which) {
  int code = DriveOutputBit(index, invert, false);
  if (code) code = DriveOutputBit(index, invert, false);
  if (!code) return true;
  const std::u16string what = which == kMarkingOutput
                                  ? gf_Str(u"MARKOUTNOTOFF", u"The marking output could not be switched off")
                                  : gf_Str(u"ENDPULSENOTOFF", u"The end pulse output could not be switched off");
  MessageBox(what + u" (output " + gf_GetFloatStr(index, 0) + u"): " + DeviceErrorText(code), nullptr,
             MB_OK | MB_ICONSTOP);
  return false;
}

void CMarkDlg::SetStatusText(const std::u16string& text) { SetDlgItemText(IDC_STATUS, text); }
