#pragma once
// The image of an INI file in memory: every name and value lives in one text buffer and
// is addressed by offsets. An open-addressed index finds sections; each section has its
// own small open-addressed index of keys, all in one pool, so the keys of one section
// are found in a few neighbouring cache lines. Reading a file costs two passes over its
// text and a few large allocations, and dropping the image frees those few blocks.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace host {
class IniImage {
public:
  static constexpr uint32_t kNone = UINT32_MAX;

  // Parse(text) -> the image of INI text, which becomes its buffer. The first of
  // duplicate keys wins; a repeated section continues the first.
  static IniImage Parse(std::u16string text);

  // Lookups, names matched without regard to ASCII case -> the index, or kNone.
  uint32_t FindSection(std::u16string_view name) const;
  // FindSection(name, likely): the same, trying the section likely (any number) first;
  // for callers that ask for one section many times in a row.
  uint32_t FindSection(std::u16string_view name, uint32_t likely) const;
  uint32_t FindKey(uint32_t section, std::u16string_view name) const;

  // Set(section, key, value, likely) -> the section's number; kNone when the text would
  // pass 4 Gi units (the image is then unchanged). The section and key are made when
  // missing, in that order at the end. likely is tried first, as for FindSection.
  uint32_t Set(std::u16string_view section, std::u16string_view key, std::u16string_view value,
               uint32_t likely = kNone);

  uint32_t SectionCount() const { return static_cast<uint32_t>(m_sections.size()); }
  uint32_t KeyCount() const { return static_cast<uint32_t>(m_keys.size()); }
  std::u16string_view SectionName(uint32_t section) const { return View(m_sections[section].name); }
  // A section's keys in order: FirstKey, then NextKey until kNone.
  uint32_t FirstKey(uint32_t section) const { return m_sections[section].first; }
  uint32_t NextKey(uint32_t key) const { return m_keys[key].next; }
  std::u16string_view KeyName(uint32_t key) const { return View(m_keys[key].name); }
  std::u16string_view Value(uint32_t key) const { return View(m_keys[key].value); }
  // TextUnits() -> about how many units the names and values hold (at least that many).
  size_t TextUnits() const { return m_text.size() - m_garbage; }

private:
  struct Span {
    uint32_t off = 0;
    uint32_t len = 0;
  };
  struct Section {
    Span name;
    uint32_t hash;
    uint32_t first = UINT32_MAX;  // key, or kNone
    uint32_t last = UINT32_MAX;
    uint32_t keys = 0;      // how many
    uint32_t slotOff = 0;   // its key index in m_keySlots: a power of two long
    uint32_t slotMask = 0;  // that length less one
  };
  struct Key {
    Span name;
    Span value;
    uint32_t next;  // the section's next key, or kNone
  };

  std::u16string_view View(Span s) const { return {m_text.data() + s.off, s.len}; }
  Span SpanOf(std::u16string_view inText) const {
    return {static_cast<uint32_t>(inText.data() - m_text.data()),
            static_cast<uint32_t>(inText.size())};
  }
  Span Append(std::u16string_view s);
  uint32_t FindHashedSection(std::u16string_view name, uint32_t hash) const;
  uint32_t FindKey(uint32_t section, std::u16string_view name, uint32_t hash) const;
  uint32_t AddSection(Span name, uint32_t hash);
  void AddKey(uint32_t section, Span name, Span value, uint32_t hash);
  void IndexSections(size_t slots);
  void GiveKeySlots(Section& s, size_t slots);
  void Compact();

  std::u16string m_text;
  std::vector<Section> m_sections;
  std::vector<Key> m_keys;
  std::vector<uint32_t> m_sectionSlots;  // section numbers, kNone where free
  std::vector<uint32_t> m_keySlots;      // key numbers by section, kNone where free
  size_t m_garbage = 0;                  // units of m_text left by replaced values
};
}  // namespace host
