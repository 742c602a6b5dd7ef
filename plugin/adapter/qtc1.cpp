// The adapter's part for the controller's Qtc1.dll: compiled in the host vendor's ABI from
// the seam's declarations, so each call below is to the library's function under its
// decorated name (the import library comes from this object's references).
#include "plugin/adapter/adapter.h"

extern "C" {
CQtcDev* tva_GetQtcDev() { return gf_GetQtcDev(); }
void tva_InitQtcCfg(QtcCfg* cfg) { gf_InitQtcCfg(*cfg); }
int tva_ReadQtcCfg(QtcCfg* cfg, const HostChar* path) { return gf_ReadQtcCfg(*cfg, path); }
int tva_SaveQtcCfg(const QtcCfg* cfg, const HostChar* path) { return gf_SaveQtcCfg(*cfg, path); }
int tva_DlgInputPassword(HostChar* text, int size) { return gf_DlgInputPassword(text, size); }
int tva_StartMarkDlg(const HostChar* caption, const HostChar* question) {
  return gf_StartMarkDlg(caption, question);
}
}
