// This copy of the toolkit as the session's owner reaches it: its events, its timers, and
// the script lines the owner hands back for this copy's windows. Called from another module,
// so what a handler throws is held until the call is back in this copy's own frames.
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "toolkit/clock.h"
#include "toolkit/modal_stack.h"
#include "toolkit/own_session.h"
#include "toolkit/script_line.h"
#include "toolkit/script_verbs.h"
#include "toolkit/window_timers.h"

namespace {
std::exception_ptr s_held;

template <class Work>
void Held(Work&& work) noexcept {
  try {
    work();
  } catch (...) {
    tk::copy::Hold(std::current_exception());
  }
}

void Pump() { Held([] { tk::PumpMessages(); }); }

void Act(void* handle, const char* line, TkActSink sink, void* ctx) {
  Held([&] {
    CWnd* wnd = tk::modal::Find(handle);
    std::vector<tk::script::Word> words;
    std::string why;
    if (!wnd) {
      why = "the window is not open";
    } else if (tk::script::SplitLine(line, words, why) && !words.empty()) {
      const tk::script::WindowActResult r = tk::script::ActOnWindow(*wnd, words);
      for (const std::string& what : r.failed) sink(ctx, TK_ACT_EXPECT_FAILED, what.c_str());
      if (!r.dump.empty()) sink(ctx, TK_ACT_DUMP, r.dump.c_str());
      why = r.error;
    }
    if (!why.empty()) sink(ctx, TK_ACT_ERROR, why.c_str());
  });
}

const TkCopy kSelf = {&tk::timers::NextDue, &Pump, &tk::timers::ShortestPeriod, &Act};
}  // namespace

namespace tk::copy {
const TkCopy* Self() { return &kSelf; }

void Hold(std::exception_ptr e) {
  if (!s_held) s_held = std::move(e);
}

void RethrowHeld() {
  if (s_held) std::rethrow_exception(std::exchange(s_held, nullptr));
}
}  // namespace tk::copy
