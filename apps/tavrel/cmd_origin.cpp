// tavrel origin show|set LONG LAT: the origin of a host document in home.par, which the
// plug-in reads when its dialog opens and never writes.
#include <cstdio>
#include <filesystem>
#include <iostream>

#include "apps/tavrel/args.h"
#include "apps/tavrel/commands.h"
#include "apps/tavrel/device_cfg_io.h"
#include "apps/tavrel/home.h"
#include "apps/tavrel/text_out.h"
#include "model/settings_file.h"
#include "seam/device.h"
#include "seam/host_file.h"
#include "toolkit/utf8.h"

namespace cli {
namespace {
// The note for a home where the origin is not what a run starts from.
void NoteHoming(const std::filesystem::path& home) {
  QtcCfg cfg{};
  std::u16string cfgPath;
  if (LoadDeviceCfg(home, cfg, cfgPath).empty() && cfg.nHomeMode[0] == 0 && cfg.nHomeMode[1] == 0)
    std::cout << "note: neither axis homes (nHomeMode 0), so a run starts from where the axes stand; "
                 "this origin is used by an axis whose nHomeMode is set\n";
}

int ShowOrigin(const std::filesystem::path& home, const std::u16string& path, const std::string& document) {
  const PlugSettings s = ReadPlugSettings(path, tk::FromUtf8(document));
  if (s.m_check.IsDamaged()) return Fail("origin: " + tk::ToUtf8(path) + " cannot be read as a settings file", kExitFailed);
  char line[128];
  std::snprintf(line, sizeof line, "%.3f,%.3f", s.m_dHomeLong, s.m_dHomeLat);
  std::cout << "origin of [" << TerminalText(OriginSection(tk::FromUtf8(document))) << "]: " << line
            << " deg (longitude,latitude) in " << tk::ToUtf8(path) << "\n";
  NoteHoming(home);
  return kExitOk;
}
}  // namespace

int CmdOrigin(const Args& args) {
  double lon = 0, lat = 0;
  const bool show = args.words.size() == 1 && args.words[0] == "show";
  if (!show && (args.words.size() != 3 || args.words[0] != "set" || !ParseReal(args.words[1], lon) ||
                !ParseReal(args.words[2], lat)))
    return Fail("origin takes: show, or set LONG LAT (degrees) [--document NAME] [--home DIR]");

  // Showing only reads, so it makes and locks nothing.
  std::filesystem::path home;
  if (std::string why = show ? FindHome(args.Value("--home"), home) : PrepareHome(args.Value("--home"), home);
      !why.empty())
    return Fail(why);
  const std::u16string path = SettingsFilePath(tk::FromUtf8(PlugFolder(home).string() + "/"));
  if (show) return ShowOrigin(home, path, args.Value("--document"));
  const std::u16string section = OriginSection(tk::FromUtf8(args.Value("--document")));
  CQIniFile ini(path);
  // Every other section and key of the file is kept; one that cannot be read, or is not a
  // settings file, is not replaced: the other documents' origins would be lost.
  if (ReadSettingsIni(path, ini).IsDamaged())
    return Fail("origin: " + tk::ToUtf8(path) + " cannot be read as a settings file; nothing was changed",
                kExitFailed);
  if (!ini.SetValueF(section, u"HOMELONG", lon) || !ini.SetValueF(section, u"HOMELAT", lat))
    return Fail("origin: the document name cannot name a section of " + tk::ToUtf8(path) +
                " (one with ']', a line break or only blanks cannot be)");
  if (!ini.WriteFile()) return Fail("origin: cannot write " + tk::ToUtf8(path), kExitFailed);
  std::cout << "origin of [" << TerminalText(section) << "] set to " << args.words[1] << "," << args.words[2]
            << " in " << tk::ToUtf8(path) << "\n";
  // A run replaces the origin of an axis without homing by where that axis stands.
  NoteHoming(home);
  return kExitOk;
}
}  // namespace cli
