/*
 * Answers with the id set by SetReportedOsPlatformId if it is not 0, else with Win32's, and with 2
 * when that query fails or does not exist.
 */
#include "toolkit/os_version.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace {
int s_nReported = 0;
}

namespace tk {
int GetOsPlatformId() {
  if (s_nReported != 0) return s_nReported;
#ifdef _WIN32
  OSVERSIONINFOW info{};
  info.dwOSVersionInfoSize = sizeof info;
  if (GetVersionExW(&info)) return int(info.dwPlatformId);
#endif
  return 2;
}

void SetReportedOsPlatformId(int id) { s_nReported = id; }
}  // namespace tk
