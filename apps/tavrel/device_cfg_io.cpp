/*
 * Finds, loads, checks and saves the device configuration in a home's plug-in folder, returning an
 * empty string for success and a message otherwise.
 */
#include "apps/tavrel/device_cfg_io.h"

#include <system_error>

#include "apps/tavrel/home.h"
#include "model/device_cfg_file.h"
#include "seam/device.h"
#include "toolkit/utf8.h"

namespace fs = std::filesystem;

namespace cli {
std::string LoadDeviceCfg(const fs::path& home, QtcCfg& cfg, std::u16string& path) {
  // The path is set before anything can fail, so callers can name the file in their messages.
  path = DeviceCfgFileName(tk::FromUtf8(PlugFolder(home).string() + "/"), gf_GetQtcDev()->nDevIndex);
  std::error_code ec;
  if (!fs::exists(fs::path(tk::ToUtf8(path)), ec)) {
    // A missing file is no error: cfg gets the defaults.
    gf_InitQtcCfg(cfg);
    return "";
  }
  if (!gf_ReadQtcCfg(cfg, path))
    return "the device configuration " + tk::ToUtf8(path) + " cannot be read; nothing was changed";
  return "";
}

// Loads into a throwaway cfg; only the outcome matters.
std::string CheckDeviceCfg(const fs::path& home) {
  QtcCfg cfg{};
  std::u16string path;
  const std::string why = LoadDeviceCfg(home, cfg, path);
  return why.empty() ? "" : "the device configuration " + tk::ToUtf8(path) +
                                " cannot be read, and the marking dialog would replace it with the defaults: "
                                "repair it, or remove it to start from the defaults";
}

std::string SaveDeviceCfg(const QtcCfg& cfg, const std::u16string& path) {
  return gf_SaveQtcCfg(cfg, path) ? "" : "cannot write the device configuration " + tk::ToUtf8(path);
}
}  // namespace cli
