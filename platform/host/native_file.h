#pragma once
// The simulated host's edge to the file system. Every file function of the host goes
// through here: paths with '\' or '/' are mapped to the machine's form.

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {
#ifdef _WIN32
using NativeString = std::wstring;
#else
using NativeString = std::string;
#endif

// NativePath(path) -> the machine's form of path: UTF-8 with every '\' turned into '/'
// on Linux; the same UTF-16 units on Windows (which takes both separators).
NativeString NativePath(std::u16string_view path);
// FromNative(path) -> the UTF-16 form of a machine path.
std::u16string FromNative(const NativeString& path);

// OpenForRead(path) -> the file opened for reading as raw bytes, or null. Anything but a
// regular file (a folder, a FIFO, a device) is refused at once, never waited for.
std::FILE* OpenForRead(std::u16string_view path);
#ifdef _WIN32
// ReadStream(handle) -> a stream reading the file of a Win32 handle that it takes over (and
// closes), or null (the handle closed) when the handle is not of a file on a disk.
std::FILE* ReadStream(void* handle);
// OpenDuplicateForRead(handle) -> a stream reading the file of another's Win32 handle, over
// a duplicate of it (which shares the file's position), or null; the caller keeps its own.
std::FILE* OpenDuplicateForRead(void* handle);
// OsHandle(f) -> the Win32 handle under the stream f.
void* OsHandle(std::FILE* f);
#endif
// NotRegularFile(path) -> what path names when it exists and is not a regular file, for a
// message ("a folder", "a FIFO (named pipe)", "a device"...); empty for a regular file and
// for a path where nothing is.
std::string NotRegularFile(std::u16string_view path);
// PathExists(path) -> false only when nothing is at path (the path or a folder of it is
// missing); a file that is there but cannot be opened or read exists.
bool PathExists(std::u16string_view path);
// MoveNoReplace(from, to) -> true when the file at from is now at to. Fails, changing
// nothing, when something is at to already.
bool MoveNoReplace(std::u16string_view from, std::u16string_view to);
// Seek64 / Tell64: positions beyond 2 GiB on both targets. Seek64 -> true on success.
bool Seek64(std::FILE* f, uint64_t offset);
bool FileLength(std::FILE* f, uint64_t& length);

// What tells one version of a file from another without reading it: which file it is
// (volume and file number), its size, and when its contents and when anything of it (its
// contents, its times, its name) last changed, in ns since 1970. Writing a file or setting
// its times moves the change time to the clock's present, which no program can set back.
struct FileStamp {
  uint64_t volume = 0;
  uint64_t file = 0;
  uint64_t size = 0;
  int64_t modified = 0;
  int64_t changed = 0;
};
bool operator==(const FileStamp& a, const FileStamp& b);
// StampOf(path) -> the stamp of the regular file at path; none when there is none or it
// cannot be asked.
std::optional<FileStamp> StampOf(std::u16string_view path);
// FileClockNow() -> the present on the clock file times are taken from, in ns since 1970.
int64_t FileClockNow();

// ReadWholeFile(path, maxBytes, out) -> true when the file was read whole into out; false
// when it is missing, unreadable or longer than maxBytes (out is then unchanged).
bool ReadWholeFile(std::u16string_view path, uint64_t maxBytes, std::string& out);
// ReplaceFile(path, bytes) -> true when path now holds exactly bytes. Writes a temporary
// file in the same folder, flushes it to the disk and renames it over path; on any failure
// the temporary file is removed and path is as it was.
bool ReplaceFile(std::u16string_view path, std::string_view bytes);

// RemoveStaleFiles(folder, prefix): removes the regular files of folder (ending with a
// separator; empty: the current folder) named prefix
// followed by a process id (and, optionally, '_' and a number) whose process no longer
// exists: what a writer ended in the middle of its write left behind. ReplaceFile does it
// for its own temporary files ("NAME.tmpPID_N") at each write of NAME.
void RemoveStaleFiles(std::u16string_view folder, std::u16string_view prefix);
// ProcessExists(pid) -> false only when no process has the id pid.
bool ProcessExists(uint32_t pid);
// PidOfTail(tail) -> the process id of a name's tail after RemoveStaleFiles' prefix: digits,
// optionally followed by '_' and digits; nothing for any other tail.
std::optional<uint32_t> PidOfTail(std::u16string_view tail);

// ListFiles(folder, ext) -> the names (without folder) of the regular files in folder
// whose name ends with ext, ASCII case ignored, sorted; empty when the folder is missing.
std::vector<std::u16string> ListFiles(std::u16string_view folder, std::u16string_view ext);
// ProgramFolder() -> the folder of the running program, ending with a separator.
std::u16string ProgramFolder();

// Gate of every file write: WriteAllowed(n) -> false when the fault set by
// host::FailWritesAfter says these n bytes do not reach the disk.
bool WriteAllowed(size_t bytes);
}  // namespace host
