#include "host/ini_image.h"

#include <algorithm>

#include "host/ascii.h"
#include "host/ini_text.h"

namespace host {
namespace {
constexpr uint32_t kNone = IniImage::kNone;
// Bytes left behind by moved sections are dropped once they are more than half of the
// records and more than this many.
constexpr size_t kCompactAbove = 4096;

// A name's hash without regard to ASCII case, so a lookup by any spelling needs no copy.
uint32_t NameHash(std::u16string_view s) {
  uint64_t h = 1469598103934665603ull;
  for (char16_t c : s) h = (h ^ LowerAscii(c)) * 1099511628211ull;
  h ^= h >> 33;
  h *= 0xFF51AFD7ED558CCDull;
  h ^= h >> 33;
  return static_cast<uint32_t>(h);
}

bool SameName(std::u16string_view a, std::u16string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  return true;
}

// Slots for count entries: a power of two, at most half full, so probing stays short and
// always meets a free slot.
size_t SlotsFor(size_t count, size_t least) {
  size_t slots = least;
  while (slots < 2 * count) slots *= 2;
  return slots;
}

void PutInSlot(std::vector<uint32_t>& slots, uint32_t hash, uint32_t entry) {
  const auto mask = static_cast<uint32_t>(slots.size() - 1);
  uint32_t i = hash & mask;
  while (slots[i] != kNone) i = (i + 1) & mask;
  slots[i] = entry;
}

// Probe(slots, hash, match) -> the first entry in hash's probe run that match accepts, or
// kNone.
template <class Match>
uint32_t Probe(const std::vector<uint32_t>& slots, uint32_t hash, Match match) {
  if (slots.empty()) return kNone;
  const auto mask = static_cast<uint32_t>(slots.size() - 1);
  for (uint32_t i = hash & mask;; i = (i + 1) & mask) {
    const uint32_t entry = slots[i];
    if (entry == kNone || match(entry)) return entry;
  }
}

// Numbers in records: seven bits a byte, low first, the top bit saying more follow.
void PutNumber(std::string& out, uint32_t v) {
  while (v >= 0x80) {
    out += static_cast<char>((v & 0x7F) | 0x80);
    v >>= 7;
  }
  out += static_cast<char>(v);
}

uint32_t GetNumber(const std::string& in, uint32_t& off) {
  uint32_t v = 0;
  for (int shift = 0;; shift += 7) {
    const auto b = static_cast<unsigned char>(in[off++]);
    v |= uint32_t{b & 0x7Fu} << shift;
    if (b < 0x80) return v;
  }
}

bool Narrow(std::u16string_view s) {
  for (char16_t c : s)
    if (c > 0xFF) return false;
  return true;
}

// A key's record: its name's number plus one (a record never starts with the 0 that ends
// a section), its length shifted past the wide flag, its units.
void PutRecord(std::string& out, uint32_t name, std::u16string_view value) {
  PutNumber(out, name + 1);
  const bool narrow = Narrow(value);
  PutNumber(out, static_cast<uint32_t>(value.size() << 1 | (narrow ? 0 : 1)));
  for (char16_t c : value) {
    out += static_cast<char>(c & 0xFF);
    if (!narrow) out += static_cast<char>(c >> 8);
  }
}

size_t RecordBytes(uint32_t name, std::u16string_view value) {
  std::string head;
  PutNumber(head, name + 1);
  PutNumber(head, static_cast<uint32_t>(value.size() << 1));
  return head.size() + value.size() * (Narrow(value) ? 1 : 2);
}
}  // namespace

IniImage::IniImage(IniImage&& other) noexcept { *this = std::move(other); }

IniImage& IniImage::operator=(IniImage&& other) noexcept {
  m_sectionNames = std::move(other.m_sectionNames);
  m_sections = std::move(other.m_sections);
  m_sectionSlots = std::move(other.m_sectionSlots);
  m_nameText = std::move(other.m_nameText);
  m_nameOff = std::move(other.m_nameOff);
  m_nameFold = std::move(other.m_nameFold);
  m_nameSlots = std::move(other.m_nameSlots);
  m_nameTopSection = std::move(other.m_nameTopSection);
  m_records = std::move(other.m_records);
  m_garbage = other.m_garbage;
  m_keyCount = other.m_keyCount;
  m_textUnits = other.m_textUnits;
  m_hint.store(kNone, std::memory_order_relaxed);
  return *this;
}

IniImage IniImage::Parse(std::u16string_view text) {
  IniImage image;
  // The first pass makes the sections and counts their key lines. When no section comes
  // twice, the second pass stores the keys as they come; otherwise the key lines are first
  // sorted by section, so that every section's records still lie together.
  IniLine line;
  std::vector<uint32_t> keyLines;
  bool repeated = false;
  uint32_t current = kNone;
  for (IniLineReader lines(text); lines.Next(line);) {
    if (line.section) {
      const uint32_t hash = NameHash(line.name);
      current = image.FindHashedSection(line.name, hash);
      if (current == kNone) {
        current = image.AddSection(line.name, hash);
        keyLines.push_back(0);
      } else {
        repeated = true;
      }
    } else {
      ++keyLines[current];
    }
  }
  struct KeyLine {
    uint32_t nameOff, nameLen, valueOff, valueLen;
  };
  auto keyLine = [&](const IniLine& l) {
    return KeyLine{static_cast<uint32_t>(l.name.data() - text.data()), static_cast<uint32_t>(l.name.size()),
                   static_cast<uint32_t>(l.value.data() - text.data()), static_cast<uint32_t>(l.value.size())};
  };
  std::vector<KeyLine> sorted;
  if (repeated) {
    std::vector<uint32_t> start(keyLines.size() + 1, 0);
    for (size_t s = 0; s < keyLines.size(); ++s) start[s + 1] = start[s] + keyLines[s];
    sorted.resize(start.back());
    for (IniLineReader lines(text); lines.Next(line);) {
      if (line.section) current = image.FindSection(line.name);
      else sorted[start[current]++] = keyLine(line);
    }
  }

  std::u16string value;
  std::vector<uint32_t> seen;   // the folded names a large section holds, by hash
  std::vector<uint32_t> folds;  // those a small one holds
  // The names of the previous section's keys, in order: a section mostly repeats them.
  std::vector<uint32_t> lastNames, names;
  IniLineReader lines(text);
  size_t at = 0;
  image.m_records.clear();  // the sections get their records now, in order
  for (uint32_t s = 0; s < image.SectionCount(); ++s) {
    image.m_sections[s].first = image.m_sections[s].end = static_cast<uint32_t>(image.m_records.size());
    image.m_records += '\0';
    const size_t count = keyLines[s];
    const bool large = count > 16;
    if (large) seen.assign(SlotsFor(count, 16), kNone);
    folds.clear();
    names.clear();
    for (size_t i = 0; i < count; ++i) {
      KeyLine k;
      if (repeated) {
        k = sorted[at++];
      } else {
        do lines.Next(line);
        while (line.section);
        k = keyLine(line);
      }
      const std::u16string_view name = text.substr(k.nameOff, k.nameLen);
      const uint32_t number = i < lastNames.size() && image.Spelling(lastNames[i]) == name
                                  ? lastNames[i]
                                  : image.NameNumber(name);
      names.push_back(number);
      const uint32_t fold = image.m_nameFold[number];
      if (large) {
        const uint32_t hash = NameHash(name);
        if (Probe(seen, hash, [&](uint32_t f) { return f == fold; }) != kNone) continue;
        PutInSlot(seen, hash, fold);
      } else {
        if (std::find(folds.begin(), folds.end(), fold) != folds.end()) continue;
        folds.push_back(fold);
      }
      const std::u16string_view written = text.substr(k.valueOff, k.valueLen);
      value.resize(written.size());
      value.resize(UnquoteIniValue(written, value.data()));
      image.AppendRecord(s, number, value, kNone);
      ++image.m_keyCount;
      image.m_textUnits += name.size() + value.size();
    }
    lastNames.swap(names);
  }
  // Exactly as long as the records (shrink_to_fit would swallow a failed allocation).
  std::string(image.m_records.data(), image.m_records.size()).swap(image.m_records);
  image.m_hint.store(kNone, std::memory_order_relaxed);
  return image;
}

std::u16string_view IniImage::SectionName(uint32_t section) const {
  const Section& s = m_sections[section];
  return std::u16string_view(m_sectionNames).substr(s.nameOff, s.nameLen);
}

uint32_t IniImage::FirstKey(uint32_t section) const {
  const Section& s = m_sections[section];
  return s.first == s.end ? kNone : s.first;
}

uint32_t IniImage::NextKey(uint32_t key) const {
  const Record r = Decode(key);
  return m_records[r.next] == 0 ? kNone : r.next;
}

std::u16string_view IniImage::KeyName(uint32_t key) const {
  uint32_t off = key;
  return Spelling(GetNumber(m_records, off) - 1);
}

std::u16string_view IniImage::Spelling(uint32_t name) const {
  return std::u16string_view(m_nameText).substr(m_nameOff[name], m_nameOff[name + 1] - m_nameOff[name]);
}

std::u16string IniImage::Value(uint32_t key) const {
  const Record r = Decode(key);
  std::u16string v(r.len, u'\0');
  const auto* p = reinterpret_cast<const unsigned char*>(m_records.data() + r.value);
  for (uint32_t i = 0; i < r.len; ++i)
    v[i] = r.wide ? static_cast<char16_t>(p[2 * i] | p[2 * i + 1] << 8) : static_cast<char16_t>(p[i]);
  return v;
}

IniImage::Record IniImage::Decode(uint32_t off) const {
  Record r;
  r.name = GetNumber(m_records, off) - 1;
  const uint32_t tag = GetNumber(m_records, off);
  r.len = tag >> 1;
  r.wide = tag & 1;
  r.value = off;
  r.next = off + r.len * (r.wide ? 2 : 1);
  return r;
}

// The number of the spelling name, made when new together with that of its folded form.
uint32_t IniImage::NameNumber(std::u16string_view name) {
  const uint32_t hash = NameHash(name);
  const uint32_t found = Probe(m_nameSlots, hash, [&](uint32_t i) { return Spelling(i) == name; });
  if (found != kNone) return found;
  const std::u16string lower = LowerAscii(name);
  const uint32_t fold = lower == name ? kNone : NameNumber(lower);
  if (m_nameOff.empty()) m_nameOff.push_back(0);
  const auto i = static_cast<uint32_t>(m_nameFold.size());
  m_nameText += name;
  m_nameOff.push_back(static_cast<uint32_t>(m_nameText.size()));
  m_nameFold.push_back(fold == kNone ? i : fold);
  m_nameTopSection.push_back(kNone);
  if (2 * m_nameFold.size() > m_nameSlots.size()) IndexNames(SlotsFor(m_nameFold.size(), 16));
  else PutInSlot(m_nameSlots, hash, i);
  return i;
}

void IniImage::IndexNames(size_t slots) {
  m_nameSlots.assign(slots, kNone);
  for (uint32_t i = 0; i < m_nameFold.size(); ++i)
    PutInSlot(m_nameSlots, NameHash(Spelling(i)), i);
}

uint32_t IniImage::FindSection(std::u16string_view name) const {
  return FindHashedSection(name, NameHash(name));
}

uint32_t IniImage::FindSection(std::u16string_view name, uint32_t likely) const {
  if (likely < m_sections.size() && SameName(SectionName(likely), name)) return likely;
  return FindSection(name);
}

uint32_t IniImage::FindHashedSection(std::u16string_view name, uint32_t hash) const {
  return Probe(m_sectionSlots, hash, [&](uint32_t s) {
    return m_sections[s].hash == hash && SameName(SectionName(s), name);
  });
}

uint32_t IniImage::FindKey(uint32_t section, std::u16string_view name) const {
  if (section == kNone) return kNone;
  const Section& s = m_sections[section];
  const uint32_t hint = m_hint.load(std::memory_order_relaxed);
  if (hint >= s.first && hint < s.end && SameName(KeyName(hint), name)) {
    m_hint.store(Decode(hint).next, std::memory_order_relaxed);
    return hint;
  }
  const uint32_t lowerNumber = Probe(m_nameSlots, NameHash(name), [&](uint32_t i) {
    return m_nameFold[i] == i && SameName(Spelling(i), name);
  });
  if (lowerNumber == kNone) return kNone;
  return FindKeyByFold(section, lowerNumber);
}

uint32_t IniImage::FindKeyByFold(uint32_t section, uint32_t fold) const {
  const Section& s = m_sections[section];
  for (uint32_t off = s.first; off != s.end;) {
    const Record r = Decode(off);
    if (m_nameFold[r.name] == fold) {
      m_hint.store(r.next, std::memory_order_relaxed);
      return off;
    }
    off = r.next;
  }
  return kNone;
}

uint32_t IniImage::Set(std::u16string_view section, std::u16string_view key,
                       std::u16string_view value, uint32_t likely) {
  if (uint64_t{m_records.size()} + 2 * (section.size() + key.size() + value.size()) + 32 > UINT32_MAX)
    return kNone;
  uint32_t s = FindSection(section, likely);
  if (s == kNone) s = AddSection(section, NameHash(section));
  const uint32_t name = NameNumber(key);
  const uint32_t top = m_nameTopSection[m_nameFold[name]];
  const uint32_t k = top == kNone || top < s ? kNone : FindKeyByFold(s, m_nameFold[name]);
  if (k == kNone) {
    AppendRecord(s, name, value, kNone);
    ++m_keyCount;
    m_textUnits += key.size() + value.size();
    return s;
  }
  // A value of the same size is written over the old one; any other moves the section.
  const Record old = Decode(k);
  if (RecordBytes(old.name, value) == old.next - k && Narrow(value) == !old.wide) {
    for (size_t i = 0; i < value.size(); ++i) {
      if (old.wide) {
        m_records[old.value + 2 * i] = static_cast<char>(value[i] & 0xFF);
        m_records[old.value + 2 * i + 1] = static_cast<char>(value[i] >> 8);
      } else {
        m_records[old.value + i] = static_cast<char>(value[i]);
      }
    }
  } else {
    AppendRecord(s, old.name, value, k);
  }
  m_textUnits += value.size();
  return s;
}

uint32_t IniImage::AddSection(std::u16string_view name, uint32_t hash) {
  if (2 * (m_sections.size() + 1) > m_sectionSlots.size())
    IndexSections(SlotsFor(m_sections.size() + 1, 16));
  const auto s = static_cast<uint32_t>(m_sections.size());
  Section section;
  section.nameOff = static_cast<uint32_t>(m_sectionNames.size());
  section.nameLen = static_cast<uint32_t>(name.size());
  section.hash = hash;
  m_sectionNames += name;
  section.first = section.end = static_cast<uint32_t>(m_records.size());
  m_records += '\0';
  m_sections.push_back(section);
  PutInSlot(m_sectionSlots, hash, s);
  m_textUnits += name.size();
  return s;
}

// Puts the record of name = value at the end of the section's records. When skip is a key
// of the section, the record goes in its place instead. A section that does not end the
// buffer is first copied to its end.
bool IniImage::AppendRecord(uint32_t section, uint32_t name, std::u16string_view value, uint32_t skip) {
  Section& s = m_sections[section];
  if (skip == kNone) {
    uint32_t& top = m_nameTopSection[m_nameFold[name]];
    if (top == kNone || top < section) top = section;
  }
  if (skip == kNone && s.end + 1 == m_records.size()) {
    // Room first, so that running out of memory leaves the records as they were.
    m_records.reserve(m_records.size() + 10 + 2 * value.size());
    m_records.pop_back();
    PutRecord(m_records, name, value);
    s.end = static_cast<uint32_t>(m_records.size());
    m_records += '\0';
    return true;
  }
  std::string record;
  PutRecord(record, name, value);
  const uint32_t oldFirst = s.first, oldEnd = s.end;
  const auto first = static_cast<uint32_t>(m_records.size());
  for (uint32_t off = oldFirst; off != oldEnd;) {
    const uint32_t next = Decode(off).next;
    if (off == skip) m_records += record;
    else m_records.append(m_records, off, next - off);
    off = next;
  }
  if (skip == kNone) m_records += record;
  s.first = first;
  s.end = static_cast<uint32_t>(m_records.size());
  m_records += '\0';
  m_garbage += oldEnd + 1 - oldFirst;
  m_hint.store(kNone, std::memory_order_relaxed);
  if (m_garbage > kCompactAbove && m_garbage > m_records.size() / 2) Compact();
  return true;
}

void IniImage::IndexSections(size_t slots) {
  m_sectionSlots.assign(slots, kNone);
  for (uint32_t s = 0; s < m_sections.size(); ++s) PutInSlot(m_sectionSlots, m_sections[s].hash, s);
}

// Copies the records every section still uses into a new buffer, in section order.
void IniImage::Compact() {
  std::string records;
  records.reserve(m_records.size() - m_garbage);
  for (Section& s : m_sections) {
    const auto first = static_cast<uint32_t>(records.size());
    records.append(m_records, s.first, s.end + 1 - s.first);
    s.first = first;
    s.end = static_cast<uint32_t>(records.size() - 1);
  }
  m_records = std::move(records);
  m_garbage = 0;
  m_hint.store(kNone, std::memory_order_relaxed);
}
}  // namespace host
