#pragma once
// Controls of the simulated controller that the real one has no call for: what a test, a
// script or the host shell does to the device from outside (inputs, stops, faults) and
// what it sees of it (outputs, axes, what was marked, the trace of every call).
//
// Times are those of the one clock (toolkit/clock.h), in milliseconds.
//
// The device starts not initialised: until InitQtc, the axis, port and list operations
// answer 3 and CheckLaserState 0.

#include <csignal>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>

#include "device/dev_ops.h"
#include "device/mark_list.h"
#include "device/trace.h"

class CQtcDev;

namespace device {
// Makes dev the host's device (null: no device attached). Until it is called the host has
// its own device, number 0.
void SetQtcDev(CQtcDev* dev);

// While *flag is non-zero, every marking wait of every device ends at once as the user's
// stop (100) does: the stop a process asks for from a signal handler, which can only set
// a flag (null: none).
void SetStopRequest(const volatile std::sig_atomic_t* flag);
// Whether such a stop is asked for now.
bool StopRequested();

// Adds the verb "device" to session scripts (toolkit/script.h), acting on the host's
// device (times from now, in ms):
//   device input BIT 0|1 [after MS]    one input bit goes high (1) or low (0)
//   device inputs IMAGE [after MS]     all 16 inputs (decimal, or hex with 0x)
//   device stop [after MS]             the user stops the marking running then
//   device fault OP N CODE [on]        OP answers CODE on its Nth call (on: and after)
//   device laser ready|fault
//   device home-switch AXIS PULSES|none
void RegisterScriptVerbs();
}  // namespace device

class CQtcDevSim {
 public:
  explicit CQtcDevSim(CQtcDev& dev) : m_dev(dev) {}

  // ---- Inputs: the 16 input bits as wired to the controller.
  void SetInputs(uint16_t image);
  void SetInput(int bit, bool high);  // a bit outside 0..15 changes nothing
  uint16_t Inputs() const;
  // The bits of mask take the values in bits once the clock reaches atMs: at once when it
  // has, during a device wait exactly then, else at the next device call. Changes for the
  // same time keep the order given.
  void ScheduleInputs(int64_t atMs, uint16_t mask, uint16_t bits);

  // ---- Outputs as the controller drives them (0 after InitQtc).
  uint16_t Outputs() const;

  // ---- Marking.
  // The user's stop: ends the WaitForMarkFinish running now with 100 (nothing when no
  // marking runs).
  void StopMarking();
  // A user stop at atMs, during the WaitForMarkFinish that runs then.
  void ScheduleStop(int64_t atMs);
  // A laser fault: CheckLaserState answers 0 while it lasts.
  void SetLaserFault(bool bFault);
  bool IsLaserAsleep() const;
  // The entities marked whole, oldest first (the latest 10000), and the list not marked.
  const std::deque<device::MarkedEnt>& Marked() const;
  void ClearMarked();
  size_t QueuedItems() const;

  // ---- Axes.
  bool IsInitialised() const;
  // The motor's own position in pulses (the reported coordinate through nDirSign and
  // bDirInvert); 0 at power-on.
  int64_t MotorPosition(int axis) const;
  // Where the home switch is, as a motor position (taken modulo one turn); at 0 until set.
  // Without a switch, every homing fails with 4.
  void SetHomeSwitch(int axis, int64_t motorPulses);
  void RemoveHomeSwitch(int axis);

  // ---- Faults: op (a CQtcDev operation's name) answers code on its nth call from now
  // (nth >= 1), or on every call from the nth on. -> false for an unknown name, nth < 1 or
  // IsSleepTimeCloseLaser (no result).
  bool FailCall(std::string_view op, int code, int nth, bool bFromThenOn = false);
  void ClearFaults();

  // ---- Trace.
  const std::deque<device::TraceEntry>& Trace() const;
  void ClearTrace();
  // Keeps at most the newest limit entries (200000 unless set).
  void SetTraceLimit(size_t limit);
  std::string TraceJsonLines() const;
  // SetCallObserver(fn): fn sees each trace entry as its call returns, while the device
  // still runs the operation's caller (null: none).
  void SetCallObserver(std::function<void(const device::TraceEntry&)> fn);
  // WriteTrace(path) -> true when path holds the trace as JSON Lines (replaced whole).
  bool WriteTrace(const std::u16string& path) const;

 private:
  CQtcDev& m_dev;
};
