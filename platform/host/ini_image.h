#pragma once
// The image of an INI file in memory, kept small: a job of 100,000 conditions must fit
// beside its conditions. Key names are kept once each (a job repeats the same few dozen in
// every section) and a key is a record of a few bytes in one byte buffer: its name's
// number, its value's length and kind, and the value itself, one byte a unit when every
// unit is below 256. The records of a section lie together in that buffer, in order, and
// end with a zero byte; a section that grows where it cannot is copied to the end. An
// open-addressed index finds sections; a section's keys are found by walking its records,
// starting after the key found last, since readers ask for the keys in their order.

#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace host {
class IniImage {
public:
  static constexpr uint32_t kNone = UINT32_MAX;

  IniImage() = default;
  IniImage(IniImage&& other) noexcept;
  IniImage& operator=(IniImage&& other) noexcept;

  // Parse(text) -> the image of INI text. The first of duplicate keys wins; a repeated
  // section continues the first.
  static IniImage Parse(std::u16string_view text);

  // Lookups, names matched without regard to ASCII case -> the index, or kNone.
  uint32_t FindSection(std::u16string_view name) const;
  // FindSection(name, likely): the same, trying the section likely (any number) first;
  // for callers that ask for one section many times in a row.
  uint32_t FindSection(std::u16string_view name, uint32_t likely) const;
  // A key's number stays valid until the image is next changed.
  uint32_t FindKey(uint32_t section, std::u16string_view name) const;

  // Set(section, key, value, likely) -> the section's number; kNone when the image would
  // pass 4 GiB (it is then unchanged). The section and key are made when missing, in that
  // order at the end. likely is tried first, as for FindSection.
  uint32_t Set(std::u16string_view section, std::u16string_view key, std::u16string_view value,
               uint32_t likely = kNone);

  uint32_t SectionCount() const { return static_cast<uint32_t>(m_sections.size()); }
  uint32_t KeyCount() const { return m_keyCount; }
  std::u16string_view SectionName(uint32_t section) const;
  // A section's keys in order: FirstKey, then NextKey until kNone.
  uint32_t FirstKey(uint32_t section) const;
  uint32_t NextKey(uint32_t key) const;
  std::u16string_view KeyName(uint32_t key) const;
  std::u16string Value(uint32_t key) const;
  // TextUnits() -> about how many units the names and values hold (at least that many).
  size_t TextUnits() const { return m_textUnits; }

private:
  struct Section {
    uint32_t nameOff = 0;  // in m_sectionNames
    uint32_t nameLen = 0;
    uint32_t hash = 0;
    uint32_t first = 0;  // its first record in m_records; its records end with a 0 byte
    uint32_t end = 0;    // that 0 byte
  };
  // A key's record at off: its name, its value's length and kind, where the value starts.
  struct Record {
    uint32_t name = 0;
    uint32_t len = 0;
    bool wide = false;  // two bytes a unit
    uint32_t value = 0;
    uint32_t next = 0;  // the byte after it
  };

  Record Decode(uint32_t off) const;
  std::u16string_view Spelling(uint32_t name) const;
  uint32_t NameNumber(std::u16string_view name);
  uint32_t FindHashedSection(std::u16string_view name, uint32_t hash) const;
  uint32_t FindKeyByFold(uint32_t section, uint32_t fold) const;
  uint32_t AddSection(std::u16string_view name, uint32_t hash);
  bool AppendRecord(uint32_t section, uint32_t name, std::u16string_view value, uint32_t skip);
  void IndexSections(size_t slots);
  void IndexNames(size_t slots);
  void Compact();

  std::u16string m_sectionNames;
  std::vector<Section> m_sections;
  std::vector<uint32_t> m_sectionSlots;  // section numbers, kNone where free
  // Key names: each spelling once, with the number of its spelling folded to lower case.
  std::u16string m_nameText;
  std::vector<uint32_t> m_nameOff;  // where name i starts in m_nameText; one more at the end
  std::vector<uint32_t> m_nameFold;
  std::vector<uint32_t> m_nameSlots;  // spellings by exact hash, kNone where free
  // By folded name: the highest section holding a key of it, kNone while none does. No
  // section above it holds one, so a key set in the newest section is added without a walk
  // of the keys that section already has.
  std::vector<uint32_t> m_nameTopSection;
  std::string m_records;
  size_t m_garbage = 0;  // bytes of m_records no section uses
  uint32_t m_keyCount = 0;
  size_t m_textUnits = 0;
  // Where the key after the one found last starts: most lookups find it there.
  mutable std::atomic<uint32_t> m_hint{kNone};
};
}  // namespace host
