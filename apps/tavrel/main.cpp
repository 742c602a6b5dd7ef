// tavrel: the plug-in's main job from a terminal, on the simulated sphere: mark a job, list
// it, run a scripted session of the marking dialog, and prepare the simulated device and
// the plug-in's settings.
#include <cstdio>
#include <cstring>
#include <iostream>

#include "apps/tavrel/checked_stdout.h"
#include "apps/tavrel/commands.h"

namespace {
const char kUsage[] =
    "usage: tavrel COMMAND ...\n"
    "  mark JOB [--parts N] [--yes] [--trace FILE|-] [--home DIR] [--document NAME]\n"
    "           [--fault OP:N:CODE]... [--picture FILE.svg [--radius MM] [--view LONG,LAT]]\n"
    "      marks JOB through the marking dialog on the simulated sphere\n"
    "  list JOB                      the condition list, one line per condition\n"
    "  run SCRIPT [--home DIR] [--trace FILE|-] [--document NAME]\n"
    "      a scripted session of the marking dialog, printing its transcript\n"
    "  password set|clear [--home DIR]\n"
    "      sets (typed twice on a terminal, or the first line of standard input) or clears\n"
    "      the device's parameter password\n"
    "  device show [--home DIR]      every member of the device configuration\n"
    "  device set NAME=VALUE... [--home DIR]\n"
    "      changes members (checked, saved atomically; a bad one changes nothing)\n"
    "  origin set LONG LAT [--document NAME] [--home DIR]\n"
    "      the origin of a host document in home.par\n"
    "--home DIR is the host's work folder (the plug-in folder is DIR/plug/); without it\n"
    "$XDG_DATA_HOME/tavrel or ~/.local/share/tavrel. Exit status: 0 done, 1 failed, 2 bad\n"
    "command line or home folder.\n";
}  // namespace

namespace cli {
int Fail(const std::string& why, int status) {
  std::cerr << "tavrel: " << why << "\n";
  return status;
}
}  // namespace cli

namespace {
int Dispatch(int argc, char** argv) {
  if (argc < 2) {
    std::fputs(kUsage, stderr);
    return cli::kExitUsage;
  }
  // --help after any command too: the usage is short enough to show whole.
  for (int i = 1; i < argc; ++i)
    if (!std::strcmp(argv[i], "--help") || !std::strcmp(argv[i], "-h")) {
      std::fputs(kUsage, stdout);
      return cli::kExitOk;
    }
  const std::string command = argv[1];
  if (command == "mark") return cli::CmdMark(argc, argv, 2);
  if (command == "list") return cli::CmdList(argc, argv, 2);
  if (command == "run") return cli::CmdRun(argc, argv, 2);
  if (command == "password") return cli::CmdPassword(argc, argv, 2);
  if (command == "device") return cli::CmdDevice(argc, argv, 2);
  if (command == "origin") return cli::CmdOrigin(argc, argv, 2);
  std::fputs(kUsage, stderr);
  return cli::Fail("unknown command " + command);
}
}  // namespace

int main(int argc, char** argv) {
  cli::UseCheckedStdout();
  return cli::FinishStdout(Dispatch(argc, argv));
}
