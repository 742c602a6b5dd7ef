/*
 * Gives outside code its hold on the simulated controller. The CQtcDevSim methods work directly on
 * the device's Sim state rather than through device::Call, so using them adds no trace entry and
 * sets off no injected fault. The wrapper holds only a reference, so the device must outlive it,
 * and several wrappers over one device see the same state. The stop request is separate: one flag
 * for the whole process.
 */
#include "device/sim_device.h"

#include <algorithm>

#include "device/sim_state.h"
#include "host/native_file.h"
#include "toolkit/clock.h"

namespace {
bool IsAxis(int axis) { return axis >= 0 && axis < kQtcAxisCount; }
}  // namespace

namespace device {
namespace {
// Only the pointer is kept, so the flag must stay alive until another, or null, is set.
const volatile std::sig_atomic_t* s_pStopRequest = nullptr;
}  // namespace

void SetStopRequest(const volatile std::sig_atomic_t* flag) { s_pStopRequest = flag; }
bool StopRequested() { return s_pStopRequest && *s_pStopRequest != 0; }
}  // namespace device

void CQtcDevSim::SetInputs(uint16_t image) { m_dev.m_pSim->wInputs = image; }

void CQtcDevSim::SetInput(int bit, bool high) {
  if (bit < 0 || bit > 15) return;
  uint16_t& in = m_dev.m_pSim->wInputs;
  in = static_cast<uint16_t>(high ? in | (1u << bit) : in & ~(1u << bit));
}

uint16_t CQtcDevSim::Inputs() const { return m_dev.m_pSim->wInputs; }

void CQtcDevSim::ScheduleInputs(int64_t atMs, uint16_t mask, uint16_t bits) {
  auto& changes = m_dev.m_pSim->inputChanges;
  // The search finds the first strictly later change, which keeps the list sorted and equal times
  // in call order: with 10, 20, 20, 30 queued, a new 20 goes in just before 30.
  const auto at =
      std::upper_bound(changes.begin(), changes.end(), atMs,
                       [](int64_t t, const device::InputChange& c) { return t < c.atMs; });
  changes.insert(at, {atMs, mask, bits});
  // A time already reached takes effect now instead of waiting for the next device call.
  m_dev.m_pSim->ApplyDueInputs(tk::NowMs());
}

uint16_t CQtcDevSim::Outputs() const { return m_dev.m_pSim->wOutputs; }

void CQtcDevSim::StopMarking() {
  // A stop while idle is dropped; otherwise it would linger and end the next marking.
  if (m_dev.m_pSim->bBusy) m_dev.m_pSim->bStopNow = true;
}

// There is one slot, so a second call replaces the earlier time.
void CQtcDevSim::ScheduleStop(int64_t atMs) { m_dev.m_pSim->stopAt = atMs; }

void CQtcDevSim::SetLaserFault(bool bFault) { m_dev.m_pSim->bLaserFault = bFault; }

bool CQtcDevSim::IsLaserAsleep() const { return m_dev.m_pSim->bLaserAsleep; }

const std::deque<device::MarkedEnt>& CQtcDevSim::Marked() const { return m_dev.m_pSim->marked; }

void CQtcDevSim::ClearMarked() { m_dev.m_pSim->marked.clear(); }

size_t CQtcDevSim::QueuedItems() const { return m_dev.m_pSim->list.size(); }

bool CQtcDevSim::IsInitialised() const { return m_dev.m_pSim->bInit; }

int64_t CQtcDevSim::MotorPosition(int axis) const {
  return IsAxis(axis) ? m_dev.m_pSim->axes[axis].motor : 0;
}

void CQtcDevSim::SetHomeSwitch(int axis, int64_t motorPulses) {
  if (!IsAxis(axis)) return;
  m_dev.m_pSim->axes[axis].bSwitch = true;
  m_dev.m_pSim->axes[axis].switchAt = motorPulses;
}

void CQtcDevSim::RemoveHomeSwitch(int axis) {
  if (IsAxis(axis)) m_dev.m_pSim->axes[axis].bSwitch = false;
}

bool CQtcDevSim::FailCall(std::string_view op, int code, int nth, bool bFromThenOn) {
  const std::optional<device::Op> named = device::OpNamed(op);
  // The name is checked before it is dereferenced, and an operation without a result has nothing
  // to replace.
  if (nth < 1 || !named || !device::InfoOf(*named).bResult) return false;
  m_dev.m_pSim->faults.Add(op, code, nth, bFromThenOn);
  return true;
}

void CQtcDevSim::ClearFaults() { m_dev.m_pSim->faults.Clear(); }

const std::deque<device::TraceEntry>& CQtcDevSim::Trace() const {
  return m_dev.m_pSim->trace.Entries();
}

void CQtcDevSim::ClearTrace() { m_dev.m_pSim->trace.Clear(); }

void CQtcDevSim::SetTraceLimit(size_t limit) { m_dev.m_pSim->trace.SetLimit(limit); }

void CQtcDevSim::SetCallObserver(std::function<void(const device::TraceEntry&)> fn) {
  m_dev.m_pSim->trace.SetObserver(std::move(fn));
}

std::string CQtcDevSim::TraceJsonLines() const { return m_dev.m_pSim->trace.JsonLines(); }

bool CQtcDevSim::WriteTrace(const std::u16string& path) const {
  return host::ReplaceFile(path, TraceJsonLines());
}
