// The simulated host's state and managers through plain C, for the stand-in DataMgr.dll.
#include "platform/vendor/sim_c.h"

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
}
