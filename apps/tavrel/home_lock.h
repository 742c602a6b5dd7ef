#pragma once
// The lock of a home folder: a command that reads and writes the files of a home (the
// device configuration, home.par, a job saved there) holds it from before its first read
// to its end, so that two commands on one home never lose each other's changes.

#include <filesystem>
#include <string>

namespace cli {
// LockHome(plug) -> empty once this process holds the lock of the plug-in folder plug,
// until it ends; else why it cannot be had. Waits while another process holds it, and
// says so on the error stream when that takes more than a second.
std::string LockHome(const std::filesystem::path& plug);
}  // namespace cli
