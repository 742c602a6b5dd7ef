// The plug-in's side of the host's command base in a build against the host's libraries.
// The command object is the plug-in's: made with its allocator and freed by its slot 0,
// with its own table. The base's constructor, destructor and the slot members the command
// does not override are the host's, run on that object through the adapter
// (plugin/adapter/command.cpp).
#include "plugin/adapter/adapter.h"
#include "seam/host_command.h"

// The host's constructor sets the host's own table while it runs, as every constructor
// does; the object keeps the plug-in's table.
CCommand::CCommand(const char16_t* name, CCmdMgr* mgr) : m_pszName(nullptr), m_pCmdMgr(mgr) {
  void* const table = *reinterpret_cast<void**>(this);
  tva_Command_Construct(this, name, mgr);
  *reinterpret_cast<void**>(this) = table;
}
CCommand::~CCommand() { tva_Command_Destruct(this); }

void* CCommand::Destroy(uint32_t flags) { return DestroyAs(this, flags); }
const char16_t* CCommand::GetSubCmdName(int32_t index) { return tva_Command_GetSubCmdName(this, index); }
int32_t CCommand::GetSubCmdState(int32_t index) { return tva_Command_GetSubCmdState(this, index); }
void CCommand::StartSubCmd(int32_t index, int32_t arg) { tva_Command_StartSubCmd(this, index, arg); }
void CCommand::StopBySelf() { tva_Command_StopBySelf(this); }
void CCommand::StopByOther() { tva_Command_StopByOther(this); }
void CCommand::BreakByOther() { tva_Command_BreakByOther(this); }
void CCommand::Continue() { tva_Command_Continue(this); }
void CCommand::OnLButtonDown(uint32_t flags, int32_t x, int32_t y) { tva_Command_OnLButtonDown(this, flags, x, y); }
void CCommand::OnLButtonUp(uint32_t flags, int32_t x, int32_t y) { tva_Command_OnLButtonUp(this, flags, x, y); }
void CCommand::OnLButtonDblClk(uint32_t flags, int32_t x, int32_t y) { tva_Command_OnLButtonDblClk(this, flags, x, y); }
void CCommand::OnRButtonDown(uint32_t flags, int32_t x, int32_t y) { tva_Command_OnRButtonDown(this, flags, x, y); }
void CCommand::OnRButtonUp(uint32_t flags, int32_t x, int32_t y) { tva_Command_OnRButtonUp(this, flags, x, y); }
void CCommand::OnRButtonDblClk(uint32_t flags, int32_t x, int32_t y) { tva_Command_OnRButtonDblClk(this, flags, x, y); }
void CCommand::OnMouseMove(uint32_t flags, int32_t x, int32_t y) { tva_Command_OnMouseMove(this, flags, x, y); }
void CCommand::OnMButtonDown(uint32_t flags, int32_t x, int32_t y) { tva_Command_OnMButtonDown(this, flags, x, y); }
void CCommand::OnMButtonUp(uint32_t flags, int32_t x, int32_t y) { tva_Command_OnMButtonUp(this, flags, x, y); }
int32_t CCommand::OnMouseWheel(uint32_t flags, int32_t delta, int32_t x, int32_t y) { return tva_Command_OnMouseWheel(this, flags, delta, x, y); }
void CCommand::OnChar(uint32_t ch, uint32_t repeat, uint32_t flags) { tva_Command_OnChar(this, ch, repeat, flags); }
void CCommand::OnKeyDown(uint32_t key, uint32_t repeat, uint32_t flags) { tva_Command_OnKeyDown(this, key, repeat, flags); }
void CCommand::OnKeyUp(uint32_t key, uint32_t repeat, uint32_t flags) { tva_Command_OnKeyUp(this, key, repeat, flags); }
int32_t CCommand::OnMessage(uint32_t msg, uintptr_t wparam, intptr_t lparam) { return tva_Command_OnMessage(this, msg, wparam, lparam); }
int32_t CCommand::OnCtrlMessage(uint32_t id) { return tva_Command_OnCtrlMessage(this, id); }
int32_t CCommand::OnUpdateCtrlMessage(uint32_t id) { return tva_Command_OnUpdateCtrlMessage(this, id); }
const char16_t* CCommand::OnGetCtrlMessageString(uint32_t id) { return tva_Command_OnGetCtrlMessageString(this, id); }
void CCommand::ShowPromptMsg() { tva_Command_ShowPromptMsg(this); }
void CCommand::Draw(void* dc) { tva_Command_Draw(this, dc); }
void CCommand::ShowNavWindow() { tva_Command_ShowNavWindow(this); }
void CCommand::HideNavWindow() { tva_Command_HideNavWindow(this); }
void CCommand::AttachNavWindow() { tva_Command_AttachNavWindow(this); }
void CCommand::DetachNavWindow() { tva_Command_DetachNavWindow(this); }

CWnd* CCmdMgr::GetWnd() const { return tva_CmdMgr_GetWnd(this); }
