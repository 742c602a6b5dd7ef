#pragma once
// The marking controller, as the plug-in calls it (the controller library Qtc1). The
// implementation behind this header is the simulated controller in platform/device/.

class CQtcDev;

// gf_GetQtcDev() -> the host's one marking device, or null when there is none.
CQtcDev* gf_GetQtcDev();
