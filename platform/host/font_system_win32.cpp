// The TrueType fonts installed in Windows, by family name.
#include <windows.h>

#include "host/font_registry.h"
#include "seam/host_font.h"

namespace host {
namespace {
// Windows calls this for each font found; returning 1 goes on with the enumeration, 0 would end
// it, so skipped fonts return 1 too.
int CALLBACK OnFontFamily(const LOGFONTW* lf, const TEXTMETRICW*, DWORD type, LPARAM param) {
  if (!(type & TRUETYPE_FONTTYPE) || lf->lfFaceName[0] == L'@') return 1;  // skip vertical
  auto& mgr = *reinterpret_cast<CFontMgr*>(param);
  FontRecord record;
  for (const wchar_t* p = lf->lfFaceName; *p; ++p) record.m_strName += static_cast<char16_t>(*p);
  // A family is reported once for each character set it has; only its first report is added, and
  // none if an earlier source already gave the name.
  if (mgr.GetFontID(record.m_strName) >= 0) return 1;
  record.m_nAttrib = FONT_ATTRIB_TRUETYPE;
  record.m_nCharSet = lf->lfCharSet;
  mgr.AddFont(record);
  return 1;
}
}  // namespace

void AddSystemFonts(CFontMgr& mgr) {
  HDC dc = ::GetDC(nullptr);
  if (!dc) return;
  LOGFONTW lf = {};
  lf.lfCharSet = DEFAULT_CHARSET;
  ::EnumFontFamiliesExW(dc, &lf, OnFontFamily, reinterpret_cast<LPARAM>(&mgr), 0);
  ::ReleaseDC(nullptr, dc);
}
}  // namespace host
