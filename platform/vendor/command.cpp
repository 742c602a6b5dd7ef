// The stand-in of the host's command base in DataMgr.dll, in the host vendor's ABI: its
// constructor, destructor and base slot members, exported under their decorated names (the
// module-definition file comes from what the plug-in's adapter imports), each forwarding
// through plain C into the simulated host, ZoratHost.dll, on the caller's object.
#include "platform/vendor/sim_c.h"
#include "seam/host_command_abi.h"

CCommand::CCommand(const HostChar* name, CCmdMgr* mgr) { zsim_Command_Construct(this, name, mgr); }
CCommand::~CCommand() { zsim_Command_Destruct(this); }
const HostChar* CCommand::GetSubCmdName(int index) { return zsim_Command_GetSubCmdName(this, index); }
int CCommand::GetSubCmdState(int index) { return zsim_Command_GetSubCmdState(this, index); }
void CCommand::StartSubCmd(int index, int arg) { zsim_Command_StartSubCmd(this, index, arg); }
void CCommand::StopBySelf() { zsim_Command_StopBySelf(this); }
void CCommand::StopByOther() { zsim_Command_StopByOther(this); }
void CCommand::BreakByOther() { zsim_Command_BreakByOther(this); }
void CCommand::Continue() { zsim_Command_Continue(this); }
void CCommand::OnLButtonDown(unsigned int flags, int x, int y) { zsim_Command_OnLButtonDown(this, flags, x, y); }
void CCommand::OnLButtonUp(unsigned int flags, int x, int y) { zsim_Command_OnLButtonUp(this, flags, x, y); }
void CCommand::OnLButtonDblClk(unsigned int flags, int x, int y) { zsim_Command_OnLButtonDblClk(this, flags, x, y); }
void CCommand::OnRButtonDown(unsigned int flags, int x, int y) { zsim_Command_OnRButtonDown(this, flags, x, y); }
void CCommand::OnRButtonUp(unsigned int flags, int x, int y) { zsim_Command_OnRButtonUp(this, flags, x, y); }
void CCommand::OnRButtonDblClk(unsigned int flags, int x, int y) { zsim_Command_OnRButtonDblClk(this, flags, x, y); }
void CCommand::OnMouseMove(unsigned int flags, int x, int y) { zsim_Command_OnMouseMove(this, flags, x, y); }
void CCommand::OnMButtonDown(unsigned int flags, int x, int y) { zsim_Command_OnMButtonDown(this, flags, x, y); }
void CCommand::OnMButtonUp(unsigned int flags, int x, int y) { zsim_Command_OnMButtonUp(this, flags, x, y); }
int CCommand::OnMouseWheel(unsigned int flags, int delta, int x, int y) { return zsim_Command_OnMouseWheel(this, flags, delta, x, y); }
void CCommand::OnChar(unsigned int ch, unsigned int repeat, unsigned int flags) { zsim_Command_OnChar(this, ch, repeat, flags); }
void CCommand::OnKeyDown(unsigned int key, unsigned int repeat, unsigned int flags) { zsim_Command_OnKeyDown(this, key, repeat, flags); }
void CCommand::OnKeyUp(unsigned int key, unsigned int repeat, unsigned int flags) { zsim_Command_OnKeyUp(this, key, repeat, flags); }
int CCommand::OnMessage(unsigned int msg, unsigned int wparam, int lparam) { return zsim_Command_OnMessage(this, msg, wparam, lparam); }
int CCommand::OnCtrlMessage(unsigned int id) { return zsim_Command_OnCtrlMessage(this, id); }
int CCommand::OnUpdateCtrlMessage(unsigned int id) { return zsim_Command_OnUpdateCtrlMessage(this, id); }
const HostChar* CCommand::OnGetCtrlMessageString(unsigned int id) { return zsim_Command_OnGetCtrlMessageString(this, id); }
void CCommand::ShowPromptMsg() { zsim_Command_ShowPromptMsg(this); }
void CCommand::Draw(void* dc) { zsim_Command_Draw(this, dc); }
void CCommand::ShowNavWindow() { zsim_Command_ShowNavWindow(this); }
void CCommand::HideNavWindow() { zsim_Command_HideNavWindow(this); }
void CCommand::AttachNavWindow() { zsim_Command_AttachNavWindow(this); }
void CCommand::DetachNavWindow() { zsim_Command_DetachNavWindow(this); }
CWnd* CCmdMgr::GetWnd() const { return zsim_CmdMgr_GetWnd(this); }
