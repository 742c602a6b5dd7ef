#include <cstdint>
#include <unordered_map>
#include <vector>

#include "host/ascii.h"
#include "host/ini_text.h"
#include "host/native_file.h"
#include "host/number_text.h"
#include "plugin/host_file.h"

namespace {
// Bigger files are refused: the image of a job of 100,000 conditions is far smaller.
constexpr uint64_t kMaxIniBytes = 256ull << 20;

struct Entry {
  std::u16string key;
  std::u16string value;
};

// Hashing and comparing names without regard to ASCII case, so that a lookup by any
// spelling needs no lower-case copy.
struct NoCaseHash {
  using is_transparent = void;
  size_t operator()(std::u16string_view s) const {
    uint64_t h = 1469598103934665603ull;
    for (char16_t c : s) h = (h ^ host::LowerAscii(c)) * 1099511628211ull;
    return static_cast<size_t>(h ^ (h >> 32));
  }
};
struct NoCaseEqual {
  using is_transparent = void;
  bool operator()(std::u16string_view a, std::u16string_view b) const {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
      if (host::LowerAscii(a[i]) != host::LowerAscii(b[i])) return false;
    return true;
  }
};
using NameIndex = std::unordered_map<std::u16string, size_t, NoCaseHash, NoCaseEqual>;

struct Section {
  std::u16string name;
  std::vector<Entry> entries;
  NameIndex index;  // key, any case -> entry
};

bool ValidSectionName(std::u16string_view name) {
  return !name.empty() && name.find_first_of(std::u16string_view(u"\r\n\0]", 4)) ==
                              std::u16string_view::npos;
}

bool ValidKeyName(std::u16string_view key) {
  return !key.empty() && key[0] != u';' && key[0] != u'[' &&
         key.find_first_of(std::u16string_view(u"\r\n\0=", 4)) == std::u16string_view::npos;
}
}  // namespace

struct CQIniFile::Image {
  std::vector<Section> sections;
  NameIndex index;  // name, any case -> section

  const Section* Find(std::u16string_view name) const {
    auto it = index.find(host::TrimBlanks(name));
    return it == index.end() ? nullptr : &sections[it->second];
  }
  const Entry* Find(std::u16string_view section, std::u16string_view key) const {
    const Section* s = Find(section);
    if (!s) return nullptr;
    auto it = s->index.find(host::TrimBlanks(key));
    return it == s->index.end() ? nullptr : &s->entries[it->second];
  }
  Section& Get(std::u16string_view name) {
    auto it = index.find(name);
    if (it != index.end()) return sections[it->second];
    index.emplace(std::u16string(name), sections.size());
    sections.push_back(Section{std::u16string(name), {}, {}});
    return sections.back();
  }
  // Add(section, key, value, replace): the first value of a key stays unless replace.
  static void Add(Section& s, std::u16string_view key, std::u16string value, bool replace) {
    auto it = s.index.find(key);
    if (it == s.index.end()) {
      s.index.emplace(std::u16string(key), s.entries.size());
      s.entries.push_back(Entry{std::u16string(key), std::move(value)});
    } else if (replace) {
      s.entries[it->second].value = std::move(value);
    }
  }
};

CQIniFile::CQIniFile() : m_pImage(std::make_unique<Image>()) {}
CQIniFile::CQIniFile(const std::u16string& path) : CQIniFile() { m_strPath = path; }
CQIniFile::~CQIniFile() = default;

void CQIniFile::SetPath(const std::u16string& path) { m_strPath = path; }
void CQIniFile::Reset() { m_pImage = std::make_unique<Image>(); }

int CQIniFile::ReadFile() {
  std::string bytes;
  if (!host::ReadWholeFile(m_strPath, kMaxIniBytes, bytes)) return 0;
  std::u16string text;
  if (!host::DecodeIniBytes(bytes, text)) return 0;
  bytes = std::string();
  auto image = std::make_unique<Image>();
  Section* current = nullptr;
  host::ParseIniText(
      text, [&](std::u16string_view name) { current = &image->Get(name); },
      [&](std::u16string_view key, std::u16string value) {
        Image::Add(*current, key, std::move(value), false);
      });
  m_pImage = std::move(image);
  return 1;
}

int CQIniFile::WriteFile() {
  std::u16string text;
  for (const Section& s : m_pImage->sections) {
    if (!text.empty()) text += u"\r\n";
    text += u'[';
    text += s.name;
    text += u"]\r\n";
    for (const Entry& e : s.entries) {
      text += e.key;
      text += u'=';
      text += host::EncodeIniValue(e.value);
      text += u"\r\n";
    }
  }
  return host::ReplaceFile(m_strPath, host::Utf16LeWithBom(text)) ? 1 : 0;
}

std::u16string CQIniFile::GetValue(std::u16string_view section, std::u16string_view key) const {
  const Entry* e = m_pImage->Find(section, key);
  return e ? e->value : std::u16string();
}

int CQIniFile::GetValueI(std::u16string_view section, std::u16string_view key) const {
  const Entry* e = m_pImage->Find(section, key);
  return e ? host::ParseIntPrefix(e->value) : 0;
}

double CQIniFile::GetValueF(std::u16string_view section, std::u16string_view key) const {
  const Entry* e = m_pImage->Find(section, key);
  return e ? host::ParseDouble(e->value) : 0.0;
}

int CQIniFile::SetValue(std::u16string_view section, std::u16string_view key,
                        std::u16string_view value, int create) {
  section = host::TrimBlanks(section);
  key = host::TrimBlanks(key);
  if (!ValidSectionName(section) || !ValidKeyName(key)) return 0;
  if (!create) {
    if (!m_pImage->Find(section, key)) return 0;
  }
  Image::Add(m_pImage->Get(section), key, std::u16string(value), true);
  return 1;
}

int CQIniFile::SetValueI(std::u16string_view section, std::u16string_view key, int value) {
  std::string digits = std::to_string(value);
  return SetValue(section, key, std::u16string(digits.begin(), digits.end()));
}

int CQIniFile::SetValueF(std::u16string_view section, std::u16string_view key, double value) {
  return SetValue(section, key, host::FormatShortest(value));
}

std::vector<std::u16string> CQIniFile::GetSectionNames() const {
  std::vector<std::u16string> names;
  names.reserve(m_pImage->sections.size());
  for (const Section& s : m_pImage->sections) names.push_back(s.name);
  return names;
}

std::vector<std::u16string> CQIniFile::GetKeyNames(std::u16string_view section) const {
  std::vector<std::u16string> names;
  if (const Section* s = m_pImage->Find(section))
    for (const Entry& e : s->entries) names.push_back(e.key);
  return names;
}
