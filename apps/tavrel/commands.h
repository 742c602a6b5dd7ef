#pragma once
// The commands of `tavrel`: one table of their names, words and options, from which the
// command line is read, --help is shown and the man page and the shell completion are made;
// each command is given its parsed command line -> the exit status.

#include <string>
#include <vector>

#include "apps/tavrel/args.h"

namespace cli {
struct CommandDef {
  std::string name;
  std::string synopsis;  // the words after the name, options left out
  std::string summary;   // what it does, for --help and the man page
  std::vector<OptionDef> options;
  int (*run)(const Args& args);
};

// Every command, in the order --help lists them.
const std::vector<CommandDef>& Commands();
// The command named name; null when there is none.
const CommandDef* FindCommand(const std::string& name);

int CmdMark(const Args& args);
int CmdCheck(const Args& args);
int CmdList(const Args& args);
int CmdExport(const Args& args);
int CmdImport(const Args& args);
int CmdAdd(const Args& args);
int CmdSet(const Args& args);
int CmdRemove(const Args& args);
int CmdMove(const Args& args);
int CmdCopy(const Args& args);
int CmdRun(const Args& args);
int CmdPassword(const Args& args);
int CmdDevice(const Args& args);
int CmdOrigin(const Args& args);
int CmdHelp(const Args& args);

// Exit statuses.
constexpr int kExitOk = 0, kExitFailed = 1, kExitUsage = 2;
// Fail(why, status) -> status, after "tavrel: why" on the error stream.
int Fail(const std::string& why, int status = kExitUsage);
}  // namespace cli
