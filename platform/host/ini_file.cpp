#include <atomic>
#include <charconv>
#include <cstdint>
#include <new>

#include "host/ascii.h"
#include "host/host_state.h"
#include "host/ini_image.h"
#include "host/ini_text.h"
#include "host/native_file.h"
#include "host/number_text.h"
#include "seam/host_file.h"
#include "toolkit/int_text.h"

namespace {
// Bigger files are refused: the image of a job of 100,000 conditions is far smaller.
constexpr uint64_t kMaxIniBytes = 256ull << 20;
constexpr uint32_t kNone = host::IniImage::kNone;

// Holds(s, extra) -> true when s holds CR, LF, NUL or extra.
bool Holds(std::u16string_view s, char16_t extra) {
  for (char16_t c : s)
    if (c == u'\r' || c == u'\n' || c == u'\0' || c == extra) return true;
  return false;
}

// WriteFile puts names out unescaped, so a line break or a ']' inside one would end the header
// early.
bool ValidSectionName(std::u16string_view name) {
  return !name.empty() && !Holds(name, u']');
}

// A leading '[' would make the key's line look like a section header, a leading ';' like a
// comment, and an '=' inside would move the point where the value starts.
bool ValidKeyName(std::u16string_view key) {
  return !key.empty() && key[0] != u';' && key[0] != u'[' && !Holds(key, u'=');
}
}  // namespace

struct CQIniFile::Image : host::IniImage {
  Image() = default;
  explicit Image(host::IniImage image) : host::IniImage(std::move(image)) {}

  // Find(section, key) -> the key's number, names trimmed first; kNone when missing.
  // Readers and writers use the keys of one section in a row, so the section used last
  // is tried first (atomic, so that reading one image from several threads stays sound).
  uint32_t Find(std::u16string_view section, std::u16string_view key) const {
    // lastSection is a mere hint: FindSection compares the name before accepting it, so a stale
    // number or kNone costs a hash lookup and cannot give a wrong section.
    const uint32_t s =
        FindSection(host::TrimBlanks(section), lastSection.load(std::memory_order_relaxed));
    if (s == kNone) return kNone;
    lastSection.store(s, std::memory_order_relaxed);
    return FindKey(s, host::TrimBlanks(key));
  }

  mutable std::atomic<uint32_t> lastSection{kNone};
};

CQIniFile::CQIniFile() : m_pImage(std::make_unique<Image>()) {}
CQIniFile::CQIniFile(const std::u16string& path) : CQIniFile() { m_strPath = path; }
CQIniFile::~CQIniFile() = default;

void CQIniFile::SetPath(const std::u16string& path) { m_strPath = path; }
// The path stays, so a later ReadFile or WriteFile still uses the same file.
void CQIniFile::Reset() { m_pImage = std::make_unique<Image>(); }

int CQIniFile::ReadFile() {
  std::u16string text;
  // A failed read returns before the image is touched. The new image is also complete before it is
  // assigned, so running out of memory while parsing leaves the old one too.
  if (!host::ReadIniText(m_strPath, kMaxIniBytes, text)) return 0;
  m_pImage = std::make_unique<Image>(host::IniImage::Parse(text));
  return 1;
}

namespace host {
int ReadIniOrNone(CQIniFile& ini) {
  try {
    return ini.ReadFile();
  } catch (const std::bad_alloc&) {
    return 0;
  }
}
}  // namespace host

int CQIniFile::WriteFile() {
  const Image& image = *m_pImage;
  // The bytes are built once at about their final size: names and values, plus "[]" and
  // a blank line per section, '=' and CR LF per key.
  std::string bytes;
  // Six units per section are the brackets, CR LF and the blank line; the leading 1 is the byte
  // order mark. Section A with K=1 has 3 text units, so 2 * (1 + 3 + 6 + 3) = 26 bytes are
  // reserved. This is an estimate: the string still grows if the values need more.
  bytes.reserve(2 * (1 + image.TextUnits() + 6 * size_t{image.SectionCount()} +
                     3 * size_t{image.KeyCount()}));
  host::AppendUtf16Le(u"\xFEFF", bytes);
  std::u16string line;
  for (uint32_t s = 0; s < image.SectionCount(); ++s) {
    // The blank line goes before each section but the first, so the file neither starts nor ends
    // with one.
    line.assign(s == 0 ? u"[" : u"\r\n[");
    line += image.SectionName(s);
    line += u"]\r\n";
    host::AppendUtf16Le(line, bytes);
    for (uint32_t k = image.FirstKey(s); k != kNone; k = image.NextKey(k)) {
      line.assign(image.KeyName(k));
      line += u'=';
      host::AppendIniValue(image.Value(k), line);
      line += u"\r\n";
      host::AppendUtf16Le(line, bytes);
    }
  }
  return host::ReplaceFile(m_strPath, bytes) ? 1 : 0;
}

// A missing key and a key with an empty value both give an empty string.
std::u16string CQIniFile::GetValue(std::u16string_view section, std::u16string_view key) const {
  const uint32_t k = m_pImage->Find(section, key);
  return k == kNone ? std::u16string() : m_pImage->Value(k);
}

int CQIniFile::GetValueI(std::u16string_view section, std::u16string_view key) const {
  const uint32_t k = m_pImage->Find(section, key);
  return k == kNone ? 0 : tk::LeadingInt(m_pImage->Value(k));
}

double CQIniFile::GetValueF(std::u16string_view section, std::u16string_view key) const {
  const uint32_t k = m_pImage->Find(section, key);
  return k == kNone ? 0.0 : host::ParseDouble(m_pImage->Value(k));
}

int CQIniFile::SetValue(std::u16string_view section, std::u16string_view key,
                        std::u16string_view value, int create) {
  section = host::TrimBlanks(section);
  key = host::TrimBlanks(key);
  // Checked after trimming, so a name of blanks alone is refused as empty.
  if (!ValidSectionName(section) || !ValidKeyName(key)) return 0;
  // With create 0 a missing key is left missing. When the key exists, Find has also noted its
  // section in lastSection, which Set below then tries first.
  if (!create && m_pImage->Find(section, key) == kNone) return 0;
  const uint32_t s =
      m_pImage->Set(section, key, value, m_pImage->lastSection.load(std::memory_order_relaxed));
  // Set refuses to let the image pass 4 GiB and leaves it unchanged.
  if (s == kNone) return 0;
  m_pImage->lastSection.store(s, std::memory_order_relaxed);
  return 1;
}

int CQIniFile::SetValueI(std::u16string_view section, std::u16string_view key, int value) {
  // The longest int, -2147483648, takes 11 characters, so to_chars cannot run out of room and its
  // error code is not needed.
  char digits[16];
  const char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  char16_t text[16];
  // to_chars writes plain ASCII, so widening each character gives the right UTF-16 unit.
  for (const char* d = digits; d != end; ++d) text[d - digits] = static_cast<char16_t>(*d);
  return SetValue(section, key, std::u16string_view(text, static_cast<size_t>(end - digits)));
}

int CQIniFile::SetValueF(std::u16string_view section, std::u16string_view key, double value) {
  return SetValue(section, key, host::FormatShortest(value));
}

// The names are copied out of the image, so the list stays usable after the image changes.
std::vector<std::u16string> CQIniFile::GetSectionNames() const {
  std::vector<std::u16string> names;
  names.reserve(m_pImage->SectionCount());
  for (uint32_t s = 0; s < m_pImage->SectionCount(); ++s)
    names.emplace_back(m_pImage->SectionName(s));
  return names;
}

std::vector<std::u16string> CQIniFile::GetKeyNames(std::u16string_view section) const {
  std::vector<std::u16string> names;
  const uint32_t s = m_pImage->FindSection(host::TrimBlanks(section));
  if (s == kNone) return names;
  // Keys come in the order of their records; an unknown section has already returned an empty
  // list.
  for (uint32_t k = m_pImage->FirstKey(s); k != kNone; k = m_pImage->NextKey(k))
    names.emplace_back(m_pImage->KeyName(k));
  return names;
}
