// The plug-in's side of the host's managers and stopwatch in a build against the host's
// libraries: each member goes through the adapter (plugin/adapter/), which calls it on the
// host's object in the host vendor's ABI.
#include <new>

#include "plugin/adapter/adapter.h"
#include "seam/host.h"

CPenBox* CDataMgr::GetPenBox() { return tva_DataMgr_GetPenBox(this); }
void CDataMgr::BeginPick() { tva_DataMgr_BeginPick(this); }
void CDataMgr::EndPick() { tva_DataMgr_EndPick(this); }
int CDataMgr::GetSelectedCount() const { return tva_DataMgr_GetSelectedCount(this); }
CEntity* CDataMgr::GetFirstEntity() const { return tva_DataMgr_GetFirstEntity(this); }
CMarkPen* CPenBox::GetPen(int n) { return tva_PenBox_GetPen(this, n); }
void CUndoMgr::Destory() { tva_UndoMgr_Destory(this); }

// The host's constructor fills the host's class, which may be larger than our declaration.
void* CMakeClock::operator new(size_t size) {
  const size_t host = tva_MakeClock_Size();
  return ::operator new(size < host ? host : size);
}
void CMakeClock::operator delete(void* block) noexcept { ::operator delete(block); }
CMakeClock::CMakeClock(int start) { tva_MakeClock_Construct(this, start); }
void CMakeClock::Start() { tva_MakeClock_Start(this); }
int64_t CMakeClock::GetTotalTime() const { return tva_MakeClock_GetTotalTime(this); }
void CMakeClock::GetUseTime(int& h, int& m, int& s, int& ms) const {
  tva_MakeClock_GetUseTime(this, &h, &m, &s, &ms);
}
