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
#define ZSIM_COMMAND_DEFINE_(result, name, params, args)                   \
  result zsim_Command_##name HOST_COMMAND_PREPEND(CCommand* cmd, params) { \
    return cmd->CCommand::name args;                                       \
  }
HOST_COMMAND_SLOTS(ZSIM_COMMAND_DEFINE_)
#undef ZSIM_COMMAND_DEFINE_
CWnd* zsim_CmdMgr_GetWnd(const CCmdMgr* mgr) { return mgr->GetWnd(); }
}
