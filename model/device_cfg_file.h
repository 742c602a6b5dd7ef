#pragma once
// The device configuration file: the device library's configuration record, stored in
// the plug-in folder under a name given by the device's number.

#include <string>

struct QtcCfg;

// "markcfg%d" of the device number: the file's name without its folder.
std::u16string DeviceCfgName(int devIndex);
// "%smarkcfg%d": the file in the plug-in folder plugPath (which ends with a separator).
std::u16string DeviceCfgFileName(const std::u16string& plugPath, int devIndex);

// Reads cfg from the file at path. When that fails, cfg is reset to the device library's
// defaults, which are saved to path. -> true when the file was read.
bool ReadOrResetDeviceCfg(QtcCfg& cfg, const std::u16string& path);
