// The host's memory for entities on Windows: a heap of its own, as a host library built
// with another compiler has its own C runtime heap. A block it did not give is refused and
// counted instead of freed, so that a module freeing into the wrong heap is caught.
#include <windows.h>

#include <atomic>
#include <cstdio>
#include <new>

#include "host/sim_host.h"
#include "seam/host_entity.h"

namespace {
std::atomic<int> s_nForeignFrees{0};

HANDLE EntityHeap() {
  static const HANDLE heap = ::HeapCreate(0, 0, 0);
  return heap;
}
}  // namespace

namespace host {
int ForeignEntityFrees() { return s_nForeignFrees.load(); }
}  // namespace host

void* CEntity::operator new(size_t size) {
  void* block = EntityHeap() ? ::HeapAlloc(EntityHeap(), 0, size ? size : 1) : nullptr;
  if (!block) throw std::bad_alloc();
  return block;
}

void CEntity::operator delete(void* block) noexcept {
  if (!block) return;
  if (!::HeapValidate(EntityHeap(), 0, block)) {
    ++s_nForeignFrees;
    std::fprintf(stderr, "host: an entity's block %p is not of the host's entity heap; not freed\n", block);
    return;
  }
  ::HeapFree(EntityHeap(), 0, block);
}
