/*
 * Asks Windows for the physical and virtual totals and returns the smaller.
 */
#include <windows.h>

#include <cstdint>

#include "host/machine_memory.h"

namespace host {
uint64_t MachineMemoryBytes() {
  MEMORYSTATUSEX status = {};
  // The call fails unless dwLength is set first.
  status.dwLength = sizeof status;
  if (!::GlobalMemoryStatusEx(&status)) return 0;
  return status.ullTotalPhys < status.ullTotalVirtual ? status.ullTotalPhys : status.ullTotalVirtual;
}
}  // namespace host
