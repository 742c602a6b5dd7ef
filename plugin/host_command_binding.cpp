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
#define TVA_COMMAND_FORWARD_(result, name, params, args) \
  result CCommand::name params { return tva_Command_##name HOST_COMMAND_PREPEND(this, args); }
HOST_COMMAND_SLOTS(TVA_COMMAND_FORWARD_)
#undef TVA_COMMAND_FORWARD_

CWnd* CCmdMgr::GetWnd() const { return tva_CmdMgr_GetWnd(this); }
