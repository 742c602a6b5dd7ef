#include <string>

#include "model/device_cfg_file.h"
#include "plugin/device.h"
#include "plugin/host.h"
#include "toolkit/defs.h"
#include "ui/mark_dlg.h"
#include "ui/param_sheet.h"

// The axis parameters, behind the optional password: edited on a working copy, which OK
// copies back whole, saves to the device configuration file and puts into effect.
void CMarkDlg::OnParam() {
  QtcCfg& cfg = m_pDev->cfg;
  if (cfg.szParamPassword[0] != 0) {
    std::u16string typed;
    if (!gf_DlgInputPassword(typed)) return;
    if (!gf_CheckParamPassword(cfg, typed)) {
      MessageBox(gf_Str(u"PASSWORDUNVALID", u"The password is unvalid!"), nullptr, MB_OK);
      return;
    }
  }
  QtcCfg work = cfg;
  CParamSheet sheet(gf_Str(u"CFGPARAM", u"Configuration Parameters"), this, 0, &work);
  sheet.m_strCfgName = DeviceCfgName(m_pDev->nDevIndex);
  if (sheet.DoModal() != IDOK) return;
  cfg = work;
  gf_SaveQtcCfg(cfg, DeviceCfgPath());
  RefreshDevice();
}
