#pragma once
// The simulation's plain-C face (ZoratSim.dll, built by GCC with the rest of the simulated
// host and device): what the stand-in libraries in the host vendor's ABI forward to. Only
// C types and the seam's plain structures cross here, so both compilers agree on every
// call.

#include "seam/device.h"
#include "seam/host_clock.h"
#include "seam/host_geom.h"
#include "seam/host_state.h"

extern "C" {

// ---- 2-D geometry, for the stand-in mathlib.dll --------------------------------------

void zsim_Pt2d_Normalize(Pt2d* p);
void zsim_Pt2d_Rotate(Pt2d* p, double angle);
void zsim_CMatrix2d_Identity(CMatrix2d* m);
void zsim_CMatrix2d_Rotate(CMatrix2d* m, double x, double y, double angle);
void zsim_CMatrix2d_Move(CMatrix2d* m, double dx, double dy);

// ---- The host's state and managers, for the stand-in DataMgr.dll (in ZoratHost.dll) -----

CZoratCfg* zsim_GetCfg();
MutexHandle zsim_GetMarkMutex();
void zsim_SetMarkMutex(MutexHandle handle);
CWnd* zsim_GetMarkWnd();
void zsim_SetMarkWnd(CWnd* wnd);
CWnd* zsim_GetActiveWnd();
CCmdMgr* zsim_GetCmdMgr();
CDataMgr* zsim_GetDataMgr();
CUndoMgr* zsim_GetUndoMgr();
CFontMgr* zsim_GetFontMgr();
// Members of the host's managers and of its stopwatch, on the simulation's objects.
void zsim_DataMgr_BeginPick(CDataMgr* mgr);
void zsim_DataMgr_EndPick(CDataMgr* mgr);
int zsim_DataMgr_GetSelectedCount(const CDataMgr* mgr);
CEntity* zsim_DataMgr_GetFirstEntity(const CDataMgr* mgr);
void zsim_UndoMgr_Destory(CUndoMgr* mgr);
void zsim_MakeClock_Construct(CMakeClock* clock, int start);
void zsim_MakeClock_Start(CMakeClock* clock);
int64_t zsim_MakeClock_GetTotalTime(const CMakeClock* clock);
void zsim_MakeClock_GetUseTime(const CMakeClock* clock, int* h, int* m, int* s, int* ms);
// The host's texts: each result stays valid until the next call of the same function.
const HostChar* zsim_Str(const HostChar* key, const HostChar* def);
const HostChar* zsim_GetWorkPath();
void zsim_SetPlugPath(const HostChar* path);
const HostChar* zsim_GetPlugPath();
const HostChar* zsim_GetCurFileName();
const HostChar* zsim_GetFloatStr(double value, int decimals);
double zsim_ATOF(const HostChar* text);
int zsim_AsciiToDoubleByte(const HostChar* text, uint16_t* codes, int size);

// ---- The marking controller, for the stand-in Qtc1.dll -------------------------------
// The device object is the simulation's; its operations are called through its own table,
// whose slots the host's compiler lays out alike (seam/device.h).

CQtcDev* zsim_GetQtcDev();
void zsim_InitQtcCfg(QtcCfg* cfg);
int zsim_ReadQtcCfg(QtcCfg* cfg, const HostChar* path);
int zsim_SaveQtcCfg(const QtcCfg* cfg, const HostChar* path);
int zsim_DlgInputPassword(HostChar* text, int size);
int zsim_StartMarkDlg(const HostChar* caption, const HostChar* question);

}
