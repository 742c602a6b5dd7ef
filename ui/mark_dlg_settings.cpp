// The plug-in's settings file "home.par" (read at opening, written at closing) and the
// device configuration file of m_pDev.

#include "model/device_cfg_file.h"
#include "model/settings_file.h"
#include "seam/device.h"
#include "seam/host.h"
#include "toolkit/defs.h"
#include "ui/mark_dlg.h"
#include "ui/path_message.h"

void CMarkDlg::ReadSettings() {
  PlugSettings s = ReadPlugSettings(SettingsFilePath(gf_GetPlugPath()), gf_GetCurFileName());
  m_dHomeLong = s.m_dHomeLong;
  m_dHomeLat = s.m_dHomeLat;
  m_strJobFile = s.m_strJobFile;
  m_bInvertLongLat = s.m_bInvertLongLat;
}

void CMarkDlg::WriteSettings() {
  // Failures are not reported; the file keeps everything else it holds.
  WritePlugSettings(SettingsFilePath(gf_GetPlugPath()), m_strJobFile, m_bInvertLongLat);
}

std::u16string CMarkDlg::DeviceCfgPath() const {
  return DeviceCfgFileName(gf_GetPlugPath(), m_pDev->nDevIndex);
}

void CMarkDlg::LoadDeviceCfg() {
  const std::u16string path = DeviceCfgPath();
  std::u16string kept;
  switch (ReadOrResetDeviceCfg(m_pDev->cfg, path, &kept)) {
    case DeviceCfgLoad::kKept:
      MessageBox(WithPath(WithPath(gf_Str(u"CFGKEPTBAD", u"The parameters in %s could not be read. The file was "
                                                         u"kept as %s, and the default parameters are used."),
                                   path),
                          kept),
                 nullptr, MB_OK | MB_ICONEXCLAMATION);
      break;
    case DeviceCfgLoad::kNotKept:
      MessageBox(WithPath(gf_Str(u"CFGNOTKEPT", u"The parameters in %s could not be read, and the file could not "
                                                u"be kept under another name. It is left as it was, and the "
                                                u"default parameters are used."),
                          path),
                 nullptr, MB_OK | MB_ICONEXCLAMATION);
      break;
    default:
      break;
  }
}
