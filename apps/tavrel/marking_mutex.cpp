#include "apps/tavrel/marking_mutex.h"

#include "host/sim_host.h"
#include "plugin/host.h"
#include "toolkit/utf8.h"

namespace cli {
std::string PrepareMarkMutex() {
  if (!gf_GetCfg()->m_bMarkMutex || gf_GetMarkMutex()) return "";
  if (MutexHandle h = gf_CreateMutex(kMarkMutexName)) {
    gf_SetMarkMutex(h);
    return "";
  }
  return "warning: the marking mutex " + tk::ToUtf8(kMarkMutexName) + " cannot be had (" + host::LastMutexError() +
         "); marking goes on without it, so another program may mark at the same time";
}
}  // namespace cli
