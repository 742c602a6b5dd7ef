// seed_password HOME PASSWORD: a home whose device configuration (device 0) carries the
// parameter password, as a technician would have set it, for the sessions behind it.
#include <cstdio>
#include <filesystem>
#include <string>

#include "model/device_cfg_file.h"
#include "device/param_password.h"
#include "seam/device.h"
#include "toolkit/utf8.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: seed_password HOME PASSWORD\n");
    return 2;
  }
  const std::filesystem::path plug = std::filesystem::path(argv[1]) / "plug";
  std::error_code ec;
  std::filesystem::create_directories(plug, ec);
  QtcCfg cfg;
  gf_InitQtcCfg(cfg);
  const std::u16string path = DeviceCfgFileName(plug.u16string() + u"\\", 0);
  if (ec || !gf_SetParamPassword(cfg, tk::FromUtf8(argv[2])) || !gf_SaveQtcCfg(cfg, path)) {
    std::fprintf(stderr, "seed_password: cannot write %s\n", tk::ToUtf8(path).c_str());
    return 1;
  }
  return 0;
}
