// tavrel device show|set: the simulated device's configuration file, member by member, for
// what the plug-in's own pages do not show (port bits, end pulse, counting modes, list
// delay, sleep time, input names).
#include <filesystem>
#include <iostream>

#include "apps/tavrel/args.h"
#include "apps/tavrel/cfg_member_text.h"
#include "apps/tavrel/commands.h"
#include "apps/tavrel/device_cfg_io.h"
#include "apps/tavrel/home.h"
#include "plugin/device.h"
#include "toolkit/trim.h"
#include "toolkit/utf8.h"

namespace cli {
int CmdDevice(const Args& args) {
  const std::string sub = args.words.empty() ? "" : args.words[0];
  if (sub != "show" && !(sub == "set" && args.words.size() >= 2))
    return Fail("device takes: show [NAME...], or set NAME=VALUE... [--home DIR]");

  // Showing only reads, so it needs read access alone and makes nothing.
  std::filesystem::path home;
  const bool bShow = sub == "show";
  if (std::string why = bShow ? FindHome(args.Value("--home"), home) : PrepareHome(args.Value("--home"), home);
      !why.empty())
    return Fail(why);
  QtcCfg cfg{};
  std::u16string path;
  if (std::string why = LoadDeviceCfg(home, cfg, path); !why.empty()) return Fail("device: " + why, kExitFailed);
  if (bShow) {
    std::error_code ec;
    if (!std::filesystem::exists(tk::ToUtf8(path), ec))
      std::cerr << "tavrel: there is no " << tk::ToUtf8(path) << " yet; these are the device's defaults\n";
    std::string why;
    const std::string text = CfgMembersText(cfg, {args.words.begin() + 1, args.words.end()}, why);
    if (!why.empty()) return Fail("device show: " + why + " (tavrel device show lists them)");
    std::cout << text;
    return kExitOk;
  }

  // Every change is checked before the file is written, so a bad one changes nothing.
  for (size_t i = 1; i < args.words.size(); ++i) {
    const std::string& word = args.words[i];
    const size_t eq = word.find('=');
    if (eq == std::string::npos) return Fail("device set takes NAME=VALUE, not " + word);
    if (std::string why = SetCfgMember(cfg, std::string(tk::Trim(word.substr(0, eq))), std::string(tk::Trim(word.substr(eq + 1))));
        !why.empty())
      return Fail("device set: " + why + "; nothing was changed");
  }
  if (std::string why = SaveDeviceCfg(cfg, path); !why.empty()) return Fail("device set: " + why, kExitFailed);
  std::cout << "saved " << tk::ToUtf8(path) << "\n";
  return kExitOk;
}
}  // namespace cli
