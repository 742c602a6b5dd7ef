#pragma once
// The host's work folder for one command: --home DIR, or a per-user folder. The plug-in
// folder is its "plug/"; the host's shipped fonts and language texts are copied into it
// when it has none, as installing the host would place them.

#include <filesystem>
#include <string>

namespace cli {
// PrepareHome(option, dir) -> empty when dir is the folder (option, or the per-user default
// when option is empty), made, seeded and writable; else why it cannot be used.
std::string PrepareHome(const std::string& option, std::filesystem::path& dir);
// UseHome(dir, document): the simulated host's work path is dir and its current document
// is named document (empty: none).
void UseHome(const std::filesystem::path& dir, const std::string& document);
// The plug-in folder of dir.
std::filesystem::path PlugFolder(const std::filesystem::path& dir);
}  // namespace cli
