#include "apps/tavrel/plugin_session.h"

#include <memory>

#include "plugin/entry.h"
#include "plugin/host.h"

namespace cli {
namespace {
constexpr uint32_t kHostVersion = 0x2000000;

bool Ask(int32_t type, int32_t value, void* data, int32_t& answer) {
  PlugMsg msg{type, value, data};
  if (Zorat2PlugMain(&msg) != PLUG_OK) return false;
  answer = msg.nValue;
  return true;
}
}  // namespace

std::string RunPluginCommand() {
  char16_t name[256] = {};
  int32_t answer = 0;
  if (!Ask(1, 0, name, answer) || !Ask(2, 0, nullptr, answer))
    return "the plug-in does not answer the host's start-up messages";
  PlugCompatInfo compat{};
  const std::u16string host = u"ZORAT";
  host.copy(compat.szName, host.size());
  compat.nVersion = kHostVersion;
  if (!Ask(3, 0, &compat, answer) || answer != 1) return "the plug-in is not compatible with the host";
  if (!Ask(10, 0, nullptr, answer) || answer != 1) return "the plug-in is not available";
  auto info = std::make_unique<PlugCmdInfo>();
  if (!Ask(11, 0, info.get(), answer) || !info->pCmd) return "the plug-in offers no command";
  std::unique_ptr<CCommand> command(info->pCmd);
  if (command->GetSubCmdState(0) == 0) return "the plug-in's command is not available: no marking device";
  gf_GetCmdMgr()->Start(command.get(), 0);
  return "";
}
}  // namespace cli
