// tavrel mark JOB: the job marked through the plug-in's own entry, command and marking
// dialog, with a progress line per condition and a summary.
#include <cctype>
#include <filesystem>
#include <iostream>
#include <optional>
#include <vector>

#include "apps/tavrel/args.h"
#include "apps/tavrel/commands.h"
#include "apps/tavrel/device_cfg_io.h"
#include "apps/tavrel/home.h"
#include "apps/tavrel/import_notes.h"
#include "apps/tavrel/job_input.h"
#include "apps/tavrel/mark_checks.h"
#include "apps/tavrel/mark_driver.h"
#include "apps/tavrel/mark_report.h"
#include "apps/tavrel/mark_watch.h"
#include "apps/tavrel/origin_note.h"
#include "apps/tavrel/plugin_session.h"
#include "apps/tavrel/sphere_svg.h"
#include "apps/tavrel/trace_out.h"
#include "device/sim_device.h"
#include "engine/port_bit.h"
#include "host/native_file.h"
#include "plugin/device.h"
#include "plugin/host.h"
#include "toolkit/clock.h"
#include "toolkit/utf8.h"

namespace fs = std::filesystem;

namespace cli {
namespace {
constexpr long long kMaxParts = 1000000;

struct Fault {
  std::string op;
  int nth = 0, code = 0;
};

// "OP:N:CODE" -> the fault; nothing when malformed.
std::optional<Fault> ParseFault(const std::string& text) {
  const size_t a = text.find(':'), b = a == std::string::npos ? a : text.find(':', a + 1);
  if (b == std::string::npos) return std::nullopt;
  long long nth = 0, code = 0;
  if (!ParseInt(text.substr(a + 1, b - a - 1), nth) || nth < 1 || nth > INT32_MAX ||
      !ParseInt(text.substr(b + 1), code) || code < INT32_MIN || code > INT32_MAX)
    return std::nullopt;
  return Fault{text.substr(0, a), static_cast<int>(nth), static_cast<int>(code)};
}

struct PictureOptions {
  std::string path;
  SphereView view;
};

bool HasSvgExtension(const std::string& path) {
  std::string ext = fs::path(path).extension().string();
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return ext == ".svg";
}

std::string ParsePicture(const Args& args, PictureOptions& pic) {
  pic.path = args.Value("--picture");
  if (pic.path == "-") return "--picture takes a file name, FILE.svg";
  if (!pic.path.empty() && !HasSvgExtension(pic.path)) return "--picture writes SVG: give a file name ending in .svg";
  if (pic.path.empty()) {
    if (args.Has("--radius") || args.Has("--view")) return "--radius and --view go with --picture";
    return "";
  }
  if (args.Has("--radius") &&
      (!ParseReal(args.Value("--radius"), pic.view.radius) || pic.view.radius <= 0 || pic.view.radius > 1e6))
    return "--radius takes a length in mm above 0";
  if (args.Has("--view")) {
    const std::string v = args.Value("--view");
    const size_t comma = v.find(',');
    if (comma == std::string::npos || !ParseReal(v.substr(0, comma), pic.view.viewLong) ||
        !ParseReal(v.substr(comma + 1), pic.view.viewLat) || pic.view.viewLat < -90 || pic.view.viewLat > 90)
      return "--view takes LONG,LAT in degrees, LAT from -90 to 90";
  }
  pic.path = fs::absolute(pic.path).string();
  return "";
}

uint32_t PenColor(int pen) {
  const CMarkPen* p = gf_GetDataMgr()->GetPenBox()->GetPen(pen);
  return p ? p->m_color : 0;
}

// Why a run that did not mark every part ended, for the error line.
std::string EndReason(const MarkDriver& driver, CQtcDev& dev) {
  if (driver.Refused()) return "answered no to \"" + driver.RefusedQuestion() + "\" (give --yes to answer yes)";
  if (!driver.Messages().empty()) return driver.Messages().back();
  if (gf_GetCfg()->m_nMode == 3) return "the host's configuration (mode 3) makes Mark do nothing";
  for (const device::TraceEntry& e : CQtcDevSim(dev).Trace()) {
    if (e.op == "CheckLaserState" && e.ret == 0) return "the laser is not ready";
    if (e.op == "WaitForMarkFinish" && e.ret == 100) return "the marking was stopped";
    if (e.op == "WaitForMarkFinish" && e.ret == 110) return "a stop input stopped the marking";
    if (e.op == "ExecMarkCmdFile" && e.ret != 0 && !e.args.empty() && e.args[0] == "1")
      return "the mark command file cancelled the run";
  }
  return "the run did not finish";
}

struct MarkOptions {
  fs::path job;
  std::string jobWord;  // as given
  long long parts = 1;
  bool bYes = false;
  std::string trace, home, document;
  std::vector<Fault> faults;
  PictureOptions pic;
};

std::string ParseMarkOptions(int argc, char** argv, int first, MarkOptions& o) {
  Args args;
  const std::vector<OptionDef> options = {
      {"--parts", true, false},   {"--yes", false, false},     {"--trace", true, false},
      {"--home", true, false},    {"--fault", true, true},     {"--document", true, false},
      {"--picture", true, false}, {"--radius", true, false},   {"--view", true, false}};
  if (std::string why = ParseArgs(argv, first, argc, options, args); !why.empty()) return why;
  if (args.words.size() != 1) return "takes one job file: tavrel mark JOB [options]";
  if (args.Has("--parts") && (!ParseInt(args.Value("--parts"), o.parts) || o.parts < 1 || o.parts > kMaxParts))
    return "--parts takes a count from 1 to " + std::to_string(kMaxParts);
  if (args.Has("--fault")) {
    for (const std::string& f : args.values.at("--fault")) {
      const auto fault = ParseFault(f);
      if (!fault) return "--fault takes OP:N:CODE (N from 1), not " + f;
      o.faults.push_back(*fault);
    }
  }
  if (std::string why = ParsePicture(args, o.pic); !why.empty()) return why;
  o.jobWord = args.words[0];
  o.job = fs::absolute(o.jobWord);
  o.bYes = args.Has("--yes");
  o.trace = args.Value("--trace");
  if (!o.trace.empty() && o.trace != "-") o.trace = fs::absolute(o.trace).string();
  o.home = args.Value("--home");
  o.document = args.Value("--document");
  return "";
}
// The trace and the picture are written after the run: a path that would replace the job,
// one of its vector files or each other, or that cannot be written, is refused now.
std::string CheckOutputs(const MarkOptions& o, const std::vector<fs::path>& vectorFiles) {
  std::vector<NamedFile> inputs = {{o.job, "the job itself"}};
  for (const fs::path& file : vectorFiles) inputs.push_back({file, "a vector file of the job"});
  if (!o.trace.empty() && o.trace != "-") {
    if (std::string why = CheckOutputFile("--trace", o.trace, inputs); !why.empty()) return why;
    inputs.push_back({o.trace, "the --trace file too"});
  }
  return o.pic.path.empty() ? "" : CheckOutputFile("--picture", o.pic.path, inputs);
}
}  // namespace

int CmdMark(int argc, char** argv, int first) {
  MarkOptions o;
  if (std::string why = ParseMarkOptions(argc, argv, first, o); !why.empty()) return Fail("mark: " + why);
  const fs::path& job = o.job;
  const long long parts = o.parts;
  const std::string& trace = o.trace;
  PictureOptions& pic = o.pic;
  CGradCondArray conds;
  if (std::string why = ReadJob(o.jobWord, conds); !why.empty()) return Fail("mark: " + why);
  if (conds.GetSize() == 0) return Fail("mark: the job " + o.jobWord + " has no conditions");
  const std::vector<fs::path> vectorFiles = JobVectorFiles(job, conds);
  if (std::string why = CheckVectorFiles(vectorFiles); !why.empty()) return Fail("mark: " + why);
  if (std::string why = CheckOutputs(o, vectorFiles); !why.empty()) return Fail("mark: " + why);

  fs::path home;
  if (std::string why = PrepareHome(o.home, home); !why.empty()) return Fail(why);
  if (std::string why = CheckDeviceCfg(home); !why.empty()) return Fail("mark: " + why, kExitFailed);
  if (std::string why = CheckSettingsFile(home); !why.empty()) return Fail("mark: " + why, kExitFailed);
  UseHome(home, o.document);
  tk::UseVirtualClock(true);
  const int64_t startMs = tk::NowMs();

  CQtcDev& dev = *gf_GetQtcDev();
  CQtcDevSim sim(dev);
  for (const Fault& f : o.faults)
    if (!sim.FailCall(f.op, f.code, f.nth)) return Fail("mark: --fault: no device operation " + f.op +
                  " that returns a code (the \"op\" names of --trace: MarkEntArray, AxisMoveToGoal...)");

  // With the trace on standard output, the report goes to the error stream.
  std::ostream& out = trace == "-" ? std::cerr : std::cout;
  out << "marking " << o.jobWord << ": " << conds.GetSize() << " conditions, " << parts
      << (parts == 1 ? " part\n" : " parts\n");
  if (const std::string note = OriginNote(home, o.document); !note.empty()) out << note << "\n";
  MarkWatch watch(dev, conds, [&](const MarkProgress& p) { out << ProgressLine(p) << "\n"; });
  sim.SetCallObserver([&](const device::TraceEntry& e) { watch.OnCall(e); });
  MarkDriver driver({tk::FromUtf8(job.string()), static_cast<int>(parts), o.bYes}, watch,
                    [&](const std::string& line) { out << line << "\n"; });
  ImportNotes imports([&](const std::string& line) { out << line << "\n"; });

  // Vector files named without a folder are found beside the job.
  std::error_code ec;
  const fs::path cwd = fs::current_path(ec);
  fs::current_path(job.parent_path(), ec);
  tk::SessionDriver* previous = tk::SetSessionDriver(&driver);
  const std::string pluginError = RunPluginCommand();
  tk::SetSessionDriver(previous);
  sim.SetCallObserver(nullptr);
  if (!cwd.empty()) fs::current_path(cwd, ec);

  std::vector<std::string> messages = driver.Messages();
  messages.insert(messages.end(), imports.Lines().begin(), imports.Lines().end());
  out << Summary(watch, static_cast<int>(parts), messages) << std::flush;
  if (std::string why = WriteTrace(trace, dev, startMs); !why.empty()) return Fail("mark: " + why, kExitFailed);
  if (!pic.path.empty()) {
    pic.view.originLong = watch.OriginLong();
    pic.view.originLat = watch.OriginLat();
    pic.view.title = "tavrel mark " + job.filename().string();
    if (!host::ReplaceFile(tk::FromUtf8(pic.path), SphereSvg(pic.view, watch.Elements(), PenColor)))
      return Fail("mark: cannot write the picture to " + pic.path, kExitFailed);
    if (watch.ElementsCut()) out << "picture: only the elements marked first are drawn\n";
  }

  if (!pluginError.empty()) return Fail("mark: " + pluginError, kExitFailed);
  if (!driver.DialogOpened()) return Fail("mark: the marking dialog did not open", kExitFailed);
  if (!driver.Failure().empty()) return Fail("mark: " + driver.Failure(), kExitFailed);
  if (driver.Refused() || watch.Parts() < parts)
    return Fail("mark: ended after " + std::to_string(watch.Parts()) + " of " + std::to_string(parts) +
                    (parts == 1 ? " part: " : " parts: ") + EndReason(driver, dev),
                kExitFailed);
  // The marking output is a safety signal: left on, the command failed whatever it marked.
  const QtcCfg& cfg = dev.cfg;
  if (IsPortBit(cfg.nMarkingOutBit) && IsPortBitActive(dev.wOutImage, cfg.nMarkingOutBit, cfg.bMarkingOutInvert))
    return Fail("mark: the marking output could not be switched off: " + EndReason(driver, dev), kExitFailed);
  return kExitOk;
}
}  // namespace cli
