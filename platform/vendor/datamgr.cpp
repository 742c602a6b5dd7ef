// The stand-in of the host's DataMgr.dll, in the host vendor's ABI: the host's state and
// managers as the seam declares them, exported under their decorated names (the
// module-definition file comes from what the plug-in's adapter imports), each forwarding
// through plain C into the simulated host, ZoratHost.dll. Every other name the plug-in
// still imports in GCC's ABI is forwarded to ZoratHost.dll by the loader
// (cmake/gcc_forward.cmake).
#include "platform/vendor/sim_c.h"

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
