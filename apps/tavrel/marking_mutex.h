#pragma once
// The host's handle of the marking mutex, made before the dialog opens as the host makes
// it, so that a mutex that cannot be had is said before marking rather than found silently
// missing (the plug-in then marks without it).

#include <string>

namespace cli {
// PrepareMarkMutex(pWhyNot) -> empty when the host's configuration holds no mutex, or the
// host now keeps the handle of the marking mutex and it is free; else a line that says why
// it cannot be had (that reason also in *pWhyNot when given), or that another program holds
// it (a Mark then waits for it).
std::string PrepareMarkMutex(std::string* pWhyNot = nullptr);
}  // namespace cli
