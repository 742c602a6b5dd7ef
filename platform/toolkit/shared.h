#pragma once
// What the copies of the toolkit in one process share: one clock, and the waits that fire
// the window timers of every copy at their own times. A copy owns a session of its own
// until it joins another copy's through this table, which crosses between modules built
// apart: plain C, its size first.

#include <stdint.h>

extern "C" {
// A copy's window events, as the session's owner reaches them while it waits.
struct TkEventSource {
  int64_t (*next_due)(void);  // the copy's earliest due timer, in ms; INT64_MAX when none
  void (*pump)(void);         // dispatches what of the copy is due now
};

struct TkShared {
  uint32_t size;  // sizeof(TkShared) of the module that made it
  int64_t (*now_ms)(void);
  int (*is_virtual)(void);
  void (*wait)(int64_t ms);
  void (*sleep)(int64_t ms);
  // A copy that joins adds its events to the owner's waits, and takes them off before its
  // module is unloaded.
  void (*join_events)(const TkEventSource* source);
  void (*leave_events)(const TkEventSource* source);
};
}

namespace tk {
// This copy's own session, for another copy to join.
const TkShared* OwnSession();
// Joins the session of shared (null: back to this copy's own); false when shared is a table
// older than this copy knows.
bool JoinSession(const TkShared* shared);
}  // namespace tk
