// The simulated host's command base through plain C, for the stand-in DataMgr.dll: the
// host's own base (platform/host/commands.cpp) run on the caller's object. Nothing here
// throws: the base's constructor keeps no name when it has no memory for one.
#include <new>

#include "platform/vendor/sim_c.h"
#include "seam/host_command.h"

extern "C" {
void zsim_Command_Construct(CCommand* cmd, const HostChar* name, CCmdMgr* mgr) { new (cmd) CCommand(name, mgr); }
// The base's part of slot 0, without freeing: the object's memory is its maker's.
void zsim_Command_Destruct(CCommand* cmd) { cmd->CCommand::Destroy(0); }
const HostChar* zsim_Command_GetSubCmdName(CCommand* cmd, int index) { return cmd->CCommand::GetSubCmdName(index); }
int zsim_Command_GetSubCmdState(CCommand* cmd, int index) { return cmd->CCommand::GetSubCmdState(index); }
void zsim_Command_StartSubCmd(CCommand* cmd, int index, int arg) { cmd->CCommand::StartSubCmd(index, arg); }
void zsim_Command_StopBySelf(CCommand* cmd) { cmd->CCommand::StopBySelf(); }
void zsim_Command_StopByOther(CCommand* cmd) { cmd->CCommand::StopByOther(); }
void zsim_Command_BreakByOther(CCommand* cmd) { cmd->CCommand::BreakByOther(); }
void zsim_Command_Continue(CCommand* cmd) { cmd->CCommand::Continue(); }
void zsim_Command_OnLButtonDown(CCommand* cmd, unsigned int flags, int x, int y) { cmd->CCommand::OnLButtonDown(flags, x, y); }
void zsim_Command_OnLButtonUp(CCommand* cmd, unsigned int flags, int x, int y) { cmd->CCommand::OnLButtonUp(flags, x, y); }
void zsim_Command_OnLButtonDblClk(CCommand* cmd, unsigned int flags, int x, int y) { cmd->CCommand::OnLButtonDblClk(flags, x, y); }
void zsim_Command_OnRButtonDown(CCommand* cmd, unsigned int flags, int x, int y) { cmd->CCommand::OnRButtonDown(flags, x, y); }
void zsim_Command_OnRButtonUp(CCommand* cmd, unsigned int flags, int x, int y) { cmd->CCommand::OnRButtonUp(flags, x, y); }
void zsim_Command_OnRButtonDblClk(CCommand* cmd, unsigned int flags, int x, int y) { cmd->CCommand::OnRButtonDblClk(flags, x, y); }
void zsim_Command_OnMouseMove(CCommand* cmd, unsigned int flags, int x, int y) { cmd->CCommand::OnMouseMove(flags, x, y); }
void zsim_Command_OnMButtonDown(CCommand* cmd, unsigned int flags, int x, int y) { cmd->CCommand::OnMButtonDown(flags, x, y); }
void zsim_Command_OnMButtonUp(CCommand* cmd, unsigned int flags, int x, int y) { cmd->CCommand::OnMButtonUp(flags, x, y); }
int zsim_Command_OnMouseWheel(CCommand* cmd, unsigned int flags, int delta, int x, int y) { return cmd->CCommand::OnMouseWheel(flags, delta, x, y); }
void zsim_Command_OnChar(CCommand* cmd, unsigned int ch, unsigned int repeat, unsigned int flags) { cmd->CCommand::OnChar(ch, repeat, flags); }
void zsim_Command_OnKeyDown(CCommand* cmd, unsigned int key, unsigned int repeat, unsigned int flags) { cmd->CCommand::OnKeyDown(key, repeat, flags); }
void zsim_Command_OnKeyUp(CCommand* cmd, unsigned int key, unsigned int repeat, unsigned int flags) { cmd->CCommand::OnKeyUp(key, repeat, flags); }
int zsim_Command_OnMessage(CCommand* cmd, unsigned int msg, unsigned int wparam, int lparam) { return cmd->CCommand::OnMessage(msg, wparam, lparam); }
int zsim_Command_OnCtrlMessage(CCommand* cmd, unsigned int id) { return cmd->CCommand::OnCtrlMessage(id); }
int zsim_Command_OnUpdateCtrlMessage(CCommand* cmd, unsigned int id) { return cmd->CCommand::OnUpdateCtrlMessage(id); }
const HostChar* zsim_Command_OnGetCtrlMessageString(CCommand* cmd, unsigned int id) { return cmd->CCommand::OnGetCtrlMessageString(id); }
void zsim_Command_ShowPromptMsg(CCommand* cmd) { cmd->CCommand::ShowPromptMsg(); }
void zsim_Command_Draw(CCommand* cmd, void* dc) { cmd->CCommand::Draw(dc); }
void zsim_Command_ShowNavWindow(CCommand* cmd) { cmd->CCommand::ShowNavWindow(); }
void zsim_Command_HideNavWindow(CCommand* cmd) { cmd->CCommand::HideNavWindow(); }
void zsim_Command_AttachNavWindow(CCommand* cmd) { cmd->CCommand::AttachNavWindow(); }
void zsim_Command_DetachNavWindow(CCommand* cmd) { cmd->CCommand::DetachNavWindow(); }
CWnd* zsim_CmdMgr_GetWnd(const CCmdMgr* mgr) { return mgr->GetWnd(); }
}
