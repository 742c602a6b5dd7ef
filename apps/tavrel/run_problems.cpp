/*
 * Collects a job's problems in two stages: JobProblems examines the conditions before a run, and
 * WithRunProblems adds what the run showed and sorts everything by condition.
 */
#include "apps/tavrel/run_problems.h"

#include <algorithm>

#include "apps/tavrel/job_check.h"
#include "apps/tavrel/mark_session.h"
#include "seam/device.h"
#include "seam/host.h"

namespace fs = std::filesystem;

namespace cli {
std::vector<Problem> JobProblems(const fs::path& job, const CGradCondArray& conds, double radius) {
  std::error_code ec;
  const fs::path cwd = fs::current_path(ec);
  // The current folder belongs to the whole process, so it is changed only around the check and
  // then put back.
  fs::current_path(job.parent_path(), ec);
  std::vector<Problem> problems = CondProblems(conds, gf_GetQtcDev()->cfg, radius);
  if (!cwd.empty()) fs::current_path(cwd, ec);
  return problems;
}

std::vector<Problem> WithRunProblems(std::vector<Problem> named, const MarkSession& s, double radius) {
  std::vector<Problem> found = s.ImportProblems();
  for (const Problem& p : s.MessageProblems()) found.push_back({p.cond, "the dialog shows: " + p.text});
  const std::vector<CondOutcome>& outcomes = s.Watch().Outcomes();
  for (size_t i = 0; i < outcomes.size(); ++i)
    if (outcomes[i].skipped > 0 && outcomes[i].marked == 0)
      found.push_back({static_cast<int>(i), "the run skips it: it builds nothing to mark"});
  for (const Problem& p : CapProblems(s.Watch().Elements(), radius)) found.push_back(p);
  // Only the problems passed in suppress later ones. Two problems found by the run for the same
  // condition do not hide each other.
  const size_t own = named.size();
  for (const Problem& p : found) {
    const bool already =
        p.cond >= 0 && std::any_of(named.begin(), named.begin() + static_cast<std::ptrdiff_t>(own),
                                   [&](const Problem& n) { return n.cond == p.cond; });
    if (!already) named.push_back(p);
  }
  // Problems of the whole job, with cond -1, come first; within one condition the order of adding
  // is kept.
  std::stable_sort(named.begin(), named.end(), [](const Problem& a, const Problem& b) { return a.cond < b.cond; });
  return named;
}
}  // namespace cli
