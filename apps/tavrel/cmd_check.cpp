// tavrel check JOB: everything that can be known of a job without marking it. The job's
// conditions are checked on their own, then the run is made on the simulated sphere exactly
// as `tavrel mark` makes it, on a copy of the home folder that is thrown away: each condition
// built as the run builds it, its imports, where it lies on the sphere, the questions the
// dialog asks, the origin and the time of every part.
#include <algorithm>
#include <filesystem>
#include <iostream>

#include "apps/tavrel/commands.h"
#include "apps/tavrel/device_cfg_io.h"
#include "apps/tavrel/home.h"
#include "apps/tavrel/job_check.h"
#include "apps/tavrel/job_input.h"
#include "apps/tavrel/mark_checks.h"
#include "apps/tavrel/mark_report.h"
#include "apps/tavrel/mark_session.h"
#include "apps/tavrel/origin_note.h"
#include "apps/tavrel/output_file.h"
#include "apps/tavrel/report_json.h"
#include "apps/tavrel/run_options.h"
#include "apps/tavrel/scratch_home.h"
#include "apps/tavrel/sphere_svg.h"
#include "plugin/device.h"
#include "plugin/host.h"
#include "toolkit/clock.h"

namespace fs = std::filesystem;

namespace cli {
namespace {
// Problems of the run itself, condition by condition: imports, messages, skipped
// conditions, the cap. A condition whose values are already named is not named again for
// what follows from them.
std::vector<Problem> RunProblems(const MarkSession& s, double radius, const std::vector<Problem>& named) {
  std::vector<Problem> found = s.ImportProblems();
  for (const Problem& p : s.MessageProblems()) found.push_back({p.cond, "the dialog shows: " + p.text});
  const std::vector<CondOutcome>& outcomes = s.Watch().Outcomes();
  for (size_t i = 0; i < outcomes.size(); ++i)
    if (outcomes[i].skipped > 0 && outcomes[i].marked == 0)
      found.push_back({static_cast<int>(i), "the run skips it: it builds nothing to mark"});
  for (const Problem& p : CapProblems(s.Watch().Elements(), radius)) found.push_back(p);
  std::vector<Problem> problems;
  for (const Problem& p : found) {
    const bool already = p.cond >= 0 && std::any_of(named.begin(), named.end(), [&](const Problem& n) { return n.cond == p.cond; });
    if (!already) problems.push_back(p);
  }
  return problems;
}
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
  ScratchHome scratch;
  if (std::string why = scratch.Make(home); !why.empty()) return Fail("check: " + why, kExitFailed);
  UseHome(scratch.Dir(), document);
  tk::UseVirtualClock(true);

  std::ostream& out = reportPath == "-" ? std::cerr : std::cout;
  out << "checking " << jobWord << ": " << conds.GetSize() << " conditions, " << parts
      << (parts == 1 ? " part\n" : " parts\n");
  // The job's files are looked for beside it, as the run looks for them.
  std::error_code ec;
  const fs::path cwd = fs::current_path(ec);
  fs::current_path(job.parent_path(), ec);
  std::vector<Problem> problems = CondProblems(conds, gf_GetQtcDev()->cfg, radius);
  if (!cwd.empty()) fs::current_path(cwd, ec);

  MarkSession session(job, conds, parts, true, [](const std::string&) {});
  session.Run();
  const std::vector<Problem> run = RunProblems(session, radius, problems);
  problems.insert(problems.end(), run.begin(), run.end());
  std::stable_sort(problems.begin(), problems.end(),
                   [](const Problem& a, const Problem& b) { return a.cond < b.cond; });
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
                   problems, problems.empty() ? "" : std::to_string(problems.size()) + " problems", status};
  NoteStdout(report, reportPath);
  if (std::string why = WriteOutput(reportPath, ReportJson(report), "report"); !why.empty())
    return Fail("check: " + why, kExitFailed);
  return status;
}
}  // namespace cli
