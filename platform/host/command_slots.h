#pragma once
// Calls into a command as the host does: through the object's table of slots, by number,
// with the host's member calling convention. Nothing of this compiler's own virtual calls
// is used, so the manager exercises exactly the contract a host relies on.

#include "seam/host_command.h"

namespace host {
// CallSlot<R>(cmd, slot, args...) -> what the function in slot `slot` of cmd's table answers
// for (cmd, args...).
template <class R, class... Args>
R CallSlot(CCommand* cmd, CommandSlot slot, Args... args) {
  using Fn = R(HOST_THISCALL*)(CCommand*, Args...);
  Fn const* table = *reinterpret_cast<Fn const* const*>(cmd);
  return table[slot](cmd, args...);
}
}  // namespace host
