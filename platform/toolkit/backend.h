#pragma once
// What the backend-independent parts of the toolkit (data exchange, boxes) need of the
// backend. Each backend implements these; dialog code does not call them.

#include <string>
#include <string_view>
#include <vector>

class CWnd;

namespace tk::backend {
// Binds object to control id of dlg (its notifications are reflected to it, GetDlgItem
// returns it). false when dlg has no such control or object is bound to another window.
bool AttachControl(CWnd& dlg, int id, CWnd& object);
// The radio buttons of the group that starts at control id, in tab order.
std::vector<CWnd*> RadioGroup(CWnd& dlg, int id);
// Writes the picture of window wnd to path, as PNG, or as PPM when path ends in ".ppm";
// false when it cannot be written.
bool Screenshot(CWnd& wnd, const std::string& path);
// Reports a failure of the session (an unanswered box, a dialog that cannot run) on the
// error stream.
void ReportError(std::string_view text);
}  // namespace tk::backend
