/*
 * Turns a RunReport and the MarkWatch it points to into JSON text, put together by hand in a fixed
 * order of keys. Conditions and Problems each build one array, with Result and Why condensing a
 * condition's outcome into a word and a reason, while ReportJson adds the run's settings, totals
 * and status around them. NoteStdout changes the report's status and error, so it has to run
 * before ReportJson for the change to show in the text.
 */
#include "apps/tavrel/report_json.h"

#include "apps/tavrel/checked_stdout.h"
#include "apps/tavrel/commands.h"
#include "apps/tavrel/mark_report.h"
#include "device/json_text.h"
#include "toolkit/utf8.h"
#include "ui/mark_dlg.h"

namespace cli {
namespace {
std::string Str(const std::string& utf8) { return device::JsonString(tk::FromUtf8(utf8)); }
std::string Num(double v) { return device::JsonNumber(v); }
std::string Num(int64_t v) { return device::JsonNumber(v); }
// An empty string becomes the bare word null, not an empty JSON string.
std::string OrNull(const std::string& s) { return s.empty() ? "null" : Str(s); }

// The order of the tests ranks the outcomes: a condition marked in one part and failed in a later
// one counts as failed, and one both marked and skipped counts as marked.
std::string Result(const CondOutcome& o) {
  if (o.bFailed) return "failed";
  if (o.marked > 0) return "marked";
  if (o.skipped > 0) return "skipped";
  return "not reached";
}

// Why a condition was not marked: its problems, or the device code that ended the run.
std::string Why(const RunReport& r, int cond, const CondOutcome& o) {
  // Problems come first and the device code last, joined by "; ". The line about building nothing
  // is used only when neither gave a reason.
  std::string why;
  for (const Problem& p : r.problems)
    if (p.cond == cond) why += (why.empty() ? "" : "; ") + p.text;
  if (o.bFailed) why += (why.empty() ? "" : "; ") + std::string("device code ") + std::to_string(o.code);
  if (why.empty() && o.skipped > 0 && o.marked == 0) why = "it builds nothing to mark";
  return why;
}

std::string Conditions(const RunReport& r) {
  const MarkWatch& w = *r.watch;
  std::string out = "[";
  for (int i = 0; i < w.Job().GetSize(); ++i) {
    // Outcomes are matched to conditions by position, so there must be one for each condition of
    // the job.
    const CondOutcome& o = w.Outcomes()[static_cast<size_t>(i)];
    out += i ? ",\n    " : "\n    ";
    // The index is written counting from 1, as the condition number in Problems is, so the two can
    // be matched. Position and times that were not recorded are written as null: a condition with
    // no marks has no longitude or latitude, and a negative time has no value.
    out += "{\"index\":" + std::to_string(i + 1) + ",\"line\":" +
           device::JsonString(CMarkDlg::CondListLine(w.Job().ElementAt(i))) + ",\"result\":\"" + Result(o) +
           "\",\"why\":" + OrNull(Why(r, i, o)) + ",\"marked\":" + std::to_string(o.marked) +
           ",\"skipped\":" + std::to_string(o.skipped) + ",\"longitude\":" + (o.marked ? Num(o.lon) : "null") +
           ",\"latitude\":" + (o.marked ? Num(o.lat) : "null") + ",\"begin_ms\":" +
           (o.beginMs < 0 ? "null" : Num(o.beginMs)) + ",\"end_ms\":" + (o.endMs < 0 ? "null" : Num(o.endMs)) + "}";
  }
  return out + (w.Job().GetSize() ? "\n  ]" : "]");
}

std::string Problems(const RunReport& r) {
  std::string out = "[";
  for (size_t i = 0; i < r.problems.size(); ++i) {
    const Problem& p = r.problems[i];
    out += i ? ",\n    " : "\n    ";
    // A problem of the whole job has cond -1 and is written as null; cond 0 is written as 1.
    out += "{\"condition\":" + (p.cond < 0 ? std::string("null") : std::to_string(p.cond + 1)) +
           ",\"text\":" + Str(p.text) + "}";
  }
  return out + (r.problems.empty() ? "]" : "\n  ]");
}
}  // namespace

std::string ReportJson(const RunReport& r) {
  // The report must have its watch set before this call, since it is used without a test.
  const MarkWatch& w = *r.watch;
  const PartTimeStats st = PartStats(w.PartMs());
  std::string parts;
  for (int64_t ms : w.PartMs()) parts += (parts.empty() ? "" : ",") + Num(ms);
  std::string messages, questions;
  for (const std::string& m : r.messages) messages += (messages.empty() ? "" : ",") + Str(m);
  for (const std::string& q : r.questions) questions += (questions.empty() ? "" : ",") + Str(q);
  // The axes are numbered 0 and 1, so 1 - lon is the other one.
  const int lon = w.LongAxis(), lat = 1 - lon;
  return "{\n  \"version\":" + std::to_string(kReportVersion) + ",\n  \"command\":" + Str(r.command) +
         ",\n  \"job\":" + Str(r.job) + ",\n  \"home\":" + Str(r.home) + ",\n  \"document\":" + OrNull(r.document) +
         ",\n  \"origin\":{\"longitude\":" + Num(w.OriginLong()) + ",\"latitude\":" + Num(w.OriginLat()) +
         "},\n  \"parts\":{\"asked\":" + std::to_string(r.partsAsked) + ",\"marked\":" + std::to_string(w.Parts()) +
         ",\"ms\":[" + parts + "]},\n  \"conditions\":" + Conditions(r) + ",\n  \"messages\":[" + messages +
         "],\n  \"questions\":[" + questions + "],\n  \"problems\":" + Problems(r) + ",\n  \"totals\":{\"conditions_marked\":" +
         std::to_string(w.MarkedConds()) + ",\"conditions_skipped\":" + std::to_string(w.SkippedConds()) +
         ",\"part_ms\":{\"min\":" + Num(st.min) + ",\"avg\":" + Num(st.avg) + ",\"max\":" + Num(st.max) +
         "},\"total_ms\":" + Num(w.TotalMs()) + ",\"travel_deg\":{\"longitude\":" + Num(w.TravelDeg(lon)) +
         ",\"latitude\":" + Num(w.TravelDeg(lat)) + "}},\n  \"status\":" + std::to_string(r.status) +
         ",\n  \"error\":" + OrNull(r.error) + "\n}\n";
}
void NoteStdout(RunReport& report, const std::string& path) {
  // An earlier failure keeps its own status and error.
  if (report.status != 0 || path.empty() || path == "-") return;
  if (std::string why = StdoutFailure(); !why.empty()) {
    report.status = kExitFailed;
    report.error = why;
  }
}
}  // namespace cli
