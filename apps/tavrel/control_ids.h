#pragma once
// The control ids of every dialog a session script can drive, as Markdown tables made from
// the dialog templates themselves, for the scripting guide (platform/toolkit/SCRIPTS.md),
// which a test holds to this text.

#include <string>

namespace cli {
std::string ControlIdTables();
}  // namespace cli
