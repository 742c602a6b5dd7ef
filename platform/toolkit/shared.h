#pragma once
// What the copies of the toolkit in one process share: one clock and the waits that fire
// the window timers of every copy at their own times, one stack of modal windows, and one
// session driver (the script). A copy owns a session of its own until it joins another
// copy's through this table, which crosses between modules built apart: plain C, its size
// first, texts in UTF-8. No exception leaves a function of the table or of a TkCopy.
// A table versions itself by its size alone, so its fields may only be appended: none is
// ever removed, reordered or retyped, and each after the size is a function pointer.

#include <stdint.h>

extern "C" {
// What acting one script line on a window gave back, each through the caller's sink.
enum TkActKind { TK_ACT_ERROR = 1, TK_ACT_EXPECT_FAILED = 2, TK_ACT_DUMP = 3 };
typedef void (*TkActSink)(void* ctx, int kind, const char* text);
// A text given back (a chosen path, a typed text), through the caller's sink.
typedef void (*TkTextSink)(void* ctx, const char* text);

// A copy of the toolkit as the session's owner reaches it.
struct TkCopy {
  int64_t (*next_due)(void);          // the copy's earliest due timer, in ms; INT64_MAX when none
  void (*pump)(void);                 // dispatches what of the copy is due now
  unsigned (*shortest_period)(void);  // of the copy's running timers, in ms; 0 when none runs
  // Acts one script line on the copy's modal window handle, through the copy's own objects.
  void (*act)(void* handle, const char* line, TkActSink sink, void* ctx);
};

struct TkShared {
  uint32_t size;  // sizeof(TkShared) of the module that made it
  int64_t (*now_ms)(void);
  int (*is_virtual)(void);
  void (*wait)(int64_t ms);
  void (*sleep)(int64_t ms);
  // A copy that joins adds its events to the owner's waits and its windows to the scripts,
  // and leaves before its module is unloaded.
  void (*join)(const TkCopy* copy);
  void (*leave)(const TkCopy* copy);
  unsigned (*shortest_period)(void);  // over every copy of the session

  // The stack of modal windows, each by its handle and the copy that made it.
  void (*modal_enter)(const TkCopy* copy, void* handle);
  void (*modal_leave)(const TkCopy* copy, void* handle);
  // How many are open; the top-most one's copy and handle (null when none).
  int (*modal_top)(const TkCopy** copy, void** handle);
  // Every open modal window is to end with IDCANCEL, in each copy; over once none is open.
  void (*abandon)(void);
  int (*abandoned)(void);

  // The session's driver, for a copy's modal windows and boxes; name is the window as a
  // transcript shows it ("dialog 101 \"Caption\"").
  int (*has_driver)(void);
  void (*modal_opened)(const TkCopy* copy, void* handle, const char* name);
  void (*modal_closed)(const TkCopy* copy, void* handle, const char* name, intptr_t result);
  // One user action on the top-most window; 0: the user has nothing more to do.
  int (*step)(const TkCopy* copy, void* handle, const char* name);
  // The button pressed; 0 when the box is not answered.
  int (*message_box)(const char* caption, const char* text, unsigned type);
  // 1 with the chosen path given to sink; 0 for Cancel or no answer.
  int (*file_dialog)(int open, const char* def_ext, const char* file_name, const char* filter, uint32_t flags,
                     TkTextSink sink, void* ctx);
  // 1 with the typed text given to sink; 0 for Cancel or no answer.
  int (*input_box)(const char* caption, const char* prompt, int masked, TkTextSink sink, void* ctx);
};
}

namespace tk {
// This copy's own session, for another copy to join.
const TkShared* OwnSession();
// Joins the session of shared (null: back to this copy's own); false, and the copy stays
// where it is, when shared is a table older than this copy knows or one with a null function,
// or while this copy has a modal window open (it is on the stack of the session it is in).
// Each running timer of the copy keeps the time it has left on the clock it moves to.
bool JoinSession(const TkShared* shared);
}  // namespace tk
