/*
 * Turns what MarkWatch counted into the terminal text of a mark run: a line as each condition is
 * marked, a line for a problem, and the closing summary. Nothing is kept between calls. Condition
 * list lines pass through TerminalText here, while problem texts and messages are joined as they
 * come, so their callers hand them over ready to print.
 */
#include "apps/tavrel/mark_report.h"

#include <algorithm>
#include <cstdio>

#include "apps/tavrel/mark_watch.h"
#include "apps/tavrel/text_out.h"
#include "ui/mark_dlg.h"
#include "toolkit/utf8.h"

namespace cli {
namespace {
// Part times listed one by one up to this many parts.
constexpr size_t kPartTimesListed = 10;

std::string Fixed3(double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.3f", v);
  return buf;
}
}  // namespace

// No parts gives all zeros, which also keeps the division below from dividing by zero. The mean
// drops its fraction: 10, 11 and 11 ms give 32 / 3 = 10.
PartTimeStats PartStats(const std::vector<int64_t>& partMs) {
  PartTimeStats st;
  if (partMs.empty()) return st;
  st.min = st.max = partMs.front();
  int64_t sum = 0;
  for (int64_t ms : partMs) {
    st.min = std::min(st.min, ms);
    st.max = std::max(st.max, ms);
    sum += ms;
  }
  st.avg = sum / static_cast<int64_t>(partMs.size());
  return st;
}

// An index outside the list, such as the -1 MarkSession files between parts, makes it a problem of
// the whole job.
std::string ProblemLine(const CGradCondArray& conds, const Problem& p) {
  if (p.cond < 0 || p.cond >= conds.GetSize()) return "job: " + p.text;
  return "condition " + std::to_string(p.cond + 1) + "/" + std::to_string(conds.GetSize()) + " (" +
         TerminalText(CMarkDlg::CondListLine(conds.ElementAt(p.cond))) + "): " + p.text;
}

// Negative times show as zero. 3725042 ms is 3725 s, so 1 h, 2 min, 5 s and 42 ms; hours do not
// wrap at 24.
std::string ClockText(int64_t ms) {
  if (ms < 0) ms = 0;
  const int64_t s = ms / 1000;
  return tk::ToUtf8(CMarkDlg::FormatClockTime(static_cast<int>(s / 3600), static_cast<int>(s / 60 % 60),
                                        static_cast<int>(s % 60), static_cast<int>(ms % 1000)));
}

std::string ProgressLine(const MarkProgress& p) {
  const std::string index = p.cond >= 0 ? std::to_string(p.cond + 1) : "?";
  return "part " + std::to_string(p.part) + "  " + index + "/" + std::to_string(p.count) + "  " +
         TerminalText(p.line) + "  at " + Fixed3(p.lon) + "," + Fixed3(p.lat) + "  " +
         ClockText(p.elapsedMs);
}

// With 5 conditions, part 3 at index 1 gives 2 * 5 + 1 + 1 = 12. The product is taken in 64 bits
// so that many parts cannot overflow int.
int64_t Done(const MarkProgress& p) { return int64_t{p.part - 1} * p.count + p.cond + 1; }

std::string Summary(const MarkWatch& w, int partsAsked, const std::vector<std::string>& messages) {
  const int lon = w.LongAxis(), lat = 1 - lon;
  std::string out;
  out += "parts marked: " + std::to_string(w.Parts()) + " of " + std::to_string(partsAsked) + "\n";
  out += "conditions: " + std::to_string(w.MarkedConds()) + " marked, " +
         std::to_string(w.SkippedConds()) + " skipped\n";
  out += "axis travel: longitude (axis " + std::to_string(lon) + ") " + Fixed3(w.TravelDeg(lon)) +
         " deg, latitude (axis " + std::to_string(lat) + ") " + Fixed3(w.TravelDeg(lat)) + " deg\n";
  out += "time per part:";
  if (w.PartMs().empty()) out += " none";
  // Exactly 10 parts are still listed one by one; the eleventh switches to the three figures.
  if (w.PartMs().size() > kPartTimesListed) {
    const PartTimeStats st = PartStats(w.PartMs());
    out += " min " + ClockText(st.min) + ", avg " + ClockText(st.avg) + ", max " + ClockText(st.max);
  } else {
    for (int64_t ms : w.PartMs()) out += " " + ClockText(ms);
  }
  out += "\ntotal time: " + ClockText(w.TotalMs()) + "\n";
  if (messages.empty()) out += "messages: none\n";
  for (const std::string& m : messages) out += "message: " + m + "\n";
  return out;
}
}  // namespace cli
