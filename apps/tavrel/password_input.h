#pragma once
// A new password from the user: typed twice at the terminal without echo, or the first
// line of standard input when that is not a terminal. It never comes from the command
// line, where other users and the shell's history could read it.

#include <string>

namespace cli {
// ReadNewPassword(password) -> empty when password holds what was entered, else why not.
std::string ReadNewPassword(std::string& password);
}  // namespace cli
