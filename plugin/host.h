#pragma once
// The host program's services, as the plug-in calls them (the host's DataMgr and mathlib
// libraries). Each entry gives what passes in, what comes back, and what callers may rely
// on. The implementation behind this header is the simulated host in platform/host/.
//
// Texts are UTF-16 (char16_t). A path uses '\' or '/' as separator on every platform.

#include <cstdint>
#include <string>

class CWnd;  // a window of the toolkit (platform/toolkit)

// ---- UI text -------------------------------------------------------------------------

// gf_Str(key, def) -> the host's interface text for key, else def.
std::u16string gf_Str(const char16_t* key, const char16_t* def);

// ---- Paths ---------------------------------------------------------------------------

// gf_GetWorkPath() -> the host's folder, ending with a separator.
std::u16string gf_GetWorkPath();
// gf_SetPlugPath(path): the plug-in folder; gf_GetPlugPath() returns it (empty until set).
void gf_SetPlugPath(const std::u16string& path);
std::u16string gf_GetPlugPath();

// ---- Marking window ------------------------------------------------------------------

// The window that currently marks (null when none). The host sends it device messages.
CWnd* gf_GetMarkWnd();
void gf_SetMarkWnd(CWnd* wnd);

// ---- Commands ------------------------------------------------------------------------

class CCommand;

// The host's command manager. Its window parents every dialog a command opens.
class CCmdMgr {
public:
  explicit CCmdMgr(CWnd* wnd = nullptr) : m_pWnd(wnd) {}
  CWnd* GetWnd() const { return m_pWnd; }
  void SetWnd(CWnd* wnd) { m_pWnd = wnd; }

  // Start(cmd, index): runs cmd->StartSubCmd(index, 0) as the current command.
  void Start(CCommand* cmd, int32_t index);
  // The command that is running (null once it has stopped itself).
  CCommand* GetCurCmd() const { return m_pCurCmd; }
  // Called by CCommand::StopBySelf.
  void OnCmdStopped(CCommand* cmd);
  // Number of commands that ended themselves since the manager was made.
  int GetStopCount() const { return m_nStopCount; }

private:
  CWnd* m_pWnd;
  CCommand* m_pCurCmd = nullptr;
  int m_nStopCount = 0;
};

// gf_GetCmdMgr() -> the host's one command manager (never null).
CCmdMgr* gf_GetCmdMgr();

// The host's command base. The layout of its first fields is the host's; on the 32-bit
// target: vtable 0, m_nCmdType 4, m_nCmdFlags 8, m_pszName 12, m_pCmdMgr 16,
// m_nSubCmdCount 20, m_nSubCmdState 24.
class CCommand {
public:
  // name is copied; mgr is not owned.
  CCommand(const char16_t* name, CCmdMgr* mgr);
  virtual ~CCommand();

  // Host defaults, in the host's slot order.
  virtual const char16_t* GetSubCmdName(int32_t index);
  // -> m_nSubCmdState for index 0 or less, else 0.
  virtual int32_t GetSubCmdState(int32_t index);
  virtual void StartSubCmd(int32_t index, int32_t arg);
  // Ends the command in the host (tells the manager).
  virtual void StopBySelf();
  virtual void StopByOther();
  virtual void BreakByOther();
  virtual void Continue();
  virtual void OnLButtonDown(uint32_t flags, int32_t x, int32_t y);
  virtual void OnLButtonUp(uint32_t flags, int32_t x, int32_t y);
  virtual void OnLButtonDblClk(uint32_t flags, int32_t x, int32_t y);
  virtual void OnRButtonDown(uint32_t flags, int32_t x, int32_t y);
  virtual void OnRButtonUp(uint32_t flags, int32_t x, int32_t y);
  virtual void OnRButtonDblClk(uint32_t flags, int32_t x, int32_t y);
  virtual void OnMouseMove(uint32_t flags, int32_t x, int32_t y);
  virtual void OnMButtonDown(uint32_t flags, int32_t x, int32_t y);
  virtual void OnMButtonUp(uint32_t flags, int32_t x, int32_t y);
  virtual int32_t OnMouseWheel(uint32_t flags, int32_t delta, int32_t x, int32_t y);
  virtual void OnChar(uint32_t ch, uint32_t repeat, uint32_t flags);
  virtual void OnKeyDown(uint32_t key, uint32_t repeat, uint32_t flags);
  virtual void OnKeyUp(uint32_t key, uint32_t repeat, uint32_t flags);
  virtual int32_t OnMessage(uint32_t msg, uintptr_t wparam, intptr_t lparam);
  virtual int32_t OnCtrlMessage(uint32_t id);
  virtual int32_t OnUpdateCtrlMessage(uint32_t id);
  virtual const char16_t* OnGetCtrlMessageString(uint32_t id);
  virtual void ShowPromptMsg();
  virtual void Draw(void* dc);
  virtual void ShowNavWindow();
  virtual void HideNavWindow();
  virtual void AttachNavWindow();
  virtual void DetachNavWindow();

  const char16_t* GetName() const { return m_pszName; }
  CCmdMgr* GetCmdMgr() const { return m_pCmdMgr; }

  CCommand(const CCommand&) = delete;
  CCommand& operator=(const CCommand&) = delete;

protected:
  int32_t m_nCmdType = 0;
  int32_t m_nCmdFlags = 0;
  char16_t* m_pszName;  // owned, zero-terminated
  CCmdMgr* m_pCmdMgr;
  int32_t m_nSubCmdCount = 1;
  int32_t m_nSubCmdState = 1;  // the host shows the command enabled
};
