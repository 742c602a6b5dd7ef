// Named mutexes on Windows: the system's own.
#include <windows.h>

#include <string>

#include "host/sim_host.h"
#include "seam/os.h"

namespace {
thread_local DWORD t_lastError = 0;
}  // namespace

namespace host {
std::string LastMutexError() {
  return t_lastError ? "the system's error " + std::to_string(t_lastError) : std::string();
}
}  // namespace host

MutexHandle gf_CreateMutex(const char16_t* name) {
  HANDLE h = ::CreateMutexW(nullptr, FALSE, reinterpret_cast<const wchar_t*>(name));
  if (!h) t_lastError = ::GetLastError();
  return h;
}

uint32_t gf_WaitForMutex(MutexHandle handle, uint32_t ms) {
  if (!handle) return MUTEX_WAIT_FAILED;
  return ::WaitForSingleObject(handle, ms);
}

int gf_ReleaseMutex(MutexHandle handle) { return handle && ::ReleaseMutex(handle) ? 1 : 0; }

void gf_CloseMutex(MutexHandle handle) {
  if (!handle) return;
  // Ownership is not given up by closing a Win32 handle; do it here, as callers expect.
  while (::ReleaseMutex(handle)) {
  }
  ::CloseHandle(handle);
}
