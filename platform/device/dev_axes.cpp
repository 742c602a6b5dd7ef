// The simulated axes: coordinates in pulses, homing against a home switch, timed moves.
#include <algorithm>
#include <cmath>

#include "device/motion.h"
#include "device/sim_state.h"

using namespace device;

namespace {
bool IsAxis(int axis) { return axis >= 0 && axis < kQtcAxisCount; }

// The motor's direction for a positive coordinate step.
int MotorDir(const QtcCfg& cfg, int axis) {
  const int sign = cfg.nDirSign[axis] < 0 ? -1 : 1;
  return cfg.bDirInvert[axis] ? -sign : sign;
}

// Waits ms as a blocking operation: other blocking calls meanwhile get code 3.
void Busy(SimState& s, int64_t ms) {
  s.bBusy = true;
  int64_t waited = 0;
  WaitSliced(s, ms, {}, waited);
  s.bBusy = false;
}
}  // namespace

int CQtcDev::AxisMoveToGoal(int axis, int goal, int mode, int flag) {
  std::vector<std::string> args = {Arg(axis), Arg(goal), Arg(mode), Arg(flag)};
  return Call(*m_pSim, device::Op::AxisMoveToGoal, std::move(args), [&](uint64_t) {
    SimState& s = *m_pSim;
    if (!IsAxis(axis)) return kQtcBadArg;
    if (!s.bInit || s.bBusy) return kQtcCannotRun;
    SimAxis& ax = s.axes[axis];
    const int64_t distance = int64_t{goal} - ax.coor;
    const int64_t ms = MoveTimeMs(static_cast<double>(distance), cfg.dMinSpeed[axis],
                                  cfg.dMaxSpeed[axis], cfg.dAccTime[axis]);
    if (ms < 0) return kQtcBadArg;
    Busy(s, ms);
    ax.motor += distance * MotorDir(cfg, axis);
    ax.coor = goal;
    return kQtcOk;
  });
}

// Homing searches the home switch at the homing speed, in the direction of nHomeMode,
// then moves dHomeOffset further; there the coordinate becomes 0. The search gives up
// after nHomeTimeout seconds (when above 0), and a search that has gone a whole turn
// without finding the switch has failed too (code 4 either way, the axis not homed).
int CQtcDev::AxisGotoOrigin(int axis, int mode) {
  return Call(*m_pSim, device::Op::AxisGotoOrigin, {Arg(axis), Arg(mode)}, [&](uint64_t) {
    SimState& s = *m_pSim;
    if (!IsAxis(axis)) return kQtcBadArg;
    if (!s.bInit || s.bBusy) return kQtcCannotRun;
    if (cfg.nHomeMode[axis] == 0) return kQtcOk;
    SimAxis& ax = s.axes[axis];
    const double turnPulses = std::round(cfg.dStepPerRotation[axis]);
    const double offset = std::round(cfg.dHomeOffset[axis]);
    if (!(turnPulses >= 1 && turnPulses <= 1e9) || !(std::fabs(offset) <= 2147483647.0))
      return kQtcBadArg;
    const int64_t turn = static_cast<int64_t>(turnPulses);
    const int dir = (cfg.nHomeMode[axis] > 0 ? 1 : -1) * MotorDir(cfg, axis);
    const int64_t search =
        ax.bSwitch ? (((ax.switchAt - ax.motor) * dir) % turn + turn) % turn : turn;
    const int64_t searchMs = ConstantSpeedMs(static_cast<double>(search), cfg.dHomeSpeed[axis]);
    const int64_t offsetMs =
        MoveTimeMs(offset, cfg.dMinSpeed[axis], cfg.dMaxSpeed[axis], cfg.dAccTime[axis]);
    if (searchMs < 0 || offsetMs < 0) return kQtcBadArg;

    ax.bHomed = false;
    const int64_t limitMs = cfg.nHomeTimeout[axis] > 0
                                ? std::min<int64_t>(cfg.nHomeTimeout[axis] * 1000LL, kMaxOpMs)
                                : kMaxOpMs;
    if (!ax.bSwitch || searchMs + offsetMs > limitMs) {
      const int64_t ms = ax.bSwitch ? limitMs : std::min(searchMs, limitMs);
      Busy(s, ms);
      const double covered = std::floor(cfg.dHomeSpeed[axis] * static_cast<double>(ms) / 1000.0);
      ax.motor += dir * std::min(search, static_cast<int64_t>(std::min(covered, 1e12)));
      return kQtcTimeout;
    }
    Busy(s, searchMs + offsetMs);
    ax.motor += dir * search + static_cast<int64_t>(offset) * MotorDir(cfg, axis);
    ax.coor = 0;
    ax.bHomed = true;
    return kQtcOk;
  });
}

int CQtcDev::IsAxisGoHome(int axis) {
  return Call(*m_pSim, device::Op::IsAxisGoHome, {Arg(axis)}, [&](uint64_t) {
    if (!IsAxis(axis)) return 0;
    return cfg.nHomeMode[axis] == 0 || m_pSim->axes[axis].bHomed ? 1 : 0;
  });
}

int CQtcDev::UpdateCurAxisCoor(int axis) {
  return Call(*m_pSim, device::Op::UpdateCurAxisCoor, {Arg(axis)}, [&](uint64_t) {
    if (!IsAxis(axis)) return kQtcBadArg;
    if (!m_pSim->bInit) return kQtcCannotRun;
    nAxisCoor[axis] = m_pSim->axes[axis].coor;
    return kQtcOk;
  });
}
