#include "model/settings_file.h"

#include "plugin/host_file.h"

std::u16string SettingsFilePath(const std::u16string& plugPath) { return plugPath + u"home.par"; }

std::u16string OriginSection(const std::u16string& docName) {
  return docName.empty() ? std::u16string(u"NOTITLE") : docName;
}

PlugSettings ReadPlugSettings(const std::u16string& path, const std::u16string& docName) {
  CQIniFile ini(path);
  ini.ReadFile();  // a settings file that cannot be read gives the missing values below
  PlugSettings s;
  std::u16string section = OriginSection(docName);
  s.m_dHomeLong = ini.GetValueF(section, u"HOMELONG");
  s.m_dHomeLat = ini.GetValueF(section, u"HOMELAT");
  s.m_strJobFile = ini.GetValue(u"LASTGRADFILE", u"NAME");
  s.m_bInvertLongLat = ini.GetValueI(u"PARAM", u"INVERTLONGLAT");
  return s;
}

bool WritePlugSettings(const std::u16string& path, const std::u16string& jobFile,
                       int bInvertLongLat) {
  CQIniFile ini(path);
  ini.ReadFile();  // everything the file holds is written back with the two entries
  ini.SetValue(u"LASTGRADFILE", u"NAME", jobFile, 1);
  ini.SetValueI(u"PARAM", u"INVERTLONGLAT", bInvertLongLat);
  return ini.WriteFile() != 0;
}
