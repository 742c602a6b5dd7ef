#include "device/sim_device.h"
#include "plugin/device.h"

namespace {
CQtcDev* s_pDev = nullptr;
}

CQtcDev* gf_GetQtcDev() { return s_pDev; }

namespace device {
void SetQtcDev(CQtcDev* dev) { s_pDev = dev; }
}  // namespace device
