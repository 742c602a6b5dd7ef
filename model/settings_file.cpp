#include "model/settings_file.h"

#include <cstdint>
#include <new>

#include "seam/host_file.h"

std::u16string SettingsFilePath(const std::u16string& plugPath) { return plugPath + u"home.par"; }

std::u16string OriginSection(const std::u16string& docName) {
  return docName.empty() ? std::u16string(u"NOTITLE") : docName;
}

namespace {
// The lines of a settings file, fed one text unit at a time. A line ends at LF, at CR,
// or at both together.
class LineCheck {
public:
  // -> false once the text is known not to be a settings image; Fault() then says why.
  bool Feed(uint16_t c) {
    const bool bAfterCr = m_bAfterCr;
    m_bAfterCr = c == u'\r';
    if (c == 0) return Fail(SettingsFault::kNul);
    if (c == u'\n' && bAfterCr) return true;
    if (c == u'\r' || c == u'\n') return EndLine();
    if (!m_bStarted) {
      if (c == u' ' || c == u'\t') return true;
      m_bStarted = m_bAny = true;
      m_bGood = c == u'[' || c == u';';
    }
    if (c == u'=') m_bGood = true;
    return true;
  }
  bool End() { return EndLine() && (m_bAny || Fail(SettingsFault::kNoSettings)); }
  SettingsCheck Fault() const { return m_fault; }

private:
  bool EndLine() {
    if (m_bStarted && !m_bGood) return Fail(SettingsFault::kBadLine);
    m_bStarted = m_bGood = false;
    ++m_nLine;
    return true;
  }
  bool Fail(SettingsFault fault) {
    m_fault = {fault, fault == SettingsFault::kNoSettings ? 0 : m_nLine};
    return false;
  }
  bool m_bStarted = false, m_bGood = false, m_bAny = false, m_bAfterCr = false;
  int m_nLine = 1;
  SettingsCheck m_fault;
};

// The lines of the file at path, as the INI service decodes them.
SettingsCheck CheckSettingsImage(const std::u16string& path) {
  CQFile file;
  if (!file.Open(path)) return {SettingsFault::kCannotOpen};
  const uint64_t length = file.GetLength();
  uint8_t buf[4096];
  uint32_t n = file.Read(buf, sizeof buf);
  size_t at = 0;
  // UTF-16LE after its BOM, in a file of whole units.
  const bool bWide = n >= 2 && buf[0] == 0xFF && buf[1] == 0xFE;
  if (bWide && length % 2 != 0) return {SettingsFault::kCutShort};
  if (bWide) at = 2;
  else if (n >= 3 && buf[0] == 0xEF && buf[1] == 0xBB && buf[2] == 0xBF) at = 3;
  LineCheck lines;
  uint8_t low = 0;
  bool bHaveLow = false;
  for (; n > 0; n = file.Read(buf, sizeof buf), at = 0) {
    for (size_t i = at; i < n; ++i) {
      if (bWide && !bHaveLow) {
        low = buf[i];
        bHaveLow = true;
        continue;
      }
      const uint16_t unit = bWide ? static_cast<uint16_t>(low | (buf[i] << 8)) : buf[i];
      bHaveLow = false;
      if (!lines.Feed(unit)) return lines.Fault();
    }
  }
  return lines.End() ? SettingsCheck{} : lines.Fault();
}
}  // namespace

SettingsCheck ReadSettingsIni(const std::u16string& path, CQIniFile& ini) {
  if (!gf_FileExists(path)) return {};
  if (const SettingsCheck check = CheckSettingsImage(path); check.IsDamaged()) return check;
  try {
    if (ini.ReadFile()) return {};
  } catch (const std::bad_alloc&) {
    // a file too large for the memory left cannot be read
  }
  return {SettingsFault::kCannotRead};
}

PlugSettings ReadPlugSettings(const std::u16string& path, const std::u16string& docName) {
  PlugSettings s;
  try {
    CQIniFile ini(path);
    // A settings file that cannot be read, or is not one, gives the missing values.
    s.m_check = ReadSettingsIni(path, ini);
    if (s.m_check.IsDamaged()) return s;
    std::u16string section = OriginSection(docName);
    s.m_dHomeLong = ini.GetValueF(section, u"HOMELONG");
    s.m_dHomeLat = ini.GetValueF(section, u"HOMELAT");
    s.m_strJobFile = ini.GetValue(u"LASTGRADFILE", u"NAME");
    s.m_bInvertLongLat = ini.GetValueI(u"PARAM", u"INVERTLONGLAT");
  } catch (const std::bad_alloc&) {
    s = PlugSettings();  // the values of a file too large for the memory left
    s.m_check = {SettingsFault::kCannotRead};
  }
  return s;
}

bool WritePlugSettings(const std::u16string& path, const std::u16string& jobFile,
                       int bInvertLongLat) {
  try {
    CQIniFile ini(path);
    // Everything the file holds is written back with the two entries. A file that is there
    // but damaged is left alone: rewriting it would lose the origins, which only a person
    // or another program puts there.
    if (ReadSettingsIni(path, ini).IsDamaged()) return false;
    ini.SetValue(u"LASTGRADFILE", u"NAME", jobFile, 1);
    ini.SetValueI(u"PARAM", u"INVERTLONGLAT", bInvertLongLat);
    return ini.WriteFile() != 0;
  } catch (const std::bad_alloc&) {
    return false;  // the file was not touched
  }
}
