#pragma once
// The lines `tavrel mark` shows: one per condition as it is marked, and the summary.

#include <cstdint>
#include <string>
#include <vector>


#include "apps/tavrel/problem.h"
#include "model/grad_cond_array.h"

namespace cli {
struct MarkProgress;
class MarkWatch;

// The least, mean (rounded down) and greatest of part times.
struct PartTimeStats {
  int64_t min = 0, avg = 0, max = 0;
};
PartTimeStats PartStats(const std::vector<int64_t>& partMs);

// "HH:MM:SS.mmm" of a simulated time, as the marking dialog shows its clocks.
std::string ClockText(int64_t ms);
std::string ProgressLine(const MarkProgress& p);
// Done(p) -> the conditions of the run gone through once p is marked, parts before it included.
int64_t Done(const MarkProgress& p);
// The summary, one "name: value" a line; messages are the boxes the run showed. Above 10
// parts the part times are given as their min/avg/max.
std::string Summary(const MarkWatch& watch, int partsAsked, const std::vector<std::string>& messages);
// "condition I/N (LIST LINE): TEXT", or "job: TEXT" for a problem of the whole job.
std::string ProblemLine(const CGradCondArray& conds, const Problem& p);
}  // namespace cli
