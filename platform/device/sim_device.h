#pragma once
// Controls of the simulated controller that the real one has no call for.

class CQtcDev;

namespace device {
// Makes dev the host's device (null: no device attached).
void SetQtcDev(CQtcDev* dev);
}  // namespace device
