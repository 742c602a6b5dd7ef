// Slot 0 of each entity class, the host's deleting destructor: the destructor of the class
// the entity was made as (none is virtual), then the host's free when asked.
#include "seam/host_entity.h"

namespace {
template <class T>
void* DestroyAs(T* self, uint32_t flags) {
  self->T::~T();
  if (flags & ENT_DESTROY_FREE) CEntity::operator delete(self);
  return self;
}
}  // namespace

void* CEntity::Destroy(uint32_t flags) { return DestroyAs(this, flags); }
void* CEntGroup::Destroy(uint32_t flags) { return DestroyAs(this, flags); }
void* CEntCurve2d::Destroy(uint32_t flags) { return DestroyAs(this, flags); }
void* CEntHatchGroup::Destroy(uint32_t flags) { return DestroyAs(this, flags); }
void* CEntText::Destroy(uint32_t flags) { return DestroyAs(this, flags); }
void* CEntSerialText::Destroy(uint32_t flags) { return DestroyAs(this, flags); }
void* CEntVectorFile::Destroy(uint32_t flags) { return DestroyAs(this, flags); }

void DeleteEntity(CEntity* entity) {
  if (entity) entity->Destroy(ENT_DESTROY_FREE);
}
