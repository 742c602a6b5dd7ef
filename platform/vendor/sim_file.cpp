// The simulated host's font records and file readers through plain C, for the stand-in
// DataMgr.dll. Nothing here throws: a record that cannot be given is none, and a file that
// cannot be read is refused.
#include <map>
#include <utility>

#include "host/geometry/zrd_format.h"
#include "platform/vendor/sim_c.h"
#include "platform/vendor/sim_guard.h"
#include "seam/host.h"

extern "C" {
// Each record in the host's layout is kept by manager and id, and refreshed at each call;
// its texts are the simulation's own record's.
const SimFontRecord* zsim_FontMgr_GetFontRecord(const CFontMgr* mgr, int id) {
  return Guarded(static_cast<const SimFontRecord*>(nullptr), [&]() -> const SimFontRecord* {
    const FontRecord* record = mgr->GetFontRecord(id);
    if (!record) return nullptr;
    static std::map<std::pair<const CFontMgr*, int>, SimFontRecord> s_records;
    SimFontRecord& kept = s_records[{mgr, id}];
    kept = {record->m_strName.c_str(), record->m_nAttrib, record->m_strFile.c_str(), record->m_nCharSet};
    return &kept;
  });
}

int zsim_IsVxtFont(void* file, VXT_FontHeader* header) {
  return Guarded(0, [&] {
    CQFile own;
    return own.OpenHandle(file) ? IsVxtFont(own, *header) : 0;
  });
}

int zsim_ImportZrdFileToEnt(void* file, CEntGroup* group) {
  return Guarded(static_cast<int>(host::ZRD_ERR_FILE), [&] {
    CQFile own;
    own.OpenHandle(file);
    return ImportZrdFileToEnt(own, group);
  });
}
}
