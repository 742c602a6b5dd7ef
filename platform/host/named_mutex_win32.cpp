// Named mutexes on Windows: the system's own.
#include <windows.h>

#include "plugin/host.h"

MutexHandle gf_CreateMutex(const char16_t* name) {
  return ::CreateMutexW(nullptr, FALSE, reinterpret_cast<const wchar_t*>(name));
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
