#pragma once
// The host's state and its managers, as plain functions (the host's DataMgr library): what
// the plug-in reaches first and passes on. Nothing of the C++ standard library is here, so
// that the host vendor's compiler builds it too (plugin/adapter/).

#include "seam/os.h"

class CWnd;  // a window of the toolkit (platform/toolkit)
class CCmdMgr;
class CDataMgr;
class CFontMgr;
class CUndoMgr;

// ---- Host configuration --------------------------------------------------------------

// The host's configuration, read from "zorat.ini" in the work path, section [CONFIG]:
// MODE (default 0) and MARKMUTEX (default 1).
// The modes the plug-in acts on: the Param button disabled, and Mark doing nothing.
inline constexpr int kHostModeNoParam = 2, kHostModeNoMark = 3;
struct CZoratCfg {
  int m_nMode = 0;        // operating mode: kHostModeNoParam, kHostModeNoMark, or another
  int m_bMarkMutex = 1;   // non-zero: a Mark command holds the marking mutex
};
// gf_GetCfg() -> the host's configuration (never null), read when first asked for.
CZoratCfg* gf_GetCfg();

// ---- Marking mutex -------------------------------------------------------------------
// The mutex itself is the operating system's (seam/os.h); the host keeps its handle.

// The name of the marking mutex that the host and its plug-ins share.
inline constexpr char16_t kMarkMutexName[] = u"ZORAT2MUTEX_MARKING";
// gf_GetMarkMutex() -> the handle of kMarkMutexName the host keeps, null until
// gf_SetMarkMutex gives it one. The host owns the handle.
MutexHandle gf_GetMarkMutex();
void gf_SetMarkMutex(MutexHandle handle);

// ---- Windows of the host -------------------------------------------------------------

// The window that currently marks (null when none). The host sends it device messages.
CWnd* gf_GetMarkWnd();
void gf_SetMarkWnd(CWnd* wnd);
// gf_GetActiveWnd() -> the host's active view, to redraw after marking; null when none.
CWnd* gf_GetActiveWnd();

// ---- The host's managers -------------------------------------------------------------

// gf_GetCmdMgr() -> the host's one command manager (never null; seam/host_command.h).
CCmdMgr* gf_GetCmdMgr();
// gf_GetDataMgr() -> the host's data manager (never null; seam/host_doc.h).
CDataMgr* gf_GetDataMgr();
// gf_GetUndoMgr() -> the host's undo manager, or null when the host keeps no undo history
// (host::SetUndoEnabled).
CUndoMgr* gf_GetUndoMgr();
// gf_GetFontMgr() -> the host's font manager (never null; seam/host_font.h). Its fonts are
// registered from the work path the first time it is asked for.
CFontMgr* gf_GetFontMgr();
