#pragma once
// The plug-in run as the host runs it: through its one entry and its one command.

#include <string>

namespace cli {
// RunPluginCommand() -> empty when the plug-in answered the host's start-up messages (name,
// version, compatibility, availability, command 0) and its command ran sub-command 0, the
// marking dialog, to its end; else what went wrong. The command is then deleted, as the
// host deletes it.
std::string RunPluginCommand();
}  // namespace cli
