#pragma once
// The plug-in's one command: it opens the marking dialog.

#include <cstdint>

#include "seam/host.h"

class CMarkCommand final : public CCommand {
public:
  // Throws std::bad_alloc when the host's base could not keep the name.
  CMarkCommand(const char16_t* name, CCmdMgr* mgr);
  ~CMarkCommand() = default;

  // Slot 0: the host deletes the command through it.
  void* HOST_THISCALL Destroy(uint32_t flags) override;
  // The base's state for index 0 or less while a marking device exists, else 0.
  int32_t HOST_THISCALL GetSubCmdState(int32_t index) override;
  // Index 0 runs the marking dialog modally as the host's marking window; every index
  // ends the command. Nothing is thrown to the host: when the dialog cannot be made or
  // fails while it runs, it is destroyed, the host's marking window is given back, the
  // user is told in a message box naming the plug-in, and the command ends as after a
  // closed dialog.
  void HOST_THISCALL StartSubCmd(int32_t index, int32_t arg) override;
};
