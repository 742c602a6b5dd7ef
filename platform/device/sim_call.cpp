/*
 * Gives simulated operations a common frame: Call and CallVoid apply the input changes that are
 * due, open a trace entry, run the body and close the entry. WaitSliced waits in steps, so that
 * scheduled inputs and stops take effect on time.
 */
#include <algorithm>

#include "device/json_text.h"
#include "device/sim_state.h"
#include "toolkit/clock.h"

namespace device {
void SimState::ApplyDueInputs(int64_t now) {
  size_t n = 0;
  // Relies on inputChanges being sorted by atMs, and stops at the first later change.
  for (; n < inputChanges.size() && inputChanges[n].atMs <= now; ++n) {
    const InputChange& c = inputChanges[n];
    // Bits outside the mask survive: 0x0005 with mask 0x0001 and bits 0 gives 0x0004.
    wInputs = static_cast<uint16_t>((wInputs & ~c.mask) | (c.bits & c.mask));
  }
  inputChanges.erase(inputChanges.begin(), inputChanges.begin() + static_cast<ptrdiff_t>(n));
}

std::optional<int64_t> SimState::NextEvent() const {
  std::optional<int64_t> next = stopAt;
  if (!inputChanges.empty() && (!next || inputChanges.front().atMs < *next))
    next = inputChanges.front().atMs;
  return next;
}

int Call(SimState& s, Op op, std::vector<std::string> args,
         const std::function<int(uint64_t seq)>& body) {
  s.ApplyDueInputs(tk::NowMs());
  const uint64_t seq = s.trace.Begin(OpName(op), std::move(args), tk::NowMs());
  int code = 0;
  // An injected fault replaces the body, so the operation changes no state of its own.
  if (s.faults.Fire(OpName(op), code)) {
    s.trace.End(seq, code, tk::NowMs(), true);
    return code;
  }
  code = body(seq);
  s.trace.End(seq, code, tk::NowMs());
  return code;
}

void CallVoid(SimState& s, Op op, std::vector<std::string> args,
              const std::function<void()>& body) {
  s.ApplyDueInputs(tk::NowMs());
  const uint64_t seq = s.trace.Begin(OpName(op), std::move(args), tk::NowMs());
  body();
  s.trace.End(seq, std::nullopt, tk::NowMs());
}

int WaitSliced(SimState& s, int64_t ms, const std::function<int()>& stop, int64_t& waited) {
  const int64_t start = tk::NowMs();
  for (;;) {
    const int64_t now = tk::NowMs();
    s.ApplyDueInputs(now);
    waited = now - start;
    // Asked before the time check, so a stop that falls due exactly at the end still wins over the
    // normal 0.
    if (stop)
      if (const int code = stop()) return code;
    if (waited >= ms) return 0;
    if (!stop) {  // nothing to watch: one wait, in which timers still run at their times
      tk::Wait(ms - waited);
      continue;
    }
    int64_t step = std::min(ms - waited, kSliceMs);
    // An event 3 ms away cuts the step to at most 3. Events not after now are skipped, as they
    // would make the step zero or negative.
    if (const auto next = s.NextEvent(); next && *next > now) step = std::min(step, *next - now);
    tk::Wait(step);
  }
}

std::string Arg(int64_t v) { return JsonNumber(v); }
std::string Arg(double v) { return JsonNumber(v); }
}  // namespace device
