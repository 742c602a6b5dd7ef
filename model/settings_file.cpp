#include "model/settings_file.h"

#include <cstdint>
#include <new>

#include "seam/host_file.h"

std::u16string SettingsFilePath(const std::u16string& plugPath) { return plugPath + u"home.par"; }

std::u16string OriginSection(const std::u16string& docName) {
  return docName.empty() ? std::u16string(u"NOTITLE") : docName;
}

namespace {
// The lines of a settings file, fed one text unit at a time.
class LineCheck {
public:
  // -> false once the text is known not to be a settings image.
  bool Feed(uint16_t c) {
    if (c == 0) return false;
    if (c == u'\r' || c == u'\n') return EndLine();
    if (!m_bStarted) {
      if (c == u' ' || c == u'\t') return true;
      m_bStarted = m_bAny = true;
      m_bGood = c == u'[' || c == u';';
    }
    if (c == u'=') m_bGood = true;
    return true;
  }
  bool End() { return EndLine() && m_bAny; }

private:
  bool EndLine() {
    const bool ok = !m_bStarted || m_bGood;
    m_bStarted = m_bGood = false;
    return ok;
  }
  bool m_bStarted = false, m_bGood = false, m_bAny = false;
};
}  // namespace

bool IsSettingsImage(const std::u16string& path) {
  CQFile file;
  if (!file.Open(path)) return false;
  const uint64_t length = file.GetLength();
  uint8_t buf[4096];
  uint32_t n = file.Read(buf, sizeof buf);
  size_t at = 0;
  // As the INI service reads it: UTF-16LE after its BOM in a file of whole units.
  const bool bWide = length % 2 == 0 && n >= 2 && buf[0] == 0xFF && buf[1] == 0xFE;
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
      if (!lines.Feed(unit)) return false;
    }
  }
  return lines.End();
}

PlugSettings ReadPlugSettings(const std::u16string& path, const std::u16string& docName) {
  PlugSettings s;
  try {
    CQIniFile ini(path);
    // A settings file that cannot be read, or is not one, gives the missing values.
    if (gf_FileExists(path) && (!ini.ReadFile() || !IsSettingsImage(path))) {
      s.m_bUnreadable = true;
      return s;
    }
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
    if (gf_FileExists(path) && (!ini.ReadFile() || !IsSettingsImage(path))) return false;
    ini.SetValue(u"LASTGRADFILE", u"NAME", jobFile, 1);
    ini.SetValueI(u"PARAM", u"INVERTLONGLAT", bInvertLongLat);
    return ini.WriteFile() != 0;
  } catch (const std::bad_alloc&) {
    return false;  // the file was not touched
  }
}
