// The verb "device" of session scripts: a script acts on the simulated controller from
// outside, as the machine's wiring and its operator would.
#include <string>
#include <vector>

#include "device/sim_device.h"
#include "seam/device.h"
#include "toolkit/clock.h"
#include "toolkit/int_text.h"
#include "toolkit/script.h"

namespace {
using Args = std::vector<std::string>;

// An int in decimal, or in hex after "0x".
bool ParseInt(const std::string& s, int64_t& v) { return tk::ParseInteger(s, v, tk::IntBase::DecimalOrHex); }

// "... after MS" at args[at]: the time it names; now when absent. false when malformed.
bool When(const Args& args, size_t at, int64_t& when) {
  when = tk::NowMs();
  if (args.size() == at) return true;
  int64_t ms = 0;
  if (args.size() != at + 2 || args[at] != "after" || !ParseInt(args[at + 1], ms) || ms < 0)
    return false;
  when += ms;
  return true;
}

std::string Run(const Args& args) {
  CQtcDev* dev = gf_GetQtcDev();
  if (!dev) return "no device is attached";
  CQtcDevSim sim(*dev);
  const std::string sub = args.empty() ? "" : args[0];
  int64_t a = 0, b = 0, c = 0, when = 0;
  if (sub == "input" && args.size() >= 3 && ParseInt(args[1], a) && a >= 0 && a <= 15 &&
      ParseInt(args[2], b) && (b == 0 || b == 1) && When(args, 3, when)) {
    const auto bit = static_cast<uint16_t>(1u << a);
    sim.ScheduleInputs(when, bit, b ? bit : 0);
    return "";
  }
  if (sub == "inputs" && args.size() >= 2 && ParseInt(args[1], a) && a >= 0 && a <= 0xFFFF &&
      When(args, 2, when)) {
    sim.ScheduleInputs(when, 0xFFFF, static_cast<uint16_t>(a));
    return "";
  }
  if (sub == "stop" && When(args, 1, when)) {
    sim.ScheduleStop(when);
    return "";
  }
  // "fault OP N CODE" is the order of the verb fault and of tavrel's --fault OP:N:CODE;
  // "fail OP CODE N", the order before it, is still read.
  const bool fault = sub == "fault", fail = sub == "fail";
  if ((fault || fail) && (args.size() == 4 || (args.size() == 5 && args[4] == "on")) &&
      ParseInt(args[fault ? 3 : 2], b) && b >= INT32_MIN && b <= INT32_MAX && ParseInt(args[fault ? 2 : 3], c) &&
      c >= 1 && c <= INT32_MAX) {
    return sim.FailCall(args[1], static_cast<int>(b), static_cast<int>(c), args.size() == 5)
               ? ""
               : "no operation " + args[1] + " to fail; the operations are " + device::FaultOpNames();
  }
  if (sub == "laser" && args.size() == 2 && (args[1] == "ready" || args[1] == "fault")) {
    sim.SetLaserFault(args[1] == "fault");
    return "";
  }
  if (sub == "home-switch" && args.size() == 3 && ParseInt(args[1], a) && (a == 0 || a == 1)) {
    if (args[2] == "none") {
      sim.RemoveHomeSwitch(static_cast<int>(a));
      return "";
    }
    if (ParseInt(args[2], b)) {
      sim.SetHomeSwitch(static_cast<int>(a), b);
      return "";
    }
  }
  return "device takes: input BIT 0|1 [after MS], inputs IMAGE [after MS], stop [after MS], "
         "fault OP N CODE [on], laser ready|fault, home-switch AXIS PULSES|none";
}
}  // namespace

namespace device {
// "device ..." with every sub-verb, and the two short lines of the script language:
// "input BIT 0|1" and "fault OP N CODE" (operation OP returns CODE on its N-th use).
void RegisterScriptVerbs() {
  tk::RegisterScriptVerb(
      "device", Run,
      {{"device input BIT 0|1 [after MS]", "the same as `input`, now or MS simulated milliseconds from now"},
       {"device inputs IMAGE [after MS]", "sets all 16 inputs at once (decimal or 0x hex)"},
       {"device stop [after MS]", "the operator's stop, ending the running mark"},
       {"device fault OP N CODE [on]", "the same as `fault` (with `on`: from the N-th use on)"},
       {"device fail OP CODE N [on]", "the order of the arguments before `device fault`, still read"},
       {"device laser ready|fault", "the laser's state"},
       {"device home-switch AXIS PULSES|none", "where the home switch of AXIS sits, or none"}});
  tk::RegisterScriptVerb(
      "input",
      [](const Args& args) {
        if (args.size() != 2) return std::string("input takes: BIT 0|1");
        return Run({"input", args[0], args[1]});
      },
      {{"input BIT 0|1", "sets input bit BIT (0 to 15) of the simulated controller"}});
  tk::RegisterScriptVerb(
      "fault",
      [](const Args& args) {
        if (args.size() != 3) return std::string("fault takes: OP N CODE");
        return Run({"fault", args[0], args[1], args[2]});
      },
      {{"fault OP N CODE", "makes device operation OP return CODE on its N-th use from now"}});
}
}  // namespace device
