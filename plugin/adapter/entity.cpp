// The adapter's part for the host's entities in DataMgr.dll: compiled in the host vendor's
// ABI from the seam's declarations, so each call below is to the library's function under
// its decorated name. An entity is made as this compiler makes one, by the class's own
// allocator and constructor, and deleted by its virtual destructor, which frees with the
// same allocator: the host's.
#include "plugin/adapter/adapter.h"
#include "seam/host_entity_abi.h"
#include "seam/host_string_abi.h"

extern "C" {
CEntGroup* tva_EntGroup_New() { return new CEntGroup(); }
CEntCurve2d* tva_Curve2d_NewLine(const Pt2d* p0, const Pt2d* p1) { return new CEntCurve2d(*p0, *p1); }
CEntCurve2d* tva_Curve2d_New(const Pt2d* points, int count) { return new CEntCurve2d(points, count); }
CEntHatchGroup* tva_HatchGroup_New() { return new CEntHatchGroup(); }
CEntText* tva_Text_New() { return new CEntText(); }
CEntVectorFile* tva_VectorFile_New() { return new CEntVectorFile(); }
void tva_Entity_Delete(CEntity* entity) { delete entity; }
void tva_HostString_Assign(CHostString* field, const HostChar* text) { field->Assign(text); }

uint16_t tva_Entity_GetKind(const CEntity* entity) { return entity->GetKind(); }
uint32_t tva_Entity_GetFlags(const CEntity* entity) { return entity->GetFlags(); }
CEntity* tva_Entity_GetParent(const CEntity* entity) { return entity->GetParent(); }
CEntity* tva_Entity_GetFirstChild(const CEntity* entity) { return entity->GetFirstChild(); }
CEntity* tva_Entity_GetNextSibling(const CEntity* entity) { return entity->GetNextSibling(); }
void tva_Entity_SetPen(CEntity* entity, int pen) { entity->SetPen(pen); }
void tva_Entity_InsertToChildTail(CEntity* entity, CEntity* parent) { entity->InsertToChildTail(parent); }
void tva_Entity_InsertToChildHead(CEntity* entity, CEntity* parent) { entity->InsertToChildHead(parent); }
void tva_Entity_Remove(CEntity* entity) { entity->Remove(); }
void tva_Entity_DestroyAllChild(CEntity* entity) { entity->DestroyAllChild(); }
void tva_Entity_UpdateBox(CEntity* entity, int flags) { entity->UpdateBox(flags); }
void tva_Entity_Transform(CEntity* entity, const CMatrix2d* matrix, int flags) { entity->Transform(*matrix, flags); }
void tva_Entity_SetName(CEntity* entity, const HostChar* name) { entity->SetName(name); }
int tva_Curve2d_GetPointCount(const CEntCurve2d* curve) { return curve->GetPointCount(); }
void tva_HatchGroup_ReHatchFill(CEntHatchGroup* group) { group->ReHatchFill(); }
void tva_Text_RebuildAllCurve(CEntText* text, int flags, int updateHatch) { text->RebuildAllCurve(flags, updateHatch); }
void tva_SerialText_RebuildContent(CEntSerialText* text, int flags, int reserved) {
  text->RebuildContent(flags, reserved);
}
int tva_VectorFile_ImportFile(CEntVectorFile* file, const HostChar* path) { return file->ImportFile(path); }
}
