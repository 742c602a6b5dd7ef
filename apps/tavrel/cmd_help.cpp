// tavrel help [COMMAND|csv]: a command's usage, or the columns of a job's rows.
#include <iostream>

#include "apps/tavrel/commands.h"
#include "apps/tavrel/help_text.h"

namespace cli {
int CmdHelp(const Args& args) {
  if (args.words.empty()) {
    std::cout << Usage();
    return kExitOk;
  }
  const std::string topic = ToLower(args.words[0]);
  if (args.words.size() == 1 && (topic == "csv" || topic == "json")) {
    std::cout << RowsHelp();
    return kExitOk;
  }
  const CommandDef* command = args.words.size() == 1 ? FindCommand(topic) : nullptr;
  if (!command) return Fail("help takes a command or csv: tavrel help [COMMAND|csv]");
  std::cout << CommandHelp(*command);
  return kExitOk;
}
}  // namespace cli
