#include <mutex>

#include "host/host_state.h"
#include "host/sim_host.h"
#include "seam/host.h"

namespace {
std::mutex s_lock;
bool s_bLoaded = false;
CZoratCfg s_cfg;
std::u16string s_language;

void LoadLocked() {
  if (s_bLoaded) return;
  // Set before the file is read, so a file that cannot be read leaves the defaults in place and is
  // not tried again at every call.
  s_bLoaded = true;
  s_cfg = CZoratCfg();
  s_language.clear();
  CQIniFile ini(gf_GetWorkPath() + u"zorat.ini");
  if (!host::ReadIniOrNone(ini)) return;
  // GetValueI gives 0 for a missing key, so the text is tested first to let the default stand.
  if (!ini.GetValue(u"CONFIG", u"MODE").empty()) s_cfg.m_nMode = ini.GetValueI(u"CONFIG", u"MODE");
  if (!ini.GetValue(u"CONFIG", u"MARKMUTEX").empty())
    s_cfg.m_bMarkMutex = ini.GetValueI(u"CONFIG", u"MARKMUTEX");
  s_language = ini.GetValue(u"CONFIG", u"LANGUAGE");
}
}  // namespace

CZoratCfg* gf_GetCfg() {
  std::lock_guard<std::mutex> lock(s_lock);
  LoadLocked();
  return &s_cfg;
}

namespace host {
std::u16string LanguageName() {
  std::lock_guard<std::mutex> lock(s_lock);
  LoadLocked();
  return s_language;
}

void InvalidateSettings() {
  {
    std::lock_guard<std::mutex> lock(s_lock);
    s_bLoaded = false;
  }
  // Called after s_lock is released: the mutex is not recursive, and LanguageName takes it too.
  InvalidateLanguage();
}

void ReloadSettings() { InvalidateSettings(); }
}  // namespace host
