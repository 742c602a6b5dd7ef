#pragma once
// What a Mark run does, told as it happens to one watcher outside the dialog (the command-line
// front end's progress and report); the plug-in itself watches nothing. Each event comes while
// the run is at it, so the clock then is its time.

#include <functional>

struct MarkEvent {
  enum class Kind {
    CondBegin,    // cond is to be built and marked
    CondSkipped,  // cond built nothing, so the run went on without it
    CondMarked,   // cond's marking finished; lon, lat are the axis angles it was marked at
    CondFailed,   // a device code ended the run at cond
    PartCounted,  // a pass was counted: count is the part count after it
    CountReset,   // the count went back to 0 after the total was reached
  };
  Kind kind;
  int cond = -1;  // index in the job
  double lon = 0.0, lat = 0.0;  // degrees
  int code = 0;   // CondFailed: the device code
  int count = 0;  // PartCounted: m_nPartCount
};

// SetMarkObserver(fn): fn sees every event of every run from now on (empty: none).
void SetMarkObserver(std::function<void(const MarkEvent&)> fn);
