#include "host/sim_host.h"
#include "seam/host.h"

namespace {
CWnd* s_pMarkWnd = nullptr;
CWnd* s_pActiveWnd = nullptr;
MutexHandle s_hMarkMutex = nullptr;
}  // namespace

CWnd* gf_GetMarkWnd() { return s_pMarkWnd; }
void gf_SetMarkWnd(CWnd* wnd) { s_pMarkWnd = wnd; }
CWnd* gf_GetActiveWnd() { return s_pActiveWnd; }
MutexHandle gf_GetMarkMutex() { return s_hMarkMutex; }
void gf_SetMarkMutex(MutexHandle handle) { s_hMarkMutex = handle; }

namespace host {
void SetActiveWnd(CWnd* wnd) { s_pActiveWnd = wnd; }
}  // namespace host
