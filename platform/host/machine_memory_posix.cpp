/*
 * Computes physical memory from sysconf's page figures, capped at 3 GiB where pointers are 32-bit.
 */
#include <unistd.h>

#include <cstdint>

#include "host/machine_memory.h"

namespace host {
uint64_t MachineMemoryBytes() {
  const long pages = ::sysconf(_SC_PHYS_PAGES), size = ::sysconf(_SC_PAGE_SIZE);
  if (pages <= 0 || size <= 0) return 0;
  // Widened before multiplying, since the product can overflow a 32-bit long.
  const uint64_t physical = uint64_t(pages) * uint64_t(size);
  const uint64_t space = sizeof(void*) >= 8 ? UINT64_MAX : uint64_t(3) << 30;
  return physical < space ? physical : space;
}
}  // namespace host
