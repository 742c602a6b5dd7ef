// The plug-in's settings file "home.par" (read at opening, written at closing) and the
// device configuration file of m_pDev.

#include <string>

#include "model/device_cfg_file.h"
#include "model/settings_file.h"
#include "seam/device.h"
#include "seam/host.h"
#include "toolkit/defs.h"
#include "ui/mark_dlg.h"
#include "ui/path_message.h"

namespace {
std::u16string WithLine(std::u16string text, int line) {
  // Decimal digits and a minus sign are ASCII, so copying them char by char into UTF-16 keeps them
  // intact.
  const std::string digits = std::to_string(line);
  if (const size_t at = text.find(u"%d"); at != std::u16string::npos)
    text.replace(at, 2, std::u16string(digits.begin(), digits.end()));
  return text;
}

// What is wrong with a settings file, as the end of a sentence.
std::u16string FaultText(const SettingsCheck& check) {
  // Only kNul and kBadLine point at a single line and use m_nLine; the other faults concern the
  // file as a whole.
  switch (check.m_fault) {
    case SettingsFault::kCannotOpen:
      return gf_Str(u"HOMEPARNOOPEN", u"it cannot be opened (no read access, or it is no file)");
    case SettingsFault::kCannotRead:
      return gf_Str(u"HOMEPARNOREAD", u"it could not be read whole");
    case SettingsFault::kCutShort:
      return gf_Str(u"HOMEPARCUT", u"its UTF-16 text ends inside a character");
    case SettingsFault::kNoSettings:
      return gf_Str(u"HOMEPAREMPTY", u"it is empty or holds only blank lines");
    case SettingsFault::kNul:
      return WithLine(gf_Str(u"HOMEPARNUL", u"line %d holds a NUL character"), check.m_nLine);
    case SettingsFault::kBadLine:
      return WithLine(gf_Str(u"HOMEPARBADLINE", u"line %d is neither blank, a [section], a key=value nor a ; comment"),
                      check.m_nLine);
    case SettingsFault::kNone:
      break;
  }
  return u"";
}
}  // namespace

// OnInitDialog calls this before ShowOrigin, the axis roles and the loading of the last job, since
// all three use the fields filled here.
void CMarkDlg::ReadSettings() {
  const std::u16string path = SettingsFilePath(gf_GetPlugPath());
  PlugSettings s = ReadPlugSettings(path, gf_GetCurFileName());
  // The values are taken over before the damage check, so after a fault the fields hold whatever
  // the reader returned; m_strSettingsFault alone tells that they must not be relied on.
  m_dHomeLong = s.m_dHomeLong;
  m_dHomeLat = s.m_dHomeLat;
  m_strJobFile = s.m_strJobFile;
  m_bInvertLongLat = s.m_bInvertLongLat;
  // An empty text means no fault, so one left from an earlier opening has to go before the check.
  m_strSettingsFault.clear();
  if (!s.m_check.IsDamaged()) return;
  // The origin and the axes' roles it would give are not known; the file is kept as it is.
  m_strSettingsFault = WithPath(gf_Str(u"HOMEPARBAD", u"The settings in %s cannot be read: %s. The origin of the "
                                                      u"axes is unknown, so nothing will be marked. The file is left "
                                                      u"as it was; repair it and open this dialog again."),
                                path, FaultText(s.m_check));
  ShowSettingsFault();
}

// The stored text doubles as the flag: true means the caller has to stop, and the message appears
// again on every call.
bool CMarkDlg::ShowSettingsFault() {
  if (m_strSettingsFault.empty()) return false;
  MessageBox(m_strSettingsFault, nullptr, MB_OK | MB_ICONEXCLAMATION);
  return true;
}

// The origin is not passed on, so a change to m_dHomeLong or m_dHomeLat is not stored from here.
void CMarkDlg::WriteSettings() {
  // Failures are not reported; the file keeps everything else it holds.
  WritePlugSettings(SettingsFilePath(gf_GetPlugPath()), m_strJobFile, m_bInvertLongLat);
}

// Needs m_pDev, which OnDestroy clears. LoadDeviceCfg and OnParam both take the path from here, so
// parameters are saved where the next opening reads them.
std::u16string CMarkDlg::DeviceCfgPath() const {
  return DeviceCfgFileName(gf_GetPlugPath(), m_pDev->nDevIndex);
}

// Has to run before RefreshDevice in OnInitDialog, so that the device is refreshed with the
// parameters loaded here.
void CMarkDlg::LoadDeviceCfg() {
  const std::u16string path = DeviceCfgPath();
  std::u16string kept;
  switch (ReadOrResetDeviceCfg(m_pDev->cfg, path, &kept)) {
    case DeviceCfgLoad::kKept:
      MessageBox(WithPath(gf_Str(u"CFGKEPTBAD", u"The parameters in %s could not be read. The file was "
                                                u"kept as %s, and the default parameters are used."),
                          path, kept),
                 nullptr, MB_OK | MB_ICONEXCLAMATION);
      break;
    case DeviceCfgLoad::kNotKept:
      MessageBox(WithPath(gf_Str(u"CFGNOTKEPT", u"The parameters in %s could not be read, and the file could not "
                                                u"be kept under another name. It is left as it was, and the "
                                                u"default parameters are used."),
                          path),
                 nullptr, MB_OK | MB_ICONEXCLAMATION);
      break;
    // The remaining results need no word to the user, and opening goes on with m_pDev->cfg as the
    // call left it.
    default:
      break;
  }
}
