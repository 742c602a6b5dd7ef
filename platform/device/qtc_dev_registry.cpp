/*
 * Holds the host's current device: a default one, built on first use, until SetQtcDev replaces it,
 * even with null.
 */
#include "device/sim_device.h"
#include "seam/device.h"

namespace {
bool s_bSet = false;
CQtcDev* s_pDev = nullptr;

CQtcDev& HostDevice() {
  static CQtcDev dev(0);
  return dev;
}
}  // namespace

CQtcDev* gf_GetQtcDev() { return s_bSet ? s_pDev : &HostDevice(); }

namespace device {
void SetQtcDev(CQtcDev* dev) {
  s_bSet = true;
  s_pDev = dev;
}
}  // namespace device
