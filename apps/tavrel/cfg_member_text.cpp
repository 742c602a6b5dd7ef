/*
 * Turns members of a QtcCfg into lines of text and sets single entries from text. Both directions
 * follow the table device::CfgFields(): CfgMembersText walks it and reads entries with
 * device::CfgEntryText, while SetCfgMember finds the field, lets FileForm rewrite the user's value
 * and hands it to device::SetCfgEntry, which decides whether it is accepted. The password is the
 * exception both ways: its text is not shown, and it cannot be set here.
 */
#include "apps/tavrel/cfg_member_text.h"

#include <climits>
#include <cstdio>

#include "apps/tavrel/args.h"
#include "device/cfg_fields.h"
#include "device/cfg_text.h"
#include "seam/device.h"
#include "toolkit/int_text.h"

namespace cli {
namespace {
const device::CfgField* FieldOf(const std::string& name) {
  const std::string base = name.substr(0, name.find('['));
  for (const device::CfgField& f : device::CfgFields())
    if (base == f.name) return &f;
  return nullptr;
}

std::string Key(const device::CfgField& f, int i) {
  return f.count > 1 ? std::string(f.name) + "[" + std::to_string(i) + "]" : f.name;
}

std::string Number(double v) {
  char buf[32];
  // Fifteen digits print a limit such as 2147483647 whole, where plain %g would give 2.14748e+09.
  std::snprintf(buf, sizeof buf, "%.15g", v);
  return buf;
}

// What an entry of the field accepts, for the message that refuses a value.
std::string Accepts(const device::CfgField& f) {
  switch (f.kind) {
    case device::CfgKind::Int:
      if (f.lo <= INT_MIN && f.hi >= INT_MAX) return "an integer";
      return "an integer from " + Number(f.lo) + " to " + Number(f.hi);
    case device::CfgKind::NonZero: return "-1 or 1";
    case device::CfgKind::Mask: return "a 16-bit mask: 0 to 65535, or 0x0000 to 0xFFFF";
    case device::CfgKind::Real: return "a number from " + Number(f.lo) + " to " + Number(f.hi);
    case device::CfgKind::Name: return "a text of at most 255 characters";
    case device::CfgKind::Password: return "";
  }
  return "";
}

// The value in the file's form: an unquoted name quoted, a decimal mask in hex.
std::string FileForm(const device::CfgField& f, const std::string& value) {
  if (f.kind == device::CfgKind::Name && (value.empty() || value.front() != '"')) {
    std::string quoted = "\"";
    for (char c : value) {
      // Escaped so that a quote inside the name does not end it: a"b becomes "a\"b".
      if (c == '"' || c == '\\') quoted += '\\';
      quoted += c;
    }
    return quoted + "\"";
  }
  int64_t mask = 0;
  // 255 becomes 0x00FF. The range test also keeps the text to six characters, which fit buf. A
  // value that does not qualify is passed on for SetCfgEntry to judge.
  if (f.kind == device::CfgKind::Mask && value.rfind("0x", 0) != 0 && tk::ParseInteger(value, mask) && mask >= 0 &&
      mask <= 0xFFFF) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "0x%04X", static_cast<unsigned>(mask));
    return buf;
  }
  // Pads short hex to four digits: 0x1F has 4 characters, so 6 - 4 = 2 zeros give 0x001F.
  if (f.kind == device::CfgKind::Mask && value.rfind("0x", 0) == 0 && value.size() < 6 && value.size() > 2)
    return "0x" + std::string(6 - value.size(), '0') + value.substr(2);
  return value;
}
}  // namespace

std::string CfgMembersText(const QtcCfg& cfg, const std::vector<std::string>& names, std::string& why) {
  std::vector<bool> named(names.size(), false);
  std::string out;
  for (const device::CfgField& f : device::CfgFields()) {
    for (int i = 0; i < f.count; ++i) {
      const std::string key = Key(f, i);
      bool shown = names.empty();
      // Goes on after a match, so "nHomeMode" and "nHomeMode[1]" given together are both marked as
      // found, while the entry is still printed once.
      for (size_t n = 0; n < names.size(); ++n)
        if (names[n] == key || names[n] == f.name) shown = named[n] = true;
      if (!shown) continue;
      std::string value;
      if (f.kind == device::CfgKind::Password)
        value = cfg.szParamPassword[0] ? "(set)" : "(none)";
      else
        device::CfgEntryText(cfg, key, value);
      out += key + " = " + value + (*f.unit ? " " : "") + f.unit + "\n";
    }
  }
  // One unmatched name discards all the output. why is written only here, so it must come in empty
  // for the caller to test it.
  for (size_t n = 0; n < names.size(); ++n)
    if (!named[n]) {
      std::vector<std::string> all;
      for (const device::CfgField& f : device::CfgFields()) all.push_back(f.name);
      const std::string near = Nearest(names[n].substr(0, names[n].find('[')), all);
      why = "no member " + names[n] + (near.empty() ? "" : " (did you mean " + near + "?)");
      return "";
    }
  return out;
}

std::string SetCfgMember(QtcCfg& cfg, const std::string& name, const std::string& value) {
  std::string current;
  const device::CfgField* f = FieldOf(name);
  // FieldOf ignores the index, so the read into current serves as the test that the entry exists.
  if (!f || !device::CfgEntryText(cfg, name, current))
    return "no member " + name + " (tavrel device show lists them)";
  if (f->kind == device::CfgKind::Password) return name + " is set with: tavrel password set|clear";
  if (!device::SetCfgEntry(cfg, name, FileForm(*f, value)))
    return "bad value for " + name + ": " + value + " (it takes " + Accepts(*f) + ")";
  return "";
}
}  // namespace cli
