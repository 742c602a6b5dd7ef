/*
 * Keeps the record of device calls: Begin appends an entry and answers its sequence number, by
 * which End and ArgsOf reach it again. Numbers run without gaps through the deque and old entries
 * leave from the front, so an entry is found by subtraction, not by a search.
 */
#include "device/trace.h"

#include "device/json_text.h"

namespace device {
std::string TraceEntry::Json() const {
  std::string out = "{\"seq\":" + JsonNumber(static_cast<int64_t>(seq)) +
                    ",\"t\":" + JsonNumber(t) + ",\"op\":\"";
  out += op;
  out += "\",\"args\":[";
  for (size_t i = 0; i < args.size(); ++i) {
    if (i) out += ',';
    // Each argument is already JSON text, so it goes in without quotes or escaping.
    out += args[i];
  }
  out += "],\"ret\":";
  out += ret ? JsonNumber(static_cast<int64_t>(*ret)) : "null";
  out += '}';
  return out;
}

uint64_t Trace::Begin(std::string_view op, std::vector<std::string> args, int64_t now) {
  TraceEntry e;
  e.seq = m_nNextSeq++;
  e.t = e.tEnd = now;
  // Only a view is kept, so the characters of op must outlive the entry.
  e.op = op;
  e.args = std::move(args);
  m_entries.push_back(std::move(e));
  while (m_entries.size() > m_nLimit) m_entries.pop_front();
  // Taken from the counter, not from the last entry: with a limit of 0 the new entry is already
  // gone.
  return m_nNextSeq - 1;
}

// With entries 5 to 9 kept, seq 7 gives index 2; 4 was dropped and 10 has not begun, so both give
// null.
TraceEntry* Trace::Find(uint64_t seq) {
  if (m_entries.empty() || seq < m_entries.front().seq) return nullptr;
  const uint64_t i = seq - m_entries.front().seq;
  return i < m_entries.size() ? &m_entries[i] : nullptr;
}

void Trace::End(uint64_t seq, std::optional<int> ret, int64_t now, bool bInjected) {
  if (TraceEntry* e = Find(seq)) {
    e->ret = ret;
    e->tEnd = now;
    e->bInjected = bInjected;
    if (m_observer) m_observer(*e);
  }
}

std::vector<std::string>* Trace::ArgsOf(uint64_t seq) {
  TraceEntry* e = Find(seq);
  return e ? &e->args : nullptr;
}

void Trace::SetLimit(size_t limit) {
  m_nLimit = limit;
  while (m_entries.size() > m_nLimit) m_entries.pop_front();
}

std::string Trace::JsonLines() const {
  std::string out;
  for (const TraceEntry& e : m_entries) {
    out += e.Json();
    out += '\n';
  }
  return out;
}
}  // namespace device
