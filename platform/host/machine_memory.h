#pragma once
// How much memory a process of this machine can use, for limits that scale with it.

#include <cstdint>

namespace host {
// MachineMemoryBytes() -> the physical memory, or the process's address space where that
// is smaller (a 32-bit process); 0 when the system does not say.
uint64_t MachineMemoryBytes();
}  // namespace host
