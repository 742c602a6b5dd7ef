#pragma once
// The plug-ins of the host's plug-in folder, loaded as the host loads them: each DLL through
// LoadLibraryW and its one entry through GetProcAddress, asked the start-up messages in
// order (name 1, version 2, compatibility 3, availability 10), then for its commands (11,
// index 0 up) until it offers no more. A plug-in with the test entry Zorat2PlugTestJoin is
// first joined to the shell's toolkit session, so that scripts drive its dialogs.

#include <functional>
#include <string>
#include <vector>

class CCommand;

namespace zorat {
struct PluginCommand {
  std::u16string plugin;   // the plug-in's name
  std::u16string display;  // the command's display name
  std::u16string menu;     // the host menu that receives it ("&Laser")
  CCommand* cmd;           // owned by the host: deleted by UnloadPlugins
};

// Loads every "*.dll" of folder (ending with a separator); what could not be loaded is
// added to errors, naming the file and why.
std::vector<PluginCommand> LoadPlugins(const std::u16string& folder, std::vector<std::string>& errors);
// Runs call, a call into a plug-in, so that nothing it throws goes further: -> "" when it
// returned, else what it threw.
std::string GuardPluginCall(const std::function<void()>& call);
// Deletes the commands (through the host's command manager), then frees the libraries.
void UnloadPlugins(std::vector<PluginCommand>& commands);
}  // namespace zorat
