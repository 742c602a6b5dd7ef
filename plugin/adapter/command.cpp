// The adapter's part for the host's command base in DataMgr.dll: compiled in the host
// vendor's ABI from the seam's declarations, so each call below is to the library's member
// under its decorated name, thiscall, on the plug-in's command object. The base's slot
// members are called non-virtually: the object's table is the plug-in's, and these are the
// host's base implementations that it points at.
#include "plugin/adapter/adapter.h"
#include "seam/host_command_abi.h"

// The host's constructor runs on memory the plug-in holds (its command object).
inline void* operator new(decltype(sizeof 0), void* where) noexcept { return where; }

extern "C" {
void tva_Command_Construct(CCommand* cmd, const HostChar* name, CCmdMgr* mgr) { new (cmd) CCommand(name, mgr); }
void tva_Command_Destruct(CCommand* cmd) { cmd->CCommand::~CCommand(); }
const HostChar* tva_Command_GetSubCmdName(CCommand* cmd, int index) { return cmd->CCommand::GetSubCmdName(index); }
int tva_Command_GetSubCmdState(CCommand* cmd, int index) { return cmd->CCommand::GetSubCmdState(index); }
void tva_Command_StartSubCmd(CCommand* cmd, int index, int arg) { cmd->CCommand::StartSubCmd(index, arg); }
void tva_Command_StopBySelf(CCommand* cmd) { cmd->CCommand::StopBySelf(); }
void tva_Command_StopByOther(CCommand* cmd) { cmd->CCommand::StopByOther(); }
void tva_Command_BreakByOther(CCommand* cmd) { cmd->CCommand::BreakByOther(); }
void tva_Command_Continue(CCommand* cmd) { cmd->CCommand::Continue(); }
void tva_Command_OnLButtonDown(CCommand* cmd, unsigned int flags, int x, int y) { cmd->CCommand::OnLButtonDown(flags, x, y); }
void tva_Command_OnLButtonUp(CCommand* cmd, unsigned int flags, int x, int y) { cmd->CCommand::OnLButtonUp(flags, x, y); }
void tva_Command_OnLButtonDblClk(CCommand* cmd, unsigned int flags, int x, int y) { cmd->CCommand::OnLButtonDblClk(flags, x, y); }
void tva_Command_OnRButtonDown(CCommand* cmd, unsigned int flags, int x, int y) { cmd->CCommand::OnRButtonDown(flags, x, y); }
void tva_Command_OnRButtonUp(CCommand* cmd, unsigned int flags, int x, int y) { cmd->CCommand::OnRButtonUp(flags, x, y); }
void tva_Command_OnRButtonDblClk(CCommand* cmd, unsigned int flags, int x, int y) { cmd->CCommand::OnRButtonDblClk(flags, x, y); }
void tva_Command_OnMouseMove(CCommand* cmd, unsigned int flags, int x, int y) { cmd->CCommand::OnMouseMove(flags, x, y); }
void tva_Command_OnMButtonDown(CCommand* cmd, unsigned int flags, int x, int y) { cmd->CCommand::OnMButtonDown(flags, x, y); }
void tva_Command_OnMButtonUp(CCommand* cmd, unsigned int flags, int x, int y) { cmd->CCommand::OnMButtonUp(flags, x, y); }
int tva_Command_OnMouseWheel(CCommand* cmd, unsigned int flags, int delta, int x, int y) { return cmd->CCommand::OnMouseWheel(flags, delta, x, y); }
void tva_Command_OnChar(CCommand* cmd, unsigned int ch, unsigned int repeat, unsigned int flags) { cmd->CCommand::OnChar(ch, repeat, flags); }
void tva_Command_OnKeyDown(CCommand* cmd, unsigned int key, unsigned int repeat, unsigned int flags) { cmd->CCommand::OnKeyDown(key, repeat, flags); }
void tva_Command_OnKeyUp(CCommand* cmd, unsigned int key, unsigned int repeat, unsigned int flags) { cmd->CCommand::OnKeyUp(key, repeat, flags); }
int tva_Command_OnMessage(CCommand* cmd, unsigned int msg, unsigned int wparam, int lparam) { return cmd->CCommand::OnMessage(msg, wparam, lparam); }
int tva_Command_OnCtrlMessage(CCommand* cmd, unsigned int id) { return cmd->CCommand::OnCtrlMessage(id); }
int tva_Command_OnUpdateCtrlMessage(CCommand* cmd, unsigned int id) { return cmd->CCommand::OnUpdateCtrlMessage(id); }
const HostChar* tva_Command_OnGetCtrlMessageString(CCommand* cmd, unsigned int id) { return cmd->CCommand::OnGetCtrlMessageString(id); }
void tva_Command_ShowPromptMsg(CCommand* cmd) { cmd->CCommand::ShowPromptMsg(); }
void tva_Command_Draw(CCommand* cmd, void* dc) { cmd->CCommand::Draw(dc); }
void tva_Command_ShowNavWindow(CCommand* cmd) { cmd->CCommand::ShowNavWindow(); }
void tva_Command_HideNavWindow(CCommand* cmd) { cmd->CCommand::HideNavWindow(); }
void tva_Command_AttachNavWindow(CCommand* cmd) { cmd->CCommand::AttachNavWindow(); }
void tva_Command_DetachNavWindow(CCommand* cmd) { cmd->CCommand::DetachNavWindow(); }
CWnd* tva_CmdMgr_GetWnd(const CCmdMgr* mgr) { return mgr->GetWnd(); }
}
