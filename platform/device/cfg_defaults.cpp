#include <cstring>
#include <string>

#include "seam/device.h"

// A two-axis rotary table driven by steppers at 3600 pulses per turn (0.1 degree a pulse):
// start/stop speed 100 pulses/s, top speed 2000 pulses/s (a little over half a turn a
// second) reached in 200 ms, homing at 500 pulses/s within 30 s when it is switched on.
void gf_InitQtcCfg(QtcCfg& cfg) {
  std::memset(&cfg, 0, sizeof cfg);
  cfg.nHoldOutBit = -1;
  cfg.nMarkingOutBit = -1;
  cfg.nEndPulseBit = -1;
  cfg.nEndPulseMs = 100;
  cfg.nStartInBit = -1;
  cfg.nLightInBit = -1;
  for (int a = 0; a < kQtcAxisCount; ++a) {
    cfg.nDirSign[a] = 1;
    cfg.dStepPerRotation[a] = 3600.0;
    cfg.dMinSpeed[a] = 100.0;
    cfg.dMaxSpeed[a] = 2000.0;
    cfg.dHomeSpeed[a] = 500.0;
    cfg.dAccTime[a] = 200.0;
    cfg.nHomeTimeout[a] = 30;
  }
  for (int i = 0; i < 16; ++i) {
    const std::u16string name =
        u"Input " + std::u16string(i < 10 ? 0 : 1, u'1') + static_cast<char16_t>(u'0' + i % 10);
    std::memcpy(cfg.szInputName[i], name.data(), name.size() * sizeof(char16_t));
  }
}
