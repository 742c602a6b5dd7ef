#include <string>

#include "model/device_cfg_file.h"
#include "seam/device.h"
#include "seam/host.h"
#include "seam/param_password.h"
#include "toolkit/defs.h"
#include "ui/mark_dlg.h"
#include "ui/param_sheet.h"
#include "ui/path_message.h"

// The axis parameters, behind the optional password: edited on a working copy, which OK
// copies back whole, saves to the device configuration file and puts into effect. The
// copy is saved first: a record the device library refuses to save (a value beyond its
// ranges, or a file that cannot be written) is not put into effect, and the user is told,
// so an edit is never kept only until the next opening.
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
  const std::u16string path = DeviceCfgPath();
  if (!gf_SaveQtcCfg(work, path)) {
    MessageBox(WithPath(gf_Str(u"SAVECFGFAIL", u"Can not save the parameters to %s! Nothing was changed."), path),
               nullptr, MB_OK | MB_ICONSTOP);
    return;
  }
  cfg = work;
  RefreshDevice();
}
