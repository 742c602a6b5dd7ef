#include "plugin/mark_command.h"

#include "plugin/device.h"
#include "toolkit/resources.h"
#include "ui/mark_dlg.h"
#include "ui/resources.h"

CMarkCommand::CMarkCommand(const char16_t* name, CCmdMgr* mgr) : CCommand(name, mgr) {
  m_nCmdType = 4;
  m_nCmdFlags = 5;
}

int32_t CMarkCommand::GetSubCmdState(int32_t index) {
  if (gf_GetQtcDev() && index <= 0) return m_nSubCmdState;
  return 0;
}

void CMarkCommand::StartSubCmd(int32_t index, int32_t) {
  if (index == 0) {
    CResourceScope resources(TavrelResources());
    auto* dlg = new CMarkDlg(m_pCmdMgr->GetWnd());
    dlg->m_pDev = gf_GetQtcDev();
    CWnd* prevMarkWnd = gf_GetMarkWnd();
    gf_SetMarkWnd(dlg);
    dlg->DoModal();
    delete dlg;
    gf_SetMarkWnd(prevMarkWnd);
  }
  StopBySelf();
}
