// The adapter's part for the host's DataMgr.dll: compiled in the host vendor's ABI from the
// seam's declarations, so each call below is to the library's function under its decorated
// name (the import library comes from this object's references).
#include "plugin/adapter/adapter.h"
#include "plugin/adapter/placement_new.h"
#include "seam/host_doc_abi.h"
#include "seam/host_file_abi.h"
#include "seam/host_font_abi.h"
#include "seam/host_text_abi.h"

namespace {
// HostIniFile is only declared in the adapter's header, as an opaque name for the caller's memory.
// The cast holds because tva_IniFile_Construct builds a CQIniFile at that same address; on memory
// not yet constructed the result must not be used.
CQIniFile* Ini(HostIniFile* ini) { return reinterpret_cast<CQIniFile*>(ini); }
// The const overload lets the getters below reach const members without casting the qualifier
// away.
const CQIniFile* Ini(const HostIniFile* ini) { return reinterpret_cast<const CQIniFile*>(ini); }
}  // namespace

extern "C" {
CZoratCfg* tva_GetCfg() { return gf_GetCfg(); }
MutexHandle tva_GetMarkMutex() { return gf_GetMarkMutex(); }
void tva_SetMarkMutex(MutexHandle handle) { gf_SetMarkMutex(handle); }
CWnd* tva_GetMarkWnd() { return gf_GetMarkWnd(); }
void tva_SetMarkWnd(CWnd* wnd) { gf_SetMarkWnd(wnd); }
CWnd* tva_GetActiveWnd() { return gf_GetActiveWnd(); }
CCmdMgr* tva_GetCmdMgr() { return gf_GetCmdMgr(); }
CDataMgr* tva_GetDataMgr() { return gf_GetDataMgr(); }
CUndoMgr* tva_GetUndoMgr() { return gf_GetUndoMgr(); }
CFontMgr* tva_GetFontMgr() { return gf_GetFontMgr(); }
// The manager is used without a null test, here and in the member calls below, so the caller must
// pass a live object such as tva_GetDataMgr gives.
CPenBox* tva_DataMgr_GetPenBox(CDataMgr* mgr) { return mgr->GetPenBox(); }
void tva_DataMgr_BeginPick(CDataMgr* mgr) { mgr->BeginPick(); }
void tva_DataMgr_EndPick(CDataMgr* mgr) { mgr->EndPick(); }
int tva_DataMgr_GetSelectedCount(const CDataMgr* mgr) { return mgr->GetSelectedCount(); }
CEntity* tva_DataMgr_GetFirstEntity(const CDataMgr* mgr) { return mgr->GetFirstEntity(); }
// The member's spelling is part of the decorated name the linker looks up, so it must stay as it
// is for the library's function to be found.
void tva_UndoMgr_Destory(CUndoMgr* mgr) { mgr->Destory(); }
// The size is measured here because this side is compiled with the host's class layout; the caller
// reserves that many bytes before calling Construct.
unsigned tva_MakeClock_Size() { return sizeof(CMakeClock); }
void tva_MakeClock_Construct(CMakeClock* clock, int start) { new (clock) CMakeClock(start); }
void tva_MakeClock_Start(CMakeClock* clock) { clock->Start(); }
int64_t tva_MakeClock_GetTotalTime(const CMakeClock* clock) { return clock->GetTotalTime(); }
void tva_MakeClock_GetUseTime(const CMakeClock* clock, int* h, int* m, int* s, int* ms) {
  // Each pointer is turned into a reference, so all four must point to an int, even when the
  // caller wants just one of the parts.
  clock->GetUseTime(*h, *m, *s, *ms);
}
// The host's pointer is passed on without a copy. A caller that needs two texts from this function
// at once must copy the first before asking for the second.
const HostChar* tva_Str(const HostChar* key, const HostChar* def) { return gf_Str(key, def); }
const HostChar* tva_GetWorkPath() { return gf_GetWorkPath(); }
// The path goes to the host unchanged: a null is not replaced by an empty text, as the
// simulation's counterpart does.
void tva_SetPlugPath(const HostChar* path) { gf_SetPlugPath(path); }
const HostChar* tva_GetPlugPath() { return gf_GetPlugPath(); }
const HostChar* tva_GetCurFileName() { return gf_GetCurFileName(); }
const HostChar* tva_GetFloatStr(double value, int decimals) { return gf_GetFloatStr(value, decimals); }
double tva_ATOF(const HostChar* text) { return ATOF(text); }
int tva_AsciiToDoubleByte(const HostChar* text, uint16_t* codes, int size) {
  return gf_AsciiToDoubleByte(text, codes, size);
}

CMarkPen* tva_PenBox_GetPen(CPenBox* box, int n) { return box->GetPen(n); }
int tva_FontMgr_GetFontNumber(const CFontMgr* mgr) { return mgr->GetFontNumber(); }
int tva_FontMgr_GetFontID(const CFontMgr* mgr, const HostChar* name) { return mgr->GetFontID(name); }
const HostChar* tva_FontMgr_GetFontName(const CFontMgr* mgr, int id) { return mgr->GetFontName(id); }
unsigned tva_IniFile_Size() { return sizeof(CQIniFile); }
// Builds the object in the caller's block, which must hold tva_IniFile_Size() bytes. This has to
// come before any other call on ini, since they all treat the block as a finished CQIniFile.
void tva_IniFile_Construct(HostIniFile* ini) { new (ini) CQIniFile(); }
void tva_IniFile_SetPath(HostIniFile* ini, const HostChar* path) { Ini(ini)->SetPath(path); }
// Runs the destructor but frees nothing: the block stays the caller's, to be released afterwards
// or constructed on again.
void tva_IniFile_Destruct(HostIniFile* ini) { Ini(ini)->~CQIniFile(); }
int tva_IniFile_ReadFile(HostIniFile* ini) { return Ini(ini)->ReadFile(); }
int tva_IniFile_WriteFile(HostIniFile* ini) { return Ini(ini)->WriteFile(); }
const HostChar* tva_IniFile_GetValue(const HostIniFile* ini, const HostChar* section, const HostChar* key) {
  return Ini(ini)->GetValue(section, key);
}
int tva_IniFile_GetValueI(const HostIniFile* ini, const HostChar* section, const HostChar* key) {
  return Ini(ini)->GetValueI(section, key);
}
double tva_IniFile_GetValueF(const HostIniFile* ini, const HostChar* section, const HostChar* key) {
  return Ini(ini)->GetValueF(section, key);
}
int tva_IniFile_SetValue(HostIniFile* ini, const HostChar* section, const HostChar* key,
                         const HostChar* value, int create) {
  return Ini(ini)->SetValue(section, key, value, create);
}
int tva_IniFile_SetValueI(HostIniFile* ini, const HostChar* section, const HostChar* key, int value) {
  return Ini(ini)->SetValueI(section, key, value);
}
int tva_IniFile_SetValueF(HostIniFile* ini, const HostChar* section, const HostChar* key, double value) {
  return Ini(ini)->SetValueF(section, key, value);
}
// The list is walked name by name: sections A and BC lie as A, 0, B, C, 0, 0, so stepping past the
// zero after BC lands on the closing zero, which ends the walk.
const HostChar* tva_IniFile_GetSectionNames(const HostIniFile* ini) { return Ini(ini)->GetSectionNames(); }
const HostChar* tva_IniFile_GetKeyNames(const HostIniFile* ini, const HostChar* section) {
  return Ini(ini)->GetKeyNames(section);
}
}
