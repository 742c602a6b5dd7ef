#pragma once
// The record of every call the device received, in the order the calls began: arguments
// (as JSON values), result and simulated time. Written as JSON Lines, one object a call:
//   {"seq":N,"t":MS,"op":"NAME","args":[...],"ret":CODE}
// "t" is the time the call began; "ret" is null for an operation without a result. "args"
// follow the operation's own order; an entity is an object {"kind","name","pen","points",
// "curves"}, a matrix the array [a,b,c,d,e,f] or null; ReadPort's one argument is the image
// it read (none when it failed).

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace device {
struct TraceEntry {
  uint64_t seq = 0;               // 1 for the first call of the device
  int64_t t = 0;                  // ms, when the call began
  int64_t tEnd = 0;               // ms, when it returned (t while it runs)
  std::string_view op;            // the operation's name
  std::vector<std::string> args;  // each a JSON value
  std::optional<int> ret;         // none: no result (or the call has not returned)
  bool bInjected = false;         // the result was an injected fault

  std::string Json() const;
};

class Trace {
 public:
  // Begin(op, args, now) -> the sequence number of the new entry.
  uint64_t Begin(std::string_view op, std::vector<std::string> args, int64_t now);
  // End(seq, ret, now, injected): the call returned. An entry already dropped is ignored.
  void End(uint64_t seq, std::optional<int> ret, int64_t now, bool bInjected = false);
  // The arguments of a running call, for those it fills in (ReadPort's value); null when
  // the entry was dropped.
  std::vector<std::string>* ArgsOf(uint64_t seq);

  const std::deque<TraceEntry>& Entries() const { return m_entries; }
  // Keeps at most limit entries (the newest); the sequence numbers go on counting.
  void SetLimit(size_t limit);
  void Clear() { m_entries.clear(); }
  std::string JsonLines() const;
  // SetObserver(fn): fn sees each entry as its call returns (null: none).
  void SetObserver(std::function<void(const TraceEntry&)> fn) { m_observer = std::move(fn); }

 private:
  TraceEntry* Find(uint64_t seq);

  std::deque<TraceEntry> m_entries;
  uint64_t m_nNextSeq = 1;
  size_t m_nLimit = 200000;
  std::function<void(const TraceEntry&)> m_observer;
};
}  // namespace device
