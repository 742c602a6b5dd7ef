#include "engine/command_end.h"

#include <cstdint>
#include <limits>

#include "engine/port_bit.h"
#include "seam/device.h"
#include "toolkit/clock.h"
#include "ui/mark_dlg.h"

MarkCommandEnd::~MarkCommandEnd() {
  if (!m_bDone) Steps();
}

void MarkCommandEnd::Finish() {
  Steps();
  if (m_error) std::rethrow_exception(m_error);
}

template <class Fn>
void MarkCommandEnd::Step(Fn fn) {
  try {
    fn();
  } catch (...) {
    if (!m_error) m_error = std::current_exception();
  }
}

void MarkCommandEnd::Steps() {
  m_bDone = true;
  CMarkDlg& dlg = m_dlg;
  CQtcDev& dev = *dlg.m_pDev;
  const QtcCfg& cfg = dev.cfg;
  // A run that an exception left in the middle: its controls, status and flag as any
  // other end leaves them, the count it reached shown, and the position where the axes
  // stand.
  if (dlg.m_bMarking) {
    Step([&] { dlg.UpdateData(false); });
    Step([&] { dlg.ShowPosition(); });
    Step([&] { dlg.EndRun(); });
    dlg.m_bMarking = 0;
  }
  // It stops at the largest int: beyond it would wrap negative, which the saved
  // configuration refuses.
  int32_t& runs = dev.cfg.nRunCounter;
  if (runs < std::numeric_limits<int32_t>::max()) ++runs;

  bool bMarkingOff = true;
  Step([&] { bMarkingOff = dlg.SwitchOffOutput(cfg.nMarkingOutBit, cfg.bMarkingOutInvert, kMarkingOutput); });
  // The end pulse tells the machine the run is over: never while the marking output is on.
  // It is a plain sleep that dispatches nothing: no click, key or timer may act while an
  // output is up and the mutex held.
  if (bMarkingOff && IsPortBit(cfg.nEndPulseBit)) {
    Step([&] {
      dlg.DriveOutputBit(cfg.nEndPulseBit, cfg.bEndPulseInvert, true);
      tk::Sleep(cfg.nEndPulseMs);  // a negative length is no pulse length, not an endless sleep
    });
    Step([&] { dlg.SwitchOffOutput(cfg.nEndPulseBit, cfg.bEndPulseInvert, kEndPulseOutput); });
  }
  if (m_mutex) gf_ReleaseMutex(m_mutex);
}
