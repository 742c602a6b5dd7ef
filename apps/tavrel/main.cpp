// tavrel: the plug-in's main job from a terminal, on the simulated sphere: mark a job, check
// it, make and list jobs, run a scripted session of the marking dialog, and prepare the
// simulated device and the plug-in's settings.
#include <cstdio>
#include <cstring>
#include <iostream>

#include "apps/tavrel/checked_stdout.h"
#include "apps/tavrel/commands.h"
#include "apps/tavrel/help_text.h"

namespace {
bool IsHelp(const char* word) { return !std::strcmp(word, "--help") || !std::strcmp(word, "-h"); }

int Dispatch(int argc, char** argv) {
  if (argc < 2) {
    std::fputs(cli::Usage().c_str(), stderr);
    return cli::kExitUsage;
  }
  const std::string name = argv[1];
  if (IsHelp(argv[1])) {
    std::fputs(cli::Usage().c_str(), stdout);
    return cli::kExitOk;
  }
  if (name == "--version") {
    std::fputs(cli::VersionLine().c_str(), stdout);
    return cli::kExitOk;
  }
  const cli::CommandDef* command = cli::FindCommand(name);
  if (!command) {
    std::vector<std::string> names;
    for (const cli::CommandDef& c : cli::Commands()) names.push_back(c.name);
    const std::string near = cli::Nearest(name, names);
    return cli::Fail("unknown command " + name + (near.empty() ? "" : " (did you mean " + near + "?)") +
                     "; tavrel --help lists them");
  }
  // --help anywhere after the command shows that command's usage.
  for (int i = 2; i < argc; ++i)
    if (IsHelp(argv[i])) {
      std::fputs(cli::CommandHelp(*command).c_str(), stdout);
      return cli::kExitOk;
    }
  cli::Args args;
  if (std::string why = cli::ParseArgs(argv, 2, argc, command->options, args); !why.empty())
    return cli::Fail(name + ": " + why);
  return command->run(args);
}
}  // namespace

int main(int argc, char** argv) {
  cli::UseCheckedStdout();
  return cli::FinishStdout(Dispatch(argc, argv));
}
