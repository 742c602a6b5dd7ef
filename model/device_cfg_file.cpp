#include "model/device_cfg_file.h"

#include "model/decimal.h"
#include "seam/device.h"
#include "seam/host_file.h"

std::u16string DeviceCfgName(int devIndex) { return Numbered(u"markcfg", devIndex); }

std::u16string DeviceCfgFileName(const std::u16string& plugPath, int devIndex) {
  return plugPath + DeviceCfgName(devIndex);
}

namespace {
// Names tried for a kept file before giving up; far more than a person leaves lying about.
constexpr int kMaxKeptNames = 100;

// Moves the file at path to the first free "<path>.bad", "<path>-2.bad"... -> its new path,
// or empty when it could not be moved.
std::u16string KeepAside(const std::u16string& path) {
  for (int k = 1; k <= kMaxKeptNames; ++k) {
    const std::u16string name = (k == 1 ? path : path + Numbered(u"-", k)) + u".bad";
    if (gf_FileExists(name)) continue;
    return gf_MoveFile(path, name) ? name : std::u16string();
  }
  return {};
}
}  // namespace

DeviceCfgLoad ReadOrResetDeviceCfg(QtcCfg& cfg, const std::u16string& path, std::u16string* keptAs) {
  if (keptAs) keptAs->clear();
  if (gf_ReadQtcCfg(cfg, path)) return DeviceCfgLoad::kRead;
  gf_InitQtcCfg(cfg);
  if (!gf_FileExists(path)) {
    gf_SaveQtcCfg(cfg, path);
    return DeviceCfgLoad::kNew;
  }
  const std::u16string kept = KeepAside(path);
  if (kept.empty()) return DeviceCfgLoad::kNotKept;
  if (keptAs) *keptAs = kept;
  gf_SaveQtcCfg(cfg, path);
  return DeviceCfgLoad::kKept;
}
