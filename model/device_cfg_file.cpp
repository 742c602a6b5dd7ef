#include "model/device_cfg_file.h"

#include "model/decimal.h"
#include "plugin/device.h"

std::u16string DeviceCfgName(int devIndex) { return Numbered(u"markcfg", devIndex); }

std::u16string DeviceCfgFileName(const std::u16string& plugPath, int devIndex) {
  return plugPath + DeviceCfgName(devIndex);
}

bool ReadOrResetDeviceCfg(QtcCfg& cfg, const std::u16string& path) {
  if (gf_ReadQtcCfg(cfg, path)) return true;
  gf_InitQtcCfg(cfg);
  gf_SaveQtcCfg(cfg, path);
  return false;
}
