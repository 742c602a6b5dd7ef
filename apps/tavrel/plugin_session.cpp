/*
 * Sends the start-up messages through the plug-in's entry function one after another, then takes
 * the command it offers and starts sub-command 0. The first step that fails returns its reason, so
 * a later message goes out only after the earlier ones were answered.
 */
#include "apps/tavrel/plugin_session.h"

#include <memory>

#include "plugin/entry.h"
#include "seam/host.h"

namespace cli {
namespace {
constexpr uint32_t kHostVersion = 0x2000000;

// The answer comes back in the field that carried the value in; answer is left as it was when the
// call fails.
bool Ask(int32_t type, int32_t value, void* data, int32_t& answer) {
  PlugMsg msg{type, value, data};
  if (Zorat2PlugMain(&msg) != PLUG_OK) return false;
  answer = msg.nValue;
  return true;
}

// The host deletes a command it owns through the command manager.
struct CommandDeleter {
  void operator()(CCommand* cmd) const { gf_GetCmdMgr()->Delete(cmd); }
};
}  // namespace

std::string RunPluginCommand() {
  char16_t name[256] = {};
  int32_t answer = 0;
  if (!Ask(PLUG_MSG_NAME, 0, name, answer) || !Ask(PLUG_MSG_VERSION, 0, nullptr, answer))
    return "the plug-in does not answer the host's start-up messages";
  PlugCompatInfo compat{};
  const std::u16string host = PLUG_HOST_NAME;
  // copy writes no terminator; the zeroed struct supplies it.
  host.copy(compat.szName, host.size());
  compat.nVersion = kHostVersion;
  if (!Ask(PLUG_MSG_COMPAT, 0, &compat, answer) || answer != 1) return "the plug-in is not compatible with the host";
  if (!Ask(PLUG_MSG_AVAILABLE, 0, nullptr, answer) || answer != 1) return "the plug-in is not available";
  auto info = std::make_unique<PlugCmdInfo>();
  if (!Ask(PLUG_MSG_COMMAND, 0, info.get(), answer) || !info->pCmd) return "the plug-in offers no command";
  CCmdMgr* mgr = gf_GetCmdMgr();
  // From here on both returns delete the command, also when it was never started.
  std::unique_ptr<CCommand, CommandDeleter> command(info->pCmd);
  if (mgr->GetSubCmdState(command.get(), 0) == 0) return "the plug-in's command is not available: no marking device";
  mgr->Start(command.get(), 0);
  return "";
}
}  // namespace cli
