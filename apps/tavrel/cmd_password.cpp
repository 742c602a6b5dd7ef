// tavrel password set|clear: the parameter password of the simulated device, stored in the
// device configuration as its salted hash.
#include <filesystem>
#include <iostream>

#include "apps/tavrel/args.h"
#include "apps/tavrel/commands.h"
#include "apps/tavrel/device_cfg_io.h"
#include "apps/tavrel/home.h"
#include "apps/tavrel/password_input.h"
#include "device/param_password.h"
#include "seam/device.h"
#include "toolkit/utf8.h"

namespace cli {
int CmdPassword(const Args& args) {
  if (args.words.size() != 1 || (args.words[0] != "set" && args.words[0] != "clear"))
    return Fail("password takes set or clear: tavrel password set|clear [--home DIR]");
  const bool set = args.words[0] == "set";

  std::filesystem::path home;
  if (std::string why = PrepareHome(args.Value("--home"), home); !why.empty()) return Fail(why);
  QtcCfg cfg{};
  std::u16string path;
  if (std::string why = LoadDeviceCfg(home, cfg, path); !why.empty()) return Fail("password: " + why, kExitFailed);

  std::u16string password;
  if (set) {
    std::string typed;
    if (std::string why = ReadNewPassword(typed); !why.empty()) return Fail("password: " + why, kExitFailed);
    // The Param button compares what is typed in capitals, so a password with small
    // letters could never be entered: it is kept in capitals.
    const std::u16string entered = tk::FromUtf8(typed);
    password = device::PasswordUpper(entered);
    if (password != entered) std::cout << "the password is kept in capitals; Param accepts it typed in any case\n";
  }
  if (!gf_SetParamPassword(cfg, password)) return Fail("password: the password could not be hashed", kExitFailed);
  if (std::string why = SaveDeviceCfg(cfg, path); !why.empty()) return Fail("password: " + why, kExitFailed);
  std::cout << (set ? "parameter password set in " : "parameter password cleared in ") << tk::ToUtf8(path) << "\n";
  return kExitOk;
}
}  // namespace cli
