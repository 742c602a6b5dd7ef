/*
 * Turns the font files of the work path into FontRecords and adds them to a CFontMgr, passing over
 * files that do not open. The order of the sources matters, as GetFontID finds the first record of
 * a name: a .vxt font hides a listed TrueType font called the same.
 */
#include "host/font_registry.h"
#include "host/host_state.h"

#include "host/native_file.h"
#include "seam/host.h"

namespace host {
namespace {
// "C:a" counts as absolute, "C:" alone does not.
bool IsAbsolute(const std::u16string& path) {
  return (!path.empty() && (path[0] == u'/' || path[0] == u'\\')) ||
         (path.size() > 2 && path[1] == u':');
}

void AddVxtFonts(CFontMgr& mgr, const std::u16string& folder) {
  for (const std::u16string& name : ListFiles(folder, u".vxt")) {
    CQFile file;
    VXT_FontHeader header;
    if (!file.Open(folder + name) || !IsVxtFont(file, header)) continue;
    FontRecord record;
    for (const char16_t* p = header.szName; *p; ++p) record.m_strName += *p;
    // Kind 4 is a dot font; any other kind is taken as stroke.
    record.m_nAttrib = header.nKind == 4 ? FONT_ATTRIB_DOT : FONT_ATTRIB_STROKE;
    record.m_strFile = folder + name;
    record.m_nCharSet = header.nCharSet;
    if (!record.m_strName.empty()) mgr.AddFont(record);
  }
}

void AddListedTrueType(CFontMgr& mgr, const std::u16string& folder) {
  CQIniFile list(folder + u"truetype.ini");
  if (!host::ReadIniOrNone(list)) return;
  for (const std::u16string& name : list.GetKeyNames(u"TRUETYPE")) {
    std::u16string file = list.GetValue(u"TRUETYPE", name);
    if (file.empty()) continue;
    if (!IsAbsolute(file)) file = folder + file;
    // Opened only to learn whether the file can be read.
    CQFile probe;
    if (!probe.Open(file)) continue;
    FontRecord record;
    record.m_strName = name;
    record.m_nAttrib = FONT_ATTRIB_TRUETYPE;
    record.m_strFile = file;
    record.m_nCharSet = 1;
    mgr.AddFont(record);
  }
}
}  // namespace

void RegisterHostFonts(CFontMgr& mgr) {
  // Ends in a separator, as file names are appended directly.
  const std::u16string folder = gf_GetWorkPath() + u"fonts\\";
  AddVxtFonts(mgr, folder);
  AddListedTrueType(mgr, folder);
#ifdef _WIN32
  AddSystemFonts(mgr);
#endif
}
}  // namespace host
