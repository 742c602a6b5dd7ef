#pragma once
// Scripted sessions: a line-based script acts as the user of code that opens dialogs
// (platform/toolkit/SCRIPTS.md). Running produces a transcript of every action, every modal
// window opened and closed with its result, and every box shown.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tk {

struct ScriptResult {
  bool ok = false;
  std::string transcript;  // UTF-8, one event a line
  std::string error;       // the first failure, with its line number; empty when ok
};

// Runs session (which opens dialogs) with script as the user; restores the previous
// session driver afterwards.
ScriptResult RunScript(std::string_view script, const std::function<void()>& session);

// How a verb is written ("click ID"), and what the line does, for the scripting guide.
struct ScriptVerbUsage {
  std::string usage;
  std::string help;
};

// A verb that other libraries add: handler gets the arguments (quoted ones unescaped) and
// returns an empty text when done, else the reason it failed; usage lists its forms.
using ScriptVerb = std::function<std::string(const std::vector<std::string>& args)>;
void RegisterScriptVerb(const std::string& name, ScriptVerb handler, std::vector<ScriptVerbUsage> usage = {});

// Every verb a script can use now: the toolkit's own, then the registered ones by name.
std::vector<ScriptVerbUsage> ScriptVerbUsages();

}  // namespace tk
