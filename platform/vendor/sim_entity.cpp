// The simulated host's entities and pen box through plain C, for the stand-in DataMgr.dll:
// made in the memory the stand-in's allocator gave, and called on. No exception leaves, as
// none may cross the stand-in.
#include <new>

#include "platform/vendor/sim_c.h"
#include "platform/vendor/sim_guard.h"
#include "seam/host.h"

extern "C" {
void* zsim_Entity_Alloc(unsigned size) {
  // The cast fixes Guarded's result type as void*; a bare nullptr would make it nullptr_t, which
  // the block's pointer cannot convert to. When the allocation throws, the caller gets null and
  // must not construct on it.
  return Guarded(static_cast<void*>(nullptr), [&] { return CEntity::operator new(size); });
}
// Gives back the memory only: calling operator delete by name runs no destructor, so whatever the
// entity holds must be torn down before this.
void zsim_Entity_Free(void* block) { CEntity::operator delete(block); }
// Placement new takes no memory of its own, so where must already be large enough and aligned for
// the class. The other Construct functions here rely on the same.
void zsim_EntGroup_Construct(void* where) { new (where) CEntGroup(); }
// A curve whose points cannot be kept is made without them (which allocates nothing).
void zsim_Curve2d_ConstructLine(void* where, const Pt2d* p0, const Pt2d* p1) {
  try {
    new (where) CEntCurve2d(*p0, *p1);
  } catch (...) {
    // A constructor that throws leaves no object behind, its finished parts being destroyed by the
    // language, so the same memory can be built on again. The caller therefore finds a valid curve
    // at where in either case, though perhaps one with no points.
    new (where) CEntCurve2d(nullptr, 0);
  }
}
void zsim_Curve2d_Construct(void* where, const Pt2d* points, int count) {
  try {
    new (where) CEntCurve2d(points, count);
  } catch (...) {
    new (where) CEntCurve2d(nullptr, 0);
  }
}
void zsim_HatchGroup_Construct(void* where) { new (where) CEntHatchGroup(); }
void zsim_Text_Construct(void* where) { new (where) CEntText(); }
void zsim_VectorFile_Construct(void* where) { new (where) CEntVectorFile(); }
void zsim_HostString_Assign(CHostString* field, const HostChar* text) {
  // Null becomes the empty text before Assign sees it. With no return value, a failed assignment
  // is not reported to the caller.
  Guarded([&] { field->Assign(text ? text : u""); });
}
uint16_t zsim_Entity_GetKind(const CEntity* entity) { return entity->GetKind(); }
uint32_t zsim_Entity_GetFlags(const CEntity* entity) { return entity->GetFlags(); }
CEntity* zsim_Entity_GetParent(const CEntity* entity) { return entity->GetParent(); }
CEntity* zsim_Entity_GetFirstChild(const CEntity* entity) { return entity->GetFirstChild(); }
CEntity* zsim_Entity_GetNextSibling(const CEntity* entity) { return entity->GetNextSibling(); }
void zsim_Entity_SetPen(CEntity* entity, int pen) { entity->SetPen(pen); }
void zsim_Entity_InsertToChildTail(CEntity* entity, CEntity* parent) { entity->InsertToChildTail(parent); }
void zsim_Entity_InsertToChildHead(CEntity* entity, CEntity* parent) { entity->InsertToChildHead(parent); }
void zsim_Entity_Remove(CEntity* entity) { entity->Remove(); }
void zsim_Entity_DestroyAllChild(CEntity* entity) { entity->DestroyAllChild(); }
void zsim_Entity_UpdateBox(CEntity* entity, int flags) { entity->UpdateBox(flags); }
void zsim_Entity_Transform(CEntity* entity, const CMatrix2d* matrix, int flags) {
  // The matrix is dereferenced here, so unlike the texts in this file it has no null fallback.
  entity->Transform(*matrix, flags);
}
void zsim_Entity_SetName(CEntity* entity, const HostChar* name) {
  Guarded([&] { entity->SetName(name ? name : u""); });
}
int zsim_Curve2d_GetPointCount(const CEntCurve2d* curve) { return curve->GetPointCount(); }
void zsim_HatchGroup_ReHatchFill(CEntHatchGroup* group) {
  Guarded([&] { group->ReHatchFill(); });
}
void zsim_Text_RebuildAllCurve(CEntText* text, int flags, int updateHatch) {
  // A rebuild that throws ends here without a sign to the caller, so a return does not prove that
  // the curves were rebuilt.
  Guarded([&] { text->RebuildAllCurve(flags, updateHatch); });
}
void zsim_SerialText_RebuildContent(CEntSerialText* text, int flags, int reserved) {
  Guarded([&] { text->RebuildContent(flags, reserved); });
}
int zsim_VectorFile_ImportFile(CEntVectorFile* file, const HostChar* path) {
  // A throw gives 0, and a null path is tried as the empty path instead of being refused
  // beforehand.
  return Guarded(0, [&] { return file->ImportFile(path ? path : u""); });
}
CMarkPen* zsim_PenBox_GetPen(CPenBox* box, int n) { return box->GetPen(n); }
}
