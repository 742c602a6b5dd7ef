#pragma once
// The simulation's plain-C face (ZoratSim.dll, built by GCC with the rest of the simulated
// host and device): what the stand-in libraries in the host vendor's ABI forward to. Only
// C types and the seam's plain structures cross here, so both compilers agree on every
// call.

#include "seam/device.h"
#include "seam/host_clock.h"
#include "seam/host_command_slots.h"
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

class CPenBox;
struct CMarkPen;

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
CPenBox* zsim_DataMgr_GetPenBox(CDataMgr* mgr);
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
// The host's pen box, on the simulation's object.
CMarkPen* zsim_PenBox_GetPen(CPenBox* box, int n);
// The host's font manager, by name; a name given back lasts until the next GetFontName.
int zsim_FontMgr_GetFontNumber(const CFontMgr* mgr);
int zsim_FontMgr_GetFontID(const CFontMgr* mgr, const HostChar* name);
const HostChar* zsim_FontMgr_GetFontName(const CFontMgr* mgr, int id);
// The host's INI service on the simulation's object; null when it could not be made, and
// then every call fails as on an empty image. Each text result stays valid until the next
// call on the same object; the name lists end with a second zero unit.
typedef struct SimIniFile SimIniFile;
SimIniFile* zsim_IniFile_New();
void zsim_IniFile_SetPath(SimIniFile* ini, const HostChar* path);
void zsim_IniFile_Delete(SimIniFile* ini);
int zsim_IniFile_ReadFile(SimIniFile* ini);
int zsim_IniFile_WriteFile(SimIniFile* ini);
const HostChar* zsim_IniFile_GetValue(SimIniFile* ini, const HostChar* section, const HostChar* key);
int zsim_IniFile_GetValueI(const SimIniFile* ini, const HostChar* section, const HostChar* key);
double zsim_IniFile_GetValueF(const SimIniFile* ini, const HostChar* section, const HostChar* key);
int zsim_IniFile_SetValue(SimIniFile* ini, const HostChar* section, const HostChar* key,
                          const HostChar* value, int create);
int zsim_IniFile_SetValueI(SimIniFile* ini, const HostChar* section, const HostChar* key, int value);
int zsim_IniFile_SetValueF(SimIniFile* ini, const HostChar* section, const HostChar* key, double value);
const HostChar* zsim_IniFile_GetSectionNames(SimIniFile* ini);
const HostChar* zsim_IniFile_GetKeyNames(SimIniFile* ini, const HostChar* section);

// ---- The host's entities, for the stand-in DataMgr.dll (in ZoratHost.dll) -------------
// Memory from the simulation's entity heap (null when it has none; a free of a block it
// did not give is refused), and the simulation's constructors run on it; an entity whose
// points find no memory is made without them.

class CEntGroup;
class CEntCurve2d;
class CEntHatchGroup;
class CEntText;
class CEntSerialText;
class CEntVectorFile;

void* zsim_Entity_Alloc(unsigned size);
void zsim_Entity_Free(void* block);
void zsim_EntGroup_Construct(void* where);
void zsim_Curve2d_ConstructLine(void* where, const Pt2d* p0, const Pt2d* p1);
void zsim_Curve2d_Construct(void* where, const Pt2d* points, int count);
void zsim_HatchGroup_Construct(void* where);
void zsim_Text_Construct(void* where);
void zsim_VectorFile_Construct(void* where);
// A text into a string field of the simulation's object; one that finds no memory leaves
// the old text.
class CHostString;
void zsim_HostString_Assign(CHostString* field, const HostChar* text);
// Members of the host's entities, on the simulation's objects. No exception leaves: an
// entity that cannot be rebuilt for want of memory is left as it was made so far, and a
// drawing that cannot be imported is not read (0).
uint16_t zsim_Entity_GetKind(const CEntity* entity);
uint32_t zsim_Entity_GetFlags(const CEntity* entity);
CEntity* zsim_Entity_GetParent(const CEntity* entity);
CEntity* zsim_Entity_GetFirstChild(const CEntity* entity);
CEntity* zsim_Entity_GetNextSibling(const CEntity* entity);
void zsim_Entity_SetPen(CEntity* entity, int pen);
void zsim_Entity_InsertToChildTail(CEntity* entity, CEntity* parent);
void zsim_Entity_InsertToChildHead(CEntity* entity, CEntity* parent);
void zsim_Entity_Remove(CEntity* entity);
void zsim_Entity_DestroyAllChild(CEntity* entity);
void zsim_Entity_UpdateBox(CEntity* entity, int flags);
void zsim_Entity_Transform(CEntity* entity, const CMatrix2d* matrix, int flags);
// A name that cannot be kept (for want of memory) is not set.
void zsim_Entity_SetName(CEntity* entity, const HostChar* name);
int zsim_Curve2d_GetPointCount(const CEntCurve2d* curve);
void zsim_HatchGroup_ReHatchFill(CEntHatchGroup* group);
void zsim_Text_RebuildAllCurve(CEntText* text, int flags, int updateHatch);
void zsim_SerialText_RebuildContent(CEntSerialText* text, int flags, int reserved);
int zsim_VectorFile_ImportFile(CEntVectorFile* file, const HostChar* path);

// ---- The host's command base, for the stand-in DataMgr.dll (in ZoratHost.dll) -----------
// The simulated host's base behaviour on a command object that is not its own (the
// plug-in's, whose base fields sit at the host's offsets): each slot member runs non-
// virtually, and what it calls of the command itself goes through the object's table.

class CCommand;
void zsim_Command_Construct(CCommand* cmd, const HostChar* name, CCmdMgr* mgr);
void zsim_Command_Destruct(CCommand* cmd);
#define ZSIM_COMMAND_DECLARE_(result, name, params, args) \
  result zsim_Command_##name HOST_COMMAND_PREPEND(CCommand* cmd, params);
HOST_COMMAND_SLOTS(ZSIM_COMMAND_DECLARE_)
#undef ZSIM_COMMAND_DECLARE_
CWnd* zsim_CmdMgr_GetWnd(const CCmdMgr* mgr);

// ---- The host's font records and file readers, for the stand-in DataMgr.dll -------------
// A record in the layout of the host's (seam/host_font_abi.h): its texts are the
// simulation's, valid, like the record, until the fonts are registered again. A file comes
// as the operating system's handle of the caller's open file, which the caller keeps.

class CEntGroup;
struct VXT_FontHeader;
typedef struct SimFontRecord {
  const HostChar* name;
  uint32_t attrib;
  const HostChar* file;
  uint8_t charSet;
} SimFontRecord;
const SimFontRecord* zsim_FontMgr_GetFontRecord(const CFontMgr* mgr, int id);
int zsim_IsVxtFont(void* file, VXT_FontHeader* header);
int zsim_ImportZrdFileToEnt(void* file, CEntGroup* group);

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
