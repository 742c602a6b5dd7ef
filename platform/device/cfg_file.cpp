/*
 * Moves the configuration record between a file and memory, leaving form and ranges to the text
 * functions.
 */
#include <string>

#include "device/cfg_text.h"
#include "host/native_file.h"
#include "seam/device.h"

namespace {
constexpr uint64_t kMaxCfgFileBytes = 1024 * 1024;
}

int gf_ReadQtcCfg(QtcCfg& cfg, const HostChar* path) {
  std::string bytes;
  if (!path || !*path || !host::ReadWholeFile(path, kMaxCfgFileBytes, bytes)) return 0;
  return device::ParseQtcCfg(bytes, cfg) ? 1 : 0;
}

int gf_SaveQtcCfg(const QtcCfg& cfg, const HostChar* path) {
  // Checked before the file is replaced, so an invalid record leaves it alone.
  if (!path || !*path || !device::IsValidQtcCfg(cfg)) return 0;
  return host::ReplaceFile(path, device::FormatQtcCfg(cfg)) ? 1 : 0;
}
