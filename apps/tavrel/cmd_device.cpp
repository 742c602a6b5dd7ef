// tavrel device show|set: the simulated device's configuration file, member by member, for
// what the plug-in's own pages do not show (port bits, end pulse, counting modes, list
// delay, sleep time, input names).
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "apps/tavrel/args.h"
#include "apps/tavrel/cfg_member_text.h"
#include "apps/tavrel/commands.h"
#include "apps/tavrel/device_cfg_io.h"
#include "apps/tavrel/home.h"
#include "device/cfg_text.h"
#include "engine/port_bit.h"
#include "seam/device.h"
#include "toolkit/trim.h"
#include "toolkit/utf8.h"
#include "ui/axis_fields.h"

namespace cli {
namespace {
// What a value just set means beyond its number: a port bit outside 0 to 15 is a signal that
// is not used, and only axis 0's bNoReturnToStart is read. Empty when nothing is to be said.
std::string SetNote(const QtcCfg& cfg, const std::string& name) {
  if (name == "bNoReturnToStart[1]")
    return "only bNoReturnToStart[0] is read: the run's return to its start follows axis 0's setting";
  const std::string member = name.substr(0, name.find('['));
  int32_t bit = 0;
  if (member.size() < 3 || member.compare(member.size() - 3, 3, "Bit") != 0 || !device::CfgEntryInt(cfg, name, bit) ||
      IsPortBit(bit))
    return "";
  return name + " = " + std::to_string(bit) + " means the signal is not used (a port bit is 0 to 15)";
}
}  // namespace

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
  const std::vector<std::string> heldBefore = AxisLimitProblems(cfg);
  std::vector<std::string> notes;
  for (size_t i = 1; i < args.words.size(); ++i) {
    const std::string& word = args.words[i];
    const size_t eq = word.find('=');
    if (eq == std::string::npos) return Fail("device set takes NAME=VALUE, not " + word);
    if (std::string why = SetCfgMember(cfg, std::string(tk::Trim(word.substr(0, eq))), std::string(tk::Trim(word.substr(eq + 1))));
        !why.empty())
      return Fail("device set: " + why + "; nothing was changed");
    const std::string name(tk::Trim(word.substr(0, eq)));
    if (std::string note = SetNote(cfg, name); !note.empty()) notes.push_back(note);
  }
  // The parameter sheet's limits: a change may not break one the file held.
  for (const std::string& problem : AxisLimitProblems(cfg)) {
    if (std::find(heldBefore.begin(), heldBefore.end(), problem) == heldBefore.end())
      return Fail("device set: " + problem + ", which the parameter sheet never saves; nothing was changed");
  }
  if (std::string why = SaveDeviceCfg(cfg, path); !why.empty()) return Fail("device set: " + why, kExitFailed);
  std::cout << "saved " << tk::ToUtf8(path) << "\n";
  for (const std::string& note : notes) std::cout << "note: " << note << "\n";
  return kExitOk;
}
}  // namespace cli
