// The simulated marking controller through plain C, for the stand-in Qtc1.dll.
#include "platform/vendor/sim_c.h"
#include "platform/vendor/sim_guard.h"

extern "C" {
CQtcDev* zsim_GetQtcDev() { return gf_GetQtcDev(); }
// The pointer is dereferenced to form the reference the host function takes, so cfg must not be
// null; the read and save calls below need the same.
void zsim_InitQtcCfg(QtcCfg* cfg) { gf_InitQtcCfg(*cfg); }
int zsim_ReadQtcCfg(QtcCfg* cfg, const HostChar* path) {
  return Guarded(0, [&] { return gf_ReadQtcCfg(*cfg, path); });
}
int zsim_SaveQtcCfg(const QtcCfg* cfg, const HostChar* path) {
  return Guarded(0, [&] { return gf_SaveQtcCfg(*cfg, path); });
}
int zsim_DlgInputPassword(HostChar* text, int size) {
  return Guarded(0, [&] { return gf_DlgInputPassword(text, size); });
}
int zsim_StartMarkDlg(const HostChar* caption, const HostChar* question) {
  // The fallback is the cancel answer, not the 0 used above, so a dialog that throws reads to the
  // caller as a cancelled one.
  return Guarded(kStartMarkCancel, [&] { return gf_StartMarkDlg(caption, question); });
}
}
