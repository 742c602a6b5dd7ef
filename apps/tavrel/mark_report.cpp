#include "apps/tavrel/mark_report.h"

#include <cstdio>

#include "apps/tavrel/mark_watch.h"
#include "apps/tavrel/text_out.h"
#include "ui/mark_dlg.h"
#include "toolkit/utf8.h"

namespace cli {
namespace {
std::string Fixed3(double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.3f", v);
  return buf;
}
}  // namespace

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
  for (int64_t ms : w.PartMs()) out += " " + ClockText(ms);
  out += "\ntotal time: " + ClockText(w.TotalMs()) + "\n";
  if (messages.empty()) out += "messages: none\n";
  for (const std::string& m : messages) out += "message: " + m + "\n";
  return out;
}
}  // namespace cli
