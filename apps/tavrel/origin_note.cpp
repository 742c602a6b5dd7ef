/*
 * Builds the one-line origin note from home.par and the device configuration. The document gives a
 * section name, and that section is searched for an origin key; if one is there its values are
 * printed, else the note says 0,0 and lists the sections that do hold an origin. In both cases a
 * remark on axes that do not home is put at the end.
 */
#include "apps/tavrel/origin_note.h"

#include <cstdio>
#include <system_error>

#include "apps/tavrel/device_cfg_io.h"
#include "apps/tavrel/home.h"
#include "apps/tavrel/text_out.h"
#include "host/ascii.h"
#include "host/host_state.h"
#include "model/settings_file.h"
#include "seam/device.h"
#include "seam/host_file.h"
#include "toolkit/utf8.h"

namespace cli {
namespace {
// Either key alone is enough, in any ASCII letter case.
bool HoldsOrigin(const CQIniFile& ini, const std::u16string& section) {
  for (const std::u16string& key : ini.GetKeyNames(section)) {
    const std::u16string k = host::LowerAscii(key);
    if (k == u"homelong" || k == u"homelat") return true;
  }
  return false;
}

// A run sets the origin of an axis without homing to where that axis stands.
std::string HomingNote(const std::filesystem::path& home) {
  QtcCfg cfg{};
  std::u16string path;
  if (!LoadDeviceCfg(home, cfg, path).empty()) return "";
  // Both axes are tested together first, so the loop below has at most one axis to name.
  if (cfg.nHomeMode[0] == 0 && cfg.nHomeMode[1] == 0) return "; neither axis homes, so both start where they stand";
  for (int axis = 0; axis < 2; ++axis)
    if (cfg.nHomeMode[axis] == 0)
      return "; axis " + std::to_string(axis) + " does not home, so it starts where it stands";
  return "";
}
}  // namespace

std::string OriginNote(const std::filesystem::path& home, const std::string& document) {
  const std::u16string path = SettingsFilePath(tk::FromUtf8(PlugFolder(home).string() + "/"));
  const std::u16string section = OriginSection(tk::FromUtf8(document));
  CQIniFile ini(path);
  std::error_code ec;
  const bool exists = std::filesystem::exists(tk::ToUtf8(path), ec);
  // An absent file goes on to the 0,0 note; only one that exists and cannot be read ends here.
  if (exists && !host::ReadIniOrNone(ini)) return "";
  const std::string named = "[" + TerminalText(section) + "]";
  if (HoldsOrigin(ini, section)) {
    char origin[96];
    std::snprintf(origin, sizeof origin, "%.3f,%.3f", ini.GetValueF(section, u"HOMELONG"),
                  ini.GetValueF(section, u"HOMELAT"));
    return std::string("origin: ") + origin + " from " + named + " of home.par" + HomingNote(home);
  }
  std::string note = "origin: 0.000,0.000, as ";
  note += exists ? "home.par has no origin in " + named : "there is no home.par yet";
  if (exists) note += document.empty() ? " (no --document)" : " for --document " + TerminalText(tk::FromUtf8(document));
  std::string others;
  // The document's own section has no origin at this point, so it cannot appear among the others.
  for (const std::u16string& s : ini.GetSectionNames())
    if (HoldsOrigin(ini, s)) others += (others.empty() ? "" : ", ") + ("[" + TerminalText(s) + "]");
  if (!others.empty()) note += " (it has origins in " + others + ")";
  return note + HomingNote(home);
}
}  // namespace cli
