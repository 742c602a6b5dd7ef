#pragma once
// The adapter's plain-C face: what the plug-in's GCC-built side calls, implemented by the
// objects of plugin/adapter/ that clang builds in the host vendor's ABI and that call the
// host's libraries by their decorated names. Only C types cross here (cdecl; the seam's
// plain structures, which both compilers lay out alike).

#include "seam/device.h"
#include "seam/host_clock.h"
#include "seam/host_geom.h"
#include "seam/host_state.h"

extern "C" {

// ---- mathlib.dll: Pt2d and CMatrix2d, whose layout is the host's (two and six doubles) --

void tva_Pt2d_Normalize(Pt2d* p);
void tva_Pt2d_Rotate(Pt2d* p, double angle);
void tva_CMatrix2d_Identity(CMatrix2d* m);
void tva_CMatrix2d_Rotate(CMatrix2d* m, double x, double y, double angle);
void tva_CMatrix2d_Move(CMatrix2d* m, double dx, double dy);

// ---- DataMgr.dll: the host's state and managers, passed on as the host gives them --------

CZoratCfg* tva_GetCfg();
MutexHandle tva_GetMarkMutex();
void tva_SetMarkMutex(MutexHandle handle);
CWnd* tva_GetMarkWnd();
void tva_SetMarkWnd(CWnd* wnd);
CWnd* tva_GetActiveWnd();
CCmdMgr* tva_GetCmdMgr();
CDataMgr* tva_GetDataMgr();
CUndoMgr* tva_GetUndoMgr();
CFontMgr* tva_GetFontMgr();
// Members of the host's managers and of its stopwatch, on the host's objects.
void tva_DataMgr_BeginPick(CDataMgr* mgr);
void tva_DataMgr_EndPick(CDataMgr* mgr);
int tva_DataMgr_GetSelectedCount(const CDataMgr* mgr);
CEntity* tva_DataMgr_GetFirstEntity(const CDataMgr* mgr);
void tva_UndoMgr_Destory(CUndoMgr* mgr);
void tva_MakeClock_Construct(CMakeClock* clock, int start);
void tva_MakeClock_Start(CMakeClock* clock);
int64_t tva_MakeClock_GetTotalTime(const CMakeClock* clock);
void tva_MakeClock_GetUseTime(const CMakeClock* clock, int* h, int* m, int* s, int* ms);
// The host's texts: each result is the host's, valid until the next call of the same
// function.
const HostChar* tva_Str(const HostChar* key, const HostChar* def);
const HostChar* tva_GetWorkPath();
void tva_SetPlugPath(const HostChar* path);
const HostChar* tva_GetPlugPath();
const HostChar* tva_GetCurFileName();
const HostChar* tva_GetFloatStr(double value, int decimals);
double tva_ATOF(const HostChar* text);
int tva_AsciiToDoubleByte(const HostChar* text, uint16_t* codes, int size);

// ---- Qtc1.dll: the controller's free functions; texts as zero-terminated UTF-16 -------
// The device object it gives is the controller's, called through its own table.

CQtcDev* tva_GetQtcDev();
void tva_InitQtcCfg(QtcCfg* cfg);
int tva_ReadQtcCfg(QtcCfg* cfg, const HostChar* path);
int tva_SaveQtcCfg(const QtcCfg* cfg, const HostChar* path);
int tva_DlgInputPassword(HostChar* text, int size);
int tva_StartMarkDlg(const HostChar* caption, const HostChar* question);

}
