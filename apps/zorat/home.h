#pragma once
// The host's work folder: --home DIR, or the program's own folder. A folder of one's own gets
// what installing the host would place there: its fonts and language texts, installed as
// host/shipped_files.h says, and the plug-ins of its "plug\" folder where the home's has none
// of them. A home without a device
// configuration gets the simulated machine's wiring: its start button on input 0, its
// light button on input 1 and its stop button on input 2, each active high.

#include <string>

namespace zorat {
// PrepareHome(option, dir) -> empty when dir (option, or the program's folder when option
// is empty; ending with a separator) is ready; else why it cannot be used.
std::string PrepareHome(const std::u16string& option, std::u16string& dir);
}  // namespace zorat
