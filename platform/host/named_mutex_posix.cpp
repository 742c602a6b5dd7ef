// Named mutexes on Linux. Within the process one object per name carries the owning thread
// and its recursion depth; between processes the object holds an exclusive flock on a lock
// file named after the mutex, which the kernel drops when the holding process ends. The
// file's first byte is '1' while a holder owns it, so the next owner can tell that the last
// one died holding it (abandoned, as Win32 reports). The lock files live in a folder only
// this user can write, so another user cannot hold, replace or link one beforehand.

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "host/sim_host.h"
#include "seam/os.h"
#include "toolkit/utf8.h"

namespace {
struct NamedMutex {
  std::string key;  // registry key; empty for an unnamed mutex
  int fd = -1;      // lock file, -1 for an unnamed mutex
  int refs = 0;     // open handles in this process
  std::mutex lock;
  std::condition_variable freed;
  bool claimed = false;  // a thread of this process owns it or is taking the file lock
  std::thread::id owner;
  int depth = 0;
};

std::mutex s_registryLock;
std::map<std::string, NamedMutex*> s_registry;

thread_local std::string t_lastError;

// A folder that only this user can write: no one else can make, replace or link a lock
// file there, so no one else can switch the mutex off.
std::string PrivateFolderProblem(const std::string& dir) {
  struct stat st;
  if (::lstat(dir.c_str(), &st) != 0) return dir + " cannot be read";
  if (S_ISLNK(st.st_mode)) return dir + " is a symbolic link";
  if (!S_ISDIR(st.st_mode)) return dir + " is not a folder";
  if (st.st_uid != ::getuid()) return dir + " belongs to another user";
  if (st.st_mode & (S_IWGRP | S_IWOTH)) return dir + " can be written by other users";
  return "";
}

// LockFolder(folder) -> empty when folder is the user's own runtime folder
// (XDG_RUNTIME_DIR) or, without a usable one, a folder of this user's own in TMPDIR or
// /tmp, made private (0700); else why there is none.
std::string LockFolder(std::string& folder) {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime && *runtime == '/' && PrivateFolderProblem(runtime).empty()) {
    folder = runtime;
    return "";
  }
  const char* tmp = std::getenv("TMPDIR");
  folder = std::string(tmp && *tmp == '/' ? tmp : "/tmp") + "/zorat-" + std::to_string(::getuid());
  if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return "cannot make " + folder + ": " + std::strerror(errno);
  return PrivateFolderProblem(folder);
}

// OpenLockFile(path, fd) -> empty when fd is the lock file at path, a regular file of this
// user's (made when missing); else why not, with fd -1.
std::string OpenLockFile(const std::string& path, int& fd) {
  fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0)
    return errno == ELOOP ? "the lock file " + path + " is a symbolic link"
                          : "cannot open the lock file " + path + ": " + std::strerror(errno);
  struct stat st;
  std::string why;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) why = "the lock file " + path + " is not a regular file";
  else if (st.st_uid != ::getuid()) why = "the lock file " + path + " belongs to another user";
  if (!why.empty()) {
    ::close(fd);
    fd = -1;
  }
  return why;
}

// The lock file's name: the user id and the name's UTF-8 bytes in hex, so that no name
// can reach outside the folder; long names end in a hash of the whole name instead.
std::string LockFileName(const std::string& utf8) {
  static const char kHex[] = "0123456789abcdef";
  std::string out = "zorat-mutex-";
  out += std::to_string(::getuid());
  out += '-';
  const size_t shown = utf8.size() <= 96 ? utf8.size() : 64;
  for (size_t i = 0; i < shown; ++i) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    out += kHex[b >> 4];
    out += kHex[b & 15];
  }
  if (shown < utf8.size()) {
    uint64_t h = 1469598103934665603ull;
    for (unsigned char b : utf8) h = (h ^ b) * 1099511628211ull;
    out += '-';
    out += std::to_string(h);
  }
  out += ".lock";
  return out;
}

void WriteMarker(int fd, char marker) {
  if (fd >= 0 && ::pwrite(fd, &marker, 1, 0) == 1) ::fdatasync(fd);
}

// Takes the lock file for the thread that has claimed m; -> MUTEX_WAIT_* result.
uint32_t TakeFileLock(NamedMutex& m, bool forever,
                      std::chrono::steady_clock::time_point deadline) {
  if (m.fd < 0) return MUTEX_WAIT_OBJECT_0;
  auto pause = std::chrono::milliseconds(1);
  for (;;) {
    if (::flock(m.fd, LOCK_EX | LOCK_NB) == 0) break;
    if (errno != EWOULDBLOCK && errno != EINTR) return MUTEX_WAIT_FAILED;
    const auto now = std::chrono::steady_clock::now();
    if (!forever && now >= deadline) return MUTEX_WAIT_TIMEOUT;
    auto step = pause;
    if (!forever && deadline - now < step)
      step = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now) +
             std::chrono::milliseconds(1);
    std::this_thread::sleep_for(step);
    if (pause < std::chrono::milliseconds(10)) pause *= 2;
  }
  char marker = '0';
  const bool abandoned = ::pread(m.fd, &marker, 1, 0) == 1 && marker == '1';
  WriteMarker(m.fd, '1');
  return abandoned ? MUTEX_WAIT_ABANDONED : MUTEX_WAIT_OBJECT_0;
}

void ReleaseAll(NamedMutex& m) {
  WriteMarker(m.fd, '0');
  if (m.fd >= 0) ::flock(m.fd, LOCK_UN);
  m.depth = 0;
  m.claimed = false;
  m.owner = std::thread::id();
  m.freed.notify_one();
}
}  // namespace

namespace host {
std::string LastMutexError() { return t_lastError; }
}  // namespace host

MutexHandle gf_CreateMutex(const char16_t* name) {
  std::string utf8 = name ? tk::ToUtf8(name) : std::string();
  std::lock_guard<std::mutex> registry(s_registryLock);
  if (!utf8.empty()) {
    auto it = s_registry.find(utf8);
    if (it != s_registry.end()) {
      ++it->second->refs;
      return it->second;
    }
  }
  auto m = std::make_unique<NamedMutex>();
  if (!utf8.empty()) {
    std::string folder;
    if (std::string why = LockFolder(folder); !why.empty()) {
      t_lastError = "no private folder for its lock file: " + why;
      return nullptr;
    }
    if (std::string why = OpenLockFile(folder + "/" + LockFileName(utf8), m->fd); !why.empty()) {
      t_lastError = why;
      return nullptr;
    }
    m->key = utf8;
    s_registry[utf8] = m.get();
  }
  m->refs = 1;
  return m.release();
}

uint32_t gf_WaitForMutex(MutexHandle handle, uint32_t ms) {
  if (!handle) return MUTEX_WAIT_FAILED;
  auto& m = *static_cast<NamedMutex*>(handle);
  const bool forever = ms == MUTEX_INFINITE;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  std::unique_lock<std::mutex> lock(m.lock);
  const auto self = std::this_thread::get_id();
  if (m.claimed && m.owner == self && m.depth > 0) {
    ++m.depth;
    return MUTEX_WAIT_OBJECT_0;
  }
  auto isFree = [&] { return !m.claimed; };
  if (forever)
    m.freed.wait(lock, isFree);
  else if (!m.freed.wait_until(lock, deadline, isFree))
    return MUTEX_WAIT_TIMEOUT;
  m.claimed = true;
  m.owner = self;
  lock.unlock();
  const uint32_t result = TakeFileLock(m, forever, deadline);
  lock.lock();
  if (result == MUTEX_WAIT_OBJECT_0 || result == MUTEX_WAIT_ABANDONED) {
    m.depth = 1;
  } else {
    m.claimed = false;
    m.owner = std::thread::id();
    m.freed.notify_one();
  }
  return result;
}

int gf_ReleaseMutex(MutexHandle handle) {
  if (!handle) return 0;
  auto& m = *static_cast<NamedMutex*>(handle);
  std::lock_guard<std::mutex> lock(m.lock);
  if (!m.claimed || m.owner != std::this_thread::get_id() || m.depth == 0) return 0;
  if (--m.depth == 0) ReleaseAll(m);
  return 1;
}

void gf_CloseMutex(MutexHandle handle) {
  if (!handle) return;
  auto* m = static_cast<NamedMutex*>(handle);
  {
    std::lock_guard<std::mutex> lock(m->lock);
    if (m->claimed && m->owner == std::this_thread::get_id() && m->depth > 0) ReleaseAll(*m);
  }
  std::lock_guard<std::mutex> registry(s_registryLock);
  if (--m->refs > 0) return;
  if (!m->key.empty()) s_registry.erase(m->key);
  if (m->fd >= 0) ::close(m->fd);
  delete m;
}
