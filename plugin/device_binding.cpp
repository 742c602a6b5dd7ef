// The plug-in's side of the controller's free functions in a build against the host's
// libraries: each goes through the adapter (plugin/adapter/), which calls Qtc1.dll in the
// host vendor's ABI.
#include "plugin/adapter/adapter.h"

CQtcDev* gf_GetQtcDev() { return tva_GetQtcDev(); }
void gf_InitQtcCfg(QtcCfg& cfg) { tva_InitQtcCfg(&cfg); }
int gf_ReadQtcCfg(QtcCfg& cfg, const HostChar* path) { return tva_ReadQtcCfg(&cfg, path); }
int gf_SaveQtcCfg(const QtcCfg& cfg, const HostChar* path) { return tva_SaveQtcCfg(&cfg, path); }
int gf_DlgInputPassword(HostChar* text, int size) { return tva_DlgInputPassword(text, size); }
int gf_StartMarkDlg(const HostChar* caption, const HostChar* question) {
  return tva_StartMarkDlg(caption, question);
}
