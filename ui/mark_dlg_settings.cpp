// The plug-in's settings file "home.par" (read at opening, written at closing) and the
// device configuration file of m_pDev.

#include "model/device_cfg_file.h"
#include "model/settings_file.h"
#include "plugin/device.h"
#include "ui/mark_dlg.h"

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

void CMarkDlg::LoadDeviceCfg() { ReadOrResetDeviceCfg(m_pDev->cfg, DeviceCfgPath()); }
