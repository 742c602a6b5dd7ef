/*
 * Takes an exclusive flock on a file in the plug-in folder and lets the end of the process release
 * it. The wait is silent polling for a second, then a message and a blocking call.
 */
#include "apps/tavrel/home_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <iostream>
#include <set>
#include <thread>

namespace cli {
namespace {
constexpr auto kQuietWait = std::chrono::seconds(1);

// flock(fd, how) -> 0 or errno, through signals.
int Flock(int fd, int how) {
  while (::flock(fd, how) != 0)
    if (errno != EINTR) return errno;
  return 0;
}
}  // namespace

std::string LockHome(const std::filesystem::path& plug) {
  static std::set<std::filesystem::path> s_held;  // kept open, so held, until the process ends
  // A second open of the file would conflict with this process's own lock and wait for ever.
  if (s_held.count(plug)) return "";
  const std::filesystem::path file = plug / ".tavrel-lock";
  // O_CLOEXEC keeps the descriptor out of executed programs, which could otherwise hold the lock
  // after this process ends.
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) return "cannot open the lock file " + file.string() + ": " + std::strerror(errno);
  const auto until = std::chrono::steady_clock::now() + kQuietWait;
  int err = Flock(fd, LOCK_EX | LOCK_NB);
  while (err == EWOULDBLOCK && std::chrono::steady_clock::now() < until) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    err = Flock(fd, LOCK_EX | LOCK_NB);
  }
  if (err == EWOULDBLOCK) {
    std::cerr << "tavrel: waiting for the home folder " << plug.parent_path().string()
              << ", which another command is using" << std::endl;
    err = Flock(fd, LOCK_EX);
  }
  if (err != 0) {
    ::close(fd);
    return "cannot lock " + file.string() + ": " + std::strerror(err);
  }
  s_held.insert(plug);
  return "";
}
}  // namespace cli
