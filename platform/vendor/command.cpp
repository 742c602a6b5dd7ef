// The stand-in of the host's command base in DataMgr.dll, in the host vendor's ABI: its
// constructor, destructor and base slot members, exported under their decorated names (the
// module-definition file comes from what the plug-in's adapter imports), each forwarding
// through plain C into the simulated host, ZoratHost.dll, on the caller's object.
#include "platform/vendor/sim_c.h"
#include "seam/host_command_abi.h"

CCommand::CCommand(const HostChar* name, CCmdMgr* mgr) { zsim_Command_Construct(this, name, mgr); }
CCommand::~CCommand() { zsim_Command_Destruct(this); }
#define ZSIM_COMMAND_FORWARD_(result, name, params, args) \
  result CCommand::name params { return zsim_Command_##name HOST_COMMAND_PREPEND(this, args); }
HOST_COMMAND_SLOTS(ZSIM_COMMAND_FORWARD_)
#undef ZSIM_COMMAND_FORWARD_
CWnd* CCmdMgr::GetWnd() const { return zsim_CmdMgr_GetWnd(this); }
