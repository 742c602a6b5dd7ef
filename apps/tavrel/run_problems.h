#pragma once
// The problems of a job that check reports and mark --strict refuses: one list made one way,
// so that a job check fails is never marked by --strict with status 0.

#include <filesystem>
#include <vector>

#include "apps/tavrel/problem.h"
#include "model/grad_cond_array.h"

namespace cli {
class MarkSession;

// JobProblems(job, conds, radius) -> the problems of the conditions themselves on the host
// and device in use (job_check.h), a relative vector file looked for beside the job. Before
// the session runs.
std::vector<Problem> JobProblems(const std::filesystem::path& job, const CGradCondArray& conds, double radius);

// WithRunProblems(named, session, radius) -> named and the problems of the run the session
// made (imports, messages, skipped conditions, elements beyond the sphere's cap), in
// condition order; a condition named already is not named again for what follows from it.
std::vector<Problem> WithRunProblems(std::vector<Problem> named, const MarkSession& session, double radius);
}  // namespace cli
