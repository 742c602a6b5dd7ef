// The simulated host's INI service through plain C, for the stand-in DataMgr.dll. No
// exception leaves: an image that cannot be made or read (for want of memory above all)
// fails as a missing file does.
#include <new>
#include <string>

#include "platform/vendor/sim_c.h"
#include "platform/vendor/sim_guard.h"
#include "seam/host_file.h"

struct SimIniFile {
  CQIniFile ini;
  std::u16string kept;  // the last text given back, until the next call
};

namespace {
const HostChar* Keep(SimIniFile* sim, std::u16string text) {
  sim->kept = std::move(text);
  return sim->kept.c_str();
}

// Names as one list, each ended by a zero unit and the list by a second one; a name holding
// a zero unit could not be told apart in it and is left out.
const HostChar* KeepList(SimIniFile* sim, const std::vector<std::u16string>& names) {
  std::u16string list;
  for (const std::u16string& name : names) {
    if (name.empty() || name.find(u'\0') != std::u16string::npos) continue;
    list += name;
    list += u'\0';
  }
  list += u'\0';
  return Keep(sim, std::move(list));
}

template <typename F, typename R>
R Guarded(SimIniFile* sim, R failed, F&& call) {
  return sim ? ::Guarded(failed, [&] { return call(sim->ini); }) : failed;
}
}  // namespace

extern "C" {
SimIniFile* zsim_IniFile_New() {
  try {
    return new SimIniFile;
  } catch (...) {
    return nullptr;
  }
}
// A path that cannot be kept for want of memory leaves the old one, so the image reads and
// writes nothing it was not bound to.
void zsim_IniFile_SetPath(SimIniFile* ini, const HostChar* path) {
  Guarded(ini, 0, [path](CQIniFile& f) {
    f.SetPath(path ? path : u"");
    return 0;
  });
}
void zsim_IniFile_Delete(SimIniFile* ini) { delete ini; }
int zsim_IniFile_ReadFile(SimIniFile* ini) {
  return Guarded(ini, 0, [](CQIniFile& f) { return f.ReadFile(); });
}
int zsim_IniFile_WriteFile(SimIniFile* ini) {
  return Guarded(ini, 0, [](CQIniFile& f) { return f.WriteFile(); });
}
const HostChar* zsim_IniFile_GetValue(SimIniFile* ini, const HostChar* section, const HostChar* key) {
  return Guarded(ini, static_cast<const HostChar*>(u""),
                 [&](CQIniFile& f) { return Keep(ini, f.GetValue(section, key)); });
}
int zsim_IniFile_GetValueI(const SimIniFile* ini, const HostChar* section, const HostChar* key) {
  return ini ? ini->ini.GetValueI(section, key) : 0;
}
double zsim_IniFile_GetValueF(const SimIniFile* ini, const HostChar* section, const HostChar* key) {
  return ini ? ini->ini.GetValueF(section, key) : 0.0;
}
int zsim_IniFile_SetValue(SimIniFile* ini, const HostChar* section, const HostChar* key,
                          const HostChar* value, int create) {
  return Guarded(ini, 0, [&](CQIniFile& f) { return f.SetValue(section, key, value, create); });
}
int zsim_IniFile_SetValueI(SimIniFile* ini, const HostChar* section, const HostChar* key, int value) {
  return Guarded(ini, 0, [&](CQIniFile& f) { return f.SetValueI(section, key, value); });
}
int zsim_IniFile_SetValueF(SimIniFile* ini, const HostChar* section, const HostChar* key, double value) {
  return Guarded(ini, 0, [&](CQIniFile& f) { return f.SetValueF(section, key, value); });
}
const HostChar* zsim_IniFile_GetSectionNames(SimIniFile* ini) {
  return Guarded(ini, static_cast<const HostChar*>(u"\0"),
                 [&](CQIniFile& f) { return KeepList(ini, f.GetSectionNames()); });
}
const HostChar* zsim_IniFile_GetKeyNames(SimIniFile* ini, const HostChar* section) {
  return Guarded(ini, static_cast<const HostChar*>(u"\0"),
                 [&](CQIniFile& f) { return KeepList(ini, f.GetKeyNames(section)); });
}
}
