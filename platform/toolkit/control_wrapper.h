#pragma once
// The plain wrapper GetDlgItem returns for a control no object is bound to: an object of the
// control's class, so that dialog code may cast it.

#include <memory>

#include "toolkit/dialog_template.h"

class CWnd;

namespace tk {
std::unique_ptr<CWnd> MakeControlWrapper(CtlKind kind);
}  // namespace tk
