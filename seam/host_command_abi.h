#pragma once
// The host's command base and the member of its command manager that the plug-in calls, as
// the host's DataMgr library declares them, for the code built in the host vendor's ABI
// (plugin/adapter/, platform/vendor/): what decides their decorated names, the table and
// the base's size. Slot 0 is the base's virtual destructor, which takes one slot with this
// compiler; the other 30 follow in the host's order (seam/host_command_slots.h). The
// plug-in's code sees the classes as seam/host_command.h declares them: its command's table
// is its own, and the base's members that the table points at call these on the command
// object, non-virtually.

#include "seam/host_char.h"
#include "seam/host_command_slots.h"

class CWnd;

class CCmdMgr {
public:
  CWnd* GetWnd() const;
};

class CCommand {
public:
  CCommand(const HostChar* name, CCmdMgr* mgr);
  virtual ~CCommand();
#define HOST_COMMAND_DECLARE_(result, name, params, args) virtual result name params;
  HOST_COMMAND_SLOTS(HOST_COMMAND_DECLARE_)
#undef HOST_COMMAND_DECLARE_

protected:
  int m_nCmdType;
  int m_nCmdFlags;
  HostChar* m_pszName;
  CCmdMgr* m_pCmdMgr;
  int m_nSubCmdCount;
  int m_nSubCmdState;
};
static_assert(sizeof(CCommand) == 28, "the table pointer and the six base fields");
