// The simulated command list: queueing delays, entities and jumps, and marking them.
#include <cmath>

#include "device/mark_list.h"
#include "device/motion.h"
#include "device/sim_device.h"
#include "device/sim_state.h"
#include "seam/host_entity.h"
#include "toolkit/clock.h"

using namespace device;

namespace {
// Queue(s, item) -> 0 when item was appended; 10 when the list cannot take it (items,
// points, or a total time over the longest a wait may take).
int Queue(SimState& s, ListItem item) {
  if (s.list.size() >= kMaxListItems || item.ent.points > kMaxListPoints - s.listPoints)
    return kQtcListFull;
  Pt2d head = s.list.empty() ? s.head : s.list.back().headAfter;
  const double start = s.list.empty() ? 0.0 : s.list.back().endMs;
  const double end = start + ItemMs(item, head, s.jumpSpeed);
  if (!(end <= static_cast<double>(kMaxOpMs))) return kQtcListFull;
  s.listPoints += item.ent.points;
  s.list.push_back({std::move(item), end, head});
  return kQtcOk;
}

// The stop that is active now, if any: a user stop (100), also one the process asks for,
// before a stop input (110).
int ActiveStop(SimState& s, const QtcCfg& cfg) {
  if (StopRequested()) return kQtcUserStop;
  if (s.bStopNow || (s.stopAt && *s.stopAt <= tk::NowMs())) {
    s.bStopNow = false;
    s.stopAt.reset();
    return kQtcUserStop;
  }
  const uint16_t high = cfg.wStopHighMask;
  const uint16_t low = static_cast<uint16_t>(cfg.wStopLowMask & ~high);
  return (s.wInputs & high) || (~s.wInputs & low) ? kQtcStopInput : kQtcOk;
}

std::string MatrixArg(const CMatrix2d* m) {
  if (!m) return "null";
  return "[" + Arg(m->a) + "," + Arg(m->b) + "," + Arg(m->c) + "," + Arg(m->d) + "," + Arg(m->e) +
         "," + Arg(m->f) + "]";
}
}  // namespace

int CQtcDev::PrepareList(int mode) {
  return Call(*m_pSim, device::Op::PrepareList, {Arg(mode)}, [&](uint64_t) {
    SimState& s = *m_pSim;
    if (!s.bInit || s.bBusy) return kQtcCannotRun;
    s.list.clear();
    s.listPoints = 0;
    return kQtcOk;
  });
}

int CQtcDev::listDelayTime(int ms) {
  return Call(*m_pSim, device::Op::listDelayTime, {Arg(ms)}, [&](uint64_t) {
    if (!m_pSim->bInit || m_pSim->bBusy) return kQtcCannotRun;
    if (ms < 0 || ms > 3600000) return kQtcBadArg;
    ListItem item;
    item.kind = ListItem::Delay;
    item.delayMs = ms;
    return Queue(*m_pSim, std::move(item));
  });
}

int CQtcDev::MarkEntArray(CEntity* entity, int mode, double dx, double dy,
                          const CMatrix2d* matrix) {
  // The tree is copied with its summary for the trace, before the call is recorded.
  ListItem item;
  item.kind = ListItem::Mark;
  std::string summary = "null";
  const int copied = entity ? CopyEntity(*entity, dx, dy, matrix, item.ent, summary) : 0;
  std::vector<std::string> args = {std::move(summary), Arg(mode), Arg(dx), Arg(dy), MatrixArg(matrix)};
  return Call(*m_pSim, device::Op::MarkEntArray, std::move(args), [&](uint64_t) {
    if (!m_pSim->bInit || m_pSim->bBusy) return kQtcCannotRun;
    if (!entity) return kQtcBadArg;
    if (copied) return copied;
    return Queue(*m_pSim, std::move(item));
  });
}

int CQtcDev::listJumpTo(double x, double y, int mode) {
  return Call(*m_pSim, device::Op::listJumpTo, {Arg(x), Arg(y), Arg(mode)}, [&](uint64_t) {
    if (!m_pSim->bInit || m_pSim->bBusy) return kQtcCannotRun;
    if (!std::isfinite(x) || !std::isfinite(y)) return kQtcBadArg;
    ListItem item;
    item.kind = ListItem::Jump;
    item.to = Pt2d(x, y);
    return Queue(*m_pSim, std::move(item));
  });
}

// Marks the list in order while the clock runs; a stop ends it at once. Entities done by
// then count as marked; the list is empty afterwards and the idle clock starts.
int CQtcDev::WaitForMarkFinish() {
  return Call(*m_pSim, device::Op::WaitForMarkFinish, {}, [&](uint64_t) {
    SimState& s = *m_pSim;
    if (!s.bInit || s.bBusy) return kQtcCannotRun;
    s.bStopNow = false;  // a stop counts only while marking
    const double endMs = s.list.empty() ? 0.0 : s.list.back().endMs;
    const int64_t totalMs = static_cast<int64_t>(std::ceil(endMs - 1e-6));
    s.bBusy = true;
    int64_t waited = 0;
    const int code = WaitSliced(
        s, totalMs < 0 ? 0 : totalMs, [&] { return ActiveStop(s, cfg); }, waited);
    s.bBusy = false;
    if (code == kQtcStopInput) wInImage = s.wInputs;  // the inputs the stop was read from
    for (SimState::Queued& q : s.list) {
      if (code != kQtcOk && q.endMs > static_cast<double>(waited)) break;
      s.head = q.headAfter;
      if (q.item.kind != ListItem::Mark) continue;
      if (q.item.ent.bWillChange) bUndoInvalid = 1;
      s.marked.push_back(std::move(q.item.ent));
      if (s.marked.size() > s.markedLimit) s.marked.pop_front();
    }
    s.list.clear();
    s.listPoints = 0;
    clockIdle.Start();
    return code;
  });
}
