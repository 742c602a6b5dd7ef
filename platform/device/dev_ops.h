#pragma once
// The operations of the simulated controller by name: the one table from which the trace
// names each call and a fault (CQtcDevSim::FailCall, `--fault`, the script verb) names the
// call it makes fail.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace device {
// Each operation once: its name (the enumerator's and the trace's) and whether it answers a
// code, so a fault can be injected into it.
#define TAVREL_DEVICE_OPS(X)   \
  X(PrepareList, true)         \
  X(listDelayTime, true)       \
  X(MarkEntArray, true)        \
  X(listJumpTo, true)          \
  X(WaitForMarkFinish, true)   \
  X(InitQtc, true)             \
  X(AxisGotoOrigin, true)      \
  X(IsAxisGoHome, true)        \
  X(AxisMoveToGoal, true)      \
  X(UpdateCurAxisCoor, true)   \
  X(ReadPort, true)            \
  X(WritePort, true)           \
  X(CheckLaserState, true)     \
  X(ExecMarkCmdFile, true)     \
  X(IsEntWillChange, true)     \
  X(IsSleepTimeCloseLaser, false)

enum class Op {
#define TAVREL_OP_ENUMERATOR(name, result) name,
  TAVREL_DEVICE_OPS(TAVREL_OP_ENUMERATOR)
#undef TAVREL_OP_ENUMERATOR
};

struct OpInfo {
  Op op;
  std::string_view name;  // as the trace names it
  bool bResult;           // answers a code, so a fault can be injected
};

// In the order of Op.
inline constexpr OpInfo kOps[] = {
#define TAVREL_OP_INFO(name, result) {Op::name, #name, result},
    TAVREL_DEVICE_OPS(TAVREL_OP_INFO)
#undef TAVREL_OP_INFO
};
#undef TAVREL_DEVICE_OPS

constexpr const OpInfo& InfoOf(Op op) { return kOps[static_cast<size_t>(op)]; }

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
