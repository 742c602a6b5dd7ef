// The stand-in of the host's DataMgr.dll, in the host vendor's ABI: the host's state,
// managers, stopwatch, texts, fonts and INI files as the seam declares them (the entities:
// platform/vendor/entity.cpp; the command base: command.cpp; the font record and the file
// readers: font_file.cpp), exported under their decorated names (the module-definition
// file comes from what the plug-in's adapter imports), each forwarding through plain C into
// the simulated host, ZoratHost.dll.
#include "platform/vendor/sim_c.h"
#include "seam/host_doc_abi.h"
#include "seam/host_file_abi.h"
#include "seam/host_font_abi.h"
#include "seam/host_text_abi.h"

CZoratCfg* gf_GetCfg() { return zsim_GetCfg(); }
MutexHandle gf_GetMarkMutex() { return zsim_GetMarkMutex(); }
void gf_SetMarkMutex(MutexHandle handle) { zsim_SetMarkMutex(handle); }
CWnd* gf_GetMarkWnd() { return zsim_GetMarkWnd(); }
void gf_SetMarkWnd(CWnd* wnd) { zsim_SetMarkWnd(wnd); }
CWnd* gf_GetActiveWnd() { return zsim_GetActiveWnd(); }
CCmdMgr* gf_GetCmdMgr() { return zsim_GetCmdMgr(); }
CDataMgr* gf_GetDataMgr() { return zsim_GetDataMgr(); }
CUndoMgr* gf_GetUndoMgr() { return zsim_GetUndoMgr(); }
CFontMgr* gf_GetFontMgr() { return zsim_GetFontMgr(); }
const HostChar* gf_Str(const HostChar* key, const HostChar* def) { return zsim_Str(key, def); }
const HostChar* gf_GetWorkPath() { return zsim_GetWorkPath(); }
void gf_SetPlugPath(const HostChar* path) { zsim_SetPlugPath(path); }
const HostChar* gf_GetPlugPath() { return zsim_GetPlugPath(); }
const HostChar* gf_GetCurFileName() { return zsim_GetCurFileName(); }
const HostChar* gf_GetFloatStr(double value, int decimals) { return zsim_GetFloatStr(value, decimals); }
double ATOF(const HostChar* text) { return zsim_ATOF(text); }
int gf_AsciiToDoubleByte(const HostChar* text, uint16_t* codes, int size) {
  return zsim_AsciiToDoubleByte(text, codes, size);
}
CPenBox* CDataMgr::GetPenBox() { return zsim_DataMgr_GetPenBox(this); }
void CDataMgr::BeginPick() { zsim_DataMgr_BeginPick(this); }
void CDataMgr::EndPick() { zsim_DataMgr_EndPick(this); }
int CDataMgr::GetSelectedCount() const { return zsim_DataMgr_GetSelectedCount(this); }
CEntity* CDataMgr::GetFirstEntity() const { return zsim_DataMgr_GetFirstEntity(this); }
void CUndoMgr::Destory() { zsim_UndoMgr_Destory(this); }
CMakeClock::CMakeClock(int start) { zsim_MakeClock_Construct(this, start); }
void CMakeClock::Start() { zsim_MakeClock_Start(this); }
int64_t CMakeClock::GetTotalTime() const { return zsim_MakeClock_GetTotalTime(this); }
void CMakeClock::GetUseTime(int& h, int& m, int& s, int& ms) const { zsim_MakeClock_GetUseTime(this, &h, &m, &s, &ms); }
CMarkPen* CPenBox::GetPen(int n) { return zsim_PenBox_GetPen(this, n); }
int CFontMgr::GetFontNumber() const { return zsim_FontMgr_GetFontNumber(this); }
int CFontMgr::GetFontID(const HostChar* name) const { return zsim_FontMgr_GetFontID(this, name); }
const HostChar* CFontMgr::GetFontName(int id) const { return zsim_FontMgr_GetFontName(this, id); }
namespace {
SimIniFile* Sim(void* image) { return static_cast<SimIniFile*>(image); }
}  // namespace
CQIniFile::CQIniFile() : m_pImage(zsim_IniFile_New()) {}
CQIniFile::~CQIniFile() { zsim_IniFile_Delete(Sim(m_pImage)); }
void CQIniFile::SetPath(const HostChar* path) { zsim_IniFile_SetPath(Sim(m_pImage), path); }
int CQIniFile::ReadFile() { return zsim_IniFile_ReadFile(Sim(m_pImage)); }
int CQIniFile::WriteFile() { return zsim_IniFile_WriteFile(Sim(m_pImage)); }
const HostChar* CQIniFile::GetValue(const HostChar* section, const HostChar* key) const {
  return zsim_IniFile_GetValue(Sim(m_pImage), section, key);
}
int CQIniFile::GetValueI(const HostChar* section, const HostChar* key) const {
  return zsim_IniFile_GetValueI(Sim(m_pImage), section, key);
}
double CQIniFile::GetValueF(const HostChar* section, const HostChar* key) const {
  return zsim_IniFile_GetValueF(Sim(m_pImage), section, key);
}
int CQIniFile::SetValue(const HostChar* section, const HostChar* key, const HostChar* value, int create) {
  return zsim_IniFile_SetValue(Sim(m_pImage), section, key, value, create);
}
int CQIniFile::SetValueI(const HostChar* section, const HostChar* key, int value) {
  return zsim_IniFile_SetValueI(Sim(m_pImage), section, key, value);
}
int CQIniFile::SetValueF(const HostChar* section, const HostChar* key, double value) {
  return zsim_IniFile_SetValueF(Sim(m_pImage), section, key, value);
}
const HostChar* CQIniFile::GetSectionNames() const { return zsim_IniFile_GetSectionNames(Sim(m_pImage)); }
const HostChar* CQIniFile::GetKeyNames(const HostChar* section) const {
  return zsim_IniFile_GetKeyNames(Sim(m_pImage), section);
}
