#pragma once
// Controls of the simulated host that the real host has no call for: what a test, the
// host shell or the tavrel command sets up before the plug-in runs.

#include <string>

namespace host {
// The host's folder (a separator is appended when missing).
void SetWorkPath(const std::u16string& path);
}  // namespace host
