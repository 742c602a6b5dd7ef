#pragma once
// The host's work folder for one command: --home DIR, or a per-user folder. The plug-in
// folder is its "plug/"; the host's shipped fonts and language texts are installed into it
// (host/shipped_files.h), as installing the host would place them.

#include <filesystem>
#include <string>

namespace cli {
// PrepareHome(option, dir) -> empty when dir is the folder (option, or the per-user default
// when option is empty), made, its shipped files installed, writable and locked for this command (home_lock.h);
// else why it cannot be used. A home that does not exist is made, with a line on the error
// stream; one named by option only when the folder it goes in exists.
std::string PrepareHome(const std::string& option, std::filesystem::path& dir);
// FindHome(option, dir) -> empty when dir is the folder's full path, for a command that
// only reads it: nothing is made, checked or locked, so read access is enough.
std::string FindHome(const std::string& option, std::filesystem::path& dir);
// UseHome(dir, document): the simulated host's work path is dir and its current document
// is named document (empty: none).
void UseHome(const std::filesystem::path& dir, const std::string& document);
// The folder the host's shipped fonts and language texts are installed from: beside the
// program in a build, or its share/tavrel/ when it is installed (PREFIX/bin/tavrel).
std::u16string ShippedFolder();
// The plug-in folder of dir.
std::filesystem::path PlugFolder(const std::filesystem::path& dir);
// CheckSettingsFile(dir) -> empty when the marking dialog may open on dir: its home.par
// reads, or there is none yet. One that is there but cannot be read holds the origins the
// run would need, so a command stops before marking at an unknown origin.
std::string CheckSettingsFile(const std::filesystem::path& dir);
}  // namespace cli
