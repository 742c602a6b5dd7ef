// tavrel run SCRIPT: a scripted session of the marking dialog, opened through the plug-in's
// entry and command; the transcript is printed.
#include <filesystem>
#include <iostream>

#include "apps/tavrel/args.h"
#include "apps/tavrel/commands.h"
#include "apps/tavrel/device_cfg_io.h"
#include "apps/tavrel/home.h"
#include "apps/tavrel/marking_mutex.h"
#include "apps/tavrel/mark_checks.h"
#include "apps/tavrel/origin_note.h"
#include "apps/tavrel/import_notes.h"
#include "apps/tavrel/plugin_session.h"
#include "apps/tavrel/stop_signals.h"
#include "apps/tavrel/trace_out.h"
#include "device/sim_device.h"
#include "host/native_file.h"
#include "seam/device.h"
#include "toolkit/clock.h"
#include "toolkit/script.h"
#include "toolkit/utf8.h"

namespace fs = std::filesystem;

namespace cli {
namespace {
// Shifting 4 left by 20 bits gives 4,194,304 bytes, the limit handed to ReadWholeFile.
constexpr uint64_t kMaxScriptBytes = 4u << 20;
}

// Arguments and paths are checked before the home is prepared, so a mistyped script name ends here
// with the usage status 2.
int CmdRun(const Args& args) {
  StopSignals stopSignals;
  if (args.words.size() != 1) return Fail("run takes one script file: tavrel run SCRIPT [options]");
  std::string script;
  if (!host::ReadWholeFile(tk::FromUtf8(args.words[0]), kMaxScriptBytes, script))
    return Fail("run: cannot read the script " + args.words[0]);
  std::string trace = args.Value("--trace");
  if (!trace.empty() && trace != "-") {
    // Resolved against the current directory now, so that a later change of directory cannot move
    // the trace elsewhere.
    trace = fs::absolute(trace).string();
    if (std::string why = CheckOutputFile("--trace", trace, {{fs::absolute(args.words[0]), "the script itself"}});
        !why.empty())
      return Fail("run: " + why);
  }

  fs::path home;
  if (std::string why = PrepareHome(args.Value("--home"), home); !why.empty()) return Fail(why);
  // This must come before the session, because the dialog would replace an unreadable device
  // configuration with the defaults.
  if (std::string why = CheckDeviceCfg(home); !why.empty()) return Fail("run: " + why, kExitFailed);
  if (std::string why = CheckSettingsFile(home); !why.empty()) return Fail("run: " + why, kExitFailed);
  UseHome(home, args.Value("--document"));
  if (const std::string warning = PrepareMarkMutex(); !warning.empty()) std::cerr << "tavrel: " << warning << "\n";
  if (const std::string note = OriginNote(home, args.Value("--document")); !note.empty())
    std::cerr << "tavrel: " << note << "\n";
  // The virtual clock is switched on before the start time is read, so startMs and the session's
  // times come from the same clock.
  tk::UseVirtualClock(true);
  const int64_t startMs = tk::NowMs();
  device::RegisterScriptVerbs();

  // Declared outside the lambda, which fills it by reference, so the error can be reported after
  // the transcript is out.
  std::string pluginError;
  ImportNotes imports;
  const tk::ScriptResult result = tk::RunScript(script, [&] {
    StopAtSignal stopAtSignal;
    pluginError = RunPluginCommand();
  });
  // With "-" the trace owns standard output, so the transcript moves to the error stream.
  std::ostream& out = trace == "-" ? std::cerr : std::cout;
  out << result.transcript;
  if (!result.transcript.empty() && result.transcript.back() != '\n') out << "\n";
  for (const std::string& line : imports.Lines()) out << line << "\n";
  out << std::flush;
  // The trace is written before the outcome is judged, so a failed or interrupted script still
  // leaves one. The first failure in this order sets the exit status.
  if (std::string why = WriteTrace(trace, *gf_GetQtcDev(), startMs); !why.empty()) return Fail("run: " + why, kExitFailed);
  if (StopSignals::Caught()) return Fail("run: " + StopSignals::Why(), kExitInterrupted);
  if (!pluginError.empty()) return Fail("run: " + pluginError, kExitFailed);
  if (!result.ok) return Fail("run: the script failed: " + result.error, kExitFailed);
  return kExitOk;
}
}  // namespace cli
