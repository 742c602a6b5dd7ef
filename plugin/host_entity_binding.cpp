// The plug-in's side of the host's entities in a build against the host's libraries: the
// host makes and deletes them, and the members that the plug-in calls by name go through
// the adapter (plugin/adapter/), which calls them on the host's object in the host vendor's
// ABI. The members the plug-in never calls (SetFlags, GetPen, GetName, GetBox) are the
// simulated host's own and not bound here, so that Tavrel.dll imports no name a real host
// may lack: a call of one fails the plug-in's link.
#include <new>

#include "plugin/adapter/adapter.h"
#include "seam/host_entity.h"

namespace {
template <class T>
T* Made(T* entity) {
  if (!entity) throw std::bad_alloc();
  return entity;
}
}  // namespace

CEntGroup* NewEntGroup() { return Made(tva_EntGroup_New()); }
CEntCurve2d* NewEntCurve2d(const Pt2d& p0, const Pt2d& p1) { return Made(tva_Curve2d_NewLine(&p0, &p1)); }
CEntCurve2d* NewEntCurve2d(const Pt2d* points, int count) { return Made(tva_Curve2d_New(points, count)); }
CEntHatchGroup* NewEntHatchGroup() { return Made(tva_HatchGroup_New()); }
CEntText* NewEntText() { return Made(tva_Text_New()); }
CEntVectorFile* NewEntVectorFile() { return Made(tva_VectorFile_New()); }
void CHostString::Assign(std::u16string_view text) {
  // The host keeps the text up to its first zero unit, as its text type ends there.
  tva_HostString_Assign(this, std::u16string(text.substr(0, text.find(u'\0'))).c_str());
}
void DeleteEntity(CEntity* entity) {
  if (entity) tva_Entity_Delete(entity);
}

uint16_t CEntity::GetKind() const { return tva_Entity_GetKind(this); }
uint32_t CEntity::GetFlags() const { return tva_Entity_GetFlags(this); }
CEntity* CEntity::GetParent() const { return tva_Entity_GetParent(this); }
CEntity* CEntity::GetFirstChild() const { return tva_Entity_GetFirstChild(this); }
CEntity* CEntity::GetNextSibling() const { return tva_Entity_GetNextSibling(this); }
void CEntity::SetPen(int pen) { tva_Entity_SetPen(this, pen); }
void CEntity::InsertToChildTail(CEntity* parent) { tva_Entity_InsertToChildTail(this, parent); }
void CEntity::InsertToChildHead(CEntity* parent) { tva_Entity_InsertToChildHead(this, parent); }
void CEntity::Remove() { tva_Entity_Remove(this); }
void CEntity::DestroyAllChild() { tva_Entity_DestroyAllChild(this); }
void CEntity::UpdateBox(int flags) { tva_Entity_UpdateBox(this, flags); }
void CEntity::Transform(const CMatrix2d& matrix, int flags) { tva_Entity_Transform(this, &matrix, flags); }
void CEntity::SetName(const std::u16string& name) {
  // A name holding a zero unit would be cut in the host's text type.
  if (name.find(u'\0') == std::u16string::npos) tva_Entity_SetName(this, name.c_str());
}
int CEntCurve2d::GetPointCount() const { return tva_Curve2d_GetPointCount(this); }
void CEntHatchGroup::ReHatchFill() { tva_HatchGroup_ReHatchFill(this); }
void CEntText::RebuildAllCurve(int flags, int updateHatch) { tva_Text_RebuildAllCurve(this, flags, updateHatch); }
void CEntSerialText::RebuildContent(int flags, int reserved) { tva_SerialText_RebuildContent(this, flags, reserved); }
int CEntVectorFile::ImportFile(const std::u16string& path) {
  // A path holding a zero unit would name another file once cut in the host's text type.
  if (path.find(u'\0') != std::u16string::npos) return 0;
  return tva_VectorFile_ImportFile(this, path.c_str());
}
