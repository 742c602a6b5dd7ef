#pragma once
// The operating system's version query: its platform id (Win32's dwPlatformId: 1 for the
// Windows 95/98/Me family, 2 for the NT family).

namespace tk {
// The running system's platform id; other systems report the NT family (2).
int GetOsPlatformId();
// Makes GetOsPlatformId report id (a test of the older family's paths); 0 reports the
// running system again.
void SetReportedOsPlatformId(int id);
}  // namespace tk
