#include "host/geometry/import_report.h"

#include <algorithm>

namespace host::geo {
ImportReport::Count& ImportReport::Entry(std::string_view kind) {
  for (Count& c : m_counts)
    if (c.kind == kind) return c;
  m_counts.push_back({std::string(kind)});
  return m_counts.back();
}

const ImportReport::Count* ImportReport::Find(std::string_view kind) const {
  for (const Count& c : m_counts)
    if (c.kind == kind) return &c;
  return nullptr;
}

void ImportReport::Read(std::string_view kind, size_t n) {
  if (n) Entry(kind).read += n;
}

void ImportReport::Skip(std::string_view kind, size_t n) {
  if (n) Entry(kind).skipped += n;
}

void ImportReport::Note(std::string text) {
  if (!text.empty() && std::find(m_notes.begin(), m_notes.end(), text) == m_notes.end())
    m_notes.push_back(std::move(text));
}

void ImportReport::Refuse(std::string why) {
  if (m_refusal.empty()) m_refusal = why.empty() ? "unreadable" : std::move(why);
}

void ImportReport::Merge(const ImportReport& other) {
  for (const Count& c : other.m_counts) {
    Read(c.kind, c.read);
    Skip(c.kind, c.skipped);
  }
  for (const std::string& n : other.m_notes) Note(n);
  if (other.Refused()) Refuse(other.m_refusal);
}

size_t ImportReport::ReadCount(std::string_view kind) const {
  const Count* c = Find(kind);
  return c ? c->read : 0;
}

size_t ImportReport::SkippedTotal() const {
  size_t n = 0;
  for (const Count& c : m_counts) n += c.skipped;
  return n;
}

bool ImportReport::LeftOut() const { return SkippedTotal() > 0 || !m_notes.empty() || Refused(); }

std::string ImportReport::Text() const {
  std::string out;
  auto add = [&out](const std::string& clause) { out += (out.empty() ? "" : ", ") + clause; };
  if (Refused()) add("refused: " + m_refusal);
  for (const Count& c : m_counts)
    if (c.read) add(std::to_string(c.read) + " " + c.kind + " read");
  for (const Count& c : m_counts)
    if (c.skipped) add(std::to_string(c.skipped) + " " + c.kind + " skipped");
  for (const std::string& n : m_notes) add(n);
  return out.empty() ? "nothing read" : out;
}
}  // namespace host::geo
