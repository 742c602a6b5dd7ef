#pragma once
// Times of the simulated axes: a trapezoidal speed profile that starts and ends at the
// start/stop speed, ramps linearly to the top speed in the acceleration time, and a
// constant-speed search used by homing.

#include <cstdint>

namespace device {
// The longest a single device operation may take (24 h); longer ones are refused so that
// no call can block for ever, whatever the configuration says.
constexpr int64_t kMaxOpMs = 24LL * 3600 * 1000;

// MoveTimeMs(distance, vMin, vMax, accMs) -> milliseconds (rounded up) for a move of
// |distance| pulses with start/stop speed vMin, top speed vMax (pulses/s; a top speed
// below vMin counts as vMin) and accMs from vMin to vMax; 0 for no distance. When the
// distance is too short to reach vMax the profile is a triangle. -1 when the parameters
// are not usable (not finite, speeds below 1, acceleration time below 0) or the time
// exceeds kMaxOpMs.
int64_t MoveTimeMs(double distance, double vMin, double vMax, double accMs);

// ConstantSpeedMs(distance, speed) -> milliseconds (rounded up) to cover |distance| at
// speed; -1 when not usable or over kMaxOpMs.
int64_t ConstantSpeedMs(double distance, double speed);
}  // namespace device
