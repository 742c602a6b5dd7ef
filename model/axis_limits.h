#pragma once
// The rules the parameter sheet holds an axis's settings to: pulses per turn and the
// acceleration time at least 1, the minimum speed at least 1, and the zero and maximum
// speeds at least the minimum speed. The sheet raises a value to its limit on OK; tavrel's
// device set refuses a value beyond one.

#include <string>
#include <vector>

struct QtcCfg;

// Raises each value of axis (0 or 1) that is below its limit to that limit, the minimum
// speed first, so the two speeds held against it follow it.
void HoldAxisLimits(QtcCfg& cfg, int axis);

// One text per value of either axis beyond its limit, naming it as the record does
// ("dMaxSpeed[0] = 1 is below dMinSpeed[0] = 2000000"); empty when every value holds.
std::vector<std::string> AxisLimitProblems(const QtcCfg& cfg);
