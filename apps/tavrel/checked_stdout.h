#pragma once
// Standard output of tavrel, checked: std::cout writes through a buffer of its own over
// descriptor 1 that keeps the first write error, and a closed pipe gives that error
// instead of SIGPIPE. So neither a full disk nor a reader that went away ends a command in
// the middle of a marking; the command finishes, then reports it.

#include <string>

namespace cli {
// UseCheckedStdout(): SIGPIPE ignored, std::cout on the checked buffer. Once, in main.
void UseCheckedStdout();
// StdoutFailure() -> why standard output could not be written whole so far, after
// flushing it; "" when it could.
std::string StdoutFailure();
// FinishStdout(status) -> status, after flushing standard output; when it could not be
// written whole, says so on the error stream and -> kExitFailed in place of kExitOk.
int FinishStdout(int status);
}  // namespace cli
