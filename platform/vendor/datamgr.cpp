// The stand-in of the host's DataMgr.dll, in the host vendor's ABI: the host's state,
// managers, stopwatch and texts as the seam declares them, exported under their decorated names (the
// module-definition file comes from what the plug-in's adapter imports), each forwarding
// through plain C into the simulated host, ZoratHost.dll. Every other name the plug-in
// still imports in GCC's ABI is forwarded to ZoratHost.dll by the loader
// (cmake/gcc_forward.cmake).
#include "platform/vendor/sim_c.h"
#include "seam/host_doc_abi.h"
#include "seam/host_text_abi.h"

CZoratCfg* gf_GetCfg() { return zsim_GetCfg(); }
MutexHandle gf_GetMarkMutex() { return zsim_GetMarkMutex(); }
void gf_SetMarkMutex(MutexHandle handle) { zsim_SetMarkMutex(handle); }
CWnd* gf_GetMarkWnd() { return zsim_GetMarkWnd(); }
void gf_SetMarkWnd(CWnd* wnd) { zsim_SetMarkWnd(wnd); }
CWnd* gf_GetActiveWnd() { return zsim_GetActiveWnd(); }
CCmdMgr* gf_GetCmdMgr() { return zsim_GetCmdMgr(); }
CDataMgr* gf_GetDataMgr() { return zsim_GetDataMgr(); }
CUndoMgr* gf_GetUndoMgr() { return zsim_GetUndoMgr(); }
CFontMgr* gf_GetFontMgr() { return zsim_GetFontMgr(); }
const HostChar* gf_Str(const HostChar* key, const HostChar* def) { return zsim_Str(key, def); }
const HostChar* gf_GetWorkPath() { return zsim_GetWorkPath(); }
void gf_SetPlugPath(const HostChar* path) { zsim_SetPlugPath(path); }
const HostChar* gf_GetPlugPath() { return zsim_GetPlugPath(); }
const HostChar* gf_GetCurFileName() { return zsim_GetCurFileName(); }
const HostChar* gf_GetFloatStr(double value, int decimals) { return zsim_GetFloatStr(value, decimals); }
double ATOF(const HostChar* text) { return zsim_ATOF(text); }
int gf_AsciiToDoubleByte(const HostChar* text, uint16_t* codes, int size) {
  return zsim_AsciiToDoubleByte(text, codes, size);
}
void CDataMgr::BeginPick() { zsim_DataMgr_BeginPick(this); }
void CDataMgr::EndPick() { zsim_DataMgr_EndPick(this); }
int CDataMgr::GetSelectedCount() const { return zsim_DataMgr_GetSelectedCount(this); }
CEntity* CDataMgr::GetFirstEntity() const { return zsim_DataMgr_GetFirstEntity(this); }
void CUndoMgr::Destory() { zsim_UndoMgr_Destory(this); }
CMakeClock::CMakeClock(int start) { zsim_MakeClock_Construct(this, start); }
void CMakeClock::Start() { zsim_MakeClock_Start(this); }
int64_t CMakeClock::GetTotalTime() const { return zsim_MakeClock_GetTotalTime(this); }
void CMakeClock::GetUseTime(int& h, int& m, int& s, int& ms) const { zsim_MakeClock_GetUseTime(this, &h, &m, &s, &ms); }
