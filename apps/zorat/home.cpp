#include "apps/zorat/home.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>

#include "host/ascii.h"
#include "host/native_file.h"
#include "host/shipped_files.h"
#include "seam/device.h"
#include "toolkit/utf8.h"

namespace fs = std::filesystem;

namespace zorat {
namespace {
constexpr uint64_t kMaxModuleBytes = 64u << 20;

// Copies what the program's plug-in folder holds into the home's. A plug-in module the home
// holds is replaced, whole, when it is not the program's own: a home made by an earlier
// build would otherwise run that build's plug-in. Anything else is copied only where the
// home has none: there the home's own settings live beside the plug-in, never replaced.
std::string SeedPlugFolder(const fs::path& from, const fs::path& to) {
  std::error_code ec;
  if (!fs::is_directory(from, ec)) return "";
  fs::create_directories(to, ec);
  for (const fs::directory_entry& e : fs::directory_iterator(from, ec)) {
    const fs::path target = to / e.path().filename();
    if (fs::exists(target, ec)) {
      std::string shipped, held;
      if (!host::EndsWithNoCase(target.filename().u16string(), u".dll") || !e.is_regular_file(ec) ||
          !host::ReadWholeFile(e.path().u16string(), kMaxModuleBytes, shipped) ||
          (host::ReadWholeFile(target.u16string(), kMaxModuleBytes, held) && held == shipped))
        continue;
      // One in use (another session of this home) keeps serving; the next start tries again.
      host::ReplaceFile(target.u16string(), shipped);
      continue;
    }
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
  if (!fs::equivalent(home, program, ec)) {
    if (std::string why = host::InstallShippedFiles(program.u16string() + u'/', home.u16string() + u'/',
                                                    {u"fonts", u"lang"});
        !why.empty())
      return why;
    if (std::string why = SeedPlugFolder(program / "plug", home / "plug"); !why.empty()) return why;
  }
  if (std::string why = SeedWiring(home / "plug"); !why.empty()) return why;
  dir = home.u16string();
  if (dir.empty() || (dir.back() != u'\\' && dir.back() != u'/')) dir += u'\\';
  return "";
}
}  // namespace zorat
