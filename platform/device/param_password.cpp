/*
 * Creates, validates and checks the parameter password kept in the configuration. Setting one
 * draws a random salt, derives a hash and writes scheme, iterations, salt and hash as one text
 * separated by dollar signs. Checking splits that text again and repeats the derivation with the
 * stored salt and iteration count, so later changes to the default count do not affect existing
 * entries. The parser bounds each field before any derivation runs, which limits the work a stored
 * text can cause.
 */
#include "device/param_password.h"

#include <array>
#include <charconv>
#include <cstring>

#include "device/crypto.h"
#include "toolkit/utf8.h"
#include "seam/device.h"
#include "seam/param_password.h"

namespace device {
namespace {
constexpr std::u16string_view kScheme = u"pbkdf2-sha256";
constexpr size_t kFormCap = sizeof(QtcCfg::szParamPassword) / sizeof(char16_t);

char16_t HexDigit(unsigned v) { return static_cast<char16_t>(v < 10 ? u'0' + v : u'a' + v - 10); }

// Capital A to F give -1, so only the lower-case spelling that HexDigit writes is accepted.
int HexValue(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  return -1;
}

// ParseHex(text, out, cap) -> the number of bytes decoded, or 0 when text is not lower-
// case hex of an even length of at most 2 * cap digits.
size_t ParseHex(std::u16string_view text, uint8_t* out, size_t cap) {
  // Checking the size first keeps the writes within cap. A bad digit found later also returns 0,
  // but bytes before it are already in out.
  if (text.empty() || text.size() % 2 != 0 || text.size() / 2 > cap) return 0;
  for (size_t i = 0; i < text.size(); i += 2) {
    const int hi = HexValue(text[i]), lo = HexValue(text[i + 1]);
    if (hi < 0 || lo < 0) return 0;
    out[i / 2] = static_cast<uint8_t>(hi * 16 + lo);
  }
  return text.size() / 2;
}

struct ParsedForm {
  uint32_t iterations = 0;
  std::array<uint8_t, kPasswordSaltBytes> salt{};
  size_t saltLen = 0;
  std::array<uint8_t, kPasswordHashBytes> hash{};
};

// ParseForm(form, parsed) -> true for a well-formed, non-empty stored form.
bool ParseForm(std::u16string_view form, ParsedForm& parsed) {
  std::u16string_view parts[4];
  for (int i = 0; i < 3; ++i) {
    const size_t sep = form.find(u'$');
    if (sep == std::u16string_view::npos) return false;
    parts[i] = form.substr(0, sep);
    form.remove_prefix(sep + 1);
  }
  // The last part takes the whole remainder, so a surplus separator ends up in the hash text and
  // fails as hex.
  parts[3] = form;
  // At most 7 digits keeps the sum below 10000000, so the uint32_t cannot overflow before the
  // range test.
  if (parts[0] != kScheme || parts[1].empty() || parts[1].size() > 7) return false;
  uint32_t iterations = 0;
  for (char16_t c : parts[1]) {
    if (c < u'0' || c > u'9') return false;
    iterations = iterations * 10 + static_cast<uint32_t>(c - u'0');
  }
  if (iterations < 1000 || iterations > 1000000) return false;
  parsed.iterations = iterations;
  parsed.saltLen = ParseHex(parts[2], parsed.salt.data(), parsed.salt.size());
  // A salt that fails to parse has length 0 and is rejected by the same minimum of 8.
  return parsed.saltLen >= 8 &&
         ParseHex(parts[3], parsed.hash.data(), parsed.hash.size()) == kPasswordHashBytes;
}

// The view points into cfg and must not outlive it or a change to it. The scan stops at the
// array's end even if no zero is found.
std::u16string_view StoredForm(const QtcCfg& cfg) {
  const char16_t* s = cfg.szParamPassword;
  size_t n = 0;
  while (n < kFormCap && s[n] != 0) ++n;
  return {s, n};
}
}  // namespace

bool MakePasswordForm(std::u16string_view password, const uint8_t* salt, size_t saltLen,
                      uint32_t iterations, std::u16string& form) {
  std::array<uint8_t, kPasswordHashBytes> hash{};
  // Derivation comes first, so form keeps its old content on failure.
  if (!Pbkdf2Sha256(tk::ToUtf8(password), salt, saltLen, iterations, hash.data(),
                    hash.size()))
    return false;
  form.assign(kScheme);
  form += u'$';
  char digits[16];
  const auto end = std::to_chars(digits, digits + sizeof digits, iterations).ptr;
  form.append(digits, end);
  form += u'$';
  for (size_t i = 0; i < saltLen; ++i) {
    form += HexDigit(salt[i] >> 4);
    form += HexDigit(salt[i] & 15);
  }
  form += u'$';
  for (uint8_t b : hash) {
    form += HexDigit(b >> 4);
    form += HexDigit(b & 15);
  }
  return true;
}

bool IsValidPasswordForm(std::u16string_view form) {
  ParsedForm parsed;
  // Requiring less than kFormCap leaves room for the terminating zero.
  return form.empty() || (form.size() < kFormCap && ParseForm(form, parsed));
}

std::u16string PasswordUpper(std::u16string_view text) {
  std::u16string out(text);
  // Maps unit by unit, so the length never changes; letters without a single-unit capital here,
  // such as 0xDF, stay as they are. The tests differ because the distance between cases does: 0x61
  // - 32 = 0x41, but 0x450 - 80 = 0x400. 0xF7 is the division sign, and final sigma 0x3C2 is left
  // out of the -32 range because it shares the capital 0x3A3.
  for (char16_t& c : out) {
    if ((c >= u'a' && c <= u'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7) ||
        (c >= 0x3B1 && c <= 0x3CB && c != 0x3C2) || (c >= 0x430 && c <= 0x44F))
      c = static_cast<char16_t>(c - 32);
    else if (c >= 0x450 && c <= 0x45F)
      c = static_cast<char16_t>(c - 80);
    else if ((c >= 0x100 && c <= 0x12F) || (c >= 0x132 && c <= 0x137) || (c >= 0x14A && c <= 0x177))
      c = static_cast<char16_t>(c & ~1u);  // upper case even, lower case odd
    else if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E))
      c = static_cast<char16_t>((c & 1u) ? c : c - 1);  // upper case odd, lower case even
    else if (c == 0xFF)
      c = 0x178;
    else if (c == 0xB5)
      c = 0x39C;
    else if (c == 0x131)
      c = u'I';
    else if (c == 0x17F)
      c = u'S';
    else if (c == 0x3C2)
      c = 0x3A3;
    else if (c == 0x3AC)
      c = 0x386;
    else if (c >= 0x3AD && c <= 0x3AF)
      c = static_cast<char16_t>(c - 37);
    else if (c == 0x3CC)
      c = 0x38C;
    else if (c == 0x3CD || c == 0x3CE)
      c = static_cast<char16_t>(c - 63);
  }
  return out;
}
}  // namespace device

int gf_SetParamPassword(QtcCfg& cfg, const std::u16string& password) {
  // Built locally, so cfg is touched only once nothing can fail any more.
  std::u16string form;
  if (!password.empty()) {
    uint8_t salt[device::kPasswordSaltBytes];
    if (!device::RandomBytes(salt, sizeof salt) ||
        !device::MakePasswordForm(password, salt, sizeof salt, device::kPasswordIterations, form))
      return 0;
  }
  // Clearing the whole array removes the tail of a longer earlier entry and supplies the
  // terminator. A 16-byte salt and 100000 iterations give 13 + 1 + 6 + 1 + 32 + 1 + 64 = 118
  // units, which the array must hold besides the zero.
  std::memset(cfg.szParamPassword, 0, sizeof cfg.szParamPassword);
  std::memcpy(cfg.szParamPassword, form.data(), form.size() * sizeof(char16_t));
  return 1;
}

namespace {
// Constant time: every unit is compared whatever the first difference.
template <typename A, typename B>
bool SameUnits(const A& a, const B& b) {
  // Equal sizes are required because the loop indexes b by a's length; a length mismatch returns
  // early.
  if (a.size() != b.size()) return false;
  unsigned diff = 0;
  // Differing bits accumulate in diff and are never cleared, so one mismatch anywhere leaves it
  // nonzero.
  for (size_t i = 0; i < a.size(); ++i) diff |= unsigned(a[i]) ^ unsigned(b[i]);
  return diff == 0;
}
}  // namespace

int gf_CheckParamPassword(const QtcCfg& cfg, const std::u16string& typed) {
  const std::u16string_view stored = device::StoredForm(cfg);
  // With nothing stored, any typed text is accepted.
  if (stored.empty()) return 1;
  const std::u16string upper = device::PasswordUpper(typed);
  device::ParsedForm parsed;
  // Stored text that is not in the hashed form is compared directly with the capitalised input.
  if (!device::ParseForm(stored, parsed)) return SameUnits(upper, stored) ? 1 : 0;
  std::array<uint8_t, device::kPasswordHashBytes> hash{};
  // A failed derivation counts as a wrong password, so the zero-filled hash is not compared.
  if (!device::Pbkdf2Sha256(tk::ToUtf8(upper), parsed.salt.data(), parsed.saltLen,
                            parsed.iterations, hash.data(), hash.size()))
    return 0;
  return SameUnits(hash, parsed.hash) ? 1 : 0;
}
