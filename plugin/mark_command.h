#pragma once
// The plug-in's one command: it opens the marking dialog.

#include <cstdint>

#include "plugin/host.h"

class CMarkCommand : public CCommand {
public:
  CMarkCommand(const char16_t* name, CCmdMgr* mgr);

  // The base's state for index 0 or less while a marking device exists, else 0.
  int32_t GetSubCmdState(int32_t index) override;
  // Index 0 runs the marking dialog modally as the host's marking window; every index
  // ends the command.
  void StartSubCmd(int32_t index, int32_t arg) override;
};
