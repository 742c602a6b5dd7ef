#include "plugin/host.h"

namespace {
CWnd* s_pMarkWnd = nullptr;
}

CWnd* gf_GetMarkWnd() { return s_pMarkWnd; }
void gf_SetMarkWnd(CWnd* wnd) { s_pMarkWnd = wnd; }
