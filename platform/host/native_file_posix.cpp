/*
 * Carries out the host's file operations with POSIX and Linux calls, converting each UTF-16 path
 * through NativePath first. Failures come back as false, null or an empty result. ReplaceFile is
 * the central path: it clears leftovers with RemoveStaleFiles, writes a new temporary file through
 * WriteAll, syncs it and renames it over the target, so a reader sees either the old contents or
 * the new. The process id in the temporary name is what lets a later RemoveStaleFiles call decide,
 * through ProcessExists, whether the file still has a writer.
 */
#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstring>
#include <memory>
#include <new>

#include "host/ascii.h"
#include "host/native_file.h"
#include "toolkit/utf8.h"

namespace host {
namespace {
// Bounds the search for a free temporary name, so that ReplaceFile gives up instead of looping on.
constexpr int kTempNameTries = 100;

// Writes in pieces of at most 1 MiB and asks WriteAllowed before each, so a set fault can stop a
// large file partway. A short write only advances done, and the rest follows in the next pass.
bool WriteAll(int fd, std::string_view bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    size_t chunk = std::min<size_t>(bytes.size() - done, 1 << 20);
    if (!WriteAllowed(chunk)) return false;
    ssize_t n = ::write(fd, bytes.data() + done, chunk);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

// "a/b" gives "a", "/b" gives "/" and "b" gives ".", so the result can always be opened as a
// folder.
std::string FolderOf(const std::string& path) {
  size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}
}  // namespace

NativeString NativePath(std::u16string_view path) {
  std::string out = tk::ToUtf8(path);
  // Safe on UTF-8 bytes, since the byte of '\' never occurs inside a multi-byte character.
  std::replace(out.begin(), out.end(), '\\', '/');
  return out;
}

std::u16string FromNative(const NativeString& path) { return tk::FromUtf8(path); }

// Opened without waiting: a FIFO would block the open until a writer came, and a device
// may never answer. Only a regular file is read.
std::FILE* OpenForRead(std::u16string_view path) {
  if (path.empty()) return nullptr;
  const int fd = ::open(NativePath(path).c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return nullptr;
  struct stat st;
  const int flags = ::fcntl(fd, F_GETFL);
  std::FILE* f = nullptr;
  // O_NONBLOCK was needed only for the open and is cleared before the stream is made. Once fdopen
  // succeeds, the stream owns fd and fclose closes it.
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && flags != -1 &&
      ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == 0)
    f = ::fdopen(fd, "rb");
  if (!f) ::close(fd);
  return f;
}

std::string NotRegularFile(std::u16string_view path) {
  struct stat st;
  if (path.empty() || ::stat(NativePath(path).c_str(), &st) != 0 || S_ISREG(st.st_mode)) return "";
  if (S_ISDIR(st.st_mode)) return "a folder";
  if (S_ISFIFO(st.st_mode)) return "a FIFO (named pipe)";
  if (S_ISSOCK(st.st_mode)) return "a socket";
  if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) return "a device";
  return "not a regular file";
}

namespace {
int64_t Ns(const struct timespec& t) { return int64_t{t.tv_sec} * 1'000'000'000 + t.tv_nsec; }
}  // namespace

std::optional<FileStamp> StampOf(std::u16string_view path) {
  struct stat st;
  // stat follows symbolic links, so the stamp is that of the file a link leads to.
  if (path.empty() || ::stat(NativePath(path).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  FileStamp stamp;
  stamp.volume = static_cast<uint64_t>(st.st_dev);
  stamp.file = static_cast<uint64_t>(st.st_ino);
  stamp.size = static_cast<uint64_t>(st.st_size);
  stamp.modified = Ns(st.st_mtim);
  stamp.changed = Ns(st.st_ctim);
  return stamp;
}

int64_t FileClockNow() {
  struct timespec now;
  ::clock_gettime(CLOCK_REALTIME, &now);
  return Ns(now);
}

bool PathExists(std::u16string_view path) {
  if (path.empty()) return false;
  struct stat st;
  // lstat does not follow a link, so a link whose target is gone still counts as existing. Errors
  // such as a denied folder also count, as they do not prove absence.
  if (::lstat(NativePath(path).c_str(), &st) == 0) return true;
  return errno != ENOENT && errno != ENOTDIR;
}

bool MoveNoReplace(std::u16string_view from, std::u16string_view to) {
  const std::string src = NativePath(from), dst = NativePath(to);
  if (::renameat2(AT_FDCWD, src.c_str(), AT_FDCWD, dst.c_str(), RENAME_NOREPLACE) == 0) return true;
  // Only these errors lead to the fallback; others, such as EEXIST for a taken name, are final.
  if (errno != EINVAL && errno != ENOSYS) return false;
  // A file system without an exclusive rename: a new link fails where a name exists.
  if (::link(src.c_str(), dst.c_str()) != 0) return false;
  // Between link and unlink the file has both names. If the old one cannot be removed, the new one
  // is taken away again.
  if (::unlink(src.c_str()) == 0) return true;
  ::unlink(dst.c_str());
  return false;
}

bool Seek64(std::FILE* f, uint64_t offset) {
  // A larger offset would turn negative in the cast.
  if (offset > static_cast<uint64_t>(LLONG_MAX)) return false;
  return ::fseeko(f, static_cast<off_t>(offset), SEEK_SET) == 0;
}

bool FileLength(std::FILE* f, uint64_t& length) {
  struct stat st;
  // Asking the descriptor leaves the stream's read position where it was.
  if (::fstat(::fileno(f), &st) != 0 || st.st_size < 0) return false;
  length = static_cast<uint64_t>(st.st_size);
  return true;
}

bool ReplaceFile(std::u16string_view path, std::string_view bytes) {
  if (path.empty()) return false;
  const std::string target = NativePath(path);
  mode_t mode = 0644;
  struct stat st;
  if (::stat(target.c_str(), &st) == 0) {
    if (!S_ISREG(st.st_mode)) return false;
    // The rename puts a different file under the name, so the old file's permission bits are
    // requested for the new one.
    mode = st.st_mode & 07777;
  }
  // Everything that allocates comes before the rename: once the new file is in place,
  // nothing may report failure.
  const std::string folder = FolderOf(target);
  // For "/a/x.ini" this cleans "/a/" of names starting with "x.ini.tmp". Without a slash, rfind's
  // npos plus 1 is 0 and the whole path is the name.
  RemoveStaleFiles(FromNative(folder + "/"), FromNative(target.substr(target.rfind('/') + 1) + ".tmp"));
  // A name taken (by an earlier process that had this id) moves on to the next number.
  static std::atomic<unsigned> s_counter{0};
  std::string temp;
  int fd = -1;
  for (int tries = 0; fd < 0 && tries < kTempNameTries; ++tries) {
    // The atomic counter gives threads replacing the same file different names.
    temp = target + ".tmp" + std::to_string(::getpid()) + "_" + std::to_string(s_counter.fetch_add(1));
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode);
    if (fd < 0 && errno != EEXIST) return false;
  }
  if (fd < 0) return false;
  // The data is synced before the rename, or a crash could leave the target's name on incomplete
  // contents. The close below stands first in its expression so that it runs after a failure too.
  bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
  ok = (::close(fd) == 0) && ok;
  ok = ok && ::rename(temp.c_str(), target.c_str()) == 0;
  if (!ok) {
    ::unlink(temp.c_str());
    return false;
  }
  // The rename itself reaches the disk with the folder's entry.
  int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // A failure here does not change the result, as the new file is already in place.
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

std::vector<std::u16string> ListFiles(std::u16string_view folder, std::u16string_view ext) {
  std::vector<std::u16string> names;
  const std::string dirPath = folder.empty() ? std::string(1, '.') : NativePath(folder);
  DIR* dir = ::opendir(dirPath.c_str());
  if (!dir) return names;
  while (dirent* e = ::readdir(dir)) {
    std::u16string name = tk::FromUtf8(e->d_name);
    if (!EndsWithNoCase(name, ext)) continue;
    struct stat st;
    std::string full = dirPath + "/" + e->d_name;
    // A symbolic link to a regular file is listed too, because stat follows it.
    if (::stat(full.c_str(), &st) == 0 && S_ISREG(st.st_mode)) names.push_back(name);
  }
  ::closedir(dir);
  // readdir promises no order.
  std::sort(names.begin(), names.end());
  return names;
}

// Names that do not start with prefix cost nothing: a big folder is listed without
// allocating for each entry, and a failed allocation only leaves the files for later.
void RemoveStaleFiles(std::u16string_view folder, std::u16string_view prefix) {
  try {
    const std::string dirPath = folder.empty() ? std::string("./") : NativePath(folder);
    const std::string start = NativePath(prefix);
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(dirPath.c_str()), ::closedir);
    if (!dir) return;
    while (dirent* e = ::readdir(dir.get())) {
      if (std::strncmp(e->d_name, start.c_str(), start.size()) != 0) continue;
      // For prefix "x.ini.tmp", the name "x.ini.tmp123_4" leaves "123_4" and gives 123; a tail
      // such as "12a" gives nothing and the file stays.
      const std::optional<uint32_t> pid = PidOfTail(FromNative(e->d_name + start.size()));
      struct stat st;
      // No separator is added, which is why folder must end with one.
      const std::string full = dirPath + e->d_name;
      if (pid && !ProcessExists(*pid) && ::lstat(full.c_str(), &st) == 0 && S_ISREG(st.st_mode))
        ::unlink(full.c_str());
    }
  } catch (const std::bad_alloc&) {
  }
}

bool ProcessExists(uint32_t pid) {
  // kill takes 0 and negative numbers as process groups, so such ids never reach it; answering
  // true keeps the file.
  if (pid == 0 || pid > static_cast<uint32_t>(INT_MAX)) return true;  // no id of a process of ours
  // Signal 0 only checks and sends nothing. EPERM means that the process exists but belongs to
  // someone else.
  return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH;
}

std::u16string ProgramFolder() {
  std::string buf(4096, '\0');
  ssize_t n = ::readlink("/proc/self/exe", buf.data(), buf.size() - 1);
  if (n <= 0) return u"./";
  // readlink adds no terminator, so its count sets the length. "/opt/app/run" then gives
  // "/opt/app/".
  buf.resize(static_cast<size_t>(n));
  return tk::FromUtf8(buf.substr(0, buf.rfind('/') + 1));
}
}  // namespace host
