#pragma once
// The marking dialog opened for a benchmark: in a fresh work folder on the simulated device
// and the virtual clock, every question answered yes.

#include <functional>

class CMarkDlg;

namespace bench {
// Opens the dialog, runs fn on it, then lets it close. With withFonts the work folder holds
// the host's shipped fonts.
void WithDialog(const std::function<void(CMarkDlg&)>& fn, bool withFonts = false);
}  // namespace bench
