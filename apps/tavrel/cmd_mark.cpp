// tavrel mark JOB: the job marked through the plug-in's own entry, command and marking
// dialog, with a progress line per condition, a summary and, when asked, a JSON report.
#include <filesystem>
#include <iostream>
#include <optional>
#include <vector>

#include "apps/tavrel/args.h"
#include "apps/tavrel/commands.h"
#include "apps/tavrel/device_cfg_io.h"
#include "apps/tavrel/home.h"
#include "apps/tavrel/job_input.h"
#include "apps/tavrel/mark_checks.h"
#include "apps/tavrel/mark_report.h"
#include "apps/tavrel/mark_session.h"
#include "apps/tavrel/marking_mutex.h"
#include "apps/tavrel/origin_note.h"
#include "apps/tavrel/report_json.h"
#include "apps/tavrel/output_file.h"
#include "apps/tavrel/progress_meter.h"
#include "apps/tavrel/run_options.h"
#include "apps/tavrel/run_problems.h"
#include "apps/tavrel/sphere_svg.h"
#include "apps/tavrel/stop_signals.h"
#include "apps/tavrel/text_out.h"
#include "apps/tavrel/trace_out.h"
#include "device/sim_device.h"
#include "host/native_file.h"
#include "seam/device.h"
#include "seam/host.h"
#include "toolkit/clock.h"
#include "toolkit/int_text.h"
#include "toolkit/utf8.h"
#include "ui/mark_dlg.h"

namespace fs = std::filesystem;

namespace cli {
namespace {
// One --fault request: call number nth of the device operation op, counted from 1, answers code.
struct Fault {
  std::string op;
  int nth = 0, code = 0;
};

// "OP:N:CODE" -> the fault; nothing when malformed.
std::optional<Fault> ParseFault(const std::string& text) {
  // The second search runs only when the first found a colon, since npos + 1 wraps to 0 and would
  // search from the start again. For "OP:2:7" a is 2 and b is 4, which leaves "2" as the call
  // number and "7" as the code.
  const size_t a = text.find(':'), b = a == std::string::npos ? a : text.find(':', a + 1);
  if (b == std::string::npos) return std::nullopt;
  int nth = 0, code = 0;
  // The operation's name is not judged here, even when it is empty; FailCall accepts or refuses it
  // in CmdMark.
  if (!tk::ParseInteger(text.substr(a + 1, b - a - 1), nth) || nth < 1 || !tk::ParseInteger(text.substr(b + 1), code))
    return std::nullopt;
  return Fault{text.substr(0, a), nth, code};
}

// An empty path means no picture is wanted. The view is filled in two steps: radius and direction
// from the command line, origin and title by CmdMark after the run.
struct PictureOptions {
  std::string path;
  SphereView view;
};

std::string ParsePicture(const Args& args, PictureOptions& pic) {
  pic.path = args.Value("--picture");
  if (pic.path == "-") return "--picture takes a file name, FILE.svg";
  if (!pic.path.empty() && LowerExtension(pic.path) != ".svg") return "--picture writes SVG: give a file name ending in .svg";
  if (pic.path.empty()) {
    if (args.Has("--view")) return "--view goes with --picture";
    if (args.Has("--radius") && !args.Has("--strict")) return "--radius goes with --picture or --strict";
    return "";
  }
  if (std::string why = ParseRadius(args, pic.view.radius); !why.empty()) return why;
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

// Passed to SphereSvg as its colour lookup; a pen that the pen box does not have is drawn with
// colour 0.
uint32_t PenColor(int pen) {
  const CMarkPen* p = gf_GetDataMgr()->GetPenBox()->GetPen(pen);
  return p ? p->m_color : 0;
}

struct MarkOptions {
  fs::path job;
  std::string jobWord;  // as given
  int parts = 1;
  bool bYes = false, bStrict = false, bQuiet = false;
  double radius = SphereView{}.radius;  // the cap --strict holds elements to, and --picture draws
  std::string trace, report, home, document;
  std::vector<Fault> faults;
  PictureOptions pic;
};

std::string ParseMarkOptions(const Args& args, MarkOptions& o) {
  if (args.words.size() != 1) return "takes one job file: tavrel mark JOB [options]";
  if (std::string why = ParseParts(args, o.parts); !why.empty()) return why;
  if (args.Has("--fault")) {
    for (const std::string& f : args.values.at("--fault")) {
      const auto fault = ParseFault(f);
      if (!fault) return "--fault takes OP:N:CODE (N from 1), not " + f;
      o.faults.push_back(*fault);
    }
  }
  if (std::string why = ParsePicture(args, o.pic); !why.empty()) return why;
  if (std::string why = ParseRadius(args, o.radius); !why.empty()) return why;
  o.jobWord = args.words[0];
  o.job = fs::absolute(o.jobWord);
  o.bYes = args.Has("--yes");
  o.bStrict = args.Has("--strict");
  o.bQuiet = args.Has("--quiet");
  o.trace = OutputPath(args.Value("--trace"));
  o.report = OutputPath(args.Value("--report"));
  if (o.trace == "-" && o.report == "-") return "--trace and --report cannot both go to standard output";
  o.home = args.Value("--home");
  o.document = args.Value("--document");
  return "";
}

// The trace, the report and the picture are written after the run: a path that would
// replace the job, one of its vector files or another output, or that cannot be written,
// is refused now.
std::string CheckOutputs(const MarkOptions& o, const std::vector<fs::path>& vectorFiles) {
  std::vector<NamedFile> inputs = {{o.job, "the job itself"}};
  for (const fs::path& file : vectorFiles) inputs.push_back({file, "a vector file of the job"});
  for (const auto& [option, path] : {std::pair<std::string, std::string>{"--trace", o.trace}, {"--report", o.report}}) {
    if (path.empty() || path == "-") continue;
    if (std::string why = CheckOutputFile(option, path, inputs); !why.empty()) return why;
    // An accepted output counts as an input for the checks that follow, so --report cannot name
    // the --trace file, and --picture can name neither.
    inputs.push_back({path, "the " + option + " file too"});
  }
  return o.pic.path.empty() ? "" : CheckOutputFile("--picture", o.pic.path, inputs);
}

}  // namespace

int CmdMark(const Args& args) {
  StopSignals stopSignals;  // from the start: a signal before Mark is pressed keeps it from being pressed
  MarkOptions o;
  if (std::string why = ParseMarkOptions(args, o); !why.empty()) return Fail("mark: " + why);
  const int parts = o.parts;
  CGradCondArray conds;
  if (std::string why = ReadJob(o.jobWord, conds); !why.empty()) return Fail("mark: " + why);
  if (conds.GetSize() == 0) return Fail("mark: the job " + o.jobWord + " has no conditions");
  const std::vector<fs::path> vectorFiles = JobVectorFiles(o.job, conds);
  if (std::string why = CheckVectorFiles(vectorFiles); !why.empty()) return Fail("mark: " + why);
  if (std::string why = CheckOutputs(o, vectorFiles); !why.empty()) return Fail("mark: " + why);

  fs::path home;
  if (std::string why = PrepareHome(o.home, home); !why.empty()) return Fail(why);
  if (std::string why = CheckDeviceCfg(home); !why.empty()) return Fail("mark: " + why, kExitFailed);
  if (std::string why = CheckSettingsFile(home); !why.empty()) return Fail("mark: " + why, kExitFailed);
  UseHome(home, o.document);
  std::string noMutex;
  const std::string mutexNote = PrepareMarkMutex(&noMutex);
  // --strict fails on every problem: marking without the mutex is one, found before anything moves.
  if (o.bStrict && !noMutex.empty()) return Fail("mark: --strict: " + noMutex + "; nothing was marked", kExitFailed);
  if (!mutexNote.empty()) std::cerr << "tavrel: " << mutexNote << "\n";
  tk::UseVirtualClock(true);
  const int64_t startMs = tk::NowMs();

  CQtcDev& dev = *gf_GetQtcDev();
  CQtcDevSim sim(dev);
  for (const Fault& f : o.faults)
    if (!sim.FailCall(f.op, f.code, f.nth))
      return Fail("mark: --fault: no device operation " + f.op + " that returns a code; they are " +
                  device::FaultOpNames());

  // With the trace or the report on standard output, the text goes to the error stream.
  std::ostream& out = o.trace == "-" || o.report == "-" ? std::cerr : std::cout;
  out << "marking " << o.jobWord << ": " << Count(conds.GetSize(), "condition") << ", " << Count(parts, "part") << "\n";
  if (const std::string note = OriginNote(home, o.document); !note.empty()) out << note << "\n";
  // --strict refuses what check finds: the conditions' own problems are known before the run.
  const std::vector<Problem> named = o.bStrict ? JobProblems(o.job, conds, o.radius) : std::vector<Problem>{};
  ProgressMeter meter(int64_t{parts} * conds.GetSize());
  const auto say = [&](const std::string& line) {
    meter.Clear();
    out << line << "\n";
  };
  MarkSession session(
      o.job, conds, parts, o.bYes,
      [&](const MarkProgress& p) {
        if (!o.bQuiet) say(ProgressLine(p));
        meter.Show(Done(p), "part " + std::to_string(p.part) + "/" + std::to_string(parts));
      },
      say);
  session.Run();
  meter.Clear();

  const std::vector<std::string> messages = session.Messages();
  out << Summary(session.Watch(), parts, messages) << std::flush;
  std::string error = session.EndError();
  if (StopSignals::Caught()) error = StopSignals::Why() + (error.empty() ? "" : ": " + error);
  const int failed = StopSignals::Caught() ? kExitInterrupted : kExitFailed;
  std::vector<Problem> problems;
  if (error.empty() && o.bStrict) {
    problems = WithRunProblems(named, session, o.radius);
    for (const Problem& p : problems) out << ProblemLine(conds, p) << "\n";
    if (!problems.empty())
      error = "--strict: " + Count(problems.size(), "problem");
  }

  if (std::string why = WriteTrace(o.trace, dev, startMs); !why.empty()) return Fail("mark: " + why, kExitFailed);
  RunReport report{"mark", o.job.string(), home.string(), o.document, parts, &session.Watch(), messages,
                   session.Driver().Questions(), problems, error, error.empty() ? kExitOk : failed};
  NoteStdout(report, o.report);
  if (std::string why = WriteOutput(o.report, ReportJson(report), "report"); !why.empty())
    return Fail("mark: " + why, kExitFailed);
  if (!o.pic.path.empty()) {
    PictureOptions& pic = o.pic;
    pic.view.originLong = session.Watch().OriginLong();
    pic.view.originLat = session.Watch().OriginLat();
    pic.view.title = "tavrel mark " + o.job.filename().string();
    if (!host::ReplaceFile(tk::FromUtf8(pic.path), SphereSvg(pic.view, session.Watch().Elements(), PenColor)))
      return Fail("mark: cannot write the picture to " + pic.path, kExitFailed);
    if (session.Watch().ElementsCut()) out << "picture: only the elements marked first are drawn\n";
  }
  if (!error.empty()) return Fail("mark: " + error, failed);
  return kExitOk;
}
}  // namespace cli
