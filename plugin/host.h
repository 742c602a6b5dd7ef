#pragma once
// The host program's services, as the plug-in calls them (the host's DataMgr and mathlib
// libraries). Each entry gives what passes in, what comes back, and what callers may rely
// on. The implementation behind this header is the simulated host in platform/host/.
//
// Texts are UTF-16 (char16_t). A path uses '\' or '/' as separator on every platform.
// Nothing here throws.

#include <cstdint>
#include <string>

#include "plugin/host_clock.h"
#include "plugin/host_command.h"
#include "plugin/host_doc.h"
#include "plugin/host_entity.h"
#include "plugin/host_file.h"
#include "plugin/host_font.h"
#include "plugin/host_geom.h"
#include "plugin/host_text.h"

class CWnd;  // a window of the toolkit (platform/toolkit)

// ---- UI text -------------------------------------------------------------------------

// gf_Str(key, def) -> the host's interface text for key from the language file of the
// work path (lang/<LANGUAGE>.lng, section [STRING]; LANGUAGE from the host
// configuration), else def. Null def gives "".
std::u16string gf_Str(const char16_t* key, const char16_t* def);

// ---- Paths ---------------------------------------------------------------------------

// gf_GetWorkPath() -> the host's folder, ending with a separator. By default the folder of
// the running program; the host shell or the command line may set another
// (host/sim_host.h).
std::u16string gf_GetWorkPath();
// gf_SetPlugPath(path): the plug-in folder; gf_GetPlugPath() returns it (empty until set;
// once set it ends with a separator).
void gf_SetPlugPath(const std::u16string& path);
std::u16string gf_GetPlugPath();
// gf_GetCurFileName() -> the file name of the host's current document; "" when it has
// none.
std::u16string gf_GetCurFileName();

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

// A handle of a named mutex shared between processes: the Win32 mutex on Windows, a
// named lock on Linux that is released when its holding process ends. Ownership is per
// thread and recursive, as a Win32 mutex.
using MutexHandle = void*;
constexpr uint32_t MUTEX_INFINITE = 0xFFFFFFFF;
constexpr uint32_t MUTEX_WAIT_OBJECT_0 = 0x000;  // acquired
constexpr uint32_t MUTEX_WAIT_ABANDONED = 0x080; // acquired; the last holder died with it
constexpr uint32_t MUTEX_WAIT_TIMEOUT = 0x102;
constexpr uint32_t MUTEX_WAIT_FAILED = 0xFFFFFFFF;

// gf_CreateMutex(name) -> a handle of the mutex of that name, made when none exists, not
// owned by the caller (CreateMutexW(null, FALSE, name)); null on failure.
MutexHandle gf_CreateMutex(const char16_t* name);
// gf_WaitForMutex(handle, ms) -> MUTEX_WAIT_* : waits up to ms milliseconds
// (MUTEX_INFINITE: no limit) until the calling thread owns the mutex.
uint32_t gf_WaitForMutex(MutexHandle handle, uint32_t ms);
// gf_ReleaseMutex(handle) -> nonzero when the calling thread owned it and gave up one
// level of ownership.
int gf_ReleaseMutex(MutexHandle handle);
// gf_CloseMutex(handle): closes the handle (releasing what this thread still owns).
void gf_CloseMutex(MutexHandle handle);

// The name of the marking mutex that the host and its plug-ins share.
constexpr char16_t kMarkMutexName[] = u"ZORAT2MUTEX_MARKING";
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

