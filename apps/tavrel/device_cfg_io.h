#pragma once
// The device configuration file of the home folder (plug/markcfg<device number>), read
// before a change and saved whole after it.

#include <filesystem>
#include <string>

struct QtcCfg;

namespace cli {
// LoadDeviceCfg(home, cfg, path) -> empty when cfg holds the file's record, or the device
// library's defaults when there is no file yet; else why not (a file that cannot be read is
// never replaced by defaults). path = the file.
std::string LoadDeviceCfg(const std::filesystem::path& home, QtcCfg& cfg, std::u16string& path);
// CheckDeviceCfg(home) -> empty when the marking dialog may open on home: its device
// configuration reads, or there is none yet. The dialog replaces one that does not read
// with the defaults, so a command stops before that rather than lose the file.
std::string CheckDeviceCfg(const std::filesystem::path& home);
// SaveDeviceCfg(cfg, path) -> empty when the file was replaced atomically, else why not.
std::string SaveDeviceCfg(const QtcCfg& cfg, const std::u16string& path);
}  // namespace cli
