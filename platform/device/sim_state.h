#pragma once
// The inside of the simulated controller, shared by the files of its operations.

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "device/dev_ops.h"
#include "device/faults.h"
#include "device/mark_list.h"
#include "device/trace.h"
#include "seam/device.h"

namespace device {
// A change of inputs at a simulated time: the bits of mask take the values in bits.
struct InputChange {
  int64_t atMs;
  uint16_t mask;
  uint16_t bits;
};

struct SimAxis {
  int32_t coor = 0;   // the coordinate the controller reports, in pulses
  int64_t motor = 0;  // the motor's own position: coordinates through the direction
  bool bHomed = false;
  bool bSwitch = true;   // false: the home switch is never found
  int64_t switchAt = 0;  // motor position of the home switch (modulo one turn)
};

struct SimState {
  bool bInit = false;
  bool bBusy = false;  // inside a blocking operation
  bool bLaserFault = false;
  bool bLaserAsleep = false;
  uint16_t wInputs = 0;
  uint16_t wOutputs = 0;
  SimAxis axes[kQtcAxisCount];
  std::vector<InputChange> inputChanges;  // in time order
  std::optional<int64_t> stopAt;          // a user stop at this time, during a wait
  bool bStopNow = false;                  // a user stop now (only while a wait runs)

  struct Queued {
    ListItem item;
    double endMs;    // when it is done, from the start of the list
    Pt2d headAfter;  // where it leaves the laser head
  };
  std::vector<Queued> list;
  size_t listPoints = 0;
  Pt2d head;                     // the laser head
  double jumpSpeed = 5000.0;     // drawing units per second
  std::deque<MarkedEnt> marked;  // entities marked whole, in order
  size_t markedLimit = 10000;    // the oldest are dropped beyond this

  Trace trace;
  Faults faults;

  // Applies the input changes that have fallen due.
  void ApplyDueInputs(int64_t now);
  // The earliest scheduled event (input change, user stop) after now, if any.
  std::optional<int64_t> NextEvent() const;
};

// Call(state, op, args, body): one traced operation. Due inputs are applied, the call is
// recorded, an injected fault answers instead of body when one fires, and the result and
// end time are recorded. body gets the call's sequence number.
int Call(SimState& s, Op op, std::vector<std::string> args,
         const std::function<int(uint64_t seq)>& body);
// The same for an operation without a result (injected faults do not apply).
void CallVoid(SimState& s, Op op, std::vector<std::string> args,
              const std::function<void()>& body);
// The 16-bit images and integers of arguments as JSON values.
std::string Arg(int64_t v);
std::string Arg(double v);
inline std::string Arg(int v) { return Arg(int64_t{v}); }

// WaitSliced(s, ms, stop, waited) -> 0 when ms of simulated time have passed, letting
// window events run meanwhile; or the non-zero code of stop, asked at the start, at every
// scheduled event and at least every kSliceMs, which ends the wait early. waited = the
// milliseconds waited. Without stop the wait is one piece.
constexpr int64_t kSliceMs = 10;
int WaitSliced(SimState& s, int64_t ms, const std::function<int()>& stop, int64_t& waited);
}  // namespace device

struct CQtcDev::Sim : device::SimState {};
