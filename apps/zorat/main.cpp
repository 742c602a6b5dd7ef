// zorat.exe [--home DIR] [--script FILE]: the host shell. It loads the plug-ins of its
// plug-in folder and shows its main window; with --script it runs FILE as the user of the
// first command's dialogs (through their real windows) and prints the transcript.
#include <windows.h>
#include <shellapi.h>

#include <cstdio>
#include <string>
#include <vector>

#include "apps/zorat/home.h"
#include "apps/zorat/main_window.h"
#include "apps/zorat/plugins.h"
#include "device/sim_device.h"
#include "host/native_file.h"
#include "host/sim_host.h"
#include "toolkit/clock.h"
#include "toolkit/script.h"
#include "toolkit/utf8.h"

namespace {
constexpr uint64_t kMaxScriptBytes = 4u << 20;

struct Options {
  std::u16string home;
  std::u16string script;
};

// Returns the code it is given, so a caller can report and leave in one statement. Code 2 is for a
// run that could not be set up, 1 for a command or script that failed.
int Fail(const std::string& why, int code = 2) {
  std::fprintf(stderr, "zorat: %s\n", why.c_str());
  return code;
}

// false (why set) for an argument the shell does not take.
bool ParseArgs(Options& o, std::string& why) {
  int argc = 0;
  LPWSTR* argv = CommandLineToArgvW(GetCommandLineW(), &argc);
  // Index 0 is the program's own name. If the command line cannot be split, argv is null and the
  // options stay empty.
  for (int i = 1; argv && i < argc; ++i) {
    std::wstring a = argv[i];
    std::u16string* value = a == L"--home" ? &o.home : a == L"--script" ? &o.script : nullptr;
    if (!value || i + 1 >= argc) {
      why = value ? "option needs a value" : "unknown argument " + tk::ToUtf8(std::u16string(a.begin(), a.end()));
      LocalFree(argv);
      return false;
    }
    // The next argument is taken as the value whatever it looks like, so "--home --script" names a
    // home called "--script". A repeated option keeps its last value.
    std::wstring v = argv[++i];
    *value = std::u16string(v.begin(), v.end());
  }
  LocalFree(argv);
  return true;
}

int RunScript(HWND main, const std::vector<zorat::PluginCommand>& commands, const std::u16string& file) {
  std::string script;
  if (!host::ReadWholeFile(file, kMaxScriptBytes, script)) return Fail("cannot read the script " + tk::ToUtf8(file));
  if (commands.empty()) return Fail("no plug-in offers a command");
  // The clock is switched and the device's verbs are registered before the command starts, so the
  // whole run sees both.
  tk::UseVirtualClock(true);
  device::RegisterScriptVerbs();
  bool started = false;
  // StartCommand returns only after the command has ended, so the script plays while this call is
  // under way. started stays false when the command is refused.
  const tk::ScriptResult r = tk::RunScript(script, [&] { started = zorat::StartCommand(main, 0); });
  // The transcript goes out before the outcome is checked, so a failed script still shows how far
  // it came.
  std::fwrite(r.transcript.data(), 1, r.transcript.size(), stdout);
  if (!r.transcript.empty() && r.transcript.back() != '\n') std::fputc('\n', stdout);
  std::fflush(stdout);
  if (!started) return Fail("the command " + tk::ToUtf8(commands[0].display) + " is not available", 1);
  if (!r.ok) return Fail("the script failed: " + r.error, 1);
  return 0;
}
}  // namespace

int main() {
  Options opt;
  std::string why;
  if (!ParseArgs(opt, why)) return Fail(why + "\nusage: zorat.exe [--home DIR] [--script FILE]");
  std::u16string home;
  if (why = zorat::PrepareHome(opt.home, home); !why.empty()) return Fail(why);
  // The work path must be set before the settings are read again and before any plug-in is loaded.
  host::SetWorkPath(home);
  host::ReloadSettings();

  std::vector<std::string> errors;
  std::vector<zorat::PluginCommand> commands = zorat::LoadPlugins(home + u"plug\\", errors);
  // A plug-in that fails is reported but does not end the shell, so the returned code is ignored.
  for (const std::string& e : errors) Fail("plug-in " + e, 0);
  HINSTANCE instance = GetModuleHandleW(nullptr);
  HWND main = zorat::CreateMainWindow(instance, commands);
  if (!main) return Fail("cannot create the main window");
  ShowWindow(main, SW_SHOW);
  UpdateWindow(main);

  int code = 0;
  if (!opt.script.empty()) {
    code = RunScript(main, commands, opt.script);
    // A script run has no message loop in which the user could close the window.
    DestroyWindow(main);
  } else {
    MSG msg;
    // GetMessageW gives 0 for WM_QUIT and -1 for an error; the comparison ends the loop on both.
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
  }
  // The window must be gone by now, because it reads the command list and this call empties it.
  zorat::UnloadPlugins(commands);
  return code;
}
