#pragma once
// The host's command base and its command manager (the host's DataMgr library).
//
// The host calls a command only through the command's table of virtual slots, laid out as
// the host's own compiler lays out CCommand on the 32-bit target: exactly the 31 slots of
// CommandSlot, in that order, and every one with the host's member calling convention
// (`this` in ECX, the callee removes its arguments from the stack). Slot 0 is the host's
// one deleting destructor. A C++ virtual destructor would take two slots with this compiler,
// so the base declares slot 0 as an ordinary virtual function, as a COM interface declares
// Release, and a command class overrides it with DestroyAs. The destructor itself is
// not virtual and not public: only slot 0 destroys a command.
//
// Base fields on the 32-bit target: table pointer 0, m_nCmdType 4, m_nCmdFlags 8,
// m_pszName 12, m_pCmdMgr 16, m_nSubCmdCount 20, m_nSubCmdState 24.

#include <cstddef>
#include <cstdint>
#include <new>
#include <type_traits>

#include "seam/host_command_slots.h"
#include "seam/host_state.h"
#include "seam/host_thiscall.h"

class CWnd;  // a window of the toolkit (platform/toolkit)

// The slots of the host's table, by number.
enum CommandSlot : int {
  CMD_SLOT_DESTROY = 0,
  CMD_SLOT_GET_SUB_CMD_NAME = 1,
  CMD_SLOT_GET_SUB_CMD_STATE = 2,
  CMD_SLOT_START_SUB_CMD = 3,
  CMD_SLOT_STOP_BY_SELF = 4,
  CMD_SLOT_DETACH_NAV_WINDOW = 30,
  CMD_SLOT_COUNT = 31,
};
#define HOST_COMMAND_COUNT_(result, name, params, args) +1
static_assert(1 HOST_COMMAND_SLOTS(HOST_COMMAND_COUNT_) == CMD_SLOT_COUNT, "slot 0 and the listed slots");
#undef HOST_COMMAND_COUNT_

// The flags of slot 0: with CMD_DESTROY_FREE the object's memory is freed after the object
// is destroyed.
constexpr uint32_t CMD_DESTROY_FREE = 1;

class CCommand;

// The host's command manager. Its window parents every dialog a command opens. It calls
// its commands through their slots by number, never through this compiler's own virtual
// calls, and no exception of a command passes it.
class CCmdMgr {
public:
  explicit CCmdMgr(CWnd* wnd = nullptr) : m_pWnd(wnd) {}
  // GetWnd() -> the window that parents the dialogs of the commands (a host function, as
  // the manager's layout is the host's).
  CWnd* GetWnd() const;
  void SetWnd(CWnd* wnd) { m_pWnd = wnd; }

  // GetSubCmdState(cmd, index) -> slot 2 of cmd; 0 for a null command or one that fails.
  int32_t GetSubCmdState(CCommand* cmd, int32_t index);
  // Start(cmd, index): runs slot 3, StartSubCmd(index, 0), as the current command. A command
  // that fails instead of ending itself is ended here.
  void Start(CCommand* cmd, int32_t index);
  // Delete(cmd): slot 0 with CMD_DESTROY_FREE, as the host deletes a command it owns.
  void Delete(CCommand* cmd);
  // The command that is running (null once it has stopped itself).
  CCommand* GetCurCmd() const { return m_pCurCmd; }
  // Called by CCommand::StopBySelf.
  void OnCmdStopped(CCommand* cmd);
  // Number of commands that ended since the manager was made.
  int GetStopCount() const { return m_nStopCount; }

private:
  CWnd* m_pWnd;
  CCommand* m_pCurCmd = nullptr;
  int m_nStopCount = 0;
};

// gf_GetCmdMgr(): seam/host_state.h.

// The host's command base.
class CCommand {
public:
  // name is copied (no name is kept when there is no memory for it: GetSubCmdName then
  // gives null); mgr is not owned.
  CCommand(const char16_t* name, CCmdMgr* mgr);

  // Slot 0: destroys a plain CCommand (a command class overrides it with DestroyAs);
  // -> this.
  virtual void* HOST_THISCALL Destroy(uint32_t flags);
  // Host defaults, slots 1 to 30 in the host's order (seam/host_command_slots.h). Among
  // them GetSubCmdState(index) -> m_nSubCmdState for index 0 or less, else 0; StopBySelf()
  // ends the command in the host (tells the manager).
#define HOST_COMMAND_DECLARE_(result, name, params, args) virtual result HOST_THISCALL name params;
  HOST_COMMAND_SLOTS(HOST_COMMAND_DECLARE_)
#undef HOST_COMMAND_DECLARE_

  const char16_t* GetName() const { return m_pszName; }
  CCmdMgr* GetCmdMgr() const { return m_pCmdMgr; }

  CCommand(const CCommand&) = delete;
  CCommand& operator=(const CCommand&) = delete;

protected:
  // Releases the name. Run by slot 0 (or by a derived object's own end).
  ~CCommand();

  // Slot 0 of a command class T, made with new T: runs T's destructor, then frees the memory
  // when flags has CMD_DESTROY_FREE; -> the object's address. T is final, so that the object
  // is exactly a T.
  template <class T>
  static void* DestroyAs(T* self, uint32_t flags) {
    static_assert(std::is_final_v<T> || std::is_same_v<T, CCommand>);
    self->T::~T();
    if (flags & CMD_DESTROY_FREE) ::operator delete(static_cast<void*>(self));
    return self;
  }

  int32_t m_nCmdType = 0;
  int32_t m_nCmdFlags = 0;
  char16_t* m_pszName;  // owned, zero-terminated
  CCmdMgr* m_pCmdMgr;
  int32_t m_nSubCmdCount = 1;
  int32_t m_nSubCmdState = 1;  // the host shows the command enabled
};
