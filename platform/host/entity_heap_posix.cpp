// The host's memory for entities on a machine whose programs link the host in: the
// program's own heap.
#include <new>

#include "host/sim_host.h"
#include "seam/host_entity.h"

void* CEntity::operator new(size_t size) { return ::operator new(size); }
void CEntity::operator delete(void* block) noexcept { ::operator delete(block); }

namespace host {
int ForeignEntityFrees() { return 0; }
}  // namespace host
