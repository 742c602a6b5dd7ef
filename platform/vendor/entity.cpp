// The stand-in's part for the host's entities, in the host vendor's ABI: the classes' own
// allocator, constructors and members, exported under their decorated names and forwarding
// through plain C into the simulated host, ZoratHost.dll. The simulation's entity heap is
// this library's C runtime heap (platform/host/entity_heap_win32.cpp): what it gives, its
// delete takes back, and it refuses a block it did not give.
//
// A constructor here runs the simulation's on the same memory, which gives the entity the
// simulation's table: slot 0 its deleting destructor, laid out as this compiler lays out a
// virtual destructor. The destructor below is only what this compiler's own table would
// call, which no entity carries.
#include "platform/vendor/sim_c.h"
#include "seam/host_entity_abi.h"
#include "seam/host_string_abi.h"

void* CEntity::operator new(decltype(sizeof 0) size) noexcept { return zsim_Entity_Alloc(size); }
void CEntity::operator delete(void* block) noexcept { zsim_Entity_Free(block); }
CEntity::~CEntity() {}
CEntGroup::CEntGroup() { zsim_EntGroup_Construct(this); }
CEntCurve2d::CEntCurve2d(const Pt2d& p0, const Pt2d& p1) { zsim_Curve2d_ConstructLine(this, &p0, &p1); }
CEntCurve2d::CEntCurve2d(const Pt2d* points, int count) { zsim_Curve2d_Construct(this, points, count); }
CEntHatchGroup::CEntHatchGroup() { zsim_HatchGroup_Construct(this); }
CEntText::CEntText() { zsim_Text_Construct(this); }
CEntVectorFile::CEntVectorFile() { zsim_VectorFile_Construct(this); }
void CHostString::Assign(const HostChar* text) { zsim_HostString_Assign(this, text); }
unsigned short CEntity::GetKind() const { return zsim_Entity_GetKind(this); }
unsigned int CEntity::GetFlags() const { return zsim_Entity_GetFlags(this); }
CEntity* CEntity::GetParent() const { return zsim_Entity_GetParent(this); }
CEntity* CEntity::GetFirstChild() const { return zsim_Entity_GetFirstChild(this); }
CEntity* CEntity::GetNextSibling() const { return zsim_Entity_GetNextSibling(this); }
void CEntity::SetPen(int pen) { zsim_Entity_SetPen(this, pen); }
void CEntity::InsertToChildTail(CEntity* parent) { zsim_Entity_InsertToChildTail(this, parent); }
void CEntity::InsertToChildHead(CEntity* parent) { zsim_Entity_InsertToChildHead(this, parent); }
void CEntity::Remove() { zsim_Entity_Remove(this); }
void CEntity::DestroyAllChild() { zsim_Entity_DestroyAllChild(this); }
void CEntity::UpdateBox(int flags) { zsim_Entity_UpdateBox(this, flags); }
void CEntity::Transform(const CMatrix2d& matrix, int flags) { zsim_Entity_Transform(this, &matrix, flags); }
void CEntity::SetName(const HostChar* name) { zsim_Entity_SetName(this, name); }
int CEntCurve2d::GetPointCount() const { return zsim_Curve2d_GetPointCount(this); }
void CEntHatchGroup::ReHatchFill() { zsim_HatchGroup_ReHatchFill(this); }
void CEntText::RebuildAllCurve(int flags, int updateHatch) { zsim_Text_RebuildAllCurve(this, flags, updateHatch); }
void CEntSerialText::RebuildContent(int flags, int reserved) { zsim_SerialText_RebuildContent(this, flags, reserved); }
int CEntVectorFile::ImportFile(const HostChar* path) { return zsim_VectorFile_ImportFile(this, path); }
