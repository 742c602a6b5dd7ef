// The Mark command of the marking dialog and the run it drives: homing check, the
// confirmation and command file, the shared marking mutex, the marking output, the passes
// over the conditions with their counting, and the host document update; the command's
// safe end (outputs, end pulse, mutex) is engine/command_end.cpp.

#include <functional>

#include "engine/command_end.h"
#include "engine/mark_events.h"
#include "seam/device.h"
#include "seam/host.h"
#include "toolkit/defs.h"
#include "ui/mark_dlg.h"

namespace {

// Set for the whole of a Mark command. The command's waits (the device's, message boxes)
// dispatch window events, so the timer's start input or F2 could otherwise start a second
// command inside the first one.
bool s_bInMarkCommand = false;

std::function<void(const MarkEvent&)>& Observer() {
  static std::function<void(const MarkEvent&)> observer;
  return observer;
}

void Tell(MarkEvent::Kind kind, int cond = -1, int code = 0) {
  if (Observer()) Observer()(MarkEvent{kind, cond, 0.0, 0.0, code, 0});
}

class MarkCommandScope {
public:
  MarkCommandScope() { s_bInMarkCommand = true; }
  ~MarkCommandScope() { s_bInMarkCommand = false; }
  MarkCommandScope(const MarkCommandScope&) = delete;
  MarkCommandScope& operator=(const MarkCommandScope&) = delete;
};

// Whether curve, in the tree of a condition's group, is marked as the device marks it: a
// hatch line always, a contour of a hatch group only when the group marks its contours.
bool IsMarkedCurve(const CEntity& curve, const CEntity& group) {
  if (curve.GetFlags() & ENT_FLAG_HATCHLINE) return true;
  for (const CEntity* p = curve.GetParent(); p && p != &group; p = p->GetParent())
    if (const auto* hatch = EntityAs<CEntHatchGroup>(p)) return hatch->m_bContour != 0;
  return true;
}

// Whether anything under node is marked. A condition that marks no point (a text of no
// height, a hatch left out without its contour) is skipped, never counted as marked.
bool HasPointsToMark(const CEntity& node, const CEntity& group) {
  for (const CEntity* c = node.GetFirstChild(); c; c = c->GetNextSibling()) {
    const auto* curve = EntityAs<CEntCurve2d>(c);
    if (curve && curve->GetPointCount() > 0 && IsMarkedCurve(*curve, group)) return true;
    if (HasPointsToMark(*c, group)) return true;
  }
  return false;
}

// Marks the condition built in the dialog's group at its angles. -> 0, or the device code
// that ends the run.
int MarkCond(CMarkDlg& dlg, const GradCond& cond) {
  CQtcDev& dev = *dlg.m_pDev;
  int code = dlg.MoveToLongLat(cond.m_dLongitude + dlg.m_dHomeLong, cond.m_dLatitude + dlg.m_dHomeLat);
  if (code) return code;
  dev.PrepareList(1);
  if (dev.cfg.nListDelay > 0) {
    if ((code = dev.listDelayTime(dev.cfg.nListDelay))) return code;
  }
  dlg.m_pClockPart->Start();
  for (CEntity* ent = dlg.m_entGroup->GetFirstChild(); ent; ent = ent->GetNextSibling()) {
    if ((code = dev.MarkEntArray(ent, 0, 0.0, 0.0, nullptr))) return code;
  }
  if (dev.cfg.bJumpAfterCond) {
    if ((code = dev.listJumpTo(0.0, 0.0, 0))) return code;
  }
  return dev.WaitForMarkFinish();
}

// One pass over the conditions. -> 0, or the device code that ends the run. bMarked tells
// whether any condition was marked.
int MarkOnePass(CMarkDlg& dlg, bool& bMarked) {
  bMarked = false;
  // The size is read each time and each condition copied: the device's waits dispatch
  // events, and the array must not be trusted to stay as it was across them.
  for (int i = 0; i < dlg.m_condArray.GetSize(); ++i) {
    const GradCond cond = dlg.m_condArray.ElementAt(i);
    Tell(MarkEvent::Kind::CondBegin, i);
    dlg.BuildCondEntities(cond);
    if (!HasPointsToMark(*dlg.m_entGroup, *dlg.m_entGroup)) {
      Tell(MarkEvent::Kind::CondSkipped, i);
      continue;
    }
    const int code = MarkCond(dlg, cond);
    if (code) {
      Tell(MarkEvent::Kind::CondFailed, i, code);
      return code;
    }
    if (Observer()) {
      // The angles the axes were sent to: the condition's, in whole pulses.
      const double lon = dlg.LongPulseToDeg(dlg.LongDegToPulse(cond.m_dLongitude + dlg.m_dHomeLong));
      const double lat = dlg.LatPulseToDeg(dlg.LatDegToPulse(cond.m_dLatitude + dlg.m_dHomeLat));
      Observer()(MarkEvent{MarkEvent::Kind::CondMarked, i, lon, lat, 0, 0});
    }
    bMarked = true;
  }
  return 0;
}

// The end of a run by a device code: the stop input is named, a user stop is silent,
// anything else is shown. The pass is not counted and the axes stay where they are, which
// the position display then shows.
void EndRunOnCode(CMarkDlg& dlg, int code) {
  if (code == kQtcStopInput) {
    dlg.ReportStopSignal();
  } else if (code != kQtcUserStop) {
    dlg.MessageBox(CMarkDlg::DeviceErrorText(code), nullptr, MB_OK);
  }
  dlg.ShowPosition();
  dlg.EndRun();
}

}  // namespace

void SetMarkObserver(std::function<void(const MarkEvent&)> fn) { Observer() = std::move(fn); }

bool CMarkDlg::IsMarkCommandRunning() { return s_bInMarkCommand; }

void CMarkDlg::OnMark() {
  // Refused while a command runs: F2 or the start input can arrive while one of its waits
  // dispatches events.
  if (m_bMarking || s_bInMarkCommand) return;
  MarkCommandScope command;

  CZoratCfg* hostCfg = gf_GetCfg();
  if (hostCfg->m_nMode == kHostModeNoMark) return;
  // Without the settings file the origin is unknown: every condition would go to 0,0.
  if (ShowSettingsFault()) return;
  if (!CheckAxisHomed(m_nLongAxis) || !CheckAxisHomed(m_nLatAxis)) return;
  if (m_pDev->cfg.bAskBeforeMark &&
      gf_StartMarkDlg(gf_Str(u"PROMPT", u"Prompt"),
                      gf_Str(u"ISREALYMARK", u"Is Realy start marking?")) == kStartMarkCancel) {
    return;
  }
  if (m_pDev->cfg.bMarkCmdFile && m_pDev->ExecMarkCmdFile(1) != 0) return;

  // The same handle is released that was waited on, even if the host's switch changes.
  MutexHandle mutex = nullptr;
  if (hostCfg->m_bMarkMutex) {
    if (!gf_GetMarkMutex()) gf_SetMarkMutex(gf_CreateMutex(kMarkMutexName));
    mutex = gf_GetMarkMutex();
    if (mutex) gf_WaitForMutex(mutex, MUTEX_INFINITE);
  }

  MarkCommandEnd end(*this, mutex);
  DriveOutputBit(m_pDev->cfg.nMarkingOutBit, m_pDev->cfg.bMarkingOutInvert, true);
  RunMarking();
  end.Finish();

  RefreshChangedEntities();
  if (m_pDev->cfg.bMarkCmdFile) m_pDev->ExecMarkCmdFile(0);
  CDataMgr* dataMgr = gf_GetDataMgr();
  dataMgr->BeginPick();
  dataMgr->EndPick();
  if (CWnd* view = gf_GetActiveWnd()) view->Invalidate(true);
  if (m_pDev->bUndoInvalid) {
    if (CUndoMgr* undo = gf_GetUndoMgr()) {
      m_pDev->bUndoInvalid = 0;
      undo->Destory();
    }
  }
}

void CMarkDlg::RunMarking() {
  // A field that refused its control's text has been reported (the standard message, the
  // focus on the control); the run does not start on the value it had before.
  if (!UpdateData(true)) return;
  const QtcCfg& cfg = m_pDev->cfg;
  if (!m_bContinuous && cfg.bOnePartPerStart && m_nPartCount >= m_nTotalParts) {
    MessageBox(gf_Str(u"CURNUMGREATETOTALNUM", u"Current mark count already great total count!"),
               nullptr, MB_OK);
    return;
  }
  if (m_listCond.GetCurSel() < 0) {
    MessageBox(gf_Str(u"PLSSELRULER", u"Please select a ruler"), nullptr, MB_OK);
    return;
  }
  m_bMarking = 1;
  if (m_pDev->CheckLaserState(1) == 0) {
    m_bMarking = 0;
    return;
  }
  m_pDev->bPartTimeHold = 0;
  LockRunControls(true);
  SetStatusText(gf_Str(u"MARKING", u"Marking..."));
  m_pClockTotal->Start();
  ShowTotalTime();

  m_pDev->UpdateCurAxisCoor(0);
  m_pDev->UpdateCurAxisCoor(1);
  // An axis without homing has its origin where the run starts.
  m_dStartLong = LongPulseToDeg(GetAxisPulse(m_nLongAxis));
  if (cfg.nHomeMode[m_nLongAxis] == 0) m_dHomeLong = LongPulseToDeg(GetAxisPulse(m_nLongAxis));
  m_dStartLat = LatPulseToDeg(GetAxisPulse(m_nLatAxis));
  if (cfg.nHomeMode[m_nLatAxis] == 0) m_dHomeLat = LatPulseToDeg(GetAxisPulse(m_nLatAxis));
  ShowPosition();

  for (;;) {
    bool bMarked = false;
    if (const int code = MarkOnePass(*this, bMarked)) {
      EndRunOnCode(*this, code);
      return;
    }
    ++m_nPartCount;
    if (Observer()) Observer()(MarkEvent{MarkEvent::Kind::PartCounted, -1, 0.0, 0.0, 0, m_nPartCount});
    UpdateData(false);
    ShowPartTime();
    ShowTotalTime();

    if (m_bContinuous) {
      // A pass that marked nothing never reaches the device, so nothing could stop the
      // loop: a continuous run ends there.
      if (!bMarked) break;
      continue;
    }
    if (m_nPartCount >= m_nTotalParts) {
      if (cfg.bAutoResetCount) {
        m_nPartCount = 0;
        Tell(MarkEvent::Kind::CountReset);
        UpdateData(false);
      }
      break;
    }
    if (cfg.bOnePartPerStart) break;
  }

  if (cfg.bNoReturnToStart[0] == 0) {
    MoveToLongLat(m_dStartLong, m_dStartLat);
    ShowPosition();
  }
  EndRun();
}

void CMarkDlg::EndRun() {
  LockRunControls(false);
  SetStatusText(gf_Str(u"READY", u"Ready"));
  m_bMarking = 0;
}

void CMarkDlg::LockRunControls(bool bLock) {
  // In that host mode the Param button stays disabled: unlocking must not grant it.
  const bool bParamAllowed = gf_GetCfg()->m_nMode != kHostModeNoParam;
  for (int id : {IDC_MARK, IDC_PARAM, IDC_MARK_SELECTED, IDC_CONTINUOUS, IDC_RESET_COUNT, IDC_QUIT}) {
    if (CWnd* ctrl = GetDlgItem(id)) ctrl->EnableWindow(!bLock && (id != IDC_PARAM || bParamAllowed));
  }
}

void CMarkDlg::RefreshChangedEntities() {
  for (CEntity* ent = gf_GetDataMgr()->GetFirstEntity(); ent; ent = ent->GetNextSibling()) {
    if ((!m_bMarkSelected || ent->IsSelected()) && m_pDev->IsEntWillChange(ent)) RefreshEntity(ent);
  }
}

void CMarkDlg::RefreshEntity(CEntity* pEnt) {
  if (!pEnt) return;
  switch (pEnt->GetKind()) {
    case ENT_GROUP:
      for (CEntity* child = pEnt->GetFirstChild(); child; child = child->GetNextSibling()) RefreshEntity(child);
      break;
    case ENT_HATCH:
      for (CEntity* child = pEnt->GetFirstChild(); child; child = child->GetNextSibling()) RefreshEntity(child);
      static_cast<CEntHatchGroup*>(pEnt)->ReHatchFill();
      break;
    case ENT_TEXT:
    case ENT_TEXT2:
    case ENT_TEXT3:
      if (auto* text = static_cast<CEntText*>(pEnt); text->m_bVarContent) text->RebuildAllCurve(0, 1);
      break;
    case ENT_REGEN:
      if (auto* serial = static_cast<CEntSerialText*>(pEnt); serial->m_bRegenerate) {
        serial->RebuildContent(0, 0);
      }
      break;
    default:
      break;
  }
}
