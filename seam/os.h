#pragma once
// Operating-system services the plug-in calls on its own side (no library of the host or
// the controller exports them): named mutexes and reading files. Linked into the plug-in;
// Win32 on Windows, POSIX on Linux (platform/host/named_mutex_*.cpp, qfile.cpp,
// native_file_*.cpp).

#include <stdint.h>

// ---- Named mutexes -------------------------------------------------------------------

// A handle of a named mutex shared between processes: the Win32 mutex on Windows, a
// named lock on Linux that is released when its holding process ends. Ownership is per
// thread and recursive, as a Win32 mutex.
using MutexHandle = void*;
constexpr uint32_t MUTEX_INFINITE = 0xFFFFFFFF;
constexpr uint32_t MUTEX_WAIT_OBJECT_0 = 0x000;  // acquired
constexpr uint32_t MUTEX_WAIT_ABANDONED = 0x080; // acquired; the last holder died with it
constexpr uint32_t MUTEX_WAIT_TIMEOUT = 0x102;
constexpr uint32_t MUTEX_WAIT_FAILED = 0xFFFFFFFF;

// gf_CreateMutex(name) -> a handle of the mutex of that name, made when none exists, not
// owned by the caller (CreateMutexW(null, FALSE, name)); null on failure.
MutexHandle gf_CreateMutex(const char16_t* name);
// gf_WaitForMutex(handle, ms) -> MUTEX_WAIT_* : waits up to ms milliseconds
// (MUTEX_INFINITE: no limit) until the calling thread owns the mutex.
uint32_t gf_WaitForMutex(MutexHandle handle, uint32_t ms);
// gf_ReleaseMutex(handle) -> nonzero when the calling thread owned it and gave up one
// level of ownership.
int gf_ReleaseMutex(MutexHandle handle);
// gf_CloseMutex(handle): closes the handle (releasing what this thread still owns).
void gf_CloseMutex(MutexHandle handle);

// ---- Files ---------------------------------------------------------------------------
// (The plug-in's own code only: the host vendor's compiler builds the seam without the C++
// standard library, and no file crosses to it as this class.)
#if !defined(_MSC_VER)
#include <string>

// CQFile: a file opened for reading as raw bytes. Not copyable; closes when destroyed.
class CQFile {
public:
  CQFile() = default;
  ~CQFile();
  CQFile(const CQFile&) = delete;
  CQFile& operator=(const CQFile&) = delete;

  // Open(path) -> nonzero when the file is open for reading ('\' or '/' separators).
  int Open(const std::u16string& path);
  void Close();
  int IsOpen() const { return m_pImpl != nullptr; }
  // GetLength() -> the file's length in bytes (0 when closed).
  uint64_t GetLength() const;
  // Seek(offset) -> nonzero when the position is now offset (which may be at the end).
  // An offset past the end fails and leaves the position where it was.
  int Seek(uint64_t offset);
  // Read(buffer, count) -> bytes read into buffer from the position (fewer at the end of
  // the file, 0 when closed); the position advances by that many.
  uint32_t Read(void* buffer, uint32_t count);
#if defined(_WIN32)
  // How an open file crosses to the host's functions that read one (seam/host_read_abi.h):
  // GetHandle() -> the operating system's handle of the file, at this file's position, or
  // null when closed. It stays this file's; a read through it moves the position, so Seek
  // before reading here again. OpenHandle(handle) -> nonzero when this file now reads the
  // file of another's handle, over a duplicate of it; the other keeps its own.
  void* GetHandle();
  int OpenHandle(void* handle);
#endif

private:
  struct Impl;
  Impl* m_pImpl = nullptr;
};

// gf_FileExists(path) -> nonzero when something is at path, also a file that cannot be
// opened or read; 0 only when it is not there at all.
int gf_FileExists(const std::u16string& path);

// gf_MoveFile(from, to) -> nonzero when the file at from is now at to. Something already at
// to is never replaced: the call then fails and changes nothing.
int gf_MoveFile(const std::u16string& from, const std::u16string& to);
#endif
