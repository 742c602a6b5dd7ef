// The plug-in's side of the host's state and managers in a build against the host's
// libraries: each goes through the adapter (plugin/adapter/), which calls DataMgr.dll in
// the host vendor's ABI.
#include "plugin/adapter/adapter.h"

CZoratCfg* gf_GetCfg() { return tva_GetCfg(); }
MutexHandle gf_GetMarkMutex() { return tva_GetMarkMutex(); }
void gf_SetMarkMutex(MutexHandle handle) { tva_SetMarkMutex(handle); }
CWnd* gf_GetMarkWnd() { return tva_GetMarkWnd(); }
void gf_SetMarkWnd(CWnd* wnd) { tva_SetMarkWnd(wnd); }
CWnd* gf_GetActiveWnd() { return tva_GetActiveWnd(); }
CCmdMgr* gf_GetCmdMgr() { return tva_GetCmdMgr(); }
CDataMgr* gf_GetDataMgr() { return tva_GetDataMgr(); }
CUndoMgr* gf_GetUndoMgr() { return tva_GetUndoMgr(); }
CFontMgr* gf_GetFontMgr() { return tva_GetFontMgr(); }
