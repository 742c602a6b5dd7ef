#include "device/motion.h"

#include <algorithm>
#include <cmath>

namespace device {
namespace {
// Seconds to milliseconds, rounded up; a hair of tolerance keeps exact products (2.000000
// 0001 s from rounding error) from gaining a millisecond.
int64_t ToMs(double seconds) {
  const double ms = std::ceil(seconds * 1000.0 - 1e-6);
  if (!(ms <= static_cast<double>(kMaxOpMs))) return -1;
  return ms < 0 ? 0 : static_cast<int64_t>(ms);
}
}  // namespace

int64_t MoveTimeMs(double distance, double vMin, double vMax, double accMs) {
  if (!std::isfinite(distance) || !std::isfinite(vMin) || !std::isfinite(vMax) ||
      !std::isfinite(accMs) || vMin < 1.0 || vMax < 1.0 || accMs < 0.0)
    return -1;
  const double d = std::fabs(distance);
  if (d == 0.0) return 0;
  vMax = std::max(vMax, vMin);
  const double tAcc = accMs / 1000.0;
  if (vMax == vMin || tAcc == 0.0) return ToMs(d / vMax);
  const double a = (vMax - vMin) / tAcc;            // pulses/s^2
  const double dRamp = (vMin + vMax) * 0.5 * tAcc;  // pulses covered by one ramp
  if (2.0 * dRamp <= d) return ToMs(2.0 * tAcc + (d - 2.0 * dRamp) / vMax);
  // Triangle: ramp up to vPeak over d/2 and down again.
  const double vPeak = std::sqrt(vMin * vMin + a * d);
  return ToMs(2.0 * (vPeak - vMin) / a);
}

int64_t ConstantSpeedMs(double distance, double speed) {
  if (!std::isfinite(distance) || !std::isfinite(speed) || speed < 1.0) return -1;
  return ToMs(std::fabs(distance) / speed);
}
}  // namespace device
