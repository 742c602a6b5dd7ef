#pragma once
// The adapter's plain-C face: what the plug-in's GCC-built side calls, implemented by the
// objects of plugin/adapter/ that clang builds in the host vendor's ABI and that call the
// host's libraries by their decorated names. Only C types cross here (cdecl; the seam's
// plain structures, which both compilers lay out alike).

#include "seam/device.h"
#include "seam/host_clock.h"
#include "seam/host_command_slots.h"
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

class CPenBox;
struct CMarkPen;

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
CPenBox* tva_DataMgr_GetPenBox(CDataMgr* mgr);
void tva_DataMgr_BeginPick(CDataMgr* mgr);
void tva_DataMgr_EndPick(CDataMgr* mgr);
int tva_DataMgr_GetSelectedCount(const CDataMgr* mgr);
CEntity* tva_DataMgr_GetFirstEntity(const CDataMgr* mgr);
void tva_UndoMgr_Destory(CUndoMgr* mgr);
// The host's stopwatch: the size of its class, and its constructor on memory of that size.
unsigned tva_MakeClock_Size();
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
// The host's pen box, on the host's object.
CMarkPen* tva_PenBox_GetPen(CPenBox* box, int n);
// The host's font manager, by name: a name given back lasts until the next GetFontName.
int tva_FontMgr_GetFontNumber(const CFontMgr* mgr);
int tva_FontMgr_GetFontID(const CFontMgr* mgr, const HostChar* name);
const HostChar* tva_FontMgr_GetFontName(const CFontMgr* mgr, int id);
// The host's INI service: an object made in memory the plug-in holds, of the host's size.
// Each text result is the host's, valid until the next call on the same object; the name
// lists end with a second zero unit.
typedef struct HostIniFile HostIniFile;
unsigned tva_IniFile_Size();
void tva_IniFile_Construct(HostIniFile* ini);
void tva_IniFile_SetPath(HostIniFile* ini, const HostChar* path);
void tva_IniFile_Destruct(HostIniFile* ini);
int tva_IniFile_ReadFile(HostIniFile* ini);
int tva_IniFile_WriteFile(HostIniFile* ini);
const HostChar* tva_IniFile_GetValue(const HostIniFile* ini, const HostChar* section, const HostChar* key);
int tva_IniFile_GetValueI(const HostIniFile* ini, const HostChar* section, const HostChar* key);
double tva_IniFile_GetValueF(const HostIniFile* ini, const HostChar* section, const HostChar* key);
int tva_IniFile_SetValue(HostIniFile* ini, const HostChar* section, const HostChar* key,
                         const HostChar* value, int create);
int tva_IniFile_SetValueI(HostIniFile* ini, const HostChar* section, const HostChar* key, int value);
int tva_IniFile_SetValueF(HostIniFile* ini, const HostChar* section, const HostChar* key, double value);
const HostChar* tva_IniFile_GetSectionNames(const HostIniFile* ini);
const HostChar* tva_IniFile_GetKeyNames(const HostIniFile* ini, const HostChar* section);

// ---- DataMgr.dll: the host's entities --------------------------------------------------
// Made by the host (null when it has no memory) and deleted by it, with its subtree; their
// members are called on the host's objects.

class CEntGroup;
class CEntCurve2d;
class CEntHatchGroup;
class CEntText;
class CEntSerialText;
class CEntVectorFile;

CEntGroup* tva_EntGroup_New();
CEntCurve2d* tva_Curve2d_NewLine(const Pt2d* p0, const Pt2d* p1);
CEntCurve2d* tva_Curve2d_New(const Pt2d* points, int count);
CEntHatchGroup* tva_HatchGroup_New();
CEntText* tva_Text_New();
CEntVectorFile* tva_VectorFile_New();
void tva_Entity_Delete(CEntity* entity);
// A text into a string field of a host object (CEntText::m_strText): the host copies it.
class CHostString;
void tva_HostString_Assign(CHostString* field, const HostChar* text);
uint16_t tva_Entity_GetKind(const CEntity* entity);
uint32_t tva_Entity_GetFlags(const CEntity* entity);
CEntity* tva_Entity_GetParent(const CEntity* entity);
CEntity* tva_Entity_GetFirstChild(const CEntity* entity);
CEntity* tva_Entity_GetNextSibling(const CEntity* entity);
void tva_Entity_SetPen(CEntity* entity, int pen);
void tva_Entity_InsertToChildTail(CEntity* entity, CEntity* parent);
void tva_Entity_InsertToChildHead(CEntity* entity, CEntity* parent);
void tva_Entity_Remove(CEntity* entity);
void tva_Entity_DestroyAllChild(CEntity* entity);
void tva_Entity_UpdateBox(CEntity* entity, int flags);
void tva_Entity_Transform(CEntity* entity, const CMatrix2d* matrix, int flags);
void tva_Entity_SetName(CEntity* entity, const HostChar* name);
int tva_Curve2d_GetPointCount(const CEntCurve2d* curve);
void tva_HatchGroup_ReHatchFill(CEntHatchGroup* group);
void tva_Text_RebuildAllCurve(CEntText* text, int flags, int updateHatch);
void tva_SerialText_RebuildContent(CEntSerialText* text, int flags, int reserved);
int tva_VectorFile_ImportFile(CEntVectorFile* file, const HostChar* path);

// ---- DataMgr.dll: the host's command base, run on the plug-in's command object ----------
// The object is the plug-in's (its memory and its table); the base's fields sit at the
// host's offsets. Each slot member is the host's base implementation, called non-virtually.

class CCommand;
void tva_Command_Construct(CCommand* cmd, const HostChar* name, CCmdMgr* mgr);
void tva_Command_Destruct(CCommand* cmd);
#define TVA_COMMAND_DECLARE_(result, name, params, args) \
  result tva_Command_##name HOST_COMMAND_PREPEND(CCommand* cmd, params);
HOST_COMMAND_SLOTS(TVA_COMMAND_DECLARE_)
#undef TVA_COMMAND_DECLARE_
CWnd* tva_CmdMgr_GetWnd(const CCmdMgr* mgr);

// ---- DataMgr.dll: the host's font record, and its functions that read an open file -------
// A file crosses as the operating system's handle of the open file (seam/host_read_abi.h).

class CEntGroup;
struct VXT_FontHeader;
// What the plug-in reads of a font record; the texts are the host's, valid until it
// registers its fonts again.
typedef struct TvaFontRecord {
  const HostChar* name;
  uint32_t attrib;
  const HostChar* file;
  uint8_t charSet;
} TvaFontRecord;
// -> nonzero when the host has a record for id, then read into out.
int tva_FontMgr_GetFontRecord(const CFontMgr* mgr, int id, TvaFontRecord* out);
int tva_IsVxtFont(void* file, VXT_FontHeader* header);
int tva_ImportZrdFileToEnt(void* file, CEntGroup* group);

// ---- Qtc1.dll: the controller's free functions; texts as zero-terminated UTF-16 -------
// The device object it gives is the controller's, called through its own table.

CQtcDev* tva_GetQtcDev();
void tva_InitQtcCfg(QtcCfg* cfg);
int tva_ReadQtcCfg(QtcCfg* cfg, const HostChar* path);
int tva_SaveQtcCfg(const QtcCfg* cfg, const HostChar* path);
int tva_DlgInputPassword(HostChar* text, int size);
int tva_StartMarkDlg(const HostChar* caption, const HostChar* question);

}
