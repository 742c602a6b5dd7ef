#pragma once
// The commands of `tavrel`, each given the words after its name; -> the exit status.

#include <string>

namespace cli {
int CmdMark(int argc, char** argv, int first);
int CmdList(int argc, char** argv, int first);
int CmdRun(int argc, char** argv, int first);
int CmdPassword(int argc, char** argv, int first);
int CmdDevice(int argc, char** argv, int first);
int CmdOrigin(int argc, char** argv, int first);

// Exit statuses.
constexpr int kExitOk = 0, kExitFailed = 1, kExitUsage = 2;
// Fail(why, status) -> status, after "tavrel: why" on the error stream.
int Fail(const std::string& why, int status = kExitUsage);
}  // namespace cli
