/*
 * Turns the configuration record into text and back, driven by the table from CfgFields(). An
 * entry is reached as raw bytes through EntryAt and handled by its kind in EntryValid, AppendValue
 * and ParseValue, so a new kind needs a case in these three and in CfgEntrySize. FormatQtcCfg
 * writes the entries in table order; ParseQtcCfg takes them in any order, but wants each one once
 * between the format line and the end line. Parsing and editing work on a copy that replaces the
 * caller's record only on success.
 */
#include "device/cfg_text.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <vector>

#include "device/cfg_fields.h"
#include "device/param_password.h"
#include "toolkit/int_text.h"
#include "toolkit/real_text.h"
#include "toolkit/trim.h"
#include "toolkit/utf16.h"
#include "toolkit/utf8.h"
#include "seam/device.h"

namespace device {
namespace {
constexpr size_t kMaxFileBytes = 256 * 1024;
constexpr std::string_view kFormatKey = "format", kFormatValue = "1", kEnd = "end";

// ---- Reading and writing one entry of the record ------------------------------------

char* EntryAt(QtcCfg& cfg, const CfgField& f, int i) {
  // Entry 1 of a Real member lies 8 bytes after entry 0. Nothing here checks i: it must be below
  // f.count, which the loops over a field and FindEntry ensure.
  return reinterpret_cast<char*>(&cfg) + f.offset + CfgEntrySize(f.kind) * i;
}
const char* EntryAt(const QtcCfg& cfg, const CfgField& f, int i) {
  return reinterpret_cast<const char*>(&cfg) + f.offset + CfgEntrySize(f.kind) * i;
}
template <typename T>
T Load(const char* p) {
  // Copied byte by byte because reading a T through a cast char pointer would break the aliasing
  // and alignment rules.
  T v;
  std::memcpy(&v, p, sizeof v);
  return v;
}
template <typename T>
void Store(char* p, T v) {
  std::memcpy(p, &v, sizeof v);
}

// The text of a Password or Name entry; false when it has no terminating NUL.
bool LoadText(const char* p, size_t bytes, std::u16string& text) {
  // 128 units for a Password and 256 for a Name, the NUL included, so the longest texts have 127
  // and 255.
  const size_t cap = bytes / sizeof(char16_t);
  text.clear();
  for (size_t i = 0; i < cap; ++i) {
    const char16_t c = Load<char16_t>(p + i * sizeof(char16_t));
    if (c == 0) return true;
    text += c;
  }
  return false;
}

bool IntInRange(const CfgField& f, int32_t v) {
  // With the range -1 to 1, NonZero leaves just -1 and 1.
  return v >= f.lo && v <= f.hi && !(f.kind == CfgKind::NonZero && v == 0);
}

bool EntryValid(const QtcCfg& cfg, const CfgField& f, int i) {
  const char* p = EntryAt(cfg, f, i);
  std::u16string text;
  switch (f.kind) {
    case CfgKind::Int:
    case CfgKind::NonZero:
      return IntInRange(f, Load<int32_t>(p));
    case CfgKind::Mask:
      return true;
    case CfgKind::Real: {
      const double v = Load<double>(p);
      return std::isfinite(v) && v >= f.lo && v <= f.hi;
    }
    case CfgKind::Password:
      return LoadText(p, CfgEntrySize(f.kind), text) && IsValidPasswordForm(text);
    case CfgKind::Name:
      return LoadText(p, CfgEntrySize(f.kind), text);
  }
  return false;
}

// ---- Values as text -------------------------------------------------------------------

void AppendHex4(std::string& out, unsigned v) {
  static const char kDigits[] = "0123456789ABCDEF";
  // Highest digit first and always four of them: 0xAF gives "00AF", the fixed width that ParseHex4
  // demands.
  for (int shift = 12; shift >= 0; shift -= 4) out += kDigits[(v >> shift) & 15];
}

// A text in quotes: '"' and '\' escaped, control characters and lone surrogates as \uXXXX,
// everything else as UTF-8.
void AppendQuoted(std::string& out, std::u16string_view text) {
  out += '"';
  size_t run = 0;  // start of the units not yet written
  // Plain units are converted a run at a time, so a surrogate pair reaches ToUtf8 whole.
  auto flush = [&](size_t end) { out += tk::ToUtf8(text.substr(run, end - run)); };
  for (size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    // Both halves are stepped over here; otherwise the second would be looked at alone and escaped
    // as a lone surrogate.
    if (tk::IsPairAt(text, i)) {
      ++i;
      continue;
    }
    const bool lone = tk::IsSurrogate(c);
    if (c < 0x20 || c == 0x7F || lone || c == u'"' || c == u'\\') {
      flush(i);
      run = i + 1;
      if (c == u'"' || c == u'\\') {
        out += '\\';
        out += static_cast<char>(c);
      } else {
        out += "\\u";
        AppendHex4(out, c);
      }
    }
  }
  flush(text.size());
  out += '"';
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

bool ParseHex4(std::string_view s, unsigned& v) {
  if (s.size() != 4) return false;
  v = 0;
  for (char c : s) {
    const int d = HexDigit(c);
    if (d < 0) return false;
    v = v * 16 + static_cast<unsigned>(d);
  }
  return true;
}

// ParseQuoted(value, text) -> true for a whole quoted text (the inverse of AppendQuoted).
bool ParseQuoted(std::string_view value, std::u16string& text) {
  // The length test keeps a single quote character from counting as both the opening and the
  // closing one.
  if (value.size() < 2 || value.front() != '"' || value.back() != '"') return false;
  value = value.substr(1, value.size() - 2);
  text.clear();
  size_t run = 0;
  for (size_t i = 0; i < value.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(value[i]);
    // Looking at single bytes is enough, as the bytes of a multi-byte UTF-8 character are all 0x80
    // or above.
    if (c < 0x20 || c == 0x7F || c == '"') return false;
    if (c != '\\') continue;
    text += tk::FromUtf8(value.substr(run, i - run));
    if (i + 1 >= value.size()) return false;
    const char e = value[i + 1];
    if (e == '"' || e == '\\') {
      text += static_cast<char16_t>(e);
      i += 1;
    } else if (e == 'u') {
      unsigned v = 0;
      // i + 2 is at most the size here, so substr cannot throw, and a cut escape yields fewer than
      // four digits, which ParseHex4 refuses. Zero is refused because it would end the stored text
      // early.
      if (!ParseHex4(value.substr(i + 2, 4), v) || v == 0) return false;
      text += static_cast<char16_t>(v);
      i += 5;
    } else {
      return false;
    }
    run = i + 1;
  }
  text += tk::FromUtf8(value.substr(run));
  return true;
}

void AppendValue(std::string& out, const QtcCfg& cfg, const CfgField& f, int i) {
  const char* p = EntryAt(cfg, f, i);
  char buf[64];
  std::u16string text;
  switch (f.kind) {
    case CfgKind::Int:
    case CfgKind::NonZero:
      out.append(buf, std::to_chars(buf, buf + sizeof buf, Load<int32_t>(p)).ptr);
      break;
    case CfgKind::Mask:
      out += "0x";
      AppendHex4(out, Load<uint16_t>(p));
      break;
    case CfgKind::Real:
      out += tk::ShortestText(Load<double>(p));
      break;
    case CfgKind::Password:
    case CfgKind::Name:
      // A text without a NUL is written with all its units, which ParseValue then refuses as too
      // long.
      LoadText(p, CfgEntrySize(f.kind), text);
      AppendQuoted(out, text);
      break;
  }
}

bool ParseValue(std::string_view s, QtcCfg& cfg, const CfgField& f, int i) {
  char* p = EntryAt(cfg, f, i);
  switch (f.kind) {
    case CfgKind::Int:
    case CfgKind::NonZero: {
      int32_t v = 0;
      if (!tk::ParseInteger(s, v) || !IntInRange(f, v)) return false;
      Store(p, v);
      return true;
    }
    case CfgKind::Mask: {
      unsigned v = 0;
      // The one accepted form is "0x" and four digits, as in "0x00AF"; "0xAF" is refused.
      if (s.size() != 6 || s.substr(0, 2) != "0x" || !ParseHex4(s.substr(2), v)) return false;
      Store(p, static_cast<uint16_t>(v));
      return true;
    }
    case CfgKind::Real: {
      double v = 0;
      if (!tk::ParseReal(s, v) || !std::isfinite(v) || v < f.lo || v > f.hi) return false;
      Store(p, v);
      return true;
    }
    case CfgKind::Password:
    case CfgKind::Name: {
      std::u16string text;
      const size_t cap = CfgEntrySize(f.kind) / sizeof(char16_t);
      // A text of exactly cap units is refused too, since it would leave no room for the NUL.
      if (!ParseQuoted(s, text) || text.size() >= cap) return false;
      if (f.kind == CfgKind::Password && !IsValidPasswordForm(text)) return false;
      // No NUL is written after the text: the caller must have zeroed the entry, as ParseQtcCfg
      // and SetCfgEntry do.
      std::memcpy(p, text.data(), text.size() * sizeof(char16_t));
      return true;
    }
  }
  return false;
}

// ---- Lines ---------------------------------------------------------------------------

// FindEntry(key, fieldIndex, entry) -> true when key names an entry: "name" for a single
// member, "name[i]" for entry i of the others.
bool FindEntry(std::string_view key, size_t& fieldIndex, int& entry) {
  std::string_view base = key;
  entry = 0;
  const size_t open = key.find('[');
  if (open != std::string_view::npos) {
    // In "dMinSpeed[1]" the bracket is at 9 and the size is 12, so one character, the "1", is
    // parsed as the index.
    if (key.back() != ']' || !tk::ParseInteger(key.substr(open + 1, key.size() - open - 2), entry))
      return false;
    base = key.substr(0, open);
  }
  const auto fields = CfgFields();
  for (size_t i = 0; i < fields.size(); ++i) {
    if (base != fields[i].name) continue;
    const bool indexed = open != std::string_view::npos;
    // The index must be there exactly when the member has several entries: "dMinSpeed" and
    // "nSleepTime[0]" are both refused.
    if (indexed != (fields[i].count > 1) || entry < 0 || entry >= fields[i].count) return false;
    fieldIndex = i;
    return true;
  }
  return false;
}
}  // namespace

bool IsValidQtcCfg(const QtcCfg& cfg) {
  for (const CfgField& f : CfgFields())
    for (int i = 0; i < f.count; ++i)
      if (!EntryValid(cfg, f, i)) return false;
  return true;
}

// Checks nothing itself, so cfg must have passed IsValidQtcCfg for the text to be readable again.
std::string FormatQtcCfg(const QtcCfg& cfg) {
  std::string out = "# Marking controller configuration: one \"name = value\" a line.\n";
  out += std::string(kFormatKey) + " = " + std::string(kFormatValue) + "\n";
  for (const CfgField& f : CfgFields()) {
    for (int i = 0; i < f.count; ++i) {
      out += f.name;
      if (f.count > 1) out += "[" + std::to_string(i) + "]";
      out += " = ";
      AppendValue(out, cfg, f, i);
      out += '\n';
    }
  }
  out += std::string(kEnd) + "\n";
  return out;
}

bool ParseQtcCfg(std::string_view text, QtcCfg& cfg) {
  if (text.size() > kMaxFileBytes) return false;
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  // Checked once for the whole text, before ParseQuoted converts pieces of it.
  if (!tk::IsValidUtf8(text)) return false;

  QtcCfg out;
  // Gives the bytes no field covers a fixed value and the texts their terminating NUL.
  std::memset(&out, 0, sizeof out);
  const auto fields = CfgFields();
  std::vector<std::vector<bool>> seen;
  for (const CfgField& f : fields) seen.emplace_back(f.count, false);
  bool formatSeen = false, ended = false;

  while (!text.empty()) {
    const size_t nl = text.find('\n');
    const std::string_view line = tk::Trim(text.substr(0, nl));
    text.remove_prefix(nl == std::string_view::npos ? text.size() : nl + 1);
    // Tested before the end, so blank lines and comments may still follow it, while a second "end"
    // is refused.
    if (line.empty() || line.front() == '#') continue;
    if (ended) return false;  // nothing may follow the end
    if (line == kEnd) {
      ended = true;
      continue;
    }
    // The first '=' divides the line, so a quoted value may itself contain one.
    const size_t eq = line.find('=');
    if (eq == std::string_view::npos) return false;
    const std::string_view key = tk::Trim(line.substr(0, eq)), value = tk::Trim(line.substr(eq + 1));
    // The first entry line has to be the format. A later "format" line goes to FindEntry, which
    // knows no such field, and fails.
    if (!formatSeen) {
      if (key != kFormatKey || value != kFormatValue) return false;
      formatSeen = true;
      continue;
    }
    size_t fi = 0;
    int entry = 0;
    if (!FindEntry(key, fi, entry) || seen[fi][entry]) return false;
    if (!ParseValue(value, out, fields[fi], entry)) return false;
    seen[fi][entry] = true;
  }
  if (!ended) return false;
  // A missing entry fails the whole text instead of being left at zero. This also refuses a text
  // with no format line, as no entry can then have been seen.
  for (const auto& entries : seen)
    for (bool b : entries)
      if (!b) return false;
  cfg = out;
  return true;
}
bool CfgEntryText(const QtcCfg& cfg, std::string_view key, std::string& text) {
  size_t fi = 0;
  int entry = 0;
  if (!FindEntry(key, fi, entry)) return false;
  text.clear();
  AppendValue(text, cfg, CfgFields()[fi], entry);
  return true;
}

bool CfgEntryInt(const QtcCfg& cfg, std::string_view key, int32_t& value) {
  size_t fi = 0;
  int entry = 0;
  if (!FindEntry(key, fi, entry)) return false;
  const CfgField& f = CfgFields()[fi];
  // A Mask is refused as well, since its entry is only two bytes and Load would read past it.
  if (f.kind != CfgKind::Int && f.kind != CfgKind::NonZero) return false;
  value = Load<int32_t>(EntryAt(cfg, f, entry));
  return true;
}

bool SetCfgEntry(QtcCfg& cfg, std::string_view key, std::string_view text) {
  size_t fi = 0;
  int entry = 0;
  if (!FindEntry(key, fi, entry)) return false;
  const CfgField& f = CfgFields()[fi];
  // Changing a copy keeps cfg intact when the text is refused after the entry has been cleared.
  QtcCfg out = cfg;
  std::memset(EntryAt(out, f, entry), 0, CfgEntrySize(f.kind));  // a shorter text leaves no tail
  if (!ParseValue(tk::Trim(text), out, f, entry)) return false;
  cfg = out;
  return true;
}
}  // namespace device
