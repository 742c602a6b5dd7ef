// The adapter's part for the host's font record and for the host's functions that read a
// file the plug-in opened, in DataMgr.dll: compiled in the host vendor's ABI from the seam's
// declarations, so each call below is to the library's function under its decorated name.
// The record's texts are read by the host's string class's own accessor.
#include "plugin/adapter/adapter.h"
#include "seam/host_font_abi.h"
#include "seam/host_read_abi.h"

extern "C" {
int tva_FontMgr_GetFontRecord(const CFontMgr* mgr, int id, TvaFontRecord* out) {
  const FontRecord* record = mgr->GetFontRecord(id);
  if (!record) return 0;
  *out = {record->m_strName.GetText(), record->m_nAttrib, record->m_strFile.GetText(), record->m_nCharSet};
  return 1;
}
int tva_IsVxtFont(void* file, VXT_FontHeader* header) { return IsVxtFont(file, *header); }
int tva_ImportZrdFileToEnt(void* file, CEntGroup* group) { return ImportZrdFileToEnt(file, group); }
}
