#pragma once
// The device configuration file: the device library's configuration record, stored in
// the plug-in folder under a name given by the device's number.

#include <string>

struct QtcCfg;

// "markcfg%d" of the device number: the file's name without its folder.
std::u16string DeviceCfgName(int devIndex);
// "%smarkcfg%d": the file in the plug-in folder plugPath (which ends with a separator).
std::u16string DeviceCfgFileName(const std::u16string& plugPath, int devIndex);

// How ReadOrResetDeviceCfg went.
enum class DeviceCfgLoad {
  kRead,      // cfg holds the file's record
  kNew,       // there was no file: cfg holds the defaults, saved to it
  kKept,      // the file did not read: it was kept under another name (keptAs), and cfg
              // holds the defaults, saved in its place
  kNotKept,   // the file did not read and could not be kept: cfg holds the defaults, and
              // the file is left as it was (nothing is saved over it)
};

// Reads cfg from the file at path. When that fails, cfg is reset to the device library's
// defaults, which are saved to path; a file that is there is first kept beside it as
// "<name>.bad" (or "<name>-2.bad"... when that name is taken: none is ever replaced), so
// its port bits, password and input names can still be recovered. keptAs (when given) is
// set to the kept file's path for kKept, else emptied.
DeviceCfgLoad ReadOrResetDeviceCfg(QtcCfg& cfg, const std::u16string& path, std::u16string* keptAs = nullptr);
