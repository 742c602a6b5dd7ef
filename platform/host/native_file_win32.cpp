/*
 * Does the host's file work on Win32: opens streams for reading, describes and lists files,
 * replaces a file whole and finds the program's folder. Paths arrive as UTF-16 views and pass
 * through NativePath on their way to the system. Both ways of opening a stream end in ReadStream,
 * which takes over the handle and turns down what is not a disk file. ReplaceFile first has
 * RemoveStaleFiles clear temporary files of processes that are gone, then writes its own beside
 * the target and renames it into place.
 */
#include <windows.h>
#include <fcntl.h>
#include <io.h>
// Our own ReplaceFile below, not the Win32 one the header maps to ReplaceFileW.
#undef ReplaceFile

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <memory>
#include <new>

#include "host/ascii.h"
#include "host/native_file.h"

namespace host {
namespace {
constexpr int kTempNameTries = 100;

bool WriteAll(HANDLE h, std::string_view bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    // Chunks of at most 1 MiB fit a DWORD whatever the total: 2,500,000 bytes go out as 1,048,576,
    // 1,048,576 and 402,848.
    DWORD chunk = static_cast<DWORD>(std::min<size_t>(bytes.size() - done, 1 << 20));
    if (!WriteAllowed(chunk)) return false;
    DWORD written = 0;
    // A write that succeeds with no bytes would repeat for ever, so it counts as a failure; a
    // short one goes on from done.
    if (!::WriteFile(h, bytes.data() + done, chunk, &written, nullptr) || written == 0)
      return false;
    done += written;
  }
  return true;
}
}  // namespace

// wchar_t is a 16-bit UTF-16 unit on Windows, so copying unit by unit loses nothing, here and in
// FromNative.
NativeString NativePath(std::u16string_view path) {
  return std::wstring(path.begin(), path.end());
}

std::u16string FromNative(const NativeString& path) {
  return std::u16string(path.begin(), path.end());
}

// The kind is checked on the open handle: a named pipe or a device (CON, COM1) is never
// read, and opening one does not wait.
std::FILE* OpenForRead(std::u16string_view path) {
  if (path.empty()) return nullptr;
  // Others may read and write the file meanwhile, but without FILE_SHARE_DELETE it cannot be
  // deleted or renamed over while the stream is open.
  HANDLE h = ::CreateFileW(NativePath(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                           nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return nullptr;
  return ReadStream(h);
}

// Owns handle from the call on: it is closed on failure, or later by fclose on the stream.
std::FILE* ReadStream(void* handle) {
  HANDLE h = static_cast<HANDLE>(handle);
  if (::GetFileType(h) != FILE_TYPE_DISK) {
    ::CloseHandle(h);
    return nullptr;
  }
  const int fd = ::_open_osfhandle(reinterpret_cast<intptr_t>(h), _O_RDONLY | _O_BINARY);
  if (fd < 0) {
    ::CloseHandle(h);
    return nullptr;
  }
  std::FILE* f = ::_fdopen(fd, "rb");
  // The descriptor owns the handle by now, so _close releases both; a CloseHandle as well would
  // close it twice.
  if (!f) ::_close(fd);
  return f;
}

// The caller keeps its own handle. The duplicate shares that handle's file position, so reading
// the stream moves both.
std::FILE* OpenDuplicateForRead(void* handle) {
  HANDLE dup = nullptr;
  if (!handle || !::DuplicateHandle(::GetCurrentProcess(), static_cast<HANDLE>(handle), ::GetCurrentProcess(),
                                    &dup, 0, FALSE, DUPLICATE_SAME_ACCESS))
    return nullptr;
  return ReadStream(dup);
}

void* OsHandle(std::FILE* f) { return reinterpret_cast<void*>(::_get_osfhandle(::_fileno(f))); }

std::string NotRegularFile(std::u16string_view path) {
  if (path.empty()) return "";
  const std::wstring native = NativePath(path);
  // Folders are told by their attributes, because CreateFileW does not open one without
  // FILE_FLAG_BACKUP_SEMANTICS.
  const DWORD attrs = ::GetFileAttributesW(native.c_str());
  if (attrs != INVALID_FILE_ATTRIBUTES && (attrs & FILE_ATTRIBUTE_DIRECTORY)) return "a folder";
  // Access 0 is enough to ask for the type and needs no right to read the contents.
  HANDLE h = ::CreateFileW(native.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                           nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  // A named pipe whose instances are all in use cannot be opened, but is one.
  if (h == INVALID_HANDLE_VALUE) return ::GetLastError() == ERROR_PIPE_BUSY ? "a named pipe" : "";
  const DWORD type = ::GetFileType(h);
  ::CloseHandle(h);
  if (type == FILE_TYPE_DISK) return "";
  return type == FILE_TYPE_PIPE ? "a named pipe" : "a device";
}

namespace {
// Windows file times count 100 ns from 1601.
constexpr int64_t kFrom1601 = 116444736000000000;
// Nanoseconds from the start of 1970: 116444736010000000 ticks leave 10,000,000, which is
// 1,000,000,000 ns or one second.
int64_t Ns(uint64_t ticks) { return (static_cast<int64_t>(ticks) - kFrom1601) * 100; }
int64_t Ns(const FILETIME& t) { return Ns((uint64_t{t.dwHighDateTime} << 32) | t.dwLowDateTime); }
}  // namespace

std::optional<FileStamp> StampOf(std::u16string_view path) {
  if (path.empty()) return std::nullopt;
  HANDLE h = ::CreateFileW(NativePath(path).c_str(), FILE_READ_ATTRIBUTES,
                           FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return std::nullopt;
  BY_HANDLE_FILE_INFORMATION info;
  FILE_BASIC_INFO basic;
  // The order matters: info must be filled before its attributes are tested. The handle is closed
  // before ok is looked at, so no early return leaks it.
  const bool ok = ::GetFileType(h) == FILE_TYPE_DISK && ::GetFileInformationByHandle(h, &info) &&
                  !(info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) &&
                  ::GetFileInformationByHandleEx(h, FileBasicInfo, &basic, sizeof basic);
  ::CloseHandle(h);
  if (!ok) return std::nullopt;
  FileStamp stamp;
  stamp.volume = info.dwVolumeSerialNumber;
  stamp.file = (uint64_t{info.nFileIndexHigh} << 32) | info.nFileIndexLow;
  stamp.size = (uint64_t{info.nFileSizeHigh} << 32) | info.nFileSizeLow;
  stamp.modified = Ns(info.ftLastWriteTime);
  stamp.changed = Ns(static_cast<uint64_t>(basic.ChangeTime.QuadPart));
  return stamp;
}

int64_t FileClockNow() {
  FILETIME now;
  ::GetSystemTimeAsFileTime(&now);
  return Ns(now);
}

bool PathExists(std::u16string_view path) {
  if (path.empty()) return false;
  if (::GetFileAttributesW(NativePath(path).c_str()) != INVALID_FILE_ATTRIBUTES) return true;
  // Only the two "not found" errors mean absent. Another one, such as access denied, counts as
  // present, so a caller does not take the name for free.
  const DWORD error = ::GetLastError();
  return error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND;
}

bool MoveNoReplace(std::u16string_view from, std::u16string_view to) {
  // Without MOVEFILE_REPLACE_EXISTING the move fails when the target exists, and without
  // MOVEFILE_COPY_ALLOWED a file does not move to another volume.
  return ::MoveFileExW(NativePath(from).c_str(), NativePath(to).c_str(), MOVEFILE_WRITE_THROUGH) != 0;
}

bool Seek64(std::FILE* f, uint64_t offset) {
  if (offset > static_cast<uint64_t>(INT64_MAX)) return false;
  return ::_fseeki64(f, static_cast<__int64>(offset), SEEK_SET) == 0;
}

// Measures by seeking to the end and back. The position is restored before end is checked, and
// length is set only on success.
bool FileLength(std::FILE* f, uint64_t& length) {
  __int64 pos = ::_ftelli64(f);
  if (pos < 0 || ::_fseeki64(f, 0, SEEK_END) != 0) return false;
  __int64 end = ::_ftelli64(f);
  if (::_fseeki64(f, pos, SEEK_SET) != 0 || end < 0) return false;
  length = static_cast<uint64_t>(end);
  return true;
}

bool ReplaceFile(std::u16string_view path, std::string_view bytes) {
  if (path.empty()) return false;
  const std::wstring target = NativePath(path);
  DWORD attrs = ::GetFileAttributesW(target.c_str());
  if (attrs != INVALID_FILE_ATTRIBUTES && (attrs & FILE_ATTRIBUTE_DIRECTORY)) return false;
  const size_t slash = target.find_last_of(L"\\/");
  // For "C:\a\b.ini" the sweep gets the folder "C:\a\" and the prefix "b.ini.tmp"; a bare name
  // gives an empty folder and the whole name.
  RemoveStaleFiles(slash == std::wstring::npos ? u"" : FromNative(target.substr(0, slash + 1)),
                   FromNative(target.substr(slash == std::wstring::npos ? 0 : slash + 1) + L".tmp"));
  // A name taken (by an earlier process that had this id) moves on to the next number.
  static std::atomic<unsigned> s_counter{0};
  std::wstring temp;
  HANDLE h = INVALID_HANDLE_VALUE;
  for (int tries = 0; h == INVALID_HANDLE_VALUE && tries < kTempNameTries; ++tries) {
    // Process 1234 makes "b.ini.tmp1234_0", then "_1". RemoveStaleFiles reads the process id back
    // from what follows ".tmp", so the two must agree on this form.
    temp = target + L".tmp" + std::to_wstring(::GetCurrentProcessId()) + L"_" +
           std::to_wstring(s_counter.fetch_add(1));
    h = ::CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE && ::GetLastError() != ERROR_FILE_EXISTS) return false;
  }
  if (h == INVALID_HANDLE_VALUE) return false;
  // The bytes are flushed before the rename, so that the target's name does not come to stand for
  // data not yet on the disk.
  bool ok = WriteAll(h, bytes) && ::FlushFileBuffers(h);
  // CloseHandle stands first so that it runs even after a failed write; the file was opened
  // unshared and could not be renamed while open.
  ok = ::CloseHandle(h) && ok;
  // MOVEFILE_WRITE_THROUGH returns only once the rename is on the disk.
  ok = ok && ::MoveFileExW(temp.c_str(), target.c_str(),
                           MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
  if (!ok) {
    ::DeleteFileW(temp.c_str());
    return false;
  }
  return true;
}

std::vector<std::u16string> ListFiles(std::u16string_view folder, std::u16string_view ext) {
  std::vector<std::u16string> names;
  std::wstring pattern = NativePath(folder);
  if (!pattern.empty() && pattern.back() != L'\\' && pattern.back() != L'/') pattern += L'\\';
  pattern += L'*';
  WIN32_FIND_DATAW fd;
  HANDLE h = ::FindFirstFileW(pattern.c_str(), &fd);
  if (h == INVALID_HANDLE_VALUE) return names;
  do {
    // In a do-while, continue goes to the condition, so the search still moves on to the next
    // entry.
    if (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
    std::u16string name = FromNative(fd.cFileName);
    if (EndsWithNoCase(name, ext)) names.push_back(name);
  } while (::FindNextFileW(h, &fd));
  ::FindClose(h);
  // The order the system lists names in depends on the file system; sorting makes the result
  // repeatable.
  std::sort(names.begin(), names.end());
  return names;
}

// The system lists only the names that start with prefix; a failed allocation only leaves
// the files for later.
void RemoveStaleFiles(std::u16string_view folder, std::u16string_view prefix) {
  try {
    const std::wstring dir = NativePath(folder);
    const std::wstring pattern = dir + NativePath(prefix) + L"*";
    WIN32_FIND_DATAW fd;
    HANDLE h = ::FindFirstFileW(pattern.c_str(), &fd);
    if (h == INVALID_HANDLE_VALUE) return;
    // Closes the search even when a string below throws bad_alloc.
    const std::unique_ptr<void, decltype(&::FindClose)> search(h, ::FindClose);
    do {
      const std::u16string name = FromNative(fd.cFileName);
      // The search can match a file's 8.3 short name too, so the long name may be shorter than
      // prefix; substr would then throw out_of_range, which the handler below does not catch.
      if (fd.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT) || name.size() < prefix.size())
        continue;
      const std::optional<uint32_t> pid = PidOfTail(std::u16string_view(name).substr(prefix.size()));
      if (pid && !ProcessExists(*pid)) ::DeleteFileW((dir + fd.cFileName).c_str());
    } while (::FindNextFileW(h, &fd));
  } catch (const std::bad_alloc&) {
  }
}

bool ProcessExists(uint32_t pid) {
  HANDLE h = ::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid);
  // OpenProcess reports ERROR_INVALID_PARAMETER for an id that no process has.
  if (!h) return ::GetLastError() != ERROR_INVALID_PARAMETER;  // refused: it is there
  DWORD code = 0;
  // A process that has ended can still be opened while someone holds a handle to it, so its exit
  // code decides. In doubt it counts as running, which keeps its files.
  const bool running = !::GetExitCodeProcess(h, &code) || code == STILL_ACTIVE;
  ::CloseHandle(h);
  return running;
}

std::u16string ProgramFolder() {
  std::wstring buf(32768, L'\0');
  DWORD n = ::GetModuleFileNameW(nullptr, buf.data(), static_cast<DWORD>(buf.size()));
  // A result as long as the buffer means the path was cut off.
  if (n == 0 || n >= buf.size()) return u".\\";
  buf.resize(n);
  return FromNative(buf.substr(0, buf.find_last_of(L"\\/") + 1));
}
}  // namespace host
