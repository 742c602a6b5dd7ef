/*
 * Reads a new password from standard input and checks it. ReadHidden wraps ReadLine with echo
 * switched off, and a returned text means that password must not be used, even if it holds
 * something.
 */
#include "apps/tavrel/password_input.h"

#include <termios.h>
#include <unistd.h>

#include <iostream>

namespace cli {
namespace {
constexpr size_t kMaxPasswordBytes = 1024;

bool ReadLine(std::string& line) {
  line.clear();
  if (!std::getline(std::cin, line)) return false;
  // getline strips only the newline, so text with CRLF line ends would leave a carriage return in
  // the password.
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return true;
}

// Prompts on the terminal and reads one line with echo off.
bool ReadHidden(const char* prompt, std::string& line) {
  std::cerr << prompt << std::flush;
  termios old{};
  const bool tty = ::tcgetattr(STDIN_FILENO, &old) == 0;
  if (tty) {
    termios quiet = old;
    quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet);
  }
  const bool ok = ReadLine(line);
  // Runs whether or not a line was read; otherwise the terminal would stay without echo after the
  // command.
  if (tty) ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &old);
  std::cerr << "\n";
  return ok;
}
}  // namespace

std::string ReadNewPassword(std::string& password) {
  if (::isatty(STDIN_FILENO)) {
    std::string again;
    if (!ReadHidden("New parameter password: ", password) || !ReadHidden("Again: ", again))
      return "no password was entered";
    if (password != again) return "the two passwords differ; nothing was changed";
  } else if (!ReadLine(password)) {
    return "no password on standard input";
  }
  if (password.empty()) return "an empty password is not set (tavrel password clear removes it)";
  // The limit counts bytes, so a non-ASCII letter in UTF-8 uses up more than one.
  if (password.size() > kMaxPasswordBytes) return "the password is longer than 1024 bytes";
  return "";
}
}  // namespace cli
