/*
 * Creates the marking mutex once, leaves its handle with the host and probes whether another
 * program holds it, turning the outcome into an empty string or one line for the user.
 */
#include "apps/tavrel/marking_mutex.h"

#include "host/sim_host.h"
#include "seam/host.h"
#include "toolkit/utf8.h"

namespace cli {
std::string PrepareMarkMutex(std::string* pWhyNot) {
  if (!gf_GetCfg()->m_bMarkMutex || gf_GetMarkMutex()) return "";
  if (MutexHandle h = gf_CreateMutex(kMarkMutexName)) {
    gf_SetMarkMutex(h);
    // Only a look: the plug-in takes it itself, and waits for it while another holds it.
    const uint32_t now = gf_WaitForMutex(h, 0);
    // As with a Win32 mutex, a wait that ends as abandoned also takes ownership, so both results
    // need the release.
    if (now == MUTEX_WAIT_OBJECT_0 || now == MUTEX_WAIT_ABANDONED) gf_ReleaseMutex(h);
    if (now == MUTEX_WAIT_TIMEOUT)
      return "another program holds the marking mutex " + tk::ToUtf8(kMarkMutexName) +
             "; Mark waits until it lets it go";
    return "";
  }
  const std::string whyNot =
      "the marking mutex " + tk::ToUtf8(kMarkMutexName) + " cannot be had (" + host::LastMutexError() + ")";
  if (pWhyNot) *pWhyNot = whyNot;
  return "warning: " + whyNot + "; marking goes on without it, so another program may mark at the same time";
}
}  // namespace cli
