#include "model/settings_file.h"

#include <new>

#include "seam/host_file.h"

std::u16string SettingsFilePath(const std::u16string& plugPath) { return plugPath + u"home.par"; }

std::u16string OriginSection(const std::u16string& docName) {
  return docName.empty() ? std::u16string(u"NOTITLE") : docName;
}

PlugSettings ReadPlugSettings(const std::u16string& path, const std::u16string& docName) {
  PlugSettings s;
  try {
    CQIniFile ini(path);
    // A settings file that cannot be read gives the missing values below.
    s.m_bUnreadable = !ini.ReadFile() && gf_FileExists(path);
    std::u16string section = OriginSection(docName);
    s.m_dHomeLong = ini.GetValueF(section, u"HOMELONG");
    s.m_dHomeLat = ini.GetValueF(section, u"HOMELAT");
    s.m_strJobFile = ini.GetValue(u"LASTGRADFILE", u"NAME");
    s.m_bInvertLongLat = ini.GetValueI(u"PARAM", u"INVERTLONGLAT");
  } catch (const std::bad_alloc&) {
    s = PlugSettings();  // a file too large for the memory left cannot be read
    s.m_bUnreadable = true;
  }
  return s;
}

bool WritePlugSettings(const std::u16string& path, const std::u16string& jobFile,
                       int bInvertLongLat) {
  try {
    CQIniFile ini(path);
    // Everything the file holds is written back with the two entries. A file that is there
    // but cannot be opened or read as INI text is left alone: rewriting it would lose the
    // origins, which only a person or another program puts there.
    if (!ini.ReadFile() && gf_FileExists(path)) return false;
    ini.SetValue(u"LASTGRADFILE", u"NAME", jobFile, 1);
    ini.SetValueI(u"PARAM", u"INVERTLONGLAT", bInvertLongLat);
    return ini.WriteFile() != 0;
  } catch (const std::bad_alloc&) {
    return false;  // the file was not touched
  }
}
