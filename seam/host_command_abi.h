#pragma once
// The host's command base and the member of its command manager that the plug-in calls, as
// the host's DataMgr library declares them, for the code built in the host vendor's ABI
// (plugin/adapter/, platform/vendor/): what decides their decorated names, the table and
// the base's size. Slot 0 is the base's virtual destructor, which takes one slot with this
// compiler; the other 30 follow in the host's order (seam/host_command.h). The plug-in's
// code sees the classes as seam/host_command.h declares them: its command's table is its
// own, and the base's members that the table points at call these on the command object,
// non-virtually.

#include "seam/host_char.h"

class CWnd;

class CCmdMgr {
public:
  CWnd* GetWnd() const;
};

class CCommand {
public:
  CCommand(const HostChar* name, CCmdMgr* mgr);
  virtual ~CCommand();
  virtual const HostChar* GetSubCmdName(int index);
  virtual int GetSubCmdState(int index);
  virtual void StartSubCmd(int index, int arg);
  virtual void StopBySelf();
  virtual void StopByOther();
  virtual void BreakByOther();
  virtual void Continue();
  virtual void OnLButtonDown(unsigned int flags, int x, int y);
  virtual void OnLButtonUp(unsigned int flags, int x, int y);
  virtual void OnLButtonDblClk(unsigned int flags, int x, int y);
  virtual void OnRButtonDown(unsigned int flags, int x, int y);
  virtual void OnRButtonUp(unsigned int flags, int x, int y);
  virtual void OnRButtonDblClk(unsigned int flags, int x, int y);
  virtual void OnMouseMove(unsigned int flags, int x, int y);
  virtual void OnMButtonDown(unsigned int flags, int x, int y);
  virtual void OnMButtonUp(unsigned int flags, int x, int y);
  virtual int OnMouseWheel(unsigned int flags, int delta, int x, int y);
  virtual void OnChar(unsigned int ch, unsigned int repeat, unsigned int flags);
  virtual void OnKeyDown(unsigned int key, unsigned int repeat, unsigned int flags);
  virtual void OnKeyUp(unsigned int key, unsigned int repeat, unsigned int flags);
  virtual int OnMessage(unsigned int msg, unsigned int wparam, int lparam);
  virtual int OnCtrlMessage(unsigned int id);
  virtual int OnUpdateCtrlMessage(unsigned int id);
  virtual const HostChar* OnGetCtrlMessageString(unsigned int id);
  virtual void ShowPromptMsg();
  virtual void Draw(void* dc);
  virtual void ShowNavWindow();
  virtual void HideNavWindow();
  virtual void AttachNavWindow();
  virtual void DetachNavWindow();

protected:
  int m_nCmdType;
  int m_nCmdFlags;
  HostChar* m_pszName;
  CCmdMgr* m_pCmdMgr;
  int m_nSubCmdCount;
  int m_nSubCmdState;
};
static_assert(sizeof(CCommand) == 28, "the table pointer and the six base fields");
