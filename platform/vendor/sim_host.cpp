// The simulated host's state and managers through plain C, for the stand-in DataMgr.dll.
#include "platform/vendor/sim_c.h"
#include "platform/vendor/sim_guard.h"

#include <new>
#include <string>

#include "seam/host.h"

namespace {
// A text result kept for its caller until the next call of the same function (the host
// and its plug-ins call it on their one user-interface thread). No exception leaves: a
// text that cannot be made (for want of memory) is the empty text.
template <int Function, typename F>
const HostChar* Kept(F&& make) {
  static std::u16string kept;
  Guarded([&] {
    kept.clear();
    kept = make();
  });
  return kept.c_str();
}
}  // namespace

extern "C" {
CZoratCfg* zsim_GetCfg() { return gf_GetCfg(); }
MutexHandle zsim_GetMarkMutex() { return gf_GetMarkMutex(); }
void zsim_SetMarkMutex(MutexHandle handle) { gf_SetMarkMutex(handle); }
CWnd* zsim_GetMarkWnd() { return gf_GetMarkWnd(); }
void zsim_SetMarkWnd(CWnd* wnd) { gf_SetMarkWnd(wnd); }
CWnd* zsim_GetActiveWnd() { return gf_GetActiveWnd(); }
CCmdMgr* zsim_GetCmdMgr() { return gf_GetCmdMgr(); }
CDataMgr* zsim_GetDataMgr() { return gf_GetDataMgr(); }
CUndoMgr* zsim_GetUndoMgr() { return gf_GetUndoMgr(); }
CFontMgr* zsim_GetFontMgr() { return gf_GetFontMgr(); }
CPenBox* zsim_DataMgr_GetPenBox(CDataMgr* mgr) { return mgr->GetPenBox(); }
void zsim_DataMgr_BeginPick(CDataMgr* mgr) { mgr->BeginPick(); }
void zsim_DataMgr_EndPick(CDataMgr* mgr) { mgr->EndPick(); }
int zsim_DataMgr_GetSelectedCount(const CDataMgr* mgr) { return mgr->GetSelectedCount(); }
CEntity* zsim_DataMgr_GetFirstEntity(const CDataMgr* mgr) { return mgr->GetFirstEntity(); }
void zsim_UndoMgr_Destory(CUndoMgr* mgr) { mgr->Destory(); }
void zsim_MakeClock_Construct(CMakeClock* clock, int start) { new (clock) CMakeClock(start); }
void zsim_MakeClock_Start(CMakeClock* clock) { clock->Start(); }
int64_t zsim_MakeClock_GetTotalTime(const CMakeClock* clock) { return clock->GetTotalTime(); }
void zsim_MakeClock_GetUseTime(const CMakeClock* clock, int* h, int* m, int* s, int* ms) {
  clock->GetUseTime(*h, *m, *s, *ms);
}
const HostChar* zsim_Str(const HostChar* key, const HostChar* def) { return Kept<0>([&] { return gf_Str(key, def); }); }
const HostChar* zsim_GetWorkPath() { return Kept<1>([&] { return gf_GetWorkPath(); }); }
void zsim_SetPlugPath(const HostChar* path) {
  Guarded([&] { gf_SetPlugPath(path ? path : u""); });
}
const HostChar* zsim_GetPlugPath() { return Kept<2>([&] { return gf_GetPlugPath(); }); }
const HostChar* zsim_GetCurFileName() { return Kept<3>([&] { return gf_GetCurFileName(); }); }
const HostChar* zsim_GetFloatStr(double value, int decimals) { return Kept<4>([&] { return gf_GetFloatStr(value, decimals); }); }
int zsim_FontMgr_GetFontNumber(const CFontMgr* mgr) { return mgr->GetFontNumber(); }
int zsim_FontMgr_GetFontID(const CFontMgr* mgr, const HostChar* name) {
  return Guarded(-1, [&] { return mgr->GetFontID(name ? name : u""); });
}
const HostChar* zsim_FontMgr_GetFontName(const CFontMgr* mgr, int id) { return Kept<5>([&] { return mgr->GetFontName(id); }); }
double zsim_ATOF(const HostChar* text) { return ATOF(text); }
int zsim_AsciiToDoubleByte(const HostChar* text, uint16_t* codes, int size) {
  return gf_AsciiToDoubleByte(text, codes, size);
}
}
