// Watching the device from the marking dialog: result-code texts, the stop input that
// ended a run, the 100 ms timer (laser sleep, start and light inputs, part time) and the
// two clock displays.

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/port_bit.h"
#include "seam/device.h"
#include "seam/host.h"
#include "toolkit/defs.h"
#include "ui/mark_dlg.h"

namespace {

// The input reading the timer saw last, for the whole process (edge detection of the
// start input). Starts with every bit clear and is never reset.
uint16_t s_wPrevInput = 0;

// Zeros are only added, never cut: 7 at width 3 gives "007", while 123 at width 2 stays "123".
std::u16string Padded(int value, size_t width) {
  std::u16string text;
  for (char c : std::to_string(value)) text += static_cast<char16_t>(c);
  if (text.size() < width) text.insert(0, width - text.size(), u'0');
  return text;
}

// A missing clock, or one that has not started, leaves the control's text as it was instead of
// showing zeros.
void ShowClock(CMarkDlg& dlg, const CMakeClock* clock, int id) {
  if (!clock || !clock->m_bStarted) return;
  int h = 0, m = 0, s = 0, ms = 0;
  clock->GetUseTime(h, m, s, ms);
  dlg.SetDlgItemText(id, CMarkDlg::FormatClockTime(h, m, s, ms));
}

}  // namespace

// Only the low 16 bits of the code choose the text, so 0x10000 reads the same as 0. A value
// without a case gets the unknown-command text.
std::u16string CMarkDlg::DeviceErrorText(int code) {
  switch (static_cast<uint16_t>(code)) {
    case kQtcOk: return gf_Str(u"ERR_SUCCESS", u"Success");
    case kQtcInvalidCmd: return gf_Str(u"ERR_INVALID_CMD", u"Invalid command");
    case kQtcBadArg: return gf_Str(u"ERR_INVALID_PARAM", u"Invalid command parameter");
    case kQtcCannotRun: return gf_Str(u"ERR_CANNT_RUN", u"Can not run at current state");
    case kQtcTimeout: return gf_Str(u"ERR_CMD_OUTTIME", u"run command outtime");
    case kQtcClearListFail: return gf_Str(u"ERR_CLEARLISTFAIL", u"Clear list failed,list is running");
    case kQtcListFull: return gf_Str(u"ERR_WRITELISTFAIL2", u"Write list failed,list is full");
    case kQtcUserStop: return gf_Str(u"ERR_USERSTOPMARK", u"User stop the mark");
    case kQtcInvalidHandle: return gf_Str(u"ERR_INVALID_HAN", u"Invalid device handle");
    case kQtcConnectHost: return gf_Str(u"ERR_CONNECTHOST", u"Connect host failed!");
    case kQtcDoorOpen: return gf_Str(u"ERR_DOOROPEN", u"Door is opened,please close it!");
    default: return gf_Str(u"ERR_UNKNOW", u"Unknow command");
  }
}

// Hours may grow past two digits, since the widths are minimums: 1, 2, 3, 45 gives "01:02:03.045".
std::u16string CMarkDlg::FormatClockTime(int h, int m, int s, int ms) {
  return Padded(h, 2) + u":" + Padded(m, 2) + u":" + Padded(s, 2) + u"." + Padded(ms, 3);
}

// Works from the input image the device object already holds and does not read the port again. The
// lowest active stop input is the one reported.
void CMarkDlg::ReportStopSignal() {
  const QtcCfg& cfg = m_pDev->cfg;
  const uint16_t image = m_pDev->wInImage;
  for (int i = 0; i < 16; ++i) {
    const uint16_t bit = static_cast<uint16_t>(1u << i);
    // The high mask wins when a bit is in both masks. For i = 3 the bit is 0x0008: in the high
    // mask it is active when set in the image, in the low mask alone when clear, and in neither it
    // is never a stop.
    const bool active = (cfg.wStopHighMask & bit) ? (image & bit) != 0
                                                  : (cfg.wStopLowMask & bit) && !(image & bit);
    if (!active) continue;
    const char16_t* entry = cfg.szInputName[i];
    // The search is bounded at 256 characters, so a name that fills its whole entry needs no
    // terminator.
    std::u16string name(entry, std::find(entry, entry + 256, u'\0'));
    if (!name.empty()) {
      const std::u16string caption = gf_Str(u"STOPSIGNAL", u"Stop signal");
      MessageBox(name, caption.c_str(), MB_OK | MB_ICONEXCLAMATION);
    }
    // The search ends here even for an input without a name: it shows no message, and higher
    // active inputs are not reported.
    return;
  }
}

void CMarkDlg::OnTimer(uintptr_t nIDEvent) {
  if (nIDEvent != kMarkTimerId) {
    CDialog::OnTimer(nIDEvent);
    return;
  }
  const QtcCfg& cfg = m_pDev->cfg;
  const bool isMarkWnd = gf_GetMarkWnd() == this;

  // A sleep time of zero or less turns the idle check off.
  if (cfg.nSleepTime > 0 && !m_bMarking && isMarkWnd && m_pDev->clockIdle.m_bStarted &&
      m_pDev->clockIdle.GetTotalTime() > cfg.nSleepTime) {
    m_pDev->IsSleepTimeCloseLaser();
  }

  // Inputs are polled only by the current mark window and only between runs, so a start input held
  // during a run cannot call OnMark again from here.
  if (isMarkWnd && !m_bMarking) {
    if (IsPortBit(cfg.nStartInBit)) {
      uint16_t value = 0;
      // A failed read leaves the previous reading alone, so the next edge is judged against the
      // last good one.
      if (m_pDev->ReadPort(value) == 0) {
        const bool now = IsPortBitActive(value, cfg.nStartInBit, cfg.bStartInInvert);
        const bool before = IsPortBitActive(s_wPrevInput, cfg.nStartInBit, cfg.bStartInInvert);
        // In edge mode the input must have been inactive at the last reading; otherwise every tick
        // that finds it active calls OnMark. The reading is stored only after OnMark returns, and
        // it is the one taken before the call.
        if (now && (!cfg.bStartInEdge || !before)) OnMark();
        s_wPrevInput = value;
      }
    }
    if (IsPortBit(cfg.nLightInBit)) {
      uint16_t value = 0;
      if (m_pDev->ReadPort(value) == 0) {
        if (IsPortBitActive(value, cfg.nLightInBit, cfg.bLightInInvert)) OnLight();
        s_wPrevInput = value;
      }
    }
  } else if (m_bMarking && !m_pDev->bPartTimeHold) {
    ShowPartTime();
  }
  CDialog::OnTimer(nIDEvent);
}

void CMarkDlg::ShowPartTime() { ShowClock(*this, m_pClockPart, IDC_PART_TIME); }
void CMarkDlg::ShowTotalTime() { ShowClock(*this, m_pClockTotal, IDC_TOTAL_TIME); }
