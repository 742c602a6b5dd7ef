#pragma once
// The operations of the simulated controller by name: the one table from which the trace
// names each call and a fault (CQtcDevSim::FailCall, `--fault`, the script verb) names the
// call it makes fail.

#include <optional>
#include <string>
#include <string_view>

namespace device {
enum class Op {
  PrepareList,
  listDelayTime,
  MarkEntArray,
  listJumpTo,
  WaitForMarkFinish,
  InitQtc,
  AxisGotoOrigin,
  IsAxisGoHome,
  AxisMoveToGoal,
  UpdateCurAxisCoor,
  ReadPort,
  WritePort,
  CheckLaserState,
  ExecMarkCmdFile,
  IsEntWillChange,
  IsSleepTimeCloseLaser,  // the one operation without a result
};

struct OpInfo {
  Op op;
  std::string_view name;  // as the trace names it
  bool bResult;           // answers a code, so a fault can be injected
};

inline constexpr OpInfo kOps[] = {
    {Op::PrepareList, "PrepareList", true},
    {Op::listDelayTime, "listDelayTime", true},
    {Op::MarkEntArray, "MarkEntArray", true},
    {Op::listJumpTo, "listJumpTo", true},
    {Op::WaitForMarkFinish, "WaitForMarkFinish", true},
    {Op::InitQtc, "InitQtc", true},
    {Op::AxisGotoOrigin, "AxisGotoOrigin", true},
    {Op::IsAxisGoHome, "IsAxisGoHome", true},
    {Op::AxisMoveToGoal, "AxisMoveToGoal", true},
    {Op::UpdateCurAxisCoor, "UpdateCurAxisCoor", true},
    {Op::ReadPort, "ReadPort", true},
    {Op::WritePort, "WritePort", true},
    {Op::CheckLaserState, "CheckLaserState", true},
    {Op::ExecMarkCmdFile, "ExecMarkCmdFile", true},
    {Op::IsEntWillChange, "IsEntWillChange", true},
    {Op::IsSleepTimeCloseLaser, "IsSleepTimeCloseLaser", false},
};

constexpr const OpInfo& InfoOf(Op op) {
  for (const OpInfo& i : kOps)
    if (i.op == op) return i;
  return kOps[0];  // not reached: every operation is in the table
}

constexpr std::string_view OpName(Op op) { return InfoOf(op).name; }

// The operation named name; none for a name no operation has.
constexpr std::optional<Op> OpNamed(std::string_view name) {
  for (const OpInfo& i : kOps)
    if (i.name == name) return i.op;
  return std::nullopt;
}

// The names of the operations a fault can be injected into, "A, B, ...", for a message.
inline std::string FaultOpNames() {
  std::string names;
  for (const OpInfo& i : kOps)
    if (i.bResult) names += (names.empty() ? "" : ", ") + std::string(i.name);
  return names;
}
}  // namespace device
