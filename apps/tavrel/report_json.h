#pragma once
// The JSON report of `tavrel mark` and `tavrel check` (--report): one schema for both, its
// version in "version". The README documents it.

#include <string>
#include <vector>

#include "apps/tavrel/mark_watch.h"
#include "apps/tavrel/problem.h"

namespace cli {
inline constexpr int kReportVersion = 1;

struct RunReport {
  std::string command;  // "mark" or "check"
  std::string job, home, document;
  int partsAsked = 1;
  const MarkWatch* watch = nullptr;
  std::vector<std::string> messages;   // the message boxes the dialog showed
  std::vector<std::string> questions;  // the questions it asked (homing, the confirmation)
  std::vector<Problem> problems;
  std::string error;  // why the command failed; empty when it did not
  int status = 0;
};

std::string ReportJson(const RunReport& report);

// NoteStdout(report, path): a report written to path, not to standard output, that would
// say success tells a standard output that could not be written, as the exit status will.
void NoteStdout(RunReport& report, const std::string& path);
}  // namespace cli
