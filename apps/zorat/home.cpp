#include "apps/zorat/home.h"

#include <filesystem>
#include <system_error>

#include "host/native_file.h"
#include "plugin/device.h"
#include "toolkit/utf8.h"

namespace fs = std::filesystem;

namespace zorat {
namespace {
std::string Seed(const fs::path& from, const fs::path& to) {
  std::error_code ec;
  if (!fs::is_directory(from, ec)) return "";
  fs::create_directories(to, ec);
  for (const fs::directory_entry& e : fs::directory_iterator(from, ec)) {
    const fs::path target = to / e.path().filename();
    if (fs::exists(target, ec)) continue;
    fs::copy(e.path(), target, fs::copy_options::recursive, ec);
    if (ec) return "cannot copy " + e.path().string() + " into " + to.string() + ": " + ec.message();
  }
  return "";
}
// The device configuration the plug-in reads from its folder ("markcfg" and the device
// number), made with the machine's buttons wired when there is none.
std::string SeedWiring(const fs::path& plug) {
  CQtcDev* dev = gf_GetQtcDev();
  if (!dev) return "";
  const fs::path file = plug / ("markcfg" + std::to_string(dev->nDevIndex));
  std::error_code ec;
  if (fs::exists(file, ec)) return "";
  QtcCfg cfg;
  gf_InitQtcCfg(cfg);
  cfg.nStartInBit = 0;
  cfg.nLightInBit = 1;
  cfg.wStopHighMask = 1u << 2;
  return gf_SaveQtcCfg(cfg, file.u16string()) ? "" : "cannot write the device configuration " + file.string();
}
}  // namespace

std::string PrepareHome(const std::u16string& option, std::u16string& dir) {
  const fs::path program(std::u16string(host::ProgramFolder()));
  std::error_code ec;
  fs::path home = option.empty() ? program : fs::absolute(fs::path(option), ec);
  if (ec) return "cannot use the home folder " + tk::ToUtf8(option) + ": " + ec.message();
  fs::create_directories(home / "plug", ec);
  if (ec) return "cannot use the home folder " + home.string() + ": " + ec.message();
  if (!fs::equivalent(home, program, ec))
    for (const char* name : {"fonts", "lang", "plug"})
      if (std::string why = Seed(program / name, home / name); !why.empty()) return why;
  if (std::string why = SeedWiring(home / "plug"); !why.empty()) return why;
  dir = home.u16string();
  if (dir.empty() || (dir.back() != u'\\' && dir.back() != u'/')) dir += u'\\';
  return "";
}
}  // namespace zorat
