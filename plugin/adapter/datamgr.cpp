// The adapter's part for the host's DataMgr.dll: compiled in the host vendor's ABI from the
// seam's declarations, so each call below is to the library's function under its decorated
// name (the import library comes from this object's references).
#include "plugin/adapter/adapter.h"
#include "seam/host_doc_abi.h"
#include "seam/host_text_abi.h"

// A host object made in memory the plug-in holds (a stopwatch inside a dialog).
inline void* operator new(decltype(sizeof 0), void* where) noexcept { return where; }

extern "C" {
CZoratCfg* tva_GetCfg() { return gf_GetCfg(); }
MutexHandle tva_GetMarkMutex() { return gf_GetMarkMutex(); }
void tva_SetMarkMutex(MutexHandle handle) { gf_SetMarkMutex(handle); }
CWnd* tva_GetMarkWnd() { return gf_GetMarkWnd(); }
void tva_SetMarkWnd(CWnd* wnd) { gf_SetMarkWnd(wnd); }
CWnd* tva_GetActiveWnd() { return gf_GetActiveWnd(); }
CCmdMgr* tva_GetCmdMgr() { return gf_GetCmdMgr(); }
CDataMgr* tva_GetDataMgr() { return gf_GetDataMgr(); }
CUndoMgr* tva_GetUndoMgr() { return gf_GetUndoMgr(); }
CFontMgr* tva_GetFontMgr() { return gf_GetFontMgr(); }
void tva_DataMgr_BeginPick(CDataMgr* mgr) { mgr->BeginPick(); }
void tva_DataMgr_EndPick(CDataMgr* mgr) { mgr->EndPick(); }
int tva_DataMgr_GetSelectedCount(const CDataMgr* mgr) { return mgr->GetSelectedCount(); }
CEntity* tva_DataMgr_GetFirstEntity(const CDataMgr* mgr) { return mgr->GetFirstEntity(); }
void tva_UndoMgr_Destory(CUndoMgr* mgr) { mgr->Destory(); }
void tva_MakeClock_Construct(CMakeClock* clock, int start) { new (clock) CMakeClock(start); }
void tva_MakeClock_Start(CMakeClock* clock) { clock->Start(); }
int64_t tva_MakeClock_GetTotalTime(const CMakeClock* clock) { return clock->GetTotalTime(); }
void tva_MakeClock_GetUseTime(const CMakeClock* clock, int* h, int* m, int* s, int* ms) {
  clock->GetUseTime(*h, *m, *s, *ms);
}
const HostChar* tva_Str(const HostChar* key, const HostChar* def) { return gf_Str(key, def); }
const HostChar* tva_GetWorkPath() { return gf_GetWorkPath(); }
void tva_SetPlugPath(const HostChar* path) { gf_SetPlugPath(path); }
const HostChar* tva_GetPlugPath() { return gf_GetPlugPath(); }
const HostChar* tva_GetCurFileName() { return gf_GetCurFileName(); }
const HostChar* tva_GetFloatStr(double value, int decimals) { return gf_GetFloatStr(value, decimals); }
double tva_ATOF(const HostChar* text) { return ATOF(text); }
int tva_AsciiToDoubleByte(const HostChar* text, uint16_t* codes, int size) {
  return gf_AsciiToDoubleByte(text, codes, size);
}
}
