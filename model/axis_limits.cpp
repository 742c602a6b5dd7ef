#include "model/axis_limits.h"

#include <string>

#include "seam/device.h"

namespace {
// A value of the record and the one it is held against: a fixed floor, or the minimum
// speed of the same axis (floorMember set).
struct AxisLimit {
  const char* name;
  double (QtcCfg::*member)[kQtcAxisCount];
  double floor;
  double (QtcCfg::*floorMember)[kQtcAxisCount];
};

// In the order they are held: the minimum speed before the speeds held against it.
constexpr AxisLimit kAxisLimits[] = {
    {"dStepPerRotation", &QtcCfg::dStepPerRotation, 1.0, nullptr},
    {"dMinSpeed", &QtcCfg::dMinSpeed, 1.0, nullptr},
    {"dHomeSpeed", &QtcCfg::dHomeSpeed, 0.0, &QtcCfg::dMinSpeed},
    {"dMaxSpeed", &QtcCfg::dMaxSpeed, 0.0, &QtcCfg::dMinSpeed},
    {"dAccTime", &QtcCfg::dAccTime, 1.0, nullptr},
};

double FloorOf(const AxisLimit& limit, const QtcCfg& cfg, int axis) {
  return limit.floorMember ? (cfg.*limit.floorMember)[axis] : limit.floor;
}

std::string Number(double value) {
  std::string text = std::to_string(value);
  while (!text.empty() && text.back() == '0') text.pop_back();
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text;
}
}  // namespace

void HoldAxisLimits(QtcCfg& cfg, int axis) {
  for (const AxisLimit& limit : kAxisLimits) {
    double& value = (cfg.*limit.member)[axis];
    const double floor = FloorOf(limit, cfg, axis);
    if (value < floor) value = floor;
  }
}

std::vector<std::string> AxisLimitProblems(const QtcCfg& cfg) {
  std::vector<std::string> problems;
  for (int axis = 0; axis < kQtcAxisCount; ++axis) {
    const std::string index = "[" + std::to_string(axis) + "]";
    for (const AxisLimit& limit : kAxisLimits) {
      const double value = (cfg.*limit.member)[axis];
      const double floor = FloorOf(limit, cfg, axis);
      if (value >= floor) continue;
      const std::string below = limit.floorMember ? "dMinSpeed" + index + " = " + Number(floor) : Number(floor);
      problems.push_back(limit.name + index + " = " + Number(value) + " is below " + below);
    }
  }
  return problems;
}
