#pragma once
// The texts made from the command table: --help of tavrel and of each command, the man
// page and the bash completion, so that none of them can say other than the table.

#include <string>

#include "apps/tavrel/commands.h"

namespace cli {
// The usage of every command, for `tavrel --help`.
std::string Usage();
// One command's usage, what it does and its options, for `tavrel COMMAND --help`.
std::string CommandHelp(const CommandDef& command);
// The columns of a job's CSV and JSON rows, for `tavrel help csv` and the man page.
std::string RowsHelp();
// tavrel's version line, for --version.
std::string VersionLine();
// The man page tavrel.1, in roff.
std::string ManPage();
// A bash completion script for commands, options and job files.
std::string BashCompletion();
}  // namespace cli
