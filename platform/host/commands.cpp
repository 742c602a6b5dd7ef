#include <cstring>
#include <new>

#include "host/command_slots.h"
#include "seam/host.h"

namespace {
// -> a copy of name, or null when there is no memory for one: the base's constructor is
// called by plug-ins built by other compilers, which no exception may reach.
char16_t* CopyName(const char16_t* name) {
  size_t n = 0;
  if (name)
    while (name[n]) ++n;
  char16_t* copy = nullptr;
  try {
    copy = new char16_t[n + 1];
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
  if (n) std::memcpy(copy, name, n * sizeof(char16_t));
  copy[n] = 0;
  return copy;
}
}  // namespace

CCmdMgr* gf_GetCmdMgr() {
  static CCmdMgr s_cmdMgr;
  return &s_cmdMgr;
}

CWnd* CCmdMgr::GetWnd() const { return m_pWnd; }

// A command that throws breaks the host's contract; the manager survives it and treats the
// command as failed.
int32_t CCmdMgr::GetSubCmdState(CCommand* cmd, int32_t index) {
  if (!cmd) return 0;
  try {
    return host::CallSlot<int32_t>(cmd, CMD_SLOT_GET_SUB_CMD_STATE, index);
  } catch (...) {
    return 0;
  }
}

void CCmdMgr::Start(CCommand* cmd, int32_t index) {
  if (!cmd) return;
  // Set before the call, because a command may finish inside StartSubCmd, as the base one does.
  // Set afterwards, it would leave a finished command current.
  m_pCurCmd = cmd;
  try {
    host::CallSlot<void>(cmd, CMD_SLOT_START_SUB_CMD, index, int32_t{0});
  } catch (...) {
    OnCmdStopped(cmd);
  }
}

void CCmdMgr::Delete(CCommand* cmd) {
  if (!cmd) return;
  // Forgotten before the destroy slot runs, so the manager keeps no pointer to a destroyed
  // command.
  if (m_pCurCmd == cmd) m_pCurCmd = nullptr;
  host::CallSlot<void*>(cmd, CMD_SLOT_DESTROY, CMD_DESTROY_FREE);
}

void CCmdMgr::OnCmdStopped(CCommand* cmd) {
  // Compared first, so that a late stop of an earlier command leaves a newer one current. The stop
  // is counted in either case.
  if (m_pCurCmd == cmd) m_pCurCmd = nullptr;
  ++m_nStopCount;
}

CCommand::CCommand(const char16_t* name, CCmdMgr* mgr) : m_pszName(CopyName(name)), m_pCmdMgr(mgr) {}
CCommand::~CCommand() { delete[] m_pszName; }

void* CCommand::Destroy(uint32_t flags) { return DestroyAs(this, flags); }

const char16_t* CCommand::GetSubCmdName(int32_t index) { return index <= 0 ? m_pszName : nullptr; }
int32_t CCommand::GetSubCmdState(int32_t index) { return index <= 0 ? m_nSubCmdState : 0; }
// The base ends a command through the command's own slot, by number, as the host calls
// a command built by another compiler.
void CCommand::StartSubCmd(int32_t, int32_t) { host::CallSlot<void>(this, CMD_SLOT_STOP_BY_SELF); }
void CCommand::StopBySelf() {
  if (m_pCmdMgr) m_pCmdMgr->OnCmdStopped(this);
}
void CCommand::StopByOther() { host::CallSlot<void>(this, CMD_SLOT_STOP_BY_SELF); }
void CCommand::BreakByOther() { host::CallSlot<void>(this, CMD_SLOT_STOP_BY_SELF); }
void CCommand::Continue() {}
void CCommand::OnLButtonDown(uint32_t, int32_t, int32_t) {}
void CCommand::OnLButtonUp(uint32_t, int32_t, int32_t) {}
void CCommand::OnLButtonDblClk(uint32_t, int32_t, int32_t) {}
void CCommand::OnRButtonDown(uint32_t, int32_t, int32_t) {}
void CCommand::OnRButtonUp(uint32_t, int32_t, int32_t) {}
void CCommand::OnRButtonDblClk(uint32_t, int32_t, int32_t) {}
void CCommand::OnMouseMove(uint32_t, int32_t, int32_t) {}
void CCommand::OnMButtonDown(uint32_t, int32_t, int32_t) {}
void CCommand::OnMButtonUp(uint32_t, int32_t, int32_t) {}
int32_t CCommand::OnMouseWheel(uint32_t, int32_t, int32_t, int32_t) { return 0; }
void CCommand::OnChar(uint32_t, uint32_t, uint32_t) {}
void CCommand::OnKeyDown(uint32_t, uint32_t, uint32_t) {}
void CCommand::OnKeyUp(uint32_t, uint32_t, uint32_t) {}
int32_t CCommand::OnMessage(uint32_t, uintptr_t, intptr_t) { return 0; }
int32_t CCommand::OnCtrlMessage(uint32_t) { return 0; }
int32_t CCommand::OnUpdateCtrlMessage(uint32_t) { return 0; }
const char16_t* CCommand::OnGetCtrlMessageString(uint32_t) { return nullptr; }
void CCommand::ShowPromptMsg() {}
void CCommand::Draw(void*) {}
void CCommand::ShowNavWindow() {}
void CCommand::HideNavWindow() {}
void CCommand::AttachNavWindow() {}
void CCommand::DetachNavWindow() {}
