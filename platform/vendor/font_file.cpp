// The stand-in of the host's font record and of its functions that read an open file, in
// DataMgr.dll, in the host vendor's ABI: exported under their decorated names, each
// forwarding through plain C into the simulated host, ZoratHost.dll, which lays the record
// out as the host's.
#include "platform/vendor/sim_c.h"
#include "seam/host_font_abi.h"
#include "seam/host_read_abi.h"

static_assert(sizeof(FontRecord) == sizeof(SimFontRecord));
static_assert(__builtin_offsetof(FontRecord, m_nAttrib) == __builtin_offsetof(SimFontRecord, attrib));
static_assert(__builtin_offsetof(FontRecord, m_strFile) == __builtin_offsetof(SimFontRecord, file));
static_assert(__builtin_offsetof(FontRecord, m_nCharSet) == __builtin_offsetof(SimFontRecord, charSet));

const FontRecord* CFontMgr::GetFontRecord(int id) const {
  return reinterpret_cast<const FontRecord*>(zsim_FontMgr_GetFontRecord(this, id));
}
int IsVxtFont(void* file, VXT_FontHeader& header) { return zsim_IsVxtFont(file, &header); }
int ImportZrdFileToEnt(void* file, CEntGroup* group) { return zsim_ImportZrdFileToEnt(file, group); }
