// The adapter's part for the host's command base in DataMgr.dll: compiled in the host
// vendor's ABI from the seam's declarations, so each call below is to the library's member
// under its decorated name, thiscall, on the plug-in's command object. The base's slot
// members are called non-virtually: the object's table is the plug-in's, and these are the
// host's base implementations that it points at.
#include "plugin/adapter/adapter.h"
#include "plugin/adapter/placement_new.h"
#include "seam/host_command_abi.h"

extern "C" {
void tva_Command_Construct(CCommand* cmd, const HostChar* name, CCmdMgr* mgr) { new (cmd) CCommand(name, mgr); }
void tva_Command_Destruct(CCommand* cmd) { cmd->CCommand::~CCommand(); }
#define TVA_COMMAND_DEFINE_(result, name, params, args)                   \
  result tva_Command_##name HOST_COMMAND_PREPEND(CCommand* cmd, params) { \
    return cmd->CCommand::name args;                                      \
  }
HOST_COMMAND_SLOTS(TVA_COMMAND_DEFINE_)
#undef TVA_COMMAND_DEFINE_
CWnd* tva_CmdMgr_GetWnd(const CCmdMgr* mgr) { return mgr->GetWnd(); }
}
