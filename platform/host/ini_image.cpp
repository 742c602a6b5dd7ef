#include "host/ini_image.h"

#include "host/ascii.h"
#include "host/ini_text.h"

namespace host {
namespace {
constexpr uint32_t kNone = IniImage::kNone;
// Replaced values are dropped from the buffer once they are more than half of it and
// more than this many units.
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

void PutInSlot(uint32_t* slots, uint32_t mask, uint32_t hash, uint32_t entry) {
  uint32_t i = hash & mask;
  while (slots[i] != kNone) i = (i + 1) & mask;
  slots[i] = entry;
}

// Probe(slots, mask, hash, match) -> the first entry in hash's probe run that match
// accepts, or kNone.
template <class Match>
uint32_t Probe(const uint32_t* slots, uint32_t mask, uint32_t hash, Match match) {
  for (uint32_t i = hash & mask;; i = (i + 1) & mask) {
    const uint32_t entry = slots[i];
    if (entry == kNone || match(entry)) return entry;
  }
}
}  // namespace

IniImage IniImage::Parse(std::u16string text) {
  IniImage image;
  image.m_text = std::move(text);
  const std::u16string_view all = image.m_text;
  // The first pass makes the sections and counts their key lines, so that the keys and
  // their indexes are allocated once at their final size.
  IniLine line;
  std::vector<uint32_t> keyLines;
  size_t allKeyLines = 0;
  uint32_t current = kNone;
  for (IniLineReader lines(all); lines.Next(line);) {
    if (line.section) {
      const uint32_t hash = NameHash(line.name);
      current = image.FindHashedSection(line.name, hash);
      if (current == kNone) {
        current = image.AddSection(image.SpanOf(line.name), hash);
        keyLines.push_back(0);
      }
    } else {
      ++keyLines[current];
      ++allKeyLines;
    }
  }
  image.m_keys.reserve(allKeyLines);
  size_t pool = 0;
  for (size_t count : keyLines) pool += SlotsFor(count, 4);
  image.m_keySlots.assign(pool, kNone);
  pool = 0;
  for (uint32_t s = 0; s < image.SectionCount(); ++s) {
    Section& section = image.m_sections[s];
    section.slotOff = static_cast<uint32_t>(pool);
    section.slotMask = static_cast<uint32_t>(SlotsFor(keyLines[s], 4) - 1);
    pool += section.slotMask + 1;
  }

  for (IniLineReader lines(all); lines.Next(line);) {
    if (line.section) {
      current = image.FindSection(line.name);
      continue;
    }
    const uint32_t hash = NameHash(line.name);
    if (image.FindKey(current, line.name, hash) != kNone) continue;
    // The value is decoded where it was written: it is never longer.
    Span value = image.SpanOf(line.value);
    value.len = static_cast<uint32_t>(UnquoteIniValue(line.value, image.m_text.data() + value.off));
    image.AddKey(current, image.SpanOf(line.name), value, hash);
  }
  return image;
}

uint32_t IniImage::FindSection(std::u16string_view name) const {
  return FindHashedSection(name, NameHash(name));
}

uint32_t IniImage::FindSection(std::u16string_view name, uint32_t likely) const {
  if (likely < m_sections.size() && SameName(View(m_sections[likely].name), name)) return likely;
  return FindSection(name);
}

uint32_t IniImage::FindKey(uint32_t section, std::u16string_view name) const {
  return section == kNone ? kNone : FindKey(section, name, NameHash(name));
}

uint32_t IniImage::FindHashedSection(std::u16string_view name, uint32_t hash) const {
  if (m_sectionSlots.empty()) return kNone;
  return Probe(m_sectionSlots.data(), static_cast<uint32_t>(m_sectionSlots.size() - 1), hash,
               [&](uint32_t s) {
                 return m_sections[s].hash == hash && SameName(View(m_sections[s].name), name);
               });
}

uint32_t IniImage::FindKey(uint32_t section, std::u16string_view name, uint32_t hash) const {
  const Section& s = m_sections[section];
  return Probe(m_keySlots.data() + s.slotOff, s.slotMask, hash,
               [&](uint32_t k) { return SameName(View(m_keys[k].name), name); });
}

uint32_t IniImage::Set(std::u16string_view section, std::u16string_view key,
                       std::u16string_view value, uint32_t likely) {
  if (uint64_t{m_text.size()} + section.size() + key.size() + value.size() > UINT32_MAX)
    return kNone;
  const uint32_t keyHash = NameHash(key);
  uint32_t s = FindSection(section, likely);
  const uint32_t k = s == kNone ? kNone : FindKey(s, key, keyHash);
  if (k != kNone) {
    Span& old = m_keys[k].value;
    if (value.size() <= old.len) {
      std::char_traits<char16_t>::copy(m_text.data() + old.off, value.data(), value.size());
      m_garbage += old.len - value.size();
      old.len = static_cast<uint32_t>(value.size());
    } else {
      m_garbage += old.len;
      old = Append(value);
    }
    if (m_garbage > kCompactAbove && m_garbage > m_text.size() / 2) Compact();
    return s;
  }
  if (s == kNone) {
    s = AddSection(Append(section), NameHash(section));
    GiveKeySlots(m_sections[s], 4);
  }
  const Span name = Append(key);
  AddKey(s, name, Append(value), keyHash);
  return s;
}

IniImage::Span IniImage::Append(std::u16string_view s) {
  const Span span{static_cast<uint32_t>(m_text.size()), static_cast<uint32_t>(s.size())};
  m_text += s;
  return span;
}

uint32_t IniImage::AddSection(Span name, uint32_t hash) {
  if (2 * (m_sections.size() + 1) > m_sectionSlots.size())
    IndexSections(SlotsFor(m_sections.size() + 1, 16));
  const auto s = static_cast<uint32_t>(m_sections.size());
  m_sections.push_back(Section{name, hash});
  PutInSlot(m_sectionSlots.data(), static_cast<uint32_t>(m_sectionSlots.size() - 1), hash, s);
  return s;
}

void IniImage::AddKey(uint32_t section, Span name, Span value, uint32_t hash) {
  Section& s = m_sections[section];
  if (2 * (s.keys + 1) > s.slotMask + 1) GiveKeySlots(s, 2 * (s.slotMask + 1));
  const auto k = static_cast<uint32_t>(m_keys.size());
  m_keys.push_back(Key{name, value, kNone});
  if (s.first == kNone) s.first = k;
  else m_keys[s.last].next = k;
  s.last = k;
  ++s.keys;
  PutInSlot(m_keySlots.data() + s.slotOff, s.slotMask, hash, k);
}

void IniImage::IndexSections(size_t slots) {
  m_sectionSlots.assign(slots, kNone);
  const auto mask = static_cast<uint32_t>(slots - 1);
  for (uint32_t s = 0; s < m_sections.size(); ++s)
    PutInSlot(m_sectionSlots.data(), mask, m_sections[s].hash, s);
}

// A new key index of slots for s at the end of the pool; the old one is left unused
// (all a section ever left behind is smaller than what it has now).
void IniImage::GiveKeySlots(Section& s, size_t slots) {
  s.slotOff = static_cast<uint32_t>(m_keySlots.size());
  s.slotMask = static_cast<uint32_t>(slots - 1);
  m_keySlots.resize(m_keySlots.size() + slots, kNone);
  for (uint32_t k = s.first; k != kNone; k = m_keys[k].next)
    PutInSlot(m_keySlots.data() + s.slotOff, s.slotMask, NameHash(View(m_keys[k].name)), k);
}

// Copies what is still referenced into a new buffer, dropping replaced values and the
// file's own syntax.
void IniImage::Compact() {
  std::u16string text;
  text.reserve(m_text.size() - m_garbage);
  auto keep = [&](Span& s) {
    const Span moved{static_cast<uint32_t>(text.size()), s.len};
    text += View(s);
    s = moved;
  };
  for (Section& s : m_sections) keep(s.name);
  for (Key& k : m_keys) {
    keep(k.name);
    keep(k.value);
  }
  m_text = std::move(text);
  m_garbage = 0;
}
}  // namespace host
