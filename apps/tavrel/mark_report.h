#pragma once
// The lines `tavrel mark` shows: one per condition as it is marked, and the summary.

#include <cstdint>
#include <string>
#include <vector>

namespace cli {
struct MarkProgress;
class MarkWatch;

// "HH:MM:SS.mmm" of a simulated time, as the marking dialog shows its clocks.
std::string ClockText(int64_t ms);
std::string ProgressLine(const MarkProgress& p);
// The summary, one "name: value" a line; messages are the boxes the run showed.
std::string Summary(const MarkWatch& watch, int partsAsked, const std::vector<std::string>& messages);
}  // namespace cli
