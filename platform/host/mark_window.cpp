#include "host/sim_host.h"
#include "seam/host.h"

namespace {
CWnd* s_pMarkWnd = nullptr;
MutexHandle s_hMarkMutex = nullptr;
}  // namespace

CWnd* gf_GetMarkWnd() { return s_pMarkWnd; }
void gf_SetMarkWnd(CWnd* wnd) { s_pMarkWnd = wnd; }
// The simulated host has no document view of its own.
CWnd* gf_GetActiveWnd() { return nullptr; }
MutexHandle gf_GetMarkMutex() { return s_hMarkMutex; }
void gf_SetMarkMutex(MutexHandle handle) { s_hMarkMutex = handle; }
