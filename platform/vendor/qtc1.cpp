// The stand-in of the controller's Qtc1.dll, in the host vendor's ABI: its free functions
// as the seam declares them, exported under their decorated names (the module-definition
// file comes from what the plug-in's adapter imports), each forwarding through plain C into
// the simulation. The device object itself is the simulation's.
#include "platform/vendor/sim_c.h"

CQtcDev* gf_GetQtcDev() { return zsim_GetQtcDev(); }
void gf_InitQtcCfg(QtcCfg& cfg) { zsim_InitQtcCfg(&cfg); }
int gf_ReadQtcCfg(QtcCfg& cfg, const HostChar* path) { return zsim_ReadQtcCfg(&cfg, path); }
int gf_SaveQtcCfg(const QtcCfg& cfg, const HostChar* path) { return zsim_SaveQtcCfg(&cfg, path); }
int gf_DlgInputPassword(HostChar* text, int size) { return zsim_DlgInputPassword(text, size); }
int gf_StartMarkDlg(const HostChar* caption, const HostChar* question) {
  return zsim_StartMarkDlg(caption, question);
}
