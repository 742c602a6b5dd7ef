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

// What a sub-verb did: false when its arguments (args[0] is its name) are not its own;
// otherwise error is what went wrong ("" when nothing did).
using SubVerbRun = bool (*)(CQtcDevSim& sim, const Args& args, std::string& error);

bool Input(CQtcDevSim& sim, const Args& args, std::string&) {
  int64_t bit = 0, high = 0, when = 0;
  if (args.size() < 3 || !ParseInt(args[1], bit) || bit < 0 || bit > 15 || !ParseInt(args[2], high) ||
      (high != 0 && high != 1) || !When(args, 3, when))
    return false;
  const auto mask = static_cast<uint16_t>(1u << bit);
  sim.ScheduleInputs(when, mask, high ? mask : 0);
  return true;
}

bool Inputs(CQtcDevSim& sim, const Args& args, std::string&) {
  int64_t image = 0, when = 0;
  if (args.size() < 2 || !ParseInt(args[1], image) || image < 0 || image > 0xFFFF || !When(args, 2, when))
    return false;
  sim.ScheduleInputs(when, 0xFFFF, static_cast<uint16_t>(image));
  return true;
}

bool Stop(CQtcDevSim& sim, const Args& args, std::string&) {
  int64_t when = 0;
  if (!When(args, 1, when)) return false;
  sim.ScheduleStop(when);
  return true;
}

// "fault OP N CODE [on]", the order of the verb fault and of tavrel's --fault OP:N:CODE.
bool Fault(CQtcDevSim& sim, const Args& args, std::string& error) {
  int64_t n = 0, code = 0;
  if ((args.size() != 4 && (args.size() != 5 || args[4] != "on")) || !ParseInt(args[2], n) || n < 1 ||
      n > INT32_MAX || !ParseInt(args[3], code) || code < INT32_MIN || code > INT32_MAX)
    return false;
  if (!sim.FailCall(args[1], static_cast<int>(code), static_cast<int>(n), args.size() == 5))
    error = "no operation " + args[1] + " to fail; the operations are " + device::FaultOpNames();
  return true;
}

bool Laser(CQtcDevSim& sim, const Args& args, std::string&) {
  if (args.size() != 2 || (args[1] != "ready" && args[1] != "fault")) return false;
  sim.SetLaserFault(args[1] == "fault");
  return true;
}

bool HomeSwitch(CQtcDevSim& sim, const Args& args, std::string&) {
  int64_t axis = 0, pulses = 0;
  if (args.size() != 3 || !ParseInt(args[1], axis) || (axis != 0 && axis != 1)) return false;
  if (args[2] == "none") {
    sim.RemoveHomeSwitch(static_cast<int>(axis));
    return true;
  }
  if (!ParseInt(args[2], pulses)) return false;
  sim.SetHomeSwitch(static_cast<int>(axis), pulses);
  return true;
}

struct SubVerb {
  const char* name;
  SubVerbRun run;
  const char* args;  // what follows the name, for the usage
  const char* help;
};

// Every sub-verb of "device", in the order its usage lists them.
const SubVerb kSubVerbs[] = {
    {"input", Input, "BIT 0|1 [after MS]", "the same as `input`, now or MS simulated milliseconds from now"},
    {"inputs", Inputs, "IMAGE [after MS]", "sets all 16 inputs at once (decimal or 0x hex)"},
    {"stop", Stop, "[after MS]", "the operator's stop, ending the running mark"},
    {"fault", Fault, "OP N CODE [on]", "the same as `fault` (with `on`: from the N-th use on)"},
    {"laser", Laser, "ready|fault", "the laser's state"},
    {"home-switch", HomeSwitch, "AXIS PULSES|none", "where the home switch of AXIS sits, or none"},
};

std::string Usage() {
  std::string usage = "device takes: ";
  for (const SubVerb& v : kSubVerbs) usage += std::string(&v == kSubVerbs ? "" : ", ") + v.name + " " + v.args;
  return usage;
}

std::string Run(const Args& args) {
  CQtcDev* dev = gf_GetQtcDev();
  if (!dev) return "no device is attached";
  CQtcDevSim sim(*dev);
  std::string error;
  for (const SubVerb& v : kSubVerbs)
    if (!args.empty() && args[0] == v.name && v.run(sim, args, error)) return error;
  return Usage();
}
}  // namespace

namespace device {
// "device ..." with every sub-verb, and the two short lines of the script language:
// "input BIT 0|1" and "fault OP N CODE" (operation OP returns CODE on its N-th use).
void RegisterScriptVerbs() {
  std::vector<tk::ScriptVerbUsage> usage;
  for (const SubVerb& v : kSubVerbs) usage.push_back({std::string("device ") + v.name + " " + v.args, v.help});
  tk::RegisterScriptVerb("device", Run, usage);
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
