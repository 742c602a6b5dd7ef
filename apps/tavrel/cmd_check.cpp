// tavrel check JOB: everything that can be known of a job without marking it. The job's
// conditions are checked on their own, then the run is made on the simulated sphere exactly
// as `tavrel mark` makes it, on a copy of the home folder that is thrown away: each condition
// built as the run builds it, its imports, where it lies on the sphere, the questions the
// dialog asks, the origin and the time of every part.
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <memory>

#include "apps/tavrel/commands.h"
#include "apps/tavrel/device_cfg_io.h"
#include "apps/tavrel/home.h"
#include "apps/tavrel/job_input.h"
#include "apps/tavrel/mark_checks.h"
#include "apps/tavrel/mark_report.h"
#include "apps/tavrel/mark_session.h"
#include "apps/tavrel/origin_note.h"
#include "apps/tavrel/output_file.h"
#include "apps/tavrel/progress_meter.h"
#include "apps/tavrel/report_json.h"
#include "apps/tavrel/run_problems.h"
#include "apps/tavrel/run_options.h"
#include "apps/tavrel/scratch_home.h"
#include "apps/tavrel/sphere_svg.h"
#include "apps/tavrel/text_out.h"
#include "device/sim_device.h"
#include "seam/device.h"
#include "seam/host.h"
#include "toolkit/clock.h"

namespace fs = std::filesystem;

namespace cli {
namespace {
// Parts that need not be marked to be known: from the third on, each begins as the one
// before it began (where the last ended, or where the run started), so check marks three
// and counts the rest as copies of the third (MarkSession::ExtendTo). When they do not
// repeat (each Mark press marks one part, the axes stay where it ended, and an axis without
// homing takes its origin there), all are marked.
constexpr int kPartsMarkedFirst = 3;

// A session of check on the throw-away home, with a device of its own.
struct CheckRun {
  CQtcDev dev{0};
  std::unique_ptr<MarkSession> session;

  CheckRun(const fs::path& job, const CGradCondArray& conds, int parts) {
    device::SetQtcDev(&dev);
    ProgressMeter meter(int64_t{parts} * conds.GetSize());
    session = std::make_unique<MarkSession>(
        job, conds, parts, true, [&](const MarkProgress& p) { meter.Show(Done(p), "checking part " + std::to_string(p.part)); },
        [](const std::string&) {});
    session->Run();
  }
};
}  // namespace

int CmdCheck(const Args& args) {
  if (args.words.size() != 1) return Fail("check takes one job file: tavrel check JOB [options]");
  int parts = 1;
  double radius = SphereView{}.radius;  // the sphere --picture draws unless told
  if (std::string why = ParseParts(args, parts); !why.empty()) return Fail("check: " + why);
  if (std::string why = ParseRadius(args, radius); !why.empty()) return Fail("check: " + why);
  const std::string jobWord = args.words[0], document = args.Value("--document");
  const std::string reportPath = OutputPath(args.Value("--report"));
  const fs::path job = fs::absolute(jobWord);
  CGradCondArray conds;
  if (std::string why = ReadJob(jobWord, conds); !why.empty()) return Fail("check: " + why);
  if (conds.GetSize() == 0) return Fail("check: the job " + jobWord + " has no conditions");
  if (!reportPath.empty() && reportPath != "-")
    if (std::string why = CheckOutputFile("--report", reportPath, {{job, "the job itself"}}); !why.empty())
      return Fail("check: " + why);

  fs::path home;
  if (std::string why = PrepareHome(args.Value("--home"), home); !why.empty()) return Fail(why);
  if (std::string why = CheckDeviceCfg(home); !why.empty()) return Fail("check: " + why, kExitFailed);
  if (std::string why = CheckSettingsFile(home); !why.empty()) return Fail("check: " + why, kExitFailed);
  UseHome(home, document);
  tk::UseVirtualClock(true);

  std::ostream& out = reportPath == "-" ? std::cerr : std::cout;
  out << "checking " << jobWord << ": " << Count(conds.GetSize(), "condition") << ", " << Count(parts, "part") << "\n";
  const std::vector<Problem> named = JobProblems(job, conds, radius);
  ScratchHome scratch;
  if (std::string why = scratch.Make(home); !why.empty()) return Fail("check: " + why, kExitFailed);
  UseHome(scratch.Dir(), document);
  auto run = std::make_unique<CheckRun>(job, conds, std::min(parts, kPartsMarkedFirst));
  if (!run->session->ExtendTo(parts)) {
    // Parts that did not repeat as foreseen, or a run that ended early: all are marked, on
    // the home as it was.
    if (std::string why = scratch.Renew(home); !why.empty()) return Fail("check: " + why, kExitFailed);
    run.reset();
    run = std::make_unique<CheckRun>(job, conds, parts);
  }
  const MarkSession& session = *run->session;
  std::vector<Problem> problems = WithRunProblems(named, session, radius);
  const std::string error = session.EndError();
  if (!error.empty()) problems.push_back({-1, "the run would end early: " + error});

  for (const Problem& p : problems) out << ProblemLine(conds, p) << "\n";
  const MarkWatch& w = session.Watch();
  const std::vector<std::string>& questions = session.Driver().Questions();
  if (questions.empty()) out << "questions: none\n";
  for (const std::string& q : questions) out << "question: " << q << " (mark needs --yes)\n";
  if (const std::string note = OriginNote(home, document); !note.empty()) out << note << "\n";
  out << Summary(w, parts, session.Messages());
  out << "problems: " << (problems.empty() ? "none" : std::to_string(problems.size())) << "\n" << std::flush;

  const int status = problems.empty() ? kExitOk : kExitFailed;
  RunReport report{"check", job.string(), home.string(), document, parts, &w, session.Messages(), questions,
                   problems, problems.empty() ? "" : Count(problems.size(), "problem"), status};
  NoteStdout(report, reportPath);
  if (std::string why = WriteOutput(reportPath, ReportJson(report), "report"); !why.empty())
    return Fail("check: " + why, kExitFailed);
  return status;
}
}  // namespace cli
