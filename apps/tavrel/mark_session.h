#pragma once
// One Mark session of the plug-in as `tavrel mark` runs it, on the host and device already
// set up: the plug-in's command opened through its entry, the job loaded, the parts typed,
// Mark pressed and Quit, with the run's events and device calls watched. `tavrel check` runs
// the same session on a copy of the home folder to learn what the run would do.

#include <filesystem>
#include <functional>
#include <string>

#include "apps/tavrel/import_notes.h"
#include "apps/tavrel/mark_driver.h"
#include "apps/tavrel/mark_watch.h"
#include "apps/tavrel/problem.h"

class CQtcDev;

namespace cli {
class MarkSession {
 public:
  // onMarked gets each condition as it is marked; say each other line worth showing
  // (message boxes and their answers, imports that left something out).
  MarkSession(const std::filesystem::path& job, const CGradCondArray& conds, int parts, bool bYes,
              std::function<void(const MarkProgress&)> onMarked, std::function<void(const std::string&)> say);

  // Runs the session, with the vector files that the job names without a folder found
  // beside the job.
  void Run();

  const MarkWatch& Watch() const { return m_watch; }
  const MarkDriver& Driver() const { return m_driver; }
  // The message boxes shown, then the imports that left something out.
  std::vector<std::string> Messages() const;
  // Each vector file or text whose import left something out, once, with the condition
  // that was being built.
  const std::vector<Problem>& ImportProblems() const { return m_importProblems; }
  // Each message box shown, with the condition that was being built or marked then.
  const std::vector<Problem>& MessageProblems() const { return m_messageProblems; }
  // Empty when every part asked for was marked; else why not, naming the condition at which
  // a device code ended the run.
  std::string EndError() const;
  // ExtendTo(parts) -> true when the session, run to its end for fewer parts, now stands for
  // parts: its last part repeats (MarkWatch::LastPartRepeats), so the parts after it are
  // counted as copies of it; false, with nothing changed, when it does not.
  bool ExtendTo(int parts);

 private:
  // Why fewer parts than asked were marked.
  std::string EndedEarly(CQtcDev& dev) const;

  std::filesystem::path m_job;
  int m_nParts;
  MarkWatch m_watch;
  MarkDriver m_driver;
  std::string m_pluginError;
  int m_nCurrentCond = -1;
  std::vector<Problem> m_importProblems, m_messageProblems;
  ImportNotes m_imports;
};
}  // namespace cli
